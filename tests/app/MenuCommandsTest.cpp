// Finding a command's handler by entry name, and the enabling pass.
#include "app/MenuCommands.h"
#include "app/MenuBar.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// A small bar: one menu with a plain entry, an entry off by default and a separator.
class TestBar : public MenuBar
{
public:
    TestBar() : MenuBar("TestBar")
    {
        static const Entry entries[] = {
            {"PlainOn", "On", "", true},
            {"PlainOff", "Off", "", false},
            {"Line", "-", nullptr, false},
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
    void EnableMenu() override { setEnabled(enable); }
};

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

    // Without clients the AutoEnable flags alone decide.
    MenuCommands::Refresh({&bar}, {});
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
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
    EXPECT_EQ(title->Count(), 2);
    EXPECT_EQ(bar.FindItem("PlainOff"), nullptr);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->Parent(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(off);
    title->Remove(7);
    EXPECT_EQ(title->Count(), 2);
}
