// The template editor offscreen over a real pool window: its rows and their texts, Revert,
// Default, Save, Cancel, the remembered row and bounds, and its closing with the pool window.
#include "../../../mainwindow/ui/PoolWindowFixture.h"

#include "model/PoolKeys.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/web/ui/wTemplateEdit.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList kKeys = {"MasterStyles.css",
                           "BracketStyles.css",
                           "",
                           "ReportTemplate.htm",
                           "BracketTemplate.htm",
                           "BracketJavaTemplate.htm",
                           "",
                           "HV_WebEntryForm_Template_Horz.html",
                           "HV_WebEntryForm_Template_Vert.html",
                           "HV_WebEntryForm_Template_No_Submit.html"};

class TemplateEditorTest : public PoolWindowTest
{
protected:
    void SetUp() override
    {
        PoolWindowTest::SetUp();
        // The pool is asserted saved so later tests can tell a Save, which leaves it unsaved, from
        // a Cancel, which does not.
        parts.installAll();
        window = openPool();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->pool().Saved());
    }

    // The pool's key store, where Save writes the template texts, the last row and the window
    // bounds.
    const FileClass& store() { return window->pool().fc(); }

    wTemplateEdit& open()
    {
        editor = new wTemplateEdit(*window);
        editor->show();
        // Waiting until the editor is exposed lets key clicks and the screenshot reach a shown
        // window rather than a hidden one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
        return *editor;
    }
    // Types at the end of the text area, as the user does.
    void type(const QString& text)
    {
        // Moving the cursor to the end makes typed text a suffix, so expectations read as stored
        // text plus typed text, e.g. "<p>stored report</p>" then "<!-- report -->".
        editor->efContents()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor->efContents(), text);
    }
    QString shown() const { return editor->efContents()->toPlainText(); }
    // The keys of the eight templates the pool holds.
    QStringList storedKeys()
    {
        QStringList keys;
        // Keys are collected in TemplateNames order, so the list equals TemplateNames only when
        // every template is stored; an empty list means none is.
        for (const QString& key : ReportGlobals::TemplateNames()) {
            if (store().HasKey(key))
                keys.append(key);
        }
        return keys;
    }
    // Closed and deleted; a window deleted in the pass that closes the editor takes a second one.
    bool closed()
    {
        // Two flushes: closing the pool window can close the editor, and the window deleted in
        // that pass only finishes deleting in the next.
        for (int pass = 0; pass < 2; ++pass)
            flushDeletes();
        return editor.isNull();
    }

    wMainWin* window = nullptr;
    QPointer<wTemplateEdit> editor;
};

// Saves what the window shows under artifacts/reports-web/ in the working folder.
bool keepWebScreenshot(QWidget& window, const QString& name)
{
    // The folder is created first; a failed mkpath or save returns false, which the caller ignores
    // so a missing screenshot never fails a test.
    QDir folder = QDir::current();
    return folder.mkpath(QStringLiteral("artifacts/reports-web")) &&
           window.grab().save(folder.filePath(QStringLiteral("artifacts/reports-web/") + name + ".png"));
}

} // namespace

