#pragma once
// MenuBarWindow: holds the application's menu bar while no window shows a bar of its own, so New,
// Open, Open Recent and Quit stay at hand with no pool open. Closing it quits the application.

#include <QMainWindow>

class MenuBarWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MenuBarWindow(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
