#pragma once
// wTips: the tips window. It pages through short styled texts with Previous and Next and a
// counter; the pool window shows the shipped tips in it, and other pages their own help texts.

#include "windows/TipsModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class WindowLayout;

class wTips : public QDialog
{
    Q_OBJECT

public:
    // pool: the pool's settings, which keep the start tip, the start-up flag and the bounds
    // (PoolKeys::TipsSelection, ShowTipsAtStartup, TipsWindow).
    wTips(PoolSettingsAccess pool, const QString& text, QWidget* parent = nullptr);

    // Every caller's pattern: construct, optionally retitle and hide the check box, show
    // modally (ModalRun), close.
    static void Show(PoolSettingsAccess pool, const QString& text, QWidget* parent = nullptr,
                     const QString& title = QString(), bool withCheckBox = true);
    // The shipped tips, as the pool window shows them at start-up and from Help > Show Tips.
    static void ShowTips(PoolSettingsAccess pool, QWidget* parent = nullptr);

    QPushButton* bClose() const;
    QPushButton* bPrev() const;
    QPushButton* bNext() const;
    QTextEdit* efTip() const;
    QCheckBox* CheckBox1() const;
    QWidget* Canvas1() const;
    QLabel* stTipCount() const;

    TipsModel model;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bClose_Action();
    void bPrev_Action();
    void bNext_Action();
    void efTip_Close();
    void CheckBox1_Open();
    void CheckBox1_Action(bool checked);
    void Event_Close();
    void Event_Open();
    void ShowTip();

    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    QPushButton* m_bClose = nullptr;
    QPushButton* m_bPrev = nullptr;
    QPushButton* m_bNext = nullptr;
    QTextEdit* m_efTip = nullptr;
    QCheckBox* m_CheckBox1 = nullptr;
    QWidget* m_Canvas1 = nullptr;
    QLabel* m_stTipCount = nullptr;
    bool m_closed = false;
};
