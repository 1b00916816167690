#pragma once
// ProgressWin: the FTP page's transfer progress sheet on the pool window: the running operation's
// task, its step, and during a transfer a bar with the byte counts beside an Abort button. It is
// shown without blocking, hidden and reset between operations, and kept by the page.

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class WindowLayout;

class ProgressWin : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressWin(QWidget* parent = nullptr);

    // The pool window it is shown on; none before Set and after it closes.
    QPointer<QWidget> Parent;
    // What Abort asks for, besides disabling itself.
    std::function<void()> abortRequested;

    QPushButton* AbortButton() const { return m_AbortButton; }
    QLabel* TaskField() const { return m_TaskField; }
    QLabel* ProgressField() const { return m_ProgressField; }
    QProgressBar* TransferBar() const { return m_TransferBar; }
    QLabel* TransferDetails() const { return m_TransferDetails; }

    // Shows the sheet on the window, without waiting.
    void Set(QWidget* window);
    // The operation's task and step; shows the sheet again when it is hidden.
    void Update(const QString& task, const QString& step);
    // The byte counts of a transfer; shows the sheet again when it is hidden.
    void Transfer(qint64 done, qint64 total, qint64 piece);
    // Hides the sheet and resets it for the next operation.
    void Hide();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AbortButton_Action();
    void showAgain();

    WindowLayout* m_layout;
    QPushButton* m_AbortButton;
    QLabel* m_TaskField;
    QLabel* m_ProgressField;
    QProgressBar* m_TransferBar;
    QLabel* m_TransferDetails;
};
