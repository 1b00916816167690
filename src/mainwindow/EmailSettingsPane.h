#pragma once
// EmailSettingsPane: what the pool's settings window asks of the SMTP settings panel on its Email
// page. The e-mail subsystem implements it; the composition root hands its factory to every pool
// window in PoolWindowParts.

#include <QString>

class PoolWindowServices;
class QWidget;

class EmailSettingsPane
{
public:
    virtual ~EmailSettingsPane() = default;

    // The panel's widget; the settings window places it on its Email page.
    virtual QWidget* paneWidget() = 0;
    // Fills the panel from the pool's SMTP settings.
    virtual void Initialize(PoolWindowServices& window) = 0;
    // Stores the SMTP settings and answers true when they are valid; otherwise stores nothing,
    // answers false and puts the reason for the user in message.
    virtual bool SaveValues(QString& message) = 0;
};
