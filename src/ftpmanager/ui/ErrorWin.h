#pragma once
// ErrorWin: the FTP page's error sheet: a caution icon, a bold title, a short message and OK, on
// the pool window. Made anew for each error; nothing waits for it, and it goes when it closes.
// A message longer than its two lines makes the sheet grow to show it whole, up to a size that
// still suits a sheet; past that it is cut with "…" and shown whole in its tool tip.

#include <QDialog>

class QLabel;
class QPushButton;
class WindowLayout;
class cElidedLabel;

class ErrorWin : public QDialog
{
    Q_OBJECT
public:
    explicit ErrorWin(QWidget* parent = nullptr);

    QWidget* IconCanvas() const { return m_IconCanvas; }
    QPushButton* OKButton() const { return m_OKButton; }
    QLabel* TitleField() const { return m_TitleField; }
    cElidedLabel* MessageField() const { return m_MessageField; }

    // Fills the texts and shows the sheet window-modal on the parent's window; returns at once.
    void Set(QWidget* parent, const QString& title, const QString& message);

private:
    void FitMessage();

    WindowLayout* m_layout;
    QWidget* m_IconCanvas;
    QPushButton* m_OKButton;
    QLabel* m_TitleField;
    cElidedLabel* m_MessageField;
};
