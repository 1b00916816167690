#pragma once
// wEditReport: the small sheet "Edit Report Attributes" with a name and a title field, an
// optional column width row and an optional alignment row, and OK and Cancel. OK refuses a shown
// width that is no width, and the sheet stays open; otherwise the sheet only records which button
// closed it and whether the alignment changed; each caller labels and fills the rows it needs,
// shows it on its own window, reads it back and closes it.

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowLayout;
class numberTextField;

class wEditReport : public QDialog
{
    Q_OBJECT
public:
    // Built hidden over the parent's window.
    explicit wEditReport(QWidget* parent = nullptr);

    // 1 once OK has hidden the sheet; 0 after Cancel or any other way of closing it.
    int action = 0;
    // True after any change of the alignment pop-up's selection, the caller's own included.
    bool alignmentChanged = false;

    // The labels of the four rows: 0 name, 1 title, 2 column width, 3 alignment.
    QLabel* stLabel(int index) const;
    QLineEdit* efName() const;
    QLineEdit* efWebName() const;
    numberTextField* efColumnWidth() const;
    QComboBox* pmWidthUnit() const;
    QPushButton* bOK() const;
    QPushButton* bCancel() const;
    // 0 Default, 1 Left, 2 Center, 3 Right: the value a column keeps as its alignment.
    QComboBox* pmAlign() const;

    // Shows the sheet modal within the window; returns once OK or Cancel has hidden it.
    void ShowModalWithin(QWidget* window);
    // How a caller shows the sheet over the window and waits for it: ShowModalWithin when none is
    // given; tests use the sheet in its place, as a user would.
    using Showing = std::function<void(wEditReport& sheet, QWidget* window)>;
    void Show(QWidget* window, const Showing& show);

protected:
    void reject() override;

private:
    void bOK_Action();
    void bCancel_Action();
    void pmAlign_Change();

    WindowLayout* m_layout;
    QList<QLabel*> m_stLabel;
    QLineEdit* m_efName = nullptr;
    QLineEdit* m_efWebName = nullptr;
    numberTextField* m_efColumnWidth = nullptr;
    QComboBox* m_pmWidthUnit = nullptr;
    QPushButton* m_bOK = nullptr;
    QPushButton* m_bCancel = nullptr;
    QComboBox* m_pmAlign = nullptr;
};
