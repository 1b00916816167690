// Type-ahead selection through real key presses on a fake tick counter.
#include "controls/ui/TypeSelectListbox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct EntryList
{
    qint64 now = 1000;
    TypeSelectListbox list{nullptr, [this] { return now; }};
    EntryList()
    {
        list.setColumnCount(3);
        list.AddRows({{"", "0", "The Results"}, {"*", "1", "Bob"}, {"", "2", "alice"}, {"", "3", "Carol"}});
        list.TypeSelectColumn = 2;
        list.show();
        list.setFocus();
    }
    void type(Qt::Key key, qint64 after = 5, Qt::KeyboardModifiers modifiers = {})
    {
        now += after;
        QTest::keyClick(&list, key, modifiers);
    }
};

} // namespace

TEST(TypeSelectListbox, TypingSelectsByName)
{
    EntryList e;
    QSignalSpy change(&e.list, &Listbox::Change);
    e.type(Qt::Key_A, 100);
    EXPECT_EQ(e.list.ListIndex(), 2);
    e.type(Qt::Key_B, 100);
    e.type(Qt::Key_O);
    EXPECT_EQ(e.list.ListIndex(), 1);
    e.type(Qt::Key_T, 100);
    EXPECT_EQ(e.list.ListIndex(), 0);
    e.type(Qt::Key_Z, 100); // after every name: the selection stays
    EXPECT_EQ(e.list.ListIndex(), 0);
    EXPECT_EQ(change.count(), 3);
}

TEST(TypeSelectListbox, ModifiedAndControlKeysGoToTheListItself)
{
    EntryList e;
    e.list.setListIndex(3);
    e.type(Qt::Key_A, 100, Qt::ControlModifier);
    EXPECT_EQ(e.list.ListIndex(), 3);
    e.type(Qt::Key_Up, 100); // the list's own arrow handling
    EXPECT_EQ(e.list.ListIndex(), 2);
    // A letter right after the arrow extends a prefix that starts with the arrow's character.
    e.type(Qt::Key_C);
    EXPECT_EQ(e.list.ListIndex(), 2); // alice: first in the sorted copy
    EXPECT_EQ(e.list.typeAhead().mTypeBuffer(), QString(QChar(30)) + "c");
}

TEST(TypeSelectListbox, HostSeesKeysFirst)
{
    EntryList e;
    QObject::connect(&e.list, &Listbox::KeyDown,
                     [](const QString& key, bool* handled) { *handled = key == "c"; });
    e.list.setListIndex(1);
    e.type(Qt::Key_C, 100);
    EXPECT_EQ(e.list.ListIndex(), 1);
    EXPECT_EQ(e.list.typeAhead().mTypeBuffer(), "c");
    e.type(Qt::Key_A);
    EXPECT_EQ(e.list.typeAhead().mTypeBuffer(), "ca");
    EXPECT_EQ(e.list.ListIndex(), 3); // "ca" sorts before Carol
}
