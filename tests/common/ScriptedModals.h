#pragma once
// The tests' stand-in for the modal run of the system's own windows and menus (ModalRun): each
// window is shown, handed to the next scripted step as a user would act on it, and ended; a window
// with no step left, or one its step leaves up, is closed (rejected, as Escape would) and counted.
// Each menu chooses the enabled item captioned menuChoice (none: it is dismissed). It records what
// came up, installs itself for its lifetime and puts the previous runners back.

#include "controls/ui/ModalRun.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class ScriptedModals
{
public:
    ScriptedModals()
        : m_previous(ModalRun::install([this](QWidget& window) { run(window); })),
          m_previousMenus(ModalRun::installMenuRunner([this](QMenu& menu, const QPoint&) { return runMenu(menu); }))
    {}
    ~ScriptedModals()
    {
        ModalRun::install(std::move(m_previous));
        ModalRun::installMenuRunner(std::move(m_previousMenus));
    }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    // What the user does in the next window, which must be of that class.
    template <class Window> void then(std::function<void(Window&)> step)
    {
        m_steps.append([step = std::move(step)](QWidget& shown) {
            auto* window = qobject_cast<Window*>(&shown);
            if (!window) {
                ADD_FAILURE() << "a " << shown.metaObject()->className() << " came up instead of a "
                              << Window::staticMetaObject.className();
                return;
            }
            step(*window);
        });
    }

    // The windows run, by class name, in order.
    QStringList shown;
    int runs() const { return int(shown.size()); }
    // Windows that found no step, and windows their step left up; each was closed.
    int unanswered = 0;
    int leftOpen = 0;

    QString menuChoice;
    QList<QStringList> menusShown; // each menu's captions

private:
    static void close(QWidget& window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->reject();
        else
            window.hide();
    }

    void run(QWidget& window)
    {
        shown.append(QString::fromLatin1(window.metaObject()->className()));
        if (m_steps.isEmpty()) {
            ++unanswered;
            close(window);
            return;
        }
        m_steps.takeFirst()(window);
        if (window.isVisible()) {
            ++leftOpen;
            close(window);
        }
    }

    QAction* runMenu(QMenu& menu)
    {
        QStringList captions;
        for (const QAction* item : menu.actions())
            captions.append(item->text());
        menusShown.append(captions);
        for (QAction* item : menu.actions()) {
            if (item->text() == menuChoice && item->isEnabled())
                return item;
        }
        return nullptr;
    }

    QList<std::function<void(QWidget&)>> m_steps;
    ModalRun::Runner m_previous;
    ModalRun::MenuRunner m_previousMenus;
};