TEST_F(TemplateEditorTest, ShowsEveryTemplateWithItsBuiltInDefault)
{
    wTemplateEdit& e = open();
    EXPECT_EQ(e.windowTitle(), "Template Editor");
    EXPECT_EQ(e.centralWidget()->size(), QSize(600, 400));
    EXPECT_FALSE(e.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(e.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Ten rows: the eight templates plus the two separators that kKeys marks with empty keys.
    ASSERT_EQ(e.pmTemplate()->count(), 10);
    EXPECT_EQ(e.reportName, kKeys);
    auto* rows = qobject_cast<QStandardItemModel*>(e.pmTemplate()->model());
    ASSERT_TRUE(rows);
    // Rows 2 and 6 are the separators between the style sheets, the report templates and the entry
    // forms.
    for (int separator : {2, 6})
        EXPECT_FALSE(rows->item(separator)->isSelectable());
    // The web entry forms are addressed from the end.
    const int count = e.pmTemplate()->count();
    EXPECT_EQ(e.pmTemplate()->itemText(count - 3), "Web Entry Form (Horizontal)");
    EXPECT_EQ(e.pmTemplate()->itemText(count - 2), "Web Entry Form (Vertical)");
    EXPECT_EQ(e.pmTemplate()->itemText(count - 1), "Web Entry Form (No Submit)");
    // The first opening shows the main style sheet.
    EXPECT_EQ(e.pmTemplate()->currentIndex(), 0);
    EXPECT_EQ(e.pmTemplate()->currentText(), "Master Styles (CSS)");
    keepWebScreenshot(e, "template-editor");

    // A pool without template keys: every row shows its default, and Revert and Default agree.
    ASSERT_TRUE(storedKeys().isEmpty());
    // Separator rows are skipped because they have no key and no text.
    for (int row = 0; row < count; ++row) {
        if (kKeys.at(row).isEmpty())
            continue;
        SCOPED_TRACE(kKeys.at(row).toStdString());
        e.pmTemplate()->setCurrentIndex(row);
        // With no keys stored, the value GetTemplate returns for each key is the built-in default
        // the row should show.
        const QString builtIn = ReportGlobals::GetTemplate(kKeys.at(row), &store());
        EXPECT_EQ(shown(), builtIn);
        e.bRevert()->click();
        EXPECT_EQ(shown(), builtIn);
        e.bDefault()->click();
        EXPECT_EQ(shown(), builtIn);
    }
    // Row 9 is the No Submit entry form, the last of the ten rows.
    EXPECT_EQ(e.defaultTemplate.at(0), ShippedResources::MasterStyles1());
    EXPECT_EQ(e.defaultTemplate.at(9), ShippedResources::HV_WebEntryForm_Template_Vert_no_submit());
}

TEST_F(TemplateEditorTest, EditsSurviveARowSwitchAndRevertAndDefaultReplaceThem)
{
    window->pool().SetSetting(PoolKeys::ReportTemplate, "<p>stored report</p>");
    wTemplateEdit& e = open();
    // Row 3 holds ReportTemplate.htm, the key set just above.
    e.pmTemplate()->setCurrentIndex(3);
    EXPECT_EQ(shown(), "<p>stored report</p>");
    type("<!-- report -->");
    e.pmTemplate()->setCurrentIndex(4);
    type("<!-- bracket -->");
    e.pmTemplate()->setCurrentIndex(3);
    EXPECT_EQ(shown(), "<p>stored report</p><!-- report -->");
    // templateText holds each row's edited text, which is why the edit survives switching to row 4
    // and back.
    EXPECT_EQ(e.templateText.at(3), shown());

    e.bDefault()->click();
    EXPECT_EQ(shown(), ShippedResources::ReportTemplate());
    EXPECT_EQ(e.templateText.at(3), ShippedResources::ReportTemplate());
    // Revert goes back to the stored text, not to the text shown before Default.
    e.bRevert()->click();
    EXPECT_EQ(shown(), "<p>stored report</p>");
    type("!");

    e.bSave()->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(store().GetString("ReportTemplate.htm", ""), "<p>stored report</p>!");
    EXPECT_TRUE(store().GetString("BracketTemplate.htm", "").endsWith("<!-- bracket -->"));
}

TEST_F(TemplateEditorTest, SaveStoresAllEightTemplatesAndTheRow)
{
    wTemplateEdit& e = open();
    e.pmTemplate()->setCurrentIndex(5);
    // Return pressed on the Revert button triggers Save and closes the editor, not Revert.
    QTest::keyClick(e.bRevert(), Qt::Key_Return); // Return saves from a control that does not take it
    EXPECT_TRUE(closed());
    EXPECT_EQ(storedKeys(), ReportGlobals::TemplateNames());
    for (const QString& key : ReportGlobals::TemplateNames())
        EXPECT_EQ(store().GetString(key, "?"), ReportGlobals::GetTemplate(key, &store()))
            << key.toStdString();
    // Saving writes to the store and marks the pool unsaved, so the user must still save the pool.
    EXPECT_FALSE(window->pool().Saved());
    // Row 5 is BracketJavaTemplate.htm, remembered so the next opening starts there.
    EXPECT_EQ(store().GetInteger(PoolKeys::TemplateEditRow), 5);
    EXPECT_TRUE(store().HasKey(PoolKeys::TemplateEditWindow));

    // The next opening from the menu shows the row of the last Save, at the bounds of the last close.
    window->pool().SetSetting(PoolKeys::TemplateEditWindow, QRect(70, 90, 640, 480));
    wTemplateEdit& again = open();
    EXPECT_EQ(again.pmTemplate()->currentIndex(), 5);
    EXPECT_EQ(shown(), store().GetString("BracketJavaTemplate.htm", ""));
    // The bounds come from the TemplateEditWindow key set above, so 640 by 480 is the restored
    // size.
    EXPECT_EQ(again.size(), QSize(640, 480));
}

TEST_F(TemplateEditorTest, CancelStoresOnlyTheBounds)
{
    wTemplateEdit& e = open();
    type("changed");
    e.pmTemplate()->setCurrentIndex(8);
    // Escape cancels: the typed text and the row change are dropped, and only the window bounds
    // are stored.
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_FALSE(store().HasKey(PoolKeys::TemplateEditRow));
    EXPECT_TRUE(store().HasKey(PoolKeys::TemplateEditWindow));
    EXPECT_TRUE(window->pool().Saved());
}

TEST_F(TemplateEditorTest, TheBracketDefaultsFollowTheLayoutAsItWasAtOpening)
{
    ASSERT_NE(ShippedResources::BracketTemplate_horz(), ShippedResources::BracketTemplate_vert());
    window->pool().SetSetting(PoolKeys::HorizontalBrackets, true);
    wTemplateEdit& e = open();
    // The layout changes after opening; the expected defaults stay horizontal because the editor
    // captured them when it opened.
    window->pool().SetSetting(PoolKeys::HorizontalBrackets, false);
    e.pmTemplate()->setCurrentIndex(4);
    type("x");
    e.bDefault()->click();
    EXPECT_EQ(shown(), ShippedResources::BracketTemplate_horz());
    e.pmTemplate()->setCurrentIndex(5);
    e.bDefault()->click();
    EXPECT_EQ(shown(), ShippedResources::BracketJavaTemplate_horz());
}

TEST_F(TemplateEditorTest, ClosingThePoolWindowClosesTheEditor)
{
    open();
    type("never stored");
    // The unsaved typing does not stop the pool window from closing, and the editor closes with
    // it.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(closed());
    EXPECT_EQ(poolWindows(), 0);
}
