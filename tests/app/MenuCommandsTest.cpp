// Finding a command's handler by entry name, and the enabling pass.
#include "app/MenuCommands.h"
#include "app/MenuBar.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// A small bar: one menu with a plain entry, an entry off by default, a separator and a submenu.
class TestBar : public MenuBar
{
public:
    TestBar() : MenuBar("TestBar")
    {
        static const Entry entries[] = {
            {"PlainOn", "On", "", true},
            {"PlainOff", "Off", "", false},
            {"Line", "-", nullptr, false},
            {"Holder", "More", nullptr, true},
            {"InnerOne", "One", "", true, "Holder"},
            {"InnerTwo", "Two", "", true, "Holder"},
        };
        AppendMenu("TestMenu", "Test", entries);
    }
};

// A client that records calls and enables or disables entries as told.
class Client : public MenuClient
{
public:
    QStringList* log = nullptr;
    QString name;
    std::function<void()> enabling;

protected:
    void EnableMenuItems() override
    {
        log->append(name);
        if (enabling)
            enabling();
    }
};

// An entry added at run time that acts and enables itself.
class SelfActing : public MenuItem
{
public:
    SelfActing() : MenuItem("") {}
    int actions = 0;
    bool enable = true;
    bool Action() override
    {
        ++actions;
        return true;
    }
    bool HasOwnAction() const override { return true; }
    void EnableMenu() override { setEnabled(enable); }
};

bool handled()
{
    return true;
}

} // namespace

TEST(MenuCommands, TheFirstClientThatBindsTheNameRunsTheCommand)
{
    TestBar bar;
    MenuItem* on = bar.FindItem("PlainOn");
    QStringList calls;
    Client control, window, app;
    window.AddMenuHandler("PlainOn", [&] {
        calls << "window";
        return false;
    });
    app.AddMenuHandler("PlainOn", [&] {
        calls << "app";
        return true;
    });
    // The control binds nothing, the window binds the name: its handler runs, even reporting false.
    EXPECT_FALSE(MenuCommands::Run(*on, {&control, &window, &app}));
    EXPECT_EQ(calls, QStringList({"window"}));
    EXPECT_TRUE(MenuCommands::Run(*on, {&control, &app}));
    EXPECT_EQ(calls, QStringList({"window", "app"}));
    EXPECT_FALSE(MenuCommands::Run(*bar.FindItem("PlainOff"), {&control, &window, &app}));

    // A second binding of one name in one client is refused; the first stays.
    app.AddMenuHandler("PlainOn", [&] {
        calls << "second";
        return true;
    });
    MenuCommands::Run(*on, {&app});
    EXPECT_EQ(calls.last(), "app");
}

TEST(MenuCommands, EntriesAddedAtRunTimeActByThemselves)
{
    TestBar bar;
    auto* entry = new SelfActing;
    bar.Child("TestMenu")->Append(entry);
    Client app;
    bool bound = false;
    app.AddMenuHandler("", [&] { return bound = true; });
    EXPECT_TRUE(MenuCommands::Run(*entry, {&app}));
    EXPECT_EQ(entry->actions, 1);
    EXPECT_FALSE(bound);
}

TEST(MenuCommands, TheEnablingPassRunsAutoEnableThenEntriesThenClientsInOrder)
{
    TestBar bar;
    MenuItem* title = bar.Child("TestMenu");
    MenuItem* on = bar.FindItem("PlainOn");
    MenuItem* off = bar.FindItem("PlainOff");
    auto* entry = new SelfActing;
    title->Append(entry);
    title->setEnabled(false);
    on->setEnabled(false);
    off->setEnabled(true);

    QStringList log;
    Client app, window;
    app.log = window.log = &log;
    app.name = "app";
    window.name = "window";
    app.AddMenuHandler("PlainOn", handled);
    window.AddMenuHandler("PlainOff", handled);
    app.enabling = [&] {
        off->setEnabled(true);
        on->setEnabled(false);
    };
    // The window comes later and has the last word.
    window.enabling = [&] { on->setEnabled(true); };
    entry->enable = false;

    MenuCommands::Refresh({&bar}, {&app, &window});
    EXPECT_EQ(log, QStringList({"app", "window"}));
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(on->isEnabled());
    EXPECT_TRUE(off->isEnabled());
    EXPECT_FALSE(entry->isEnabled());

    // Without enabling events, and with every entry served, the AutoEnable flags alone decide.
    MenuCommands::Refresh({&bar}, {}, [](const MenuItem&) { return true; });
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
}

TEST(MenuCommands, AnEntryThatNothingWouldRunIsNotOffered)
{
    TestBar bar;
    MenuItem* title = bar.Child("TestMenu");
    MenuItem* holder = bar.FindItem("Holder");
    auto* added = new SelfActing;
    title->Append(added);
    QStringList log;
    Client window;
    window.log = &log;
    // The window enables everything; what stays enabled is what something would run.
    window.enabling = [&] {
        for (MenuItem* item : bar.AllItems())
            item->setEnabled(true);
    };
    struct Case
    {
        const char* what;
        QStringList clientBinds;
        QStringList servedByTheApplication; // the fallback
        QStringList enabled;                // of PlainOn, PlainOff, Holder, InnerOne, InnerTwo
    };
    const QList<Case> cases = {
        {"nothing bound", {}, {}, {}},
        {"bound by a client", {"PlainOff", "InnerTwo"}, {}, {"PlainOff", "Holder", "InnerTwo"}},
        {"served by the application", {}, {"PlainOn", "InnerOne"}, {"PlainOn", "Holder", "InnerOne"}},
    };
    for (const Case& c : cases) {
        Client binder;
        binder.log = &log;
        for (const QString& name : c.clientBinds)
            binder.AddMenuHandler(name, handled);
        MenuCommands::Refresh({&bar}, {&binder, &window}, [&](const MenuItem& item) {
            return c.servedByTheApplication.contains(item.Name());
        });
        QStringList enabled;
        for (const char* name : {"PlainOn", "PlainOff", "Holder", "InnerOne", "InnerTwo"}) {
            if (bar.FindItem(name)->isEnabled())
                enabled.append(name);
        }
        EXPECT_EQ(enabled, c.enabled) << c.what;
        // The menu title stays; an entry with a command of its own needs no binding.
        EXPECT_TRUE(title->isEnabled()) << c.what;
        EXPECT_TRUE(added->isEnabled()) << c.what;
    }
    EXPECT_TRUE(MenuCommands::Runs(*added, {}, {}));
    EXPECT_FALSE(MenuCommands::Runs(*holder, {}, {}));
}

TEST(MenuItem, RemovingAChildTakesItOutAtOnceAndDestroysItLater)
{
    TestBar bar;
    MenuItem* title = bar.Child("TestMenu");
    QPointer<MenuItem> off = bar.FindItem("PlainOff");
    int changes = 0;
    QObject::connect(title, &MenuItem::childrenChanged, [&] { ++changes; });
    title->Remove(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(title->Count(), 3);
    EXPECT_EQ(bar.FindItem("PlainOff"), nullptr);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->Parent(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(off);
    title->Remove(7);
    EXPECT_EQ(title->Count(), 3);
}
