#pragma once
// wViriRiv: the sheet in which the pool manager sets up a batch of quick picks: the name and
// e-mail address the new entries take, how many to make for each chosen entry, how their names
// are numbered and whether every pick or only the blank ones are drawn. It only collects and
// checks the values; the bracket pane fills it, reads it and makes the quick picks.

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WindowLayout;
class numberTextField;

class wViriRiv : public QDialog
{
    Q_OBJECT
public:
    // Built hidden, over the parent's window.
    explicit wViriRiv(QWidget* parent = nullptr);

    // True once Create has accepted the values; false after Cancel.
    bool saved = false;

    QLineEdit* efName() const;
    QLineEdit* efEmail() const;
    numberTextField* efNumber() const;
    QPushButton* bCreate() const;
    QPushButton* bCancel() const;
    QLabel* StaticText1() const;
    QLabel* StaticText2() const;
    QLabel* StaticText3() const;
    QRadioButton* rbRandom(int index) const;
    QComboBox* cbFormat() const;
    QLabel* StaticText4() const;

    // Shows the sheet modal within window; returns once Create or Cancel has hidden it.
    void ShowModalWithin(QWidget* window);

    static const QString kFormatMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void efName_GotFocus(QLineEdit* field);
    void efNumber_GotFocus(QLineEdit* field);
    void bCreate_Action();
    void bCancel_Action();

    WindowLayout* m_layout;
    QLineEdit* m_efName = nullptr;
    QLineEdit* m_efEmail = nullptr;
    numberTextField* m_efNumber = nullptr;
    QPushButton* m_bCreate = nullptr;
    QPushButton* m_bCancel = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_StaticText2 = nullptr;
    QLabel* m_StaticText3 = nullptr;
    QList<QRadioButton*> m_rbRandom;
    QComboBox* m_cbFormat = nullptr;
    QLabel* m_StaticText4 = nullptr;
};
