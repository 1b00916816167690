#pragma once
// wPromptForName: the FTP page's question for one name (a new remote folder's, an item's new
// name), or for the password a login needs: a caption, a text field and the buttons Save and
// Cancel, run window-modal on the pool window. Return accepts; the cancel keys do not dismiss it,
// only Cancel does.

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class WindowLayout;

class wPromptForName : public QDialog
{
    Q_OBJECT
public:
    explicit wPromptForName(QWidget* parent = nullptr);

    // True after Save, false after Cancel.
    bool save = false;

    QLineEdit* efName() const { return m_efName; }
    QLabel* stCaption() const { return m_stCaption; }
    QPushButton* bAction() const { return m_bAction; }
    QPushButton* bCancel() const { return m_bCancel; }

    // Shows the question with the proposal selected and waits; the name typed after Save, none
    // after Cancel.
    static std::optional<QString> Ask(QWidget* parent, const QString& caption, const QString& proposal);
    // The same question for a secret: the field starts empty and hides what is typed, and the
    // action button takes the caption given.
    static std::optional<QString> AskSecret(QWidget* parent, const QString& caption, const QString& action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void bAction_Action();
    void bCancel_Action();

    WindowLayout* m_layout;
    QLineEdit* m_efName;
    QLabel* m_stCaption;
    QPushButton* m_bAction;
    QPushButton* m_bCancel;
};
