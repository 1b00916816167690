#pragma once
// PrefsToolbar: the settings window's toolbar, nine plain buttons that each show one page. The
// window's container carries out a click (its Action).

#include <QToolBar>

class QAction;

class PrefsToolbar : public QToolBar
{
    Q_OBJECT

public:
    // Builds the items in page order, every one enabled, with its caption and icon; none of them
    // stays pressed.
    explicit PrefsToolbar(QWidget* parent = nullptr);

    QAction* tbTeams = nullptr;
    QAction* tbScoring = nullptr;
    QAction* tbAppearance = nullptr;
    QAction* tbFieldNames = nullptr;
    QAction* tbPayouts = nullptr;
    QAction* tbReports = nullptr;
    QAction* tbPrinting = nullptr;
    QAction* tbEmail = nullptr;
    QAction* tbInternet = nullptr;

    // The items, page 0 first.
    QList<QAction*> Items() const { return actions(); }

signals:
    // An item was clicked.
    void Action(QAction* item);
};
