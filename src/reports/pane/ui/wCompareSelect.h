#pragma once
// wCompareSelect: the sheet "Select Entries to Compare": every entry of the pool with its score,
// highest first, from which the user picks the entries the Compare Brackets report sets side by
// side. It only records whether it was cancelled; its caller reads the selected rows.

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class EntryClass;
class QLabel;
class QPainter;
class QPushButton;
class SortingListbox;
class WindowLayout;

class wCompareSelect : public QDialog
{
    Q_OBJECT
public:
    // Built hidden over the parent's window, its list filled with the entries in one step.
    explicit wCompareSelect(const QList<std::shared_ptr<EntryClass>>& entries, QWidget* parent = nullptr);

    // True once Cancel (or Escape) has hidden the sheet; false after Compare.
    bool user_canceled = false;

    SortingListbox* lbEntries() const;
    QPushButton* bCompare() const;
    QPushButton* bCancel() const;
    QLabel* StaticText1() const;
    QLabel* stSelected() const;

    // The pool indexes of the selected rows, top to bottom as the list shows them now, at most
    // as many as the report compares.
    QList<int> ChosenEntries() const;

    // Shows the sheet modal within the window; returns once Compare or Cancel has hidden it.
    void ShowModalWithin(QWidget* window);
    // How the sheet is shown over the window and waited for: ShowModalWithin; tests use the
    // sheet in its place, as a user would.
    using Showing = std::function<void(wCompareSelect& sheet, QWidget* window)>;
    // The whole exchange: the sheet over the window, and the entries chosen; none when cancelled.
    static std::optional<QList<int>> Choose(const QList<std::shared_ptr<EntryClass>>& entries,
                                            QWidget* window, const Showing& show = {});

protected:
    void reject() override;

private:
    void lbEntries_Change();
    bool lbEntries_CellBackgroundPaint(QPainter& g, int row, int column);
    void bCompare_Action();
    void bCancel_Action();

    WindowLayout* m_layout;
    SortingListbox* m_lbEntries = nullptr;
    QPushButton* m_bCompare = nullptr;
    QPushButton* m_bCancel = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_stSelected = nullptr;
};
