// The style editor offscreen over a real pool window and its report manager: opening, the rule
// and property commands, the sheet switch, Apply, Save, Cancel and the close box, the quick
// themes, the conversion of the previous version's sheets, Reset and Preview.
#include "../../../mainwindow/ui/PoolWindowFixture.h"

#include "ScriptedChoosers.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/cButton.h"
#include "model/PoolKeys.h"
#include "model/ui/WidgetRecords.h"
#include "reports/engine/ReportManager.h"
#include "reports/styleeditor/ui/NameValuePrompt.h"
#include "reports/styleeditor/ui/wCSS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Four rules in the written form: a comment line, the name, tab-indented declarations and a
// closing brace. By index they are .title, td, .empty and .tableheadings, so row 1 has two values,
// only one of which holds a colour, row 2 has no properties, and row 3 has a blank comment.
const QString kMainSheet =
    QStringLiteral("/* Title band */\n.title {\n\tcolor: #FFFFFF;\n\tbackground-color: #1F3A5F;\n}\n"
                   "/* Cells */\ntd {\n\tborder-bottom: 1px solid #E1E1E1;\n\tpadding: 3px;\n}\n"
                   "/* Nothing yet */\n.empty {\n}\n"
                   "/*  */\n.tableheadings {\n\tcolor: #FFFFFF;\n\tbackground-color: #3C5A80;\n}\n");
// A single rule with two colour values, so removing it leaves the bracket list empty, and a theme
// has exactly two values here to recolour.
const QString kBracketSheet =
    QStringLiteral("/* Headings */\nTH {\n\tcolor: #FFFFFF;\n\tbackground-color: #3C5A80;\n}\n");

// Carriage returns separate the entries, and each "Theme Name:" line starts a theme whose numbered
// colours follow. Ocean and Forest & Field have six colours and Sand: five has five, so the
// popup's second theme is the one the editor must refuse. The colon in "Sand: five" and the
// ampersand in "Forest & Field" check that the shown name is the whole text after the first "Theme
// Name: ".
const QString kThreeThemes =
    QStringLiteral("Theme Name: Ocean\r1: #0000AA\r2: #AAAAFF\r3: #FFFFEE\r4: #000088\r"
                   "5: #000044\r6: #DDDDFF\r"
                   "Theme Name: Sand: five\r1: #111111\r2: #222222\r3: #333333\r4: "
                   "#444444\r5: #555555\r"
                   "Theme Name: Forest & Field\r1: #FFFFFF\r2: #2F5D34\r3: #FFFFFF\r"
                   "4: #4A7C4E\r5: #1E3B21\r6: #E2EFDA\r");

// Answers every question as told and records what was asked; OK on the unchanged dialog unless
// an answer is queued.
struct PromptRecord
{
    // Each request in the order the editor made it, including those made by editors opened earlier
    // in the same test.
    QList<NameValuePrompt::Request> asked;
    // The parent window passed with each request, kept at the same position as its request.
    QList<QWidget*> windows;
    // Replies to give, taken from the front; std::nullopt plays the part of Cancel.
    QList<std::optional<NameValuePrompt::Answer>> answers;
};

class RecordingPrompt : public NameValuePrompt
{
public:
    // The record is shared with the fixture, so the test can still read it after the editor takes
    // ownership of the prompt.
    explicit RecordingPrompt(std::shared_ptr<PromptRecord> record) : m_record(std::move(record)) {}
    std::optional<Answer> Ask(const Request& request, QWidget* window) override
    {
        m_record->asked.append(request);
        m_record->windows.append(window);
        // With nothing queued, the request's own name and value come back, as if OK had been
        // pressed on the unchanged dialog. For example, Add Style then gets the name "[Style
        // Name]".
        if (m_record->answers.isEmpty())
            return Answer{request.name, request.value};
        // Queued replies are used in the order the questions come.
        return m_record->answers.takeFirst();
    }

private:
    std::shared_ptr<PromptRecord> m_record;
};

// Sets an environment variable for its lifetime.
class ScopedVariable
{
public:
    // The old value is read before qputenv changes it, so the destructor can put it back.
    ScopedVariable(const char* name, const QByteArray& value) : m_name(name), m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { qputenv(m_name, m_previous); }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* m_name;
    QByteArray m_previous;
};

// Saves what the window shows under artifacts/reports-styles/ in the working folder.
bool keepStylesScreenshot(QWidget& window, const QString& name)
{
    QDir folder = QDir::current();
    // mkpath also succeeds when the folder already exists. The result is false if either the
    // folder or the PNG cannot be written, and the tests ignore it, so a screenshot never decides
    // a result.
    return folder.mkpath(QStringLiteral("artifacts/reports-styles")) &&
           window.grab().save(folder.filePath(QStringLiteral("artifacts/reports-styles/") + name + ".png"));
}

