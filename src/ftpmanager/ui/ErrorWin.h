#pragma once
// ErrorWin: the FTP page's error sheet: a caution icon, a bold title, a short message and OK, on
// the pool window. Made anew for each error; nothing waits for it, and it goes when it closes.

#include <QDialog>

class QLabel;
class QPushButton;
class WindowLayout;

class ErrorWin : public QDialog
{
    Q_OBJECT
public:
    explicit ErrorWin(QWidget* parent = nullptr);

    QWidget* IconCanvas() const { return m_IconCanvas; }
    QPushButton* OKButton() const { return m_OKButton; }
    QLabel* TitleField() const { return m_TitleField; }
    QLabel* MessageField() const { return m_MessageField; }

    // Fills the texts and shows the sheet window-modal on the parent's window; returns at once.
    void Set(QWidget* parent, const QString& title, const QString& message);

private:
    WindowLayout* m_layout;
    QWidget* m_IconCanvas;
    QPushButton* m_OKButton;
    QLabel* m_TitleField;
    QLabel* m_MessageField;
};
