#pragma once
// wFind: the sheet behind "Find Bracket...": the text to look for and the entry fields to look in
// (name, e-mail address and the five information fields, each under the pool's name for it). It
// only collects them and whether the user pressed Find; the bracket pane fills it and searches.

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowLayout;

class wFind : public QDialog
{
    Q_OBJECT
public:
    // Built hidden, over the parent's window.
    explicit wFind(QWidget* parent = nullptr);

    // True once Find has hidden the dialog; false after Cancel.
    bool doTheFind = false;

    QLineEdit* efFind() const;
    QLabel* StaticText1() const;
    QPushButton* bFind() const;
    QPushButton* bCancel() const;
    // Check boxes 0 to 6: the name, the e-mail address, information fields 1 to 5.
    QCheckBox* cbInfo(int index) const;
    QLabel* StaticText2() const;

    // Shows the sheet modal within window; returns once Find or Cancel has hidden it.
    void ShowModalWithin(QWidget* window);

protected:
    void reject() override;

private:
    void bFind_Action();
    void bCancel_Action();

    WindowLayout* m_layout;
    QLineEdit* m_efFind = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QPushButton* m_bFind = nullptr;
    QPushButton* m_bCancel = nullptr;
    QList<QCheckBox*> m_cbInfo;
    QLabel* m_StaticText2 = nullptr;
};