// Each test works on a pool opened by the base fixture, with a real report manager and an editor
// over its main window.
class StyleEditorTest : public PoolWindowTest
{
protected:
    void SetUp() override
    {
        PoolWindowTest::SetUp();
        // The parts are installed before the report manager factory is replaced, and both happen
        // before openPool, so the opened window is built with a real ReportManager.
        parts.installAll();
        parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
        window = openPool();
        // An ASSERT in SetUp stops the test before its body runs, so the body can rely on window
        // not being null.
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        // The editor was built over *window, so it is destroyed before the base class tears the
        // window down.
        editor.reset();
        PoolWindowTest::TearDown();
    }

    // Tests read the stored sheets and window settings back from here by their text keys, for
    // example "MasterStyles.css".
    const FileClass& store() { return window->pool().fc(); }

    // The pool's two sheets, saved, so that what the editor stores shows.
    void useSheets(const QString& main = kMainSheet, const QString& bracket = kBracketSheet)
    {
        // The sheets are set and then saved, so the pool starts in the saved state. After that,
        // Saved() going false shows that the editor wrote to the pool.
        window->pool().SetSetting(PoolKeys::MasterStyles, main);
        window->pool().SetSetting(PoolKeys::BracketStyles, bracket);
        ASSERT_TRUE(window->pool().SaveFile(store().theFile));
    }

    wCSS& open(const QString& themes = kThreeThemes)
    {
        // Each call replaces the current editor and destroys the previous one. The prompt record
        // is shared, so its list of questions keeps growing across editors.
        editor = std::make_unique<wCSS>(*window, std::make_unique<RecordingPrompt>(prompt), themes);
        return *editor;
    }
    wCSS& openShown(const QString& themes = kThreeThemes)
    {
        open(themes);
        editor->show();
        // This is an EXPECT rather than an ASSERT, because a helper returning a reference cannot
        // use ASSERT; a window that was never exposed fails the test and lets it go on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        return *editor;
    }

    static QStringList column(Listbox* list, int c)
    {
        QStringList texts;
        // The texts of column c, row by row, as the list holds them.
        for (int r = 0; r < list->ListCount(); ++r)
            texts.append(list->Cell(r, c));
        return texts;
    }
    QStringList rules() const { return column(editor->lbStyleNames(), 0); }
    // Selects a rule as a click does.
    void selectRule(int row) { editor->lbStyleNames()->setListIndex(row); }
    void click(Listbox* list, int row, int c)
    {
        // Clicks the centre of the cell's rectangle in viewport coordinates, so the cell must be
        // scrolled into view for the click to land on it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->table()->index(row, c)).center());
    }
    // What the editor's rule model holds for a rule's property.
    QString modelValue(int rule, int property) const
    {
        // This reads the editing model rather than the grid, which shows whether a keystroke
        // reached the model before the cell closed.
        return editor->editing().rules.styles.at(rule)->values.at(property);
    }
    // Enabled state of Remove Style, Add Property, Remove Property and Apply.
    QList<bool> editingButtons() const
    {
        return {editor->bDeleteStyle()->isEnabled(), editor->bAddProp()->isEnabled(),
                editor->bDeleteProp()->isEnabled(), editor->bApply()->isEnabled()};
    }

    wMainWin* window = nullptr;
    std::unique_ptr<wCSS> editor;
    std::shared_ptr<PromptRecord> prompt = std::make_shared<PromptRecord>();
    // The picker test reads the colour dialogs recorded in colorDialogs and queues answers in
    // colorAnswers.
    ScriptedChoosers colours;
};

} // namespace

TEST_F(StyleEditorTest, OpensOnTheMainSheetWithOnlyAddStyleEnabled)
{
    // A pool that never stored its sheets shows the built-in defaults.
    ASSERT_FALSE(store().HasKey("MasterStyles.css"));
    // The editor is opened but not shown, so the sizes are the ones laid out at construction.
    wCSS& e = open();
    EXPECT_EQ(e.windowTitle(), "Modify Web Styles");
    EXPECT_EQ(e.centralWidget()->size(), QSize(505, 480));
    EXPECT_EQ(e.puStyles()->currentIndex(), 0);
    EXPECT_EQ(e.puStyles()->currentText(), "Main Report");
    EXPECT_EQ(e.editing().cssMain, ShippedResources::MasterStyles1());
    EXPECT_EQ(e.editing().cssBracket, ShippedResources::BracketStyles1());
    EXPECT_EQ(rules().size(), e.editing().rules.styles.size());
    EXPECT_EQ(rules().first(), "body");
    // No rule is selected at first, so the properties list is empty and the rule commands stay
    // off.
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);
    EXPECT_EQ(e.lbProperties()->ListCount(), 0);
    EXPECT_TRUE(e.bAddStyle()->isEnabled());
    EXPECT_EQ(editingButtons(), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(e.bAddStyle()->PicUp, ShippedResources::PicAdd());
    EXPECT_EQ(e.bDeleteProp()->PicDisabled, ShippedResources::PicRemoveDisabled());
    EXPECT_EQ(e.lbProperties()->Heading(1), "Value");
    // Without the pool's keys: the colour picker on, the bar where it was drawn.
    EXPECT_TRUE(e.cbColor()->isChecked());
    // With no stored key, the splitter sits at 195.
    EXPECT_EQ(e.splitterCSS()->position(), 195);
    EXPECT_EQ(
        e.stComment()->text(),
        "To modify a property value, first select a style and then double-click on a Property's Value cell.");
}

