#pragma once
// The e-mail page's tests: real pool windows composed as the application composes them, on pool
// files built in the test, with scripted messages, modal windows and choosers, a fake keyring and
// recorded URLs.

#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "FakeSecretStore.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "composition/ui/PoolWindowComposition.h"
#include "mail/ui/ccEmailManager.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"

#include <QApplication>
#include <QPointer>

class EmailPageTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        closePoolWindows(messages);
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
        EXPECT_EQ(modals.leftOpen, 0) << modals.shown.join(", ").toStdString();
    }

    // Entries 1 Ann (paid), 2 Bob, 3 Cy (paid), 4 Dee (bogus, unpaid), 5 Eve, with addresses.
    static PoolFileBuilder fivePeople()
    {
        PoolFileBuilder pool;
        const QList<std::tuple<QString, QString, bool>> people = {
            {"Ann", "ann@x.com", true}, {"Bob", "bob@x.com", false}, {"Cy", "cy@x.com", true},
            {"Dee", "dee@x.com", false}, {"Eve", "eve@x.com", false}};
        int id = 0;
        for (const auto& [name, email, paid] : people) {
            EntryClass& entry = pool.addEntry(name);
            entry.ID = id++;
            entry.email = email;
            entry.paid = paid;
        }
        pool.entries[4]->bogus = true;
        pool.store.SetBoolean(PoolKeys::VerifyBrackets.name, false);
        return pool;
    }

    wMainWin* open(PoolFileBuilder pool, const QString& name)
    {
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        QPointer<wMainWin> window = wMainWin::Constructor(parts, pool.write(path(name)));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->show();
        return window;
    }

    // Opened again from its file, as File > Open would.
    wMainWin* reopen(wMainWin* window)
    {
        const FolderItem file = window->pool().fc().theFile;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<wMainWin> again = wMainWin::Constructor(parts, file);
        if (again)
            again->show();
        return again;
    }

    static ccEmailManager* pageOf(wMainWin* window) { return window->findChild<ccEmailManager*>(); }

    // The page shown, as the user turns to it.
    ccEmailManager* showPage(wMainWin* window)
    {
        window->GoToPanel(wMainWin::kPoolManagerPage);
        return pageOf(window);
    }

    static void setSmtp(PoolFileBuilder& pool, int port, const QString& name = QString())
    {
        pool.store.SetString(PoolKeys::SmtpServer.name, QStringLiteral("127.0.0.1"));
        pool.store.SetInteger(PoolKeys::SmtpPort.name, port);
        pool.store.SetString(PoolKeys::SmtpEmailAddress.name, QStringLiteral("pool@example.com"));
        pool.store.SetString(PoolKeys::SmtpEmailName.name, name);
    }

    FakeSecretStore keyring;
    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
};
