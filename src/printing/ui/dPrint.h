#pragma once
// dPrint: the print choice sheet of the bracket page: a blank bracket, the selected entries or
// all brackets with the results. It only records the choice; the pool window prints it.

#include <QDialog>

class PoolWindowServices;
class QLabel;
class QPushButton;
class QRadioButton;
class WindowLayout;

class dPrint : public QDialog
{
    Q_OBJECT

public:
    // At the default position.
    dPrint();
    // Over the parent window, its left edge placed from the parent's.
    explicit dPrint(QWidget* parent);

    // The choice over the pool window with "preselected" checked ("Selected Entries" offered only
    // when selectedEntries): the option chosen when "Print" was pressed (1, 2 or 3), 0 otherwise.
    static int Choose(PoolWindowServices& window, int preselected, bool selectedEntries);

    // The left edge over a parent with that left edge and width: half of their sum less half the
    // dialog's width, each half truncated.
    static int LeftEdge(int parentLeft, int parentWidth);

    QRadioButton* rbPrint(int index) const;
    QPushButton* bCancel() const;
    QPushButton* bOK() const;
    QLabel* stMessage() const;

    // Closed with "Print".
    bool OKed = false;
    // The radio button checked last: 1 blank bracket, 2 selected entries, 3 all brackets; 0 none.
    int result = 0;

    static constexpr int kWidth = 296;
    static constexpr int kHeight = 174;

protected:
    void reject() override;

private:
    void Build();
    void rbPrint_Action(int index);
    void bCancel_Action();
    void bOK_Action();

    WindowLayout* m_layout = nullptr;
};
