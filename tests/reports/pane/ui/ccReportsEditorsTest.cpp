// The pane opens the style editor and the template editor over its pool, and answers the style
// editor's name-and-value questions with the report attributes sheet.
#include "ReportsPaneFixture.h"
#include "reports/pane/ui/EditReportPrompt.h"
#include "reports/pane/ui/wEditReport.h"
#include "reports/styleeditor/ui/wCSS.h"
#include "reports/web/ui/wTemplateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// The pane's ShowStyleEditor hook stands in for running the editor: it gets the editor window,
// notes its title and closes it as the user would. The test expects the pointer to be cleared by
// the time the click returns, so a cancelled editor is not kept alive.
TEST_F(ReportsPaneTest, StylesOpensTheStyleEditorOverThePool)
{
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(pane->bModifyStyles()->isEnabled());
    QString title;
    QPointer<WindowMenuWindow> shown;
    pane->ShowStyleEditor = [&](WindowMenuWindow& modal) {
        auto* editor = qobject_cast<wCSS*>(&modal);
        // ASSERT_TRUE inside this void lambda returns only from the lambda, so on failure the
        // title stays empty and the title check below fails as well.
        ASSERT_TRUE(editor);
        title = editor->windowTitle();
        shown = editor;
        editor->close(); // the close box acts as Cancel
    };
    pane->bModifyStyles()->click();
    EXPECT_EQ(title, QStringLiteral("Modify Web Styles"));
    EXPECT_TRUE(shown.isNull()) << "the editor is closed and gone";
}

TEST_F(ReportsPaneTest, EditTemplatesOpensATemplateEditorThatClosesWithThePool)
{
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(pane->_ReportsEditTemplates_Action());
    QPointer<wTemplateEdit> editor;
    // The action does not hand back the editor, so it is looked for among the top-level widgets;
    // if several are found, the last one is kept.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<wTemplateEdit*>(widget))
            editor = found;
    }
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // Non-modal, so the pool window stays usable while the template editor is open.
    EXPECT_EQ(editor->windowModality(), Qt::NonModal);
    closeWindows(messages);
    flushDeletes(); // the editor closes once the window is gone, and is deleted after that
    EXPECT_TRUE(editor.isNull());
}

// The questions of the style editor, as the report attributes sheet shows and answers them.
TEST_F(ReportsPaneTest, ThePromptAsksWithTheReportSheet)
{
    ASSERT_TRUE(openSmall());
    // This request matches the style editor's Add Property question, which asks for both a name
    // and a value and fills each with a bracketed placeholder.
    NameValuePrompt::Request property;
    property.nameLabel = QStringLiteral("Property Name:");
    property.asksValue = true;
    property.valueLabel = QStringLiteral("Value:");
    property.title = QStringLiteral("Add Property");
    property.name = QStringLiteral("[Property Name]");
    property.value = QStringLiteral("[Value]");

    struct Shown
    {
        QString title, nameLabel, valueLabel, selected;
        bool valueShown = false;
    } shown;
    QWidget* over = nullptr;
    // The callback replaces the sheet's modal run: it records what the sheet shows, types a name
    // and a value, then presses OK.
    EditReportPrompt prompt([&shown, &over](wEditReport& modal, QWidget* parent) {
        wEditReport* sheet = &modal;
        over = parent;
        // The selected text shows that the name placeholder starts out selected, so typing
        // replaces it.
        shown = {sheet->windowTitle(), sheet->stLabel(0)->text(), sheet->stLabel(1)->text(),
                 sheet->efName()->selectedText(), !sheet->efWebName()->isHidden()};
        sheet->efName()->setText(QStringLiteral("color"));
        sheet->efWebName()->setText(QStringLiteral("#FF0000"));
        sheet->bOK()->click();
    });
    // Ask returns an answer only after OK; the checks below read its name and value.
    const auto answer = prompt.Ask(property, window);
    EXPECT_EQ(over, window);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, QStringLiteral("color"));
    EXPECT_EQ(answer->value, QStringLiteral("#FF0000"));
    EXPECT_EQ(shown.title, QStringLiteral("Add Property"));
    EXPECT_EQ(shown.nameLabel, QStringLiteral("Property Name:"));
    EXPECT_EQ(shown.valueLabel, QStringLiteral("Value:"));
    EXPECT_EQ(shown.selected, QStringLiteral("[Property Name]"));
    EXPECT_TRUE(shown.valueShown);

    // A style rule asks only for a name; asksValue keeps its default, so the value field and its
    // label are expected to stay hidden.
    NameValuePrompt::Request rule;
    rule.nameLabel = QStringLiteral("Style Name:");
    rule.title = QStringLiteral("Add Style");
    rule.name = QStringLiteral("[Style Name]");
    bool valueShown = true;
    EditReportPrompt cancelled([&valueShown](wEditReport& sheet, QWidget*) {
        // If either the value field or its label is visible, the value counts as shown.
        valueShown = !sheet.efWebName()->isHidden() || !sheet.stLabel(1)->isHidden();
        sheet.bCancel()->click();
    });
    // Cancel makes Ask return an empty answer.
    EXPECT_FALSE(cancelled.Ask(rule, window));
    EXPECT_FALSE(valueShown);
}
