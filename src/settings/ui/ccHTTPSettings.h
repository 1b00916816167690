#pragma once
// ccHTTPSettings: the pane of a pool's connection settings: a direct connection or a manual HTTP
// proxy with its address and port. The settings window shows it as its Internet page, and the
// connection settings dialog holds one.

#include "settings/ProxySettings.h"

#include <QWidget>

class PoolDocument;
class PoolWindowServices;
class QLabel;
class QLineEdit;
class QRadioButton;
class WindowLayout;
class numberTextField;

class ccHTTPSettings : public QWidget
{
    Q_OBJECT

public:
    explicit ccHTTPSettings(QWidget* parent = nullptr);

    // The window that holds the pane, over which its message shows; found by Initialize.
    QWidget* cw = nullptr;
    // The pool whose settings the pane edits; none until Initialize.
    PoolDocument* pool = nullptr;
    // The connection chosen: 0 direct, 1 manual proxy.
    int rb_index = ProxySettings::kDirect;

    QLabel* StaticText1(int index) const; // 0 "HTTP Proxy", 2 "Port"
    numberTextField* fldPort() const;
    QLineEdit* fldProxy() const;
    QRadioButton* rbConnection(int index) const;

    // Binds the pane to the window's pool and shows its settings.
    void Initialize(PoolWindowServices& poolWindow);
    // Stores the settings and answers true when they can be used; otherwise tells the user why,
    // stores nothing and answers false.
    bool SaveSettings();
    // Whether the pane holds a connection choice: the one the pool stores, or one made on the
    // pane. A pool that never chose shows Direct, which left as shown chooses nothing.
    bool HasChoice() const;

private:
    // A connection was chosen: Direct empties and disables the fields, Manual enables them.
    void rbConnection_Action(int index);

    WindowLayout* m_layout = nullptr;
};
