// Editing a report's name and title and a report column's title, width and alignment through the
// "Edit Report Attributes" sheet, answered as the user would.
#include "ReportsPaneFixture.h"

#include "controls/ui/numberTextField.h"
#include "reports/pane/ui/wEditReport.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// What the user does in the sheet: the texts and alignment to enter (none: leave it), then OK or
// Cancel. What the sheet showed is kept.
struct SheetAnswer
{
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> width;
    std::optional<int> alignment;
    bool ok = true;

    QString shownName;
    QString shownWidth;
    QString selectedName;
    bool widthRowShown = false;
    // OK closed the sheet (a refused OK leaves it open, and the user then cancels).
    bool okClosed = false;
};

} // namespace

class EditReportTest : public ReportsPaneTest
{
protected:
    // Answers the next sheet.
    void answer(SheetAnswer& with)
    {
        pane->ShowEditSheet = [this, &with](wEditReport& modal, QWidget* over) {
            wEditReport* sheet = &modal;
            EXPECT_EQ(over, window);
            EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Edit Report Attributes"));
            with.shownName = sheet->efName()->text();
            with.selectedName = sheet->efName()->selectedText();
            with.shownWidth = sheet->efColumnWidth()->text();
            with.widthRowShown = !sheet->efColumnWidth()->isHidden();
            if (with.name)
                sheet->efName()->setText(*with.name);
            if (with.title)
                sheet->efWebName()->setText(*with.title);
            if (with.width)
                sheet->efColumnWidth()->setText(*with.width);
            if (with.alignment)
                sheet->pmAlign()->setCurrentIndex(*with.alignment);
            (with.ok ? sheet->bOK() : sheet->bCancel())->click();
            with.okClosed = sheet->action == 1;
            if (with.ok && !with.okClosed)
                sheet->bCancel()->click();
        };
    }

    // Selects the standings' field of that name in the field list; answers its field index.
    int selectField(const QString& name)
    {
        select(0);
        for (int row = 0; row < fieldList().ListCount(); ++row) {
            if (fieldList().Cell(row, 0) == name) {
                fieldList().setListIndex(row);
                return fieldList().Cell(row, 2).toInt();
            }
        }
        ADD_FAILURE() << "no field " << name.toStdString();
        return -1;
    }

    FieldClass& field(int index) { return *rc().Reports[0]->fields[index]; }
    // Edits the selected field of the standings as the user answers.
    void editField(int index, SheetAnswer& with)
    {
        answer(with);
        pane->EditField(0, index);
    }
};

TEST_F(EditReportTest, AWidthShowsWithoutItsUnitAndKeepsIt)
{
    ASSERT_TRUE(openSmall());
    const int score = selectField(QStringLiteral("Score"));
    ASSERT_EQ(field(score).width, QStringLiteral("2*"));
    const int row = fieldList().ListIndex();
    SheetAnswer three;
    three.width = QStringLiteral("3");
    editField(score, three);
    EXPECT_TRUE(three.widthRowShown);
    EXPECT_EQ(three.shownWidth, QStringLiteral("2"));
    EXPECT_EQ(field(score).width, QStringLiteral("3*"));
    EXPECT_EQ(fieldList().Cell(row, 4), QStringLiteral("3*"));
    EXPECT_EQ(tableWidget(0).ColumnWidthText(field(score).order), QStringLiteral("3*"));
    EXPECT_FALSE(window->pool().Saved());

    const struct
    {
        const char* entered;
        const char* stored;
    } entries[] = {{"", "*"}, {"1.5", "1.5*"}, {"0", "0*"}};
    for (const auto& entry : entries) {
        SheetAnswer typed;
        typed.width = QString::fromLatin1(entry.entered);
        editField(score, typed);
        EXPECT_EQ(field(score).width, QLatin1String(entry.stored)) << entry.entered;
        EXPECT_EQ(fieldList().Cell(row, 4), QLatin1String(entry.stored)) << entry.entered;
    }

    // A percentage stays a percentage.
    field(score).width = QStringLiteral("25%");
    SheetAnswer unchanged;
    editField(score, unchanged);
    EXPECT_EQ(unchanged.shownWidth, QStringLiteral("25"));
    EXPECT_EQ(field(score).width, QStringLiteral("25%"));

    // A hidden column stays hidden with its new width.
    const int movement = selectField(QStringLiteral("Movement"));
    ASSERT_FALSE(field(movement).show);
    SheetAnswer four;
    four.width = QStringLiteral("4");
    editField(movement, four);
    EXPECT_EQ(field(movement).width, QStringLiteral("4*"));
    EXPECT_EQ(fieldList().Cell(fieldList().ListIndex(), 4), QStringLiteral("4*"));
    EXPECT_EQ(tableWidget(0).ColumnWidthText(field(movement).order), QStringLiteral("0"));
}

