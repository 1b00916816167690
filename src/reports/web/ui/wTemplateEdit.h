#pragma once
// wTemplateEdit: the window "Template Editor", in which the pool manager edits the pool's eight
// templates (the two style sheets, the report page, the two bracket bodies and the three web entry
// forms) as plain text, goes back to the text as it opened or to the built-in default, and stores
// every text into the pool with Save. It is not modal; it belongs to one pool window and closes
// with it, so it never writes into a pool that has closed.
//
// How an opener uses it: make it for the pool window, pick a row when it wants one (the web entry
// forms are the last three rows: pmTemplate()->count() - 3 the horizontal form, - 2 the vertical
// form, - 1 the No-Submit form), and show it; it deletes itself when closed:
//
//   auto* editor = new wTemplateEdit(window);
//   editor->pmTemplate()->setCurrentIndex(editor->pmTemplate()->count() - 1);
//   editor->show();

#include "app/ui/WindowMenuWindow.h"
#include "pool/PoolDocument.h"

#include <QList>
#include <QPointer>
#include <QString>

class PoolWindowServices;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class WindowLayout;

class wTemplateEdit : public WindowMenuWindow
{
    Q_OBJECT

public:
    // Builds the editor for the pool window, at its stored bounds, on the row selected at the
    // pool's last Save.
    explicit wTemplateEdit(PoolWindowServices& window);
    ~wTemplateEdit() override;

    // One entry per pop-up row, so that a row is its index in each: the working text (always what
    // the text area shows for the selected row), the text as the editor opened, the built-in
    // default, and the pool key (empty for the two separators, which are never stored).
    QList<QString> templateText;
    QList<QString> originalTemplate;
    QList<QString> defaultTemplate;
    QList<QString> reportName;

    // ---- Controls, in tab order ----------------------------------------------------------------
    QPlainTextEdit* efContents() const;
    QComboBox* pmTemplate() const;
    QPushButton* bSave() const;
    QPushButton* bCancel() const;
    QLabel* StaticText1() const;
    QPushButton* bRevert() const;
    QPushButton* bDefault() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpControls();
    void LoadTemplates();
    // The text shown for a row; the working text follows it.
    void ShowText(const QString& text);

    void pmTemplate_Change(int row);
    void efContents_TextChange();
    void bRevert_Action();
    void bDefault_Action();
    void bSave_Action();
    void bCancel_Action();
    void Event_Close();
    // The pool window has gone: the editor closes without touching its pool.
    void PoolWindowClosed();

    // The pool, while its window exists.
    QPointer<PoolDocument> m_pool;
    QPointer<QWidget> m_poolWindow;
    WindowLayout* m_layout = nullptr;
    QPlainTextEdit* m_efContents = nullptr;
    QComboBox* m_pmTemplate = nullptr;
    QPushButton* m_bSave = nullptr;
    QPushButton* m_bCancel = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QPushButton* m_bRevert = nullptr;
    QPushButton* m_bDefault = nullptr;
};
