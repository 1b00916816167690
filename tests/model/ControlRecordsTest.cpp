// The store's list box, pop-up menu and window records.
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/ListBoxContents.h"
#include "model/PopupMenuContents.h"
#include "model/ScreenGeometry.h"

#include <QColor>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("Baseline Listbox Contents");

ListBoxContents grid(int rows, int columns, const QList<int>& selected = {})
{
    ListBoxContents list;
    list.columnCount = columns;
    list.columnWidths = QStringLiteral("40,4*");
    for (int r = 0; r < rows; ++r) {
        list.rows.append(ListBoxContents::Row{});
        for (int c = 0; c < columns; ++c)
            list.setCell(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        list.rows[r].selected = selected.contains(r);
    }
    return list;
}

QStringList keysUnder(const FileClass& store, const QString& prefix)
{
    QStringList keys;
    for (const QString& key : store.Keys()) {
        if (key.startsWith(prefix))
            keys.append(key.mid(prefix.size()));
    }
    return keys;
}

} // namespace

TEST(ListBoxRecords, StoresCountsCellsAndOnlySelectedRows)
{
    FileClass store;
    store.SetListbox(kKey, grid(3, 2, {0, 2}));

    EXPECT_EQ(keysUnder(store, kKey),
              QStringList({" NRows", " NCols", " CWidths", " Cell(0,0)", " Cell(0,1)", " Cell(1,0)",
                           " Cell(1,1)", " Cell(2,0)", " Cell(2,1)", " Sel 0", " Sel 2"}));
    EXPECT_EQ(store.GetString(kKey + " NRows", ""), "3");
    EXPECT_EQ(store.GetString(kKey + " NCols", ""), "2");
    EXPECT_EQ(store.GetString(kKey + " CWidths", ""), "40,4*");
    EXPECT_EQ(store.GetString(kKey + " Cell(2,1)", ""), "r2c1");
    EXPECT_EQ(store.GetString(kKey + " Sel 2", ""), "True");
}

TEST(ListBoxRecords, ShrinkingLeavesNothingOfTheOldGrid)
{
    FileClass store;
    store.SetString("Other", "kept");
    store.SetListbox(kKey, grid(3, 2, {0, 2}));
    store.SetListbox(kKey, grid(1, 1, {0}));

    EXPECT_EQ(keysUnder(store, kKey), QStringList({" NRows", " NCols", " CWidths", " Cell(0,0)", " Sel 0"}));
    EXPECT_EQ(store.GetString("Other", ""), "kept");
}

TEST(ListBoxRecords, RestoresIntoAnEmptyList)
{
    FileClass store;
    ListBoxContents original = grid(3, 2, {0, 2});
    original.setCell(1, 0, QStringLiteral("two\r\nlines\tand a tab"));
    store.SetListbox(kKey, original);

    ListBoxContents restored;
    store.GetListBox(kKey, restored);
    EXPECT_EQ(restored.columnCount, 2);
    EXPECT_EQ(restored.columnWidths, "40,4*");
    ASSERT_EQ(restored.rows.size(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(restored.rows[r].selected, original.rows[r].selected) << r;
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(restored.cellText(r, c), original.cellText(r, c)) << r << "," << c;
    }
}

TEST(ListBoxRecords, WithoutARecordTheListKeepsItsOwnLayout)
{
    FileClass store;
    ListBoxContents list;
    list.columnCount = 4;
    list.columnWidths = QStringLiteral("0%,70%,30%,0%");
    store.GetListBox(kKey, list);
    EXPECT_EQ(list.columnCount, 4);
    EXPECT_EQ(list.columnWidths, "0%,70%,30%,0%");
    EXPECT_TRUE(list.rows.isEmpty());
}

TEST(ListBoxRecords, StoredRowsFollowRowsTheListAlreadyHolds)
{
    FileClass store;
    store.SetListbox(kKey, grid(2, 2, {1}));
    ListBoxContents list = grid(1, 2);
    list.setCell(0, 0, QStringLiteral("mine"));
    store.GetListBox(kKey, list);
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.cellText(0, 0), "mine");
    EXPECT_EQ(list.cellText(1, 0), "r0c0");
    EXPECT_EQ(list.cellText(2, 1), "r1c1");
    EXPECT_FALSE(list.rows[1].selected);
    EXPECT_TRUE(list.rows[2].selected);
}