TEST_F(StyleEditorTest, TheThemesPopupEndsWithTheConversionAfterASeparator)
{
    const struct
    {
        QString themes;
        QStringList rows;
    } cases[] = {
        {QString(), {"Select ...", "", "Convert From 2013 Files"}},
        {kThreeThemes,
         {"Select ...", "Ocean", "Sand: five", "Forest & Field", "", "Convert From 2013 Files"}},
    };
    for (const auto& c : cases) {
        wCSS& e = open(c.themes);
        QStringList rows;
        for (int row = 0; row < e.puThemes()->count(); ++row)
            rows.append(e.puThemes()->itemText(row));
        EXPECT_EQ(rows, c.rows);
        // The separator is the row just before the conversion row. For example, six rows put it at
        // index 4, and three rows put it at index 1.
        const int separator = int(c.rows.size()) - 2;
        auto* items = qobject_cast<QStandardItemModel*>(e.puThemes()->model());
        ASSERT_TRUE(items);
        // The popup's model must be a QStandardItemModel for the separator row to be made
        // unselectable.
        EXPECT_FALSE(items->item(separator)->isSelectable()) << "the separator cannot be chosen";
        EXPECT_EQ(e.puThemes()->currentIndex(), 0);
    }
}

TEST_F(StyleEditorTest, TheStoredSplitterPositionComesBeforeTheStoredBounds)
{
    // The splitter position, the picker setting and the window bounds are all stored before the
    // editor opens, so construction and the later bounds both find them.
    window->pool().SetSetting(PoolKeys::StylesSplitter, 250);
    window->pool().SetSetting(PoolKeys::StylesColorPicker, false);
    window->pool().SetSetting(PoolKeys::StylesWindow, QRect(60, 80, 705, 560));
    wCSS& e = open();
    // Taken at the design size, before the opener gives the window its bounds.
    EXPECT_EQ(e.centralWidget()->size(), QSize(505, 480));
    EXPECT_EQ(e.splitterCSS()->position(), 250);
    // At position 250 the rule list is 230 wide, and Add Property starts at 250 + 15 - 2 = 263.
    EXPECT_EQ(e.lbStyleNames()->width(), 230);
    EXPECT_EQ(e.bAddProp()->x(), 250 + 15 - 2);
    EXPECT_FALSE(e.cbColor()->isChecked());
    // The stored 705 by 560 bounds are applied after construction, as the opener does. The
    // splitter must keep 250 while the properties list grows to the new width.
    WidgetRecords::GetWindow(store(), PoolKeys::StylesWindow.name, e);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    EXPECT_EQ(e.splitterCSS()->position(), 250);
    EXPECT_EQ(e.lbStyleNames()->width(), 230);
    // geometry().right() is the last pixel column, hence the extra 1; the list ends 20 pixels
    // short of the central widget's edge.
    EXPECT_EQ(e.lbProperties()->geometry().right(), e.centralWidget()->width() - 20 - 1);
}

TEST_F(StyleEditorTest, SelectingRulesAndPropertiesEnablesTheirCommands)
{
    useSheets();
    wCSS& e = openShown();
    // Row 2 is .empty: it has no properties, its comment is shown, and Remove Style and Add
    // Property turn on.
    selectRule(2);
    EXPECT_EQ(e.lbProperties()->ListCount(), 0) << "a rule without properties";
    EXPECT_EQ(e.stComment()->text(), "Nothing yet");
    EXPECT_EQ(editingButtons(), (QList<bool>{true, true, false, false}));
    selectRule(1);
    EXPECT_EQ(column(e.lbProperties(), 0), (QStringList{"border-bottom", "padding"}));
    EXPECT_EQ(column(e.lbProperties(), 1), (QStringList{"1px solid #E1E1E1", "3px"}));
    // Selecting a property enables Remove Property, while Apply stays off because nothing has
    // changed.
    e.lbProperties()->setListIndex(1);
    EXPECT_EQ(editingButtons(), (QList<bool>{true, true, true, false}));

    // A heading click neither sorts nor marks, in either list.
    for (Listbox* list : {e.lbStyleNames(), e.lbProperties()}) {
        const QStringList before = column(list, 0);
        QHeaderView* header = list->horizontalHeader();
        // The click lands in the middle of the first heading section.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionSize(0) / 2, header->height() / 2));
        EXPECT_EQ(column(list, 0), before);
        EXPECT_EQ(list->SortedColumn(), -1);
        EXPECT_FALSE(header->isSortIndicatorShown());
    }
}

