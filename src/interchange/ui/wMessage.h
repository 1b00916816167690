#pragma once
// wMessage: the notice before the web entry form wizard when the pool's tournament teams are not
// the current season's: the form would be built from an old bracket. It asks nothing; its "Don't
// Show Again" box silences it for this pool.

#include <QDialog>

class PoolWindowServices;
class QCheckBox;
class QLabel;
class QPushButton;
class WindowLayout;

class wMessage : public QDialog
{
    Q_OBJECT
public:
    explicit wMessage(PoolWindowServices& window);

    // The heading (0) and the body (1).
    QLabel* StaticText1(int index) const;
    QCheckBox* cbDontShow() const { return m_cbDontShow; }
    QPushButton* PushButton1() const { return m_PushButton1; }

private:
    void StaticText1_Open(QLabel& label);
    void cbDontShow_Open();
    void cbDontShow_Action(bool checked);
    void PushButton1_Action();

    PoolWindowServices& m_wb;
    WindowLayout* m_layout = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_body = nullptr;
    QCheckBox* m_cbDontShow = nullptr;
    QPushButton* m_PushButton1 = nullptr;
};
