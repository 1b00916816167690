#pragma once
// The web entry form pane's tests: a pool opened from a file built in the test, a window's
// services over it with a real window as the parent of sheets, and the pane bound to them; the
// messages, modal windows and the database settings answered by script.
#include "../../pool/PoolDocumentFixture.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "webform/ui/ccWebEntryForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

class WebFormServices : public PoolWindowServices
{
public:
    explicit WebFormServices(PoolDocument& pool) : m_pool(pool) {}

    PoolDocument& pool() override { return m_pool; }
    QWidget* dialogParent() override { return &window; }
    int CurrentPage() const override { return 4; }
    void GoToPanel(int) override {}
    void AddMenuHandler(const QString&, std::function<bool()>) override {}
    bool HasMenuHandler(const QString&) const override { return false; }
    void ShowPreferences(const QString&) override {}
    bool CanDownloadResults() const override { return false; }
    void DownloadResults() override {}

    QWidget window;

private:
    PoolDocument& m_pool;
};

class WebEntryFormTest : public OpenedPoolTest
{
protected:
    // The pane bound to a pool of the builder's teams with the settings given.
    ccWebEntryForm& bind(const QList<QPair<QString, QVariant>>& settings = {})
    {
        for (const auto& [key, value] : settings) {
            if (value.typeId() == QMetaType::Bool)
                builder.store.SetBoolean(key, value.toBool());
            else if (value.typeId() == QMetaType::Int)
                builder.store.SetInteger(key, value.toInt());
            else
                builder.store.SetString(key, value.toString());
        }
        PoolDocument& pool = open(builder);
        services = std::make_unique<WebFormServices>(pool);
        pane = std::make_unique<ccWebEntryForm>(nullptr, WebEntryFormHooks{[this](PoolWindowServices&) {
            ++databaseSettingsRuns;
            return databaseSettingsSaved;
        }});
        pane->Initialize(*services);
        return *pane;
    }

    PoolDocument& pool() { return *doc; }
    int page() const { return pane->PagePanel1()->currentIndex(); }

    // The user's own typing: the whole text of the field replaced.
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    void next() { pane->bNext()->click(); }
    void back() { pane->bBack()->click(); }

    // Fills what pages 3 and 5 require, as the manager would have.
    void fillAddresses()
    {
        type(pane->efEmail(), QStringLiteral("manager@example.com"));
        type(pane->simple_email(), QStringLiteral("manager@example.com"));
    }

    PoolFileBuilder builder;
    ScriptedModals modals;
    ScriptedChoosers choosers;
    RecordingUrls urls;
    std::unique_ptr<WebFormServices> services;
    std::unique_ptr<ccWebEntryForm> pane;
    bool databaseSettingsSaved = false;
    int databaseSettingsRuns = 0;
};