TEST_F(StyleEditorTest, TypingAValueUpdatesTheModelAtEachChangeAndApplyStoresIt)
{
    useSheets();
    wCSS& e = openShown();
    selectRule(1);
    // Cell (1, 1) is the value of td's padding, 3px.
    e.lbProperties()->EditCell(1, 1);
    ASSERT_TRUE(e.lbProperties()->ActiveCell());
    // All of the text is selected, so the first key replaces 3px.
    e.lbProperties()->SelectActiveCellText();
    QTest::keyClicks(e.lbProperties()->ActiveCell(), "4");
    // The model changes with each keystroke, not only when the cell closes.
    EXPECT_EQ(modelValue(1, 1), "4");
    EXPECT_TRUE(e.bApply()->isEnabled());
    QTest::keyClicks(e.lbProperties()->ActiveCell(), "px");
    EXPECT_EQ(modelValue(1, 1), "4px");
    // The pool was saved by useSheets, so Saved() still being true shows nothing was written
    // there.
    EXPECT_TRUE(window->pool().Saved()) << "nothing reaches the pool before Apply";
    e.lbProperties()->FocusList();
    EXPECT_EQ(e.lbProperties()->Cell(1, 1), "4px");

    // Apply writes both sheets, turns itself off and marks the pool unsaved. The bracket sheet is
    // stored exactly as it was.
    e.bApply()->click();
    EXPECT_FALSE(e.bApply()->isEnabled());
    EXPECT_TRUE(store().GetString("MasterStyles.css", "").contains("\tpadding: 4px;\n"));
    EXPECT_EQ(store().GetString("BracketStyles.css", ""), kBracketSheet);
    EXPECT_FALSE(window->pool().Saved());

    // Escape takes the cell back, and the model with it.
    e.lbProperties()->EditCell(1, 1);
    QTest::keyClicks(e.lbProperties()->ActiveCell(), "9");
    // Escape gives back the text the cell had when editing began, 4px, and the model follows it.
    QTest::keyClick(e.lbProperties()->ActiveCell(), Qt::Key_Escape);
    EXPECT_EQ(e.lbProperties()->Cell(1, 1), "4px");
    EXPECT_EQ(modelValue(1, 1), "4px");
}

TEST_F(StyleEditorTest, TheColourPickerOpensOnlyOnAColourValueAndKeepsTheRestOfIt)
{
    useSheets();
    wCSS& e = openShown();
    selectRule(1);
    Listbox* grid = e.lbProperties();

    e.cbColor()->setChecked(false);
    // Row 0 is td's border-bottom, whose value holds #E1E1E1.
    click(grid, 0, 1);
    EXPECT_TRUE(colours.colorDialogs.isEmpty()) << "picker off";
    // FocusList closes any cell the click opened, so the next click starts fresh.
    grid->FocusList();

    e.cbColor()->setChecked(true);
    // The Property cell of a colour row, then the value 3px, which has no colour: neither opens
    // the picker.
    click(grid, 0, 0);
    click(grid, 1, 1);
    grid->FocusList();
    EXPECT_TRUE(colours.colorDialogs.isEmpty()) << "the Property cell, and a value without a colour";
    EXPECT_FALSE(e.bApply()->isEnabled());

    // Cancelled: nothing changes; confirmed: only the colour of the value changes.
    click(grid, 0, 1);
    grid->FocusList();
    ASSERT_EQ(colours.colorDialogs.size(), 1);
    EXPECT_EQ(colours.colorDialogs.first().initial, QColor(0xE1, 0xE1, 0xE1));
    EXPECT_EQ(colours.colorDialogs.first().prompt, "Select a Color");
    EXPECT_EQ(colours.colorDialogs.first().parent, &e);
    EXPECT_EQ(grid->Cell(0, 1), "1px solid #E1E1E1");
    EXPECT_FALSE(e.bApply()->isEnabled());
    // Confirming replaces only the hex part of the value: 1px solid #E1E1E1 becomes 1px solid
    // #12AB0F.
    colours.colorAnswers = {QColor(0x12, 0xAB, 0x0F)};
    click(grid, 0, 1);
    EXPECT_EQ(grid->Cell(0, 1), "1px solid #12AB0F");
    EXPECT_EQ(modelValue(1, 0), "1px solid #12AB0F");
    EXPECT_TRUE(e.bApply()->isEnabled());
    // The click went on: the row is selected and the value opens for editing.
    EXPECT_EQ(grid->ListIndex(), 0);
    EXPECT_EQ(grid->ActiveRow(), 0);
}