TEST(ListBoxRecords, SelectionRecordReadsTrueInAnyCaseOnly)
{
    const QList<std::pair<QString, bool>> cases = {{"True", true},   {"true", true}, {"TRUE", true},
                                                   {"False", false}, {"yes", false}, {"1", false}};
    for (const auto& [text, selected] : cases) {
        FileClass store;
        store.SetListbox(kKey, grid(1, 1));
        store.SetString(kKey + " Sel 0", text);
        ListBoxContents list;
        store.GetListBox(kKey, list);
        ASSERT_EQ(list.rows.size(), 1);
        EXPECT_EQ(list.rows[0].selected, selected) << text.toStdString();
    }
}

TEST(ListBoxRecords, DamagedCountsCannotRunAway)
{
    FileClass store;
    store.SetString(kKey + " NRows", "2147483647");
    store.SetString(kKey + " NCols", "-4");
    ListBoxContents list;
    store.GetListBox(kKey, list);
    EXPECT_LE(list.rows.size(), store.Count());
    EXPECT_EQ(list.columnCount, 0);

    store.SetListbox(kKey, grid(1, 1)); // deleting the damaged grid ends as well
    EXPECT_EQ(keysUnder(store, kKey).size(), 4);
}

TEST(ListBoxRecords, TaggedCellsKeepTheirTypedTags)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1'300'000'000);
    ListBoxContents list;
    list.columnCount = 7;
    list.rows.append(ListBoxContents::Row{});
    const QList<QVariant> tags = {QVariant(42),   QVariant(2.5), QVariant(when),           QVariant("text"),
                                  QVariant(true), QVariant(),    QVariant(QColor(Qt::red))};
    for (int c = 0; c < tags.size(); ++c)
        list.setCell(0, c, QString::number(c), tags[c]);

    FileClass store;
    store.SetListbox_CT(kKey, list);
    const QList<int> codes = {2, 5, 7, 8, 11, 0, ListBoxContents::OtherTag};
    for (int c = 0; c < codes.size(); ++c)
        EXPECT_EQ(store.GetInteger(kKey + QStringLiteral(" CellTagType(0,%1)").arg(c), -1), codes[c]) << c;
    EXPECT_EQ(store.GetString(kKey + " CellTag(0,0)", ""), "42");
    EXPECT_EQ(store.GetString(kKey + " CellTag(0,4)", ""), "True");
    EXPECT_FALSE(store.HasKey(kKey + " CellTag(0,5)")); // no tag: code only
    EXPECT_FALSE(store.HasKey(kKey + " CellTag(0,6)")); // another kind: code only

    ListBoxContents restored;
    store.GetListbox_CT(kKey, restored);
    ASSERT_EQ(restored.rows.size(), 1);
    EXPECT_EQ(restored.cellTag(0, 0), QVariant(42));
    EXPECT_EQ(restored.cellTag(0, 1), QVariant(2.5));
    EXPECT_EQ(restored.cellTag(0, 2).toDateTime().toSecsSinceEpoch(), when.toSecsSinceEpoch());
    EXPECT_EQ(restored.cellTag(0, 3), QVariant("text"));
    EXPECT_EQ(restored.cellTag(0, 4), QVariant(true));
    EXPECT_FALSE(restored.cellTag(0, 5).isValid());
    EXPECT_FALSE(restored.cellTag(0, 6).isValid());
    EXPECT_EQ(restored.cellText(0, 6), "6");
}

TEST(ListBoxRecords, DateTagWithoutValueReadsAsTheMomentOfReading)
{
    FileClass store;
    store.SetInteger(kKey + " NRows", 1);
    store.SetInteger(kKey + " NCols", 1);
    store.SetInteger(kKey + " CellTagType(0,0)", 7);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ListBoxContents list;
    store.GetListbox_CT(kKey, list);
    const QDateTime read = list.cellTag(0, 0).toDateTime();
    EXPECT_GE(read, before);
    EXPECT_LE(read, QDateTime::currentDateTime().addSecs(1));
}

