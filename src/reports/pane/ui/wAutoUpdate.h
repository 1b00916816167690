#pragma once
// wAutoUpdate: the sheet "Auto Update Parameters" in which the pool manager sets the start time,
// the interval and the stop time of the day's automatic updates, and whether each update
// uploads the web site by FTP or saves it into a folder. It arms nothing: it keeps its settings
// in the pool (each a change of the pool) and records the user's choice in UserAction; Begin
// only closes it on texts a schedule can be armed from.

#include "model/PoolSettingsAccess.h"
#include "reports/pane/AutoUpdateSchedule.h"

#include <QDialog>

#include <functional>

class FileClass;
class Listbox;
class PoolDocument;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WindowLayout;

class wAutoUpdate : public QDialog
{
    Q_OBJECT
public:
    enum Action { Close = 0, TestScript = 1, Begin = 2 };

    // Built hidden over the parent's window and filled from the pool's settings.
    explicit wAutoUpdate(PoolDocument& pool, QWidget* parent = nullptr);

    // The button that closed the window: Close (also when closed otherwise), Test Script or Begin.
    int UserAction = Close;
    // Shows help texts in the tips window, modal over the sheet, and waits until it is closed:
    // wTips::Show with the pool's settings; tests record the call in its place.
    std::function<void(PoolSettingsAccess pool, const QString& text, QWidget* parent, const QString& title,
                       bool withCheckBox)>
        ShowTips;

    QComboBox* cbStart() const;
    QComboBox* cbPeriod() const;
    QComboBox* cbStop() const;
    QRadioButton* rbType(int index) const; // 0 "Upload to FTP", 1 "Save to Folder"
    QPushButton* bStartScript() const;
    QPushButton* bStartScriptTest() const;
    QPushButton* bClose() const;
    QPushButton* bFTPhelp() const;
    Listbox* lbLog() const;
    QLabel* st1(int index) const;
    QLabel* Start() const;

    // The three texts as the window shows them.
    AutoUpdateSchedule::Parameters Parameters() const;

    // What the auto-update command reads of the window once it has closed.
    struct Answer
    {
        int userAction = Close;
        AutoUpdateSchedule::Parameters parameters;
    };
    // How the sheet is shown over the window and waited for: ShowModalWithin; tests use the
    // sheet in its place, as a user would.
    using Showing = std::function<void(wAutoUpdate& sheet, QWidget* window)>;
    // The whole exchange: the sheet over the window, modal, then closed (its texts stored).
    static Answer Ask(PoolDocument& pool, QWidget* window, const Showing& show = {});

    // Shows the sheet modal within the window; returns once one of its buttons has closed it.
    void ShowModalWithin(QWidget* window);

protected:
    // Every way out stores the three texts.
    void done(int result) override;

private:
    void Event_Open();
    void bStartScript_Action();
    void bStartScriptTest_Action();
    void bFTPhelp_Action();
    void bClose_Action();
    void rbType_Action(int index);

    PoolDocument& m_pool;
    WindowLayout* m_layout;
    QComboBox* m_cbStart = nullptr;
    QComboBox* m_cbPeriod = nullptr;
    QComboBox* m_cbStop = nullptr;
    QList<QRadioButton*> m_rbType;
    QPushButton* m_bStartScript = nullptr;
    QPushButton* m_bStartScriptTest = nullptr;
    QPushButton* m_bClose = nullptr;
    QPushButton* m_bFTPhelp = nullptr;
    Listbox* m_lbLog = nullptr;
    QList<QLabel*> m_st1;
    QLabel* m_Start = nullptr;
};