TEST_F(StyleEditorTest, ColourValuesGetASwatchAndTheAreaBelowTheRowsIsHandled)
{
    useSheets();
    wCSS& e = openShown();
    selectRule(1);
    Listbox* grid = e.lbProperties();
    // One grab serves all three checks, which sample near the cell's bottom-right corner, 2 pixels
    // in from the right and 1 up from the bottom.
    const QImage image = grid->viewport()->grab().toImage();
    const auto colourAt = [&](int row, int c) {
        const QRect cell = grid->visualRect(grid->table()->index(row, c));
        return image.pixelColor(cell.right() - 2, cell.bottom() - 1);
    };
    EXPECT_EQ(colourAt(0, 1), QColor(0xE1, 0xE1, 0xE1));
    EXPECT_NE(colourAt(1, 1), QColor(0xE1, 0xE1, 0xE1)) << "no swatch for 3px";
    EXPECT_NE(colourAt(0, 0), QColor(0xE1, 0xE1, 0xE1)) << "no swatch for the property's name";
    keepStylesScreenshot(e, "style-editor-swatches");

    // The value stays legible on a dark swatch: its text is drawn light.
    grid->setListIndex(-1);
    grid->setCell(0, 1, "#000088");
    const QImage dark = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->table()->index(0, 1));
    int light = 0;
    // Counts the pixels in the cell with lightness above 200; more than ten means the value's text
    // was drawn light.
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            light += dark.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    }
    EXPECT_EQ(dark.pixelColor(cell.right() - 2, cell.bottom() - 1), QColor(0, 0, 0x88));
    EXPECT_GT(light, 10) << "light text on the navy swatch";

    // A painter on a scratch image lets the test emit the list's paint signal directly and read
    // back the handled flag.
    QImage scratch(10, 10, QImage::Format_RGB32);
    QPainter g(&scratch);
    bool handled = false;
    // Row ListCount() is one past the last row, so the editor paints that area itself.
    emit grid->CellBackgroundPaint(&g, grid->ListCount(), 0, &handled);
    EXPECT_TRUE(handled) << "a row below the last";
    // The flag starts true so the test can see the swatch handler set it to false.
    handled = true;
    emit grid->CellBackgroundPaint(&g, 0, 1, &handled);
    EXPECT_FALSE(handled) << "a swatch leaves the selection highlight to the list";
}

TEST_F(StyleEditorTest, AddingAndRemovingRulesAndProperties)
{
    useSheets();
    wCSS& e = openShown();

    // The prompt answers OK unchanged, so "[Style Name]" is added at the end. The new rule is not
    // selected, so only Apply comes on.
    e.bAddStyle()->Action();
    ASSERT_EQ(prompt->asked.size(), 1);
    const NameValuePrompt::Request style = prompt->asked.at(0);
    EXPECT_EQ(style.title, "Add Style");
    EXPECT_EQ(style.nameLabel, "Property Name:");
    EXPECT_EQ(style.name, "[Style Name]");
    EXPECT_FALSE(style.asksValue);
    EXPECT_EQ(QSize(style.width, style.height), QSize(300, 125));
    EXPECT_EQ(prompt->windows.at(0), &e);
    EXPECT_EQ(rules(), (QStringList{".title", "td", ".empty", ".tableheadings", "[Style Name]"}));
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);
    EXPECT_EQ(editingButtons(), (QList<bool>{false, false, false, true}));

    // Cancel changes nothing; an empty name is taken as typed.
    prompt->answers = {std::nullopt, NameValuePrompt::Answer{"", ""}};
    e.bAddStyle()->Action();
    EXPECT_EQ(rules().size(), 5);
    e.bAddStyle()->Action();
    EXPECT_EQ(rules().last(), "");

    // Rule 0 is .title. Its new property is added after color and background-color and is not
    // selected.
    selectRule(0);
    e.bAddProp()->Action();
    const NameValuePrompt::Request property = prompt->asked.last();
    EXPECT_EQ(property.title, "Add Property");
    EXPECT_EQ(property.valueLabel, "Property Value:");
    EXPECT_EQ(property.name, "[Prop Name]");
    EXPECT_EQ(property.value, "[Prop Value]");
    EXPECT_EQ(QSize(property.width, property.height), QSize(300, 0));
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), 0);
    EXPECT_EQ(column(e.lbProperties(), 0), (QStringList{"color", "background-color", "[Prop Name]"}));
    EXPECT_EQ(e.lbProperties()->ListIndex(), -1);
    EXPECT_FALSE(e.bDeleteProp()->isEnabled());

    e.lbProperties()->setListIndex(0);
    // Removing property 0 leaves the rule selected but no property selected.
    e.bDeleteProp()->Action();
    EXPECT_EQ(column(e.lbProperties(), 0), (QStringList{"background-color", "[Prop Name]"}));
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), 0);
    EXPECT_FALSE(e.bDeleteProp()->isEnabled());

    // .title is still selected, so it is removed and td becomes the first rule.
    e.bDeleteStyle()->Action();
    EXPECT_EQ(rules().first(), "td");
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);

    // The only rule of the bracket sheet removed: the list is empty.
    e.puStyles()->setCurrentIndex(1);
    EXPECT_EQ(rules(), QStringList{"TH"});
    selectRule(0);
    // The bracket sheet's only rule goes, and with no rule left only Apply stays on.
    e.bDeleteStyle()->Action();
    EXPECT_TRUE(rules().isEmpty());
    EXPECT_EQ(editingButtons(), (QList<bool>{false, false, false, true}));
}

