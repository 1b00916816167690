#pragma once
// wBaselines: the modal window in which the pool manager takes and deletes baselines (the rank
// snapshots behind the standings' movement column) and sets the pool's movement preferences.
// Every setting and baseline it edits is the pool's, changed through the pool document.

#include <QDialog>
#include <QList>

class Listbox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class WindowLayout;
class wMainWin;

class wBaselines : public QDialog
{
    Q_OBJECT

public:
    // Refreshes the pool's teams-left count, then builds the window and fills it from the pool.
    explicit wBaselines(wMainWin& window);

    // The pool window.
    wMainWin& wb;

    QTabWidget* TabPanel1() const;
    Listbox* lbBaselines() const;
    QPushButton* bAdd() const;
    QPushButton* bDelete() const;
    QLabel* stMessage() const;
    QCheckBox* cbMovement() const;
    QCheckBox* cbPrompt() const;
    QLabel* StaticText1(int index) const; // 0 to 2
    QLineEdit* efUP() const;
    QLineEdit* efDOWN() const;
    QLineEdit* efBaselines() const;
    QTextEdit* EditField1() const;
    QPushButton* PushButton1() const;
    QPushButton* bClose() const;

    // The buttons' handlers.
    void bAdd_Action();
    void bDelete_Action();
    void PushButton1_Action();

    // Whatever closes the window stores the tab, the two check boxes and the bounds.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open();
    void ShowList();
    void cbMovement_Action(bool checked);
    void cbPrompt_Action(bool checked);
    void efUP_TextChange();
    void efDOWN_TextChange();
    void efBaselines_TextChange();
    void lbBaselines_Change();

    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    QTabWidget* m_TabPanel1 = nullptr;
    Listbox* m_lbBaselines = nullptr;
    QPushButton* m_bAdd = nullptr;
    QPushButton* m_bDelete = nullptr;
    QLabel* m_stMessage = nullptr;
    QCheckBox* m_cbMovement = nullptr;
    QCheckBox* m_cbPrompt = nullptr;
    QLineEdit* m_efUP = nullptr;
    QLineEdit* m_efDOWN = nullptr;
    QLineEdit* m_efBaselines = nullptr;
    QTextEdit* m_EditField1 = nullptr;
    QPushButton* m_PushButton1 = nullptr;
    QPushButton* m_bClose = nullptr;
    QList<QLabel*> m_StaticText1;
};
