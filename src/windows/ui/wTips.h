#pragma once
// wTips: the tips window. It pages through short styled texts with Previous and Next and a
// counter; the pool window shows the shipped tips in it, and other pages their own help texts.

#include "windows/TipsModel.h"

#include <QDialog>

class FileClass;
class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class WindowLayout;

class wTips : public QDialog
{
    Q_OBJECT

public:
    // store: the pool's store, which keeps the start tip, the start-up flag and the bounds.
    wTips(FileClass& store, const QString& text, QWidget* parent = nullptr);

    // Every caller's pattern: construct, optionally retitle and hide the check box, show
    // modally, close.
    static void Show(FileClass& store, const QString& text, QWidget* parent = nullptr,
                     const QString& title = QString(), bool withCheckBox = true);
    // The shipped tips, as the pool window shows them at start-up and from Help > Show Tips.
    static void ShowTips(FileClass& store, QWidget* parent = nullptr);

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
    bool m_closed = false;
};