TEST_F(StyleEditorTest, EditsSurviveASheetSwitchAndApplyAndSaveStoreBothSheets)
{
    useSheets();
    wCSS& e = openShown();
    // With Apply disabled a switch reads the sheets again, unchanged.
    e.puStyles()->setCurrentIndex(1);
    EXPECT_EQ(rules(), QStringList{"TH"});
    e.puStyles()->setCurrentIndex(0);
    EXPECT_EQ(e.editing().rules.SaveStylesToString(), kMainSheet);
    EXPECT_FALSE(e.bApply()->isEnabled());

    selectRule(0);
    e.lbProperties()->EditCell(0, 1);
    // The cell is cleared, so the typed text becomes .title's color value: red.
    e.lbProperties()->setActiveCellText(QString());
    QTest::keyClicks(e.lbProperties()->ActiveCell(), "red");
    e.lbProperties()->FocusList();
    // Choosing Select ... is no theme, so the popup stays at 0.
    e.puThemes()->setCurrentIndex(0);
    e.puStyles()->setCurrentIndex(1);
    EXPECT_EQ(e.puThemes()->currentIndex(), 0);
    e.bAddStyle()->Action();
    e.puStyles()->setCurrentIndex(0);
    // The main sheet's edit survives two switches and an addition made on the bracket sheet.
    EXPECT_EQ(modelValue(0, 0), "red");
    e.puStyles()->setCurrentIndex(1);
    EXPECT_EQ(rules(), (QStringList{"TH", "[Style Name]"}));

    e.bApply()->click();
    EXPECT_TRUE(store().GetString("MasterStyles.css", "").contains("\tcolor: red;\n"));
    EXPECT_TRUE(store().GetString("BracketStyles.css", "").contains("[Style Name] {"));
    EXPECT_FALSE(window->pool().Saved());

    // Apply, further edits, Cancel: the pool keeps what was applied.
    ASSERT_TRUE(window->pool().SaveFile(store().theFile));
    const QString applied = store().GetString("BracketStyles.css", "");
    selectRule(0);
    e.bDeleteStyle()->Action();
    e.bCancel()->click();
    EXPECT_TRUE(e.isHidden());
    // Cancel hides the window and sets CloseMe. The later close() returns true because closing was
    // already asked for.
    EXPECT_TRUE(e.CloseMe);
    EXPECT_EQ(store().GetString("BracketStyles.css", ""), applied);
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_TRUE(e.close());

    // Save without a change still stores both sheets and marks the pool unsaved.
    window->pool().RemoveSetting(PoolKeys::MasterStyles);
    ASSERT_TRUE(window->pool().SaveFile(store().theFile));
    // This replaces and destroys e; only again is used from here on.
    wCSS& again = openShown();
    EXPECT_EQ(again.editing().cssMain, ShippedResources::MasterStyles1());
    // Save stores both sheets even though nothing changed, which is why the pool turns unsaved.
    again.bSave()->click();
    EXPECT_TRUE(again.isHidden());
    EXPECT_EQ(store().GetString("MasterStyles.css", ""), ShippedResources::MasterStyles1());
    EXPECT_EQ(store().GetString("BracketStyles.css", ""), applied);
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(StyleEditorTest, TheCloseBoxDropsEditsButKeepsTheWindowSettings)
{
    useSheets();
    wCSS& e = openShown();
    selectRule(0);
    e.bDeleteStyle()->Action();
    e.cbColor()->setChecked(false);
    e.splitterCSS()->setPosition(240);
    // The first request only hides the window; the opener's close then goes through.
    EXPECT_FALSE(e.close());
    EXPECT_TRUE(e.isHidden());
    EXPECT_FALSE(store().HasKey("Splitter CSS position"));
    EXPECT_TRUE(e.close());
    EXPECT_EQ(store().GetString("MasterStyles.css", ""), kMainSheet);
    // The second close stores the splitter position and the picker setting but drops the rule
    // edit, and the pool stays saved.
    EXPECT_EQ(store().GetInteger("Splitter CSS position", 0), 240);
    EXPECT_FALSE(store().GetBoolean("CSS Use Color Picker", true));
    EXPECT_TRUE(window->pool().Saved()) << "window settings alone leave the pool saved";

    // A new editor starts over: its first close request hides it again.
    wCSS& again = openShown();
    // The new editor starts with CloseMe false and picks up the stored picker setting and splitter
    // position.
    EXPECT_FALSE(again.CloseMe);
    EXPECT_FALSE(again.cbColor()->isChecked());
    EXPECT_EQ(again.splitterCSS()->position(), 240);
    EXPECT_FALSE(again.close());
    EXPECT_TRUE(again.isHidden());
}

TEST_F(StyleEditorTest, AThemeRecoloursBothSheetsAndKeepsTheShownRuleSelected)
{
    useSheets();
    wCSS& e = openShown();
    e.puStyles()->setCurrentIndex(1);
    selectRule(0);
    // Index 1 is Ocean. TH's color and background take its colours 3 and 4, and .title's color
    // takes colour 1. The popup returns to Select ...
    e.puThemes()->setCurrentIndex(1);
    EXPECT_EQ(e.puStyles()->currentIndex(), 1);
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), 0);
    EXPECT_EQ(column(e.lbProperties(), 1), (QStringList{"#FFFFEE", "#000088"}));
    EXPECT_EQ(
        e.stComment()->text(),
        "Colors were changed. Select 'Preview' to verify changes or select 'Apply' to keep these changes");
    EXPECT_EQ(e.puThemes()->currentIndex(), 0);
    EXPECT_TRUE(e.bApply()->isEnabled());
    EXPECT_TRUE(e.editing().cssMain.startsWith("/* Title band */\n.title {\n\tcolor: #0000AA;"));
    keepStylesScreenshot(e, "style-editor-after-theme");

    // A theme with five colours is refused.
    e.puThemes()->setCurrentIndex(2);
    EXPECT_EQ(e.stComment()->text(), "Theme could not be found or was in the wrong format");
    EXPECT_TRUE(e.editing().cssMain.contains("#0000AA"));

    // The stored sheets change only with Apply.
    EXPECT_EQ(store().GetString("BracketStyles.css", ""), kBracketSheet);
    // Only Apply stores the recoloured sheets, both at once.
    e.bApply()->click();
    EXPECT_TRUE(store().GetString("BracketStyles.css", "").contains("\tbackground-color: #000088;\n"));
    EXPECT_TRUE(store().GetString("MasterStyles.css", "").contains("\tbackground-color: #AAAAFF;\n"));
}

