#pragma once
// dHTTP_Settings: the small dialog of a pool's connection settings, for the places that need them
// outside the settings window: the new-pool wizard and the first exchange with the data server
// of a pool that never stored them.

#include <QDialog>

class PoolWindowServices;
class QPushButton;
class WindowLayout;
class ccHTTPSettings;

class dHTTP_Settings : public QDialog
{
    Q_OBJECT

public:
    // Built hidden over the pool window (or over the window given, which is modal over the pool
    // window's), its pane showing the pool's settings.
    explicit dHTTP_Settings(PoolWindowServices& window, QWidget* over = nullptr);

    // The opening every caller follows: the dialog over the pool window, or the window given,
    // shown modally and closed. Answers false when it was cancelled (nothing was stored).
    static bool ShowSettings(PoolWindowServices& window, QWidget* over = nullptr);

    // True once Cancel has hidden the dialog; false after Save.
    bool cancelled = false;
    PoolWindowServices* wb = nullptr;

    QPushButton* bSave() const;
    QPushButton* bCancel() const;
    ccHTTPSettings* ccSettings() const;

    // Shows the dialog modal on the pool window; returns once Save or Cancel has hidden it.
    void ShowModal();

protected:
    void reject() override;

private:
    void bSave_Action();
    void bCancel_Action();

    WindowLayout* m_layout = nullptr;
};
