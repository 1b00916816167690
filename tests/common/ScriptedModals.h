#pragma once
// The tests' stand-in for the modal run of the system's own windows (ModalRun): each window is
// shown, handed to the next scripted action as a user would act on it, and ended; a window the
// action leaves open is rejected, as Escape would. It records the windows it ran, installs itself
// for its lifetime and puts the previous runner back.

#include "controls/ui/ModalRun.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class ScriptedModals
{
public:
    using Action = std::function<void(QDialog& dialog)>;

    ScriptedModals() : m_previous(ModalRun::install([this](QDialog& dialog) { return run(dialog); })) {}
    ~ScriptedModals() { ModalRun::install(std::move(m_previous)); }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    // What the user does in the next window of that class; another class fails the test.
    template <class Window> void then(std::function<void(Window&)> act)
    {
        actions.append([act = std::move(act)](QDialog& dialog) {
            auto* window = qobject_cast<Window*>(&dialog);
            if (!window) {
                ADD_FAILURE() << "a " << dialog.metaObject()->className() << " ran instead of a "
                              << Window::staticMetaObject.className();
                return;
            }
            act(*window);
        });
    }

    // The actions for the next windows, in order; with none left a window is rejected at once.
    QList<Action> actions;
    // The windows run, by class name, in order.
    QStringList shown;
    // How many of them were still open after their action, or had none, and were rejected.
    int leftOpen = 0;

private:
    int run(QDialog& dialog)
    {
        shown.append(QString::fromLatin1(dialog.metaObject()->className()));
        dialog.setResult(0);
        dialog.show();
        if (!actions.isEmpty())
            actions.takeFirst()(dialog);
        if (dialog.isVisible()) {
            ++leftOpen;
            dialog.reject();
        }
        return dialog.result();
    }

    ModalRun::Runner m_previous;
};