TEST_F(StyleEditorTest, ConversionTakesOverThePreviousVersionsSheets)
{
    useSheets();
    QTemporaryDir home;
    // The data home points at an empty temporary folder, so at first no files from the previous
    // version can be found.
    ScopedVariable dataHome("XDG_DATA_HOME", home.path().toUtf8());
    wCSS& e = openShown();
    selectRule(0);
    e.bDeleteStyle()->Action();
    // The conversion is the last row of the popup.
    const int convert = e.puThemes()->count() - 1;

    e.puThemes()->setCurrentIndex(convert);
    EXPECT_EQ(e.stComment()->text(), "2013 CSS files were not found. No changes were made");
    // When nothing is found, the unapplied removal of .title stays in place and both sheet texts
    // are unchanged.
    EXPECT_EQ(rules(), (QStringList{"td", ".empty", ".tableheadings"})) << "edits not applied are kept";
    EXPECT_EQ(e.editing().cssMain, kMainSheet);
    EXPECT_EQ(e.editing().cssBracket, kBracketSheet);

    const QDir previous(home.filePath("Harborvale 2013"));
    ASSERT_TRUE(QDir().mkpath(previous.path()));
    // The old files use CRLF line ends and are expected to come back verbatim as the editor's
    // sheet texts.
    const QString oldMain = "/* 2013 */\r\n.title {\r\n\tcolor: #FF0000;\r\n}\r\n";
    const QString oldBracket = "/* 2013 */\r\nTH {\r\n\tcolor: #FF0000;\r\n}\r\n";
    for (const auto& [name, text] :
         {std::pair{"MasterStyles.css", oldMain}, std::pair{"BracketStyles.css", oldBracket}}) {
        QFile file(previous.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // The index is set to 0 first so that choosing the conversion again is a change of index,
    // which QComboBox signals.
    e.puThemes()->setCurrentIndex(0);
    e.puThemes()->setCurrentIndex(convert);
    EXPECT_EQ(
        e.stComment()->text(),
        "Colors were changed. Select 'Preview' to verify changes or select 'Apply' to keep these changes");
    EXPECT_EQ(e.editing().cssMain, oldMain);
    EXPECT_EQ(e.editing().cssBracket, oldBracket);
    // The shown sheet is now the old main sheet, with no rule selected and Apply on.
    EXPECT_EQ(rules(), QStringList{".title"});
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);
    EXPECT_EQ(e.puThemes()->currentIndex(), 0);
    EXPECT_TRUE(e.bApply()->isEnabled());
}

TEST_F(StyleEditorTest, ResetLoadsTheShippedDefaultOfTheShownSheet)
{
    useSheets();
    wCSS& e = openShown();
    e.puStyles()->setCurrentIndex(1);
    // The first Reset question is answered Cancel, which leaves TH and keeps Apply off.
    messages.answer(MessageDialog::Button::Cancel);
    e.bReset()->click();
    EXPECT_EQ(rules(), QStringList{"TH"});
    EXPECT_FALSE(e.bApply()->isEnabled());
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& question = messages.shown().first();
    EXPECT_EQ(question.message, "Are you sure you want to reset all the styles to their default values?");
    EXPECT_EQ(question.icon, MessageDialog::Icon::Caution);
    EXPECT_EQ(question.actionCaption, "Yes");
    EXPECT_TRUE(question.alternateCaption.isEmpty());
    EXPECT_EQ(question.parent, &e);

    // With no answer queued for the second question, the reset goes through. It touches only the
    // shown bracket sheet; cssMain stays kMainSheet.
    e.bReset()->click();
    EXPECT_EQ(e.editing().rules.SaveStylesToString(), ShippedResources::BracketStyles1());
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);
    EXPECT_TRUE(e.bApply()->isEnabled());
    EXPECT_EQ(e.editing().cssMain, kMainSheet);
    e.bSave()->click();
    EXPECT_EQ(store().GetString("BracketStyles.css", ""), ShippedResources::BracketStyles1());
    EXPECT_EQ(store().GetString("MasterStyles.css", ""), kMainSheet);
}

