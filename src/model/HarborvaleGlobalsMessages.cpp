// HarborvaleGlobals: the system's message boxes, through the message seam.
#include "model/HarborvaleGlobals.h"

#include "model/MessageSeam.h"

namespace {

// Holds the captions of one row of buttons; a style's remainder below 16 picks the row by its
// index in kButtonSets.
struct ButtonSet
{
    const char* action;
    const char* cancel;    // nullptr: hidden
    const char* alternate; // nullptr: hidden
    bool saveExplanation;  // explains what not saving means when the caller gives no explanation
};

constexpr ButtonSet kButtonSets[] = {
    {"OK", nullptr, nullptr, false},   {"OK", "Cancel", nullptr, false},
    {"Yes", "No", "Cancel", false},    {"Save", "Don't Save", "Cancel", true},
    {"Yes", "No", nullptr, false},     {"Save", "Don't Save", nullptr, true},
    {"Fix", "Ignore", nullptr, false},
};

// Icon codes 16, 32, 48 and 64 each map to an icon; 0 and any other code give the note icon.
MessageDialog::Icon iconFor(int iconCode)
{
    switch (iconCode) {
    case 16:
        return MessageDialog::Icon::Stop;
    case 32:
        return MessageDialog::Icon::Question;
    case 48:
        return MessageDialog::Icon::Caution;
    case 64:
        return MessageDialog::Icon::None;
    default:
        return MessageDialog::Icon::Note;
    }
}

} // namespace

int HarborvaleGlobals::MsgBoxPC(const QString& message, QObject* parent, int style,
                                const QString& explanation)
{
    MessageDialog dialog;
    dialog.parent = parent;
    dialog.message = message;
    dialog.explanation = explanation;

    // The style packs an icon code (a multiple of 16) with a button set (the remainder). Style 35
    // gives icon code 32, the question icon, and set 3, Save, Don't Save and Cancel. A style under
    // 16 is a set alone, with icon code 0.
    const int iconCode = style < 16 ? 0 : style - style % 16;
    const int set = style - iconCode;
    // A set outside the table leaves the dialog's own buttons.
    if (set >= 0 && set < int(std::size(kButtonSets))) {
        const ButtonSet& buttons = kButtonSets[set];
        dialog.actionCaption = QString::fromLatin1(buttons.action);
        dialog.cancelCaption = buttons.cancel ? QString::fromLatin1(buttons.cancel) : QString();
        dialog.alternateCaption = buttons.alternate ? QString::fromLatin1(buttons.alternate) : QString();
        if (buttons.saveExplanation && explanation.isEmpty())
            dialog.explanation = QStringLiteral("If you don't save, your changes will be lost. ");
    }
    dialog.icon = iconFor(iconCode);

    // The action button gives 1 and the alternate gives 2; cancel, or any other answer from the
    // seam, gives 0.
    switch (MessageSeam::present(dialog)) {
    case MessageDialog::Button::Action:
        return 1;
    case MessageDialog::Button::Alternate:
        return 2;
    default:
        return 0;
    }
}

// The form with no style shows its message through the seam's inform call and returns nothing.
void HarborvaleGlobals::MsgBoxPC(const QString& message, QObject* parent, const QString& explanation)
{
    MessageSeam::inform(message, parent, explanation);
}
