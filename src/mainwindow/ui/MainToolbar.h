#pragma once
// MainToolbar: the pool window's toolbar, twelve buttons in four groups that switch the window's
// pages and start its most used commands. The window carries out a click (its Action).

#include <QToolBar>

class QAction;

class MainToolbar : public QToolBar
{
    Q_OBJECT

public:
    // Builds the items in order, every one enabled, with its caption and icon.
    explicit MainToolbar(QWidget* parent = nullptr);

    // The items, index 0 first; the separators are ToolItem2, ToolItem3 and ToolItem7. Save stays
    // at index 2: it is the one item whose enabled state follows the pool (unsaved: enabled).
    QAction* tbNew = nullptr;
    QAction* tbOpen = nullptr;
    QAction* tbSave = nullptr;
    QAction* ToolItem2 = nullptr;
    QAction* tbBrackets = nullptr;
    QAction* tbReports = nullptr;
    QAction* tbManager = nullptr;
    QAction* ToolItem3 = nullptr;
    QAction* tbTeams = nullptr;
    QAction* tbWebForm = nullptr;
    QAction* tbDatabase = nullptr;
    QAction* ToolItem7 = nullptr;
    QAction* tbPrint = nullptr;
    QAction* tbPrefs = nullptr;
    QAction* tbFTP = nullptr;

    int Count() const;
    QAction* Item(int index) const;
    // The item of that name, letter case ignored; nullptr when none.
    QAction* Item(const QString& name) const;

signals:
    // An item was clicked.
    void Action(QAction* item);
};