TEST_F(StyleEditorTest, ThePreviewShowsTheSamplePageWithTheShownSheet)
{
    useSheets();
    wCSS& e = openShown();
    // After .title is removed, row 1 is .empty.
    selectRule(0);
    e.bDeleteStyle()->Action();
    selectRule(1);
    QString expected = ShippedResources::SampleReport();
    // The sample page's import line is replaced by the shown sheet's current text, unapplied
    // removal included.
    expected.replace(R"(@import url("MasterStyles.css");)", e.editing().rules.SaveStylesToString());

    QString shownPage;
    QWidget* over = nullptr;
    // The preview hook is replaced, so no window opens; it records the page and parent and stores
    // the viewer bounds through the pool access it is given.
    e.ShowPreview = [&](const PoolSettingsAccess& pool, const QString& page, QWidget* parent) {
        shownPage = page;
        over = parent;
        // The preview window keeps its place with the pool.
        pool.SetSetting(PoolKeys::ViewerWindow, QRect(30, 40, 700, 500));
    };
    e.bPreview()->click();

    EXPECT_EQ(shownPage, expected);
    EXPECT_EQ(over, &e);
    // The viewer bounds stored through that access reach the pool.
    EXPECT_EQ(window->pool().Setting(PoolKeys::ViewerWindow).toRect(), QRect(30, 40, 700, 500));
    // The main sheet's preview changes nothing in the editor.
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), 1);
    EXPECT_TRUE(e.bApply()->isEnabled());
}

TEST_F(StyleEditorTest, TheBracketPreviewCarriesBothSheetsWithTheirEdits)
{
    useSheets();
    wCSS& e = openShown();
    selectRule(0);
    e.bDeleteStyle()->Action();
    e.puStyles()->setCurrentIndex(1);
    e.bAddStyle()->Action();
    selectRule(0);
    // The page is built directly, without going through the preview hook.
    const QString page = e.PreviewPageText();
    QString expected = ShippedResources::SampleBracket();
    const qsizetype start = kMainSheet.indexOf("/* Cells */");
    expected.replace(R"(@import url("MasterStyles.css");)",
                     kMainSheet.mid(start) + kBracketSheet + "/*  */\n[Style Name] {\n}\n");
    EXPECT_EQ(page, expected);
    EXPECT_EQ(e.puStyles()->currentIndex(), 1);
    EXPECT_EQ(rules(), (QStringList{"TH", "[Style Name]"}));
    // Building the bracket page leaves no rule selected, although row 0 was selected just before.
    EXPECT_EQ(e.lbStyleNames()->ListIndex(), -1);
}