TEST(ListBoxRecords, PlainWriterLeavesTagRecordsOfTheTaggedOne)
{
    ListBoxContents list = grid(1, 1);
    list.setCell(0, 0, "x", 7);
    FileClass store;
    store.SetListbox_CT(kKey, list);
    store.SetListbox(kKey, grid(1, 1));
    EXPECT_EQ(store.GetString(kKey + " CellTag(0,0)", ""), "7");
    EXPECT_EQ(store.GetString(kKey + " CellTagType(0,0)", ""), "2");

    store.SetListbox_CT(kKey, grid(0, 0));
    EXPECT_EQ(keysUnder(store, kKey), QStringList({" NRows", " NCols", " CWidths"}));
}

TEST(PopupMenuRecords, StoresItemsAndChoiceAndAppendsOnRestore)
{
    FileClass store;
    store.SetPopupMenu("Path", PopupMenuContents{{"a", "b", "c"}, 1});
    store.SetPopupMenu("Path", PopupMenuContents{{"/", "www"}, -1});
    EXPECT_EQ(keysUnder(store, "Path"), QStringList({" Items", " Item 0", " Item 1", " Selection"}));
    EXPECT_EQ(store.GetString("Path Selection", ""), "-1");

    PopupMenuContents menu{{"first"}, 0};
    store.GetPopupMenu("Path", menu);
    EXPECT_EQ(menu.items, QStringList({"first", "/", "www"}));
    EXPECT_EQ(menu.selectedIndex, -1);
    EXPECT_EQ(Globals::ListArray(menu), QList<QString>({"first", "/", "www"}));

    PopupMenuContents untouched{{"x"}, 0};
    store.GetPopupMenu("Absent", untouched);
    EXPECT_EQ(untouched.items, QStringList({"x"}));
    EXPECT_EQ(untouched.selectedIndex, 0);
}

TEST(WindowRecords, PositionIsCheckedAgainstTheScreens)
{
    const ScreenGeometry mainScreen{{QRect(0, 0, 1440, 878)}, true};
    const QRect current(50, 60, 700, 500);
    const QList<std::tuple<QString, bool>> cases = {
        {"-100,-10,800,600", true}, {"-101,20,800,600", false}, {"20,-11,800,600", false},
        {"1440,878,800,600", true}, {"1441,20,800,600", false}, {"20,879,800,600", false},
    };
    for (const auto& [record, accepted] : cases) {
        FileClass store;
        store.SetString("Bracket_Window", record);
        QRect bounds = current;
        store.GetWindow("Bracket_Window", bounds, mainScreen);
        const auto fields = Globals::SplitToIntArray(record, ",");
        const QRect stored(fields[0], fields[1], fields[2], fields[3]);
        EXPECT_EQ(bounds, accepted ? stored : current) << record.toStdString();
    }
}

TEST(WindowRecords, SecondScreenAndPlatformsThatPlaceWindowsThemselves)
{
    FileClass store;
    store.SetWindow("Tips Window", QRect(2000, 100, 300, 200));
    QRect bounds(10, 10, 50, 50);
    store.GetWindow("Tips Window", bounds, ScreenGeometry{{QRect(0, 0, 1440, 878)}, true});
    EXPECT_EQ(bounds, QRect(10, 10, 50, 50));
    store.GetWindow("Tips Window", bounds,
                    ScreenGeometry{{QRect(0, 0, 1440, 878), QRect(1440, 0, 1920, 1080)}, true});
    EXPECT_EQ(bounds, QRect(2000, 100, 300, 200));

    QRect wayland(10, 10, 50, 50);
    store.SetWindow("Tips Window", QRect(-5000, -5000, 320, 240));
    store.GetWindow("Tips Window", wayland, ScreenGeometry{{}, false});
    EXPECT_EQ(wayland, QRect(10, 10, 320, 240));
}

TEST(WindowRecords, NullWindowRemovesTheRecord)
{
    FileClass store;
    store.SetWindow("Tips Window", QRect(1, 2, 3, 4));
    EXPECT_EQ(store.GetString("Tips Window", ""), "1,2,3,4");
    store.SetWindow("Tips Window", std::nullopt);
    EXPECT_FALSE(store.HasKey("Tips Window"));
    QRect bounds(7, 8, 9, 10);
    store.GetWindow("Tips Window", bounds, ScreenGeometry{{QRect(0, 0, 100, 100)}, true});
    EXPECT_EQ(bounds, QRect(7, 8, 9, 10));
}
