#pragma once
// The bracket pane's sheets and the slots' contextual menus answered at once, for one test: each
// sheet goes to the next answer queued (one that finds none is cancelled and counted), each menu
// chooses the enabled item captioned menuChoice (none: it is dismissed). It records what came up
// and puts the previous runners back.

#include "bracket/ui/BracketModalSeam.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class ScriptedModals
{
public:
    ScriptedModals()
        : m_sheets(BracketModalSeam::installSheetRunner([this](QDialog& sheet) { runSheet(sheet); })),
          m_menus(BracketModalSeam::installMenuRunner(
              [this](QMenu& menu, const QPoint&) { return runMenu(menu); }))
    {}
    ~ScriptedModals()
    {
        BracketModalSeam::installSheetRunner(std::move(m_sheets));
        BracketModalSeam::installMenuRunner(std::move(m_menus));
    }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    // The next sheet is one of that class: the user fills it and presses its buttons.
    template <class Dialog> void answerSheet(std::function<void(Dialog&)> user)
    {
        m_answers.append([user = std::move(user)](QDialog& sheet) {
            auto* dialog = qobject_cast<Dialog*>(&sheet);
            EXPECT_TRUE(dialog) << "the sheet is no " << Dialog::staticMetaObject.className();
            if (dialog)
                user(*dialog);
            else
                sheet.reject();
        });
    }
    QString menuChoice;
    int sheetsRun = 0;
    int unanswered = 0;            // sheets that found no answer, and were cancelled
    QList<QStringList> menusShown; // each menu's captions

private:
    void runSheet(QDialog& sheet)
    {
        ++sheetsRun;
        if (m_answers.isEmpty()) {
            ++unanswered;
            sheet.reject();
            return;
        }
        // Shown, as exec() shows it, so that keys reach its buttons; the answer must hide it.
        sheet.show();
        m_answers.takeFirst()(sheet);
        EXPECT_TRUE(sheet.isHidden()) << "the sheet was left open";
        if (!sheet.isHidden())
            sheet.reject();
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

    BracketModalSeam::SheetRunner m_sheets;
    BracketModalSeam::MenuRunner m_menus;
    QList<std::function<void(QDialog&)>> m_answers;
};
