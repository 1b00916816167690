/*
 * Routes the six editing commands (Undo, Cut, Copy, Paste, Clear, Select All) by entry name to
 * whichever QLineEdit, QTextEdit or QPlainTextEdit holds focus. Run picks the handler by the
 * control's type, Serves answers whether Run would act without acting, and EnableMenuItems reads
 * the control's selection and read-only state through stateOf to turn on Cut, Copy and Paste.
 */
#include "app/ui/EditCommands.h"

#include "app/MenuBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {

// The defaults describe a control that is not text: no selection, read-only. A focus of any other
// type therefore enables nothing.
struct TextState
{
    bool isText = false;
    bool hasSelection = false;
    bool readOnly = true;
};

// qobject_cast yields null for a null focus or for another widget type, so both fall through to
// the default state.
TextState stateOf(QWidget* focus)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return {true, line->hasSelectedText(), line->isReadOnly()};
    if (auto* edit = qobject_cast<QTextEdit*>(focus))
        return {true, edit->textCursor().hasSelection(), edit->isReadOnly()};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return {true, plain->textCursor().hasSelection(), plain->isReadOnly()};
    return {};
}

// The cursor is a copy, so it is written back after the removal; without a selection
// removeSelectedText changes nothing.
template <typename Edit> void deleteSelection(Edit* edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.removeSelectedText();
    edit->setTextCursor(cursor);
}

// QLineEdit::del removes the selected text, or the character right of the cursor when nothing is
// selected. An unknown name returns false, so Run reports the command as not carried out.
bool runOn(const QString& name, QLineEdit* line)
{
    if (name == QLatin1String("EditUndo"))
        line->undo();
    else if (name == QLatin1String("EditCut"))
        line->cut();
    else if (name == QLatin1String("EditCopy"))
        line->copy();
    else if (name == QLatin1String("EditPaste"))
        line->paste();
    else if (name == QLatin1String("EditClear"))
        line->del();
    else if (name == QLatin1String("EditSelectAll"))
        line->selectAll();
    else
        return false;
    return true;
}

// Shared by QTextEdit and QPlainTextEdit, which have the same method names; Clear goes through
// deleteSelection because neither class has del.
template <typename Edit> bool runOnText(const QString& name, Edit* edit)
{
    if (name == QLatin1String("EditUndo"))
        edit->undo();
    else if (name == QLatin1String("EditCut"))
        edit->cut();
    else if (name == QLatin1String("EditCopy"))
        edit->copy();
    else if (name == QLatin1String("EditPaste"))
        edit->paste();
    else if (name == QLatin1String("EditClear"))
        deleteSelection(edit);
    else if (name == QLatin1String("EditSelectAll"))
        edit->selectAll();
    else
        return false;
    return true;
}

} // namespace

bool Run(const QString& name, QWidget* focus)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return runOn(name, line);
    if (auto* edit = qobject_cast<QTextEdit*>(focus))
        return runOnText(name, edit);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return runOnText(name, plain);
    return false;
}

// For a text control this agrees with Run's result, since Run returns true for exactly these six
// names; neither looks at read-only state or selection.
bool Serves(const QString& name, QWidget* focus)
{
    static const QStringList commands = {QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                         QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                         QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return stateOf(focus).isText && commands.contains(name);
}

void EnableMenuItems(MenuBar& bar, QWidget* focus)
{
    const TextState state = stateOf(focus);
    if (!state.isText)
        return;
    // Paste needs a writable control and clipboard text; a clipboard holding only an image gives
    // an empty text() and leaves Paste alone.
    const bool canPaste = !state.readOnly && !QApplication::clipboard()->text().isEmpty();
    const struct
    {
        const char* name;
        bool enable;
    } rules[] = {
        {"EditCut", state.hasSelection && !state.readOnly},
        {"EditCopy", state.hasSelection},
        {"EditPaste", canPaste},
    };
    // Entries are only turned on here, never off, and Undo, Clear and Select All are not touched.
    // FindItem may find no entry, which is skipped.
    for (const auto& rule : rules) {
        if (!rule.enable)
            continue;
        if (MenuItem* item = bar.FindItem(QLatin1String(rule.name)))
            item->setEnabled(true);
    }
}

} // namespace EditCommands
