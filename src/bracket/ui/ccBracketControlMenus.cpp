// The bracket pane's menu commands: their binding by item name into the pool window, their
// enabling from the entry list's selection, and the commands of the shown entry.
#include "bracket/ui/ccBracketControl.h"

#include "app/MenuItems.h"
#include "bracket/BracketMenus.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QApplication>

namespace {

// Pairs a menu item name with the member command that serves it. The command's bool result is what
// the registered handler returns.
struct Binding
{
    const char* name;
    bool (ccBracketControl::*handler)();
};

} // namespace

void ccBracketControl::AddMenuHandlers(PoolWindowServices& window)
{
    // Each name has to match a menu item name known to the window, or the command is never
    // reached.
    static const Binding kBindings[] = {
        {"BracketsEnterResults", &ccBracketControl::BracketsEnterResults_Action},
        {"BracketsShowIncorrects", &ccBracketControl::BracketsShowIncorrects_Action},
        {"EditClearAll", &ccBracketControl::EditClearAll_Action},
        {"BracketsCreateFromMostPicked", &ccBracketControl::BracketsCreateFromMostPicked_Action},
        {"BracketsDeleteEntry", &ccBracketControl::BracketsDeleteEntry_Action},
        {"BracketsFindBracket", &ccBracketControl::BracketsFindBracket_Action},
        {"BracketsGenerateViriRivs", &ccBracketControl::BracketsGenerateViriRivs_Action},
        {"BracketsLockBrackets", &ccBracketControl::BracketsLockBrackets_Action},
        {"BracketsMakeFirstFourCorrect", &ccBracketControl::BracketsMakeFirstFourCorrect_Action},
        {"BracketsMarkasBogus", &ccBracketControl::BracketsMarkasBogus_Action},
        {"BracketsMarkAsPaid", &ccBracketControl::BracketsMarkAsPaid_Action},
        {"BracketsNewEntry", &ccBracketControl::BracketsNewEntry_Action},
        {"BracketsRemoveDuplicates", &ccBracketControl::BracketsRemoveDuplicates_Action},
        {"BracketsRemoveDuplicatesbyEmail", &ccBracketControl::BracketsRemoveDuplicatesbyEmail_Action},
        {"EditDuplicateEntry", &ccBracketControl::EditDuplicateEntry_Action},
        {"FileExportSelectedBrackets", &ccBracketControl::FileExportSelectedBrackets_Action},
        {"PickFavoritesAll", &ccBracketControl::PickFavoritesAll_Action},
        {"PickFavoritesFinalFour", &ccBracketControl::PickFavoritesFinalFour_Action},
        {"PickFavoritesGreat8", &ccBracketControl::PickFavoritesGreat8_Action},
        {"PickFavoritesRndOf32", &ccBracketControl::PickFavoritesRndOf32_Action},
        {"PickFavoritesSweet16", &ccBracketControl::PickFavoritesSweet16_Action},
    };
    // Each lambda holds the raw this pointer and a copy of the member pointer. It calls the
    // command on this control whenever the window runs that item.
    for (const Binding& binding : kBindings)
        window.AddMenuHandler(QLatin1String(binding.name),
                              [this, handler = binding.handler] { return (this->*handler)(); });
}

void ccBracketControl::EnableMenuItems()
{
    // Without a window, nothing is enabled or checked.
    if (!wb)
        return;
    // Row 0 of the list is The Results. For example, row -1 gives None, row 0 gives Results, and
    // row 3 gives Entry.
    const int row = eLb()->ListIndex();
    const auto selection = row < 0    ? BracketMenus::Selection::None
                           : row == 0 ? BracketMenus::Selection::Results
                                      : BracketMenus::Selection::Entry;
    for (const BracketMenus::ItemState& state : BracketMenus::Enabling(selection)) {
        MenuItem* item = MenuItems::Lookup(state.name);
        // An item whose command no one serves yet stays as the window left it: disabled. A
        // submenu is offered while any of its items is served.
        bool served = wb->HasMenuHandler(state.name);
        for (int i = 0; i < item->Count() && !served; ++i)
            served = wb->HasMenuHandler(item->Item(i)->Name());
        // An item is enabled only when BracketMenus allows it for this selection and a handler
        // serves it or one of its submenu items.
        item->setEnabled(state.enabled && served);
    }
    if (selection == BracketMenus::Selection::Entry) {
        // value returns a null pointer for an index out of range, and in that case the Bogus
        // caption keeps its text.
        if (const std::shared_ptr<EntryClass> entry = poolEntries().value(EntryIndexOfRow(row)))
            MenuItems::BracketsMarkasBogus()->SetText(BracketMenus::BogusCaption(entry->bogus));
    }
    // One menu bar serves every pool window: its check marks show the pool in front.
    MenuItems::BracketsLockBrackets()->SetChecked(m_pool->Locked());
    MenuItems::BracketsShowIncorrects()->SetChecked(m_pool->Setting(PoolKeys::ShowCorrectPicks).toBool());
}

bool ccBracketControl::BracketsEnterResults_Action()
{
    // Shows the bracket panel and selects row 0, The Results.
    GoToPanel(0);
    eLb()->setListIndex(0);
    return true;
}

bool ccBracketControl::BracketsShowIncorrects_Action()
{
    GoToPanel(0);
    // Flips the stored setting. The checkmark is then set to the same new value.
    const bool shown = !m_pool->Setting(PoolKeys::ShowCorrectPicks).toBool();
    // The entry shown is drawn again with or without the marks as the pool announces the change.
    m_pool->SetSetting(PoolKeys::ShowCorrectPicks, shown);
    MenuItems::BracketsShowIncorrects()->SetChecked(shown);
    return true;
}

bool ccBracketControl::EditClearAll_Action()
{
    GoToPanel(0);
    // Locked entries are not cleared. The command still reports true, so it counts as handled.
    if (EntriesLocked()) {
        QApplication::beep();
        return true;
    }
    const MessageDialog question = MessageDialog::YesNoSheet(
        parentWindow(), QStringLiteral("Are you sure you want to clear ALL the picks?"));
    // Picks are cleared only when the user answers with the Action button.
    if (MessageSeam::present(question) == MessageDialog::Button::Action)
        ClearPicks();
    return true;
}
