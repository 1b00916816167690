#pragma once
// ccDatabase: the online entry database panel on the right of the import page: downloads the
// rows participants submitted for this pool, lists them, imports all, the selected or only the
// new ones as entries, deletes rows on the server, and opens the Database Settings.

#include "interchange/OnlineDatabase.h"
#include "mainwindow/PoolPane.h"

#include <QWidget>

class Listbox;
class PoolDocument;
class QCheckBox;
class QLabel;
class QToolButton;
class WindowLayout;

class ccDatabase : public QWidget, public PoolPane
{
    Q_OBJECT

public:
    explicit ccDatabase(QWidget* parent = nullptr);

    QWidget* paneWidget() override { return this; }
    // SetInterfaces: binds the panel to the pool window.
    void Initialize(PoolWindowServices& window) override;

    // How long each request waits for the server.
    int timeoutMs = 15000;

    Listbox* lbDatabase() const { return m_lbDatabase; }
    QLabel* stStatus() const { return m_stStatus; }
    QToolButton* bbSettings() const { return m_bbSettings; }
    QToolButton* bImportData() const { return m_bImportData; }
    QToolButton* bLoad() const { return m_bLoad; }
    QToolButton* bClear() const { return m_bClear; }
    QCheckBox* cbImportNew() const { return m_cbImportNew; }

    // Downloads this pool's rows and lists them.
    void SelectBracketsFromDatabase();
    // Fills the list from a reply that holds at least one "</row>".
    void populateListbox(const QString& reply);

    void bImportData_Action();
    void bClear_Action();
    void bbSettings_Action();

private:
    void lbDatabase_Change();
    void cbImportNew_Action();
    void EnableActions();
    // Says why a reply of the database is no answer (refused credentials, or not the database's
    // reply at all); false when it is one.
    bool ShowRefusal(OnlineDatabase::Verdict verdict, const QString& reply);
    PoolDocument& pool() const;

    PoolWindowServices* wb = nullptr;
    WindowLayout* m_layout = nullptr;
    Listbox* m_lbDatabase = nullptr;
    QLabel* m_stStatus = nullptr;
    QToolButton* m_bbSettings = nullptr;
    QToolButton* m_bImportData = nullptr;
    QToolButton* m_bLoad = nullptr;
    QToolButton* m_bClear = nullptr;
    QCheckBox* m_cbImportNew = nullptr;
};