TEST_F(EditReportTest, AWidthThatIsNoNumberKeepsTheSheetOpenAndChangesNothing)
{
    ASSERT_TRUE(openSmall());
    const int score = selectField(QStringLiteral("Score"));
    const int row = fieldList().ListIndex();
    // Pasted, since the field takes only digits and points as typed keys.
    for (const char* entered : {"abc", "-5", "1e400", "99999999999", "7abc", "1.2.3"}) {
        messages.clear();
        SheetAnswer typed;
        typed.width = QLatin1String(entered);
        typed.title = QStringLiteral("Not stored");
        editField(score, typed);
        EXPECT_FALSE(typed.okClosed) << entered;
        ASSERT_EQ(messages.shown().size(), 1) << entered;
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("Column Width must be a number from 0 to 1000000."));
        EXPECT_EQ(field(score).width, QStringLiteral("2*")) << entered;
        EXPECT_NE(field(score).webName, QStringLiteral("Not stored"));
        EXPECT_EQ(fieldList().Cell(row, 4), QStringLiteral("2*"));
        EXPECT_EQ(tableWidget(0).ColumnWidthText(field(score).order), QStringLiteral("2*"));
    }
}

TEST_F(EditReportTest, OnlyAChangedAlignmentReloadsTheTable)
{
    ASSERT_TRUE(openSmall());
    const int score = selectField(QStringLiteral("Score"));
    ASSERT_EQ(field(score).align, 2);
    const int name = selectField(QStringLiteral("Name"));
    ASSERT_EQ(field(name).align, 1);
    field(name).align = 0;
    const int column = field(name).order;
    Listbox& standings = tableWidget(0);

    // A new title shows at once; the rows stay as they were.
    standings.setCell(0, column, QStringLiteral("left alone"));
    SheetAnswer title;
    title.title = QStringLiteral("Player");
    editField(name, title);
    EXPECT_EQ(field(name).webName, QStringLiteral("Player"));
    EXPECT_EQ(standings.Heading(column), QStringLiteral("Player"));
    EXPECT_EQ(fieldList().Cell(fieldList().ListIndex(), 1), QStringLiteral("Player"));
    EXPECT_EQ(standings.Cell(0, column), QStringLiteral("left alone"));

    // Right: the table is loaded again, right-aligned.
    SheetAnswer right;
    right.alignment = 3;
    editField(name, right);
    EXPECT_EQ(field(name).align, 3);
    EXPECT_EQ(standings.ColumnAlignment(column), 3);
    EXPECT_NE(standings.Cell(0, column), QStringLiteral("left alone"));

    // A column stored with another alignment than Default reloads the table even unchanged.
    selectField(QStringLiteral("Score"));
    standings.setCell(0, column, QStringLiteral("left alone"));
    SheetAnswer nothing;
    editField(score, nothing);
    EXPECT_NE(standings.Cell(0, column), QStringLiteral("left alone"));

    wEditReport sheet;
    EXPECT_FALSE(sheet.alignmentChanged);
    sheet.pmAlign()->setCurrentIndex(0);
    EXPECT_FALSE(sheet.alignmentChanged);
    sheet.pmAlign()->setCurrentIndex(2);
    EXPECT_TRUE(sheet.alignmentChanged);
}

TEST_F(EditReportTest, ANameWithAnAddressMakesTheReportALink)
{
    ASSERT_TRUE(openSmall());
    select(2);
    const int row = reportList().ListIndex();
    const QString name = rc().Reports[2]->name;
    ASSERT_FALSE(rc().ReportIsALink(2));

    // Cancel leaves everything, the pool's saved state too.
    save();
    SheetAnswer cancelled;
    cancelled.name = QStringLiteral("https://example.org");
    cancelled.ok = false;
    answer(cancelled);
    pane->EditReport(2);
    EXPECT_EQ(cancelled.shownName, name);
    EXPECT_EQ(cancelled.selectedName, name);
    EXPECT_EQ(rc().Reports[2]->name, name);
    EXPECT_EQ(reportList().Cell(row, 0), name);
    EXPECT_FALSE(cancelled.widthRowShown);
    EXPECT_TRUE(window->pool().Saved());

    SheetAnswer link;
    link.name = QStringLiteral("https://example.org/pool");
    link.title = QStringLiteral("Our site");
    answer(link);
    pane->EditReport(2);
    EXPECT_TRUE(rc().ReportIsALink(2));
    EXPECT_EQ(rc().Reports[2]->webName, QStringLiteral("Our site"));
    EXPECT_EQ(reportList().Cell(row, 0), QStringLiteral("https://example.org/pool"));
    EXPECT_EQ(reportList().Cell(row, 1), QStringLiteral("Our site"));
    EXPECT_TRUE(reportList().CellCheck(row, 0));
    EXPECT_FALSE(window->pool().Saved());
}
