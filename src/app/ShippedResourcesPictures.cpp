// The shipped pictures: each accessor owns one ShippedPicture; a composite's item calls the
// accessor of its mask picture when it first reads its own file.
#include "app/ShippedResources.h"

#include "app/ShippedPicture.h"

namespace ShippedResources {

// Composite: accessor, its file, mask accessor, mask file.
#define HV_COMPOSITE_PICTURES(X)                                                                             \
    X(appearance, "appearance.png", appearance_mask, "appearance_mask.png")                                  \
    X(bracket, "bracket.png", bracket_mask, "bracket_mask.png")                                              \
    X(fields, "fields.png", fields_mask, "fields_mask.png")                                                  \
    X(ftp2, "ftp2.png", ftp2Mask, "ftp2Mask.png")                                                            \
    X(import, "import.png", import_mask, "import_mask.png")                                                  \
    X(logo, "logo.png", logo_mask, "logo_mask.png")                                                          \
    X(mail, "mail.png", mail_mask, "mail_mask.png")                                                          \
    X(mail_pref, "mail_pref.png", mail_pref_mask, "mail_pref_mask.png")                                      \
    X(newFile, "newFile.png", newFile_mask, "newFile_mask.png")                                              \
    X(open_folder, "open_folder.png", open_folder_mask, "open_folder_mask.png")                              \
    X(payouts, "payouts.png", payouts_mask, "payouts_mask.png")                                              \
    X(print, "print.png", print_mask, "print_mask.png")                                                      \
    X(reports_toolbar, "reports_toolbar.png", reports_toolbar_mask, "reports_toolbar_mask.png")              \
    X(save, "save.png", save_mask, "save_mask.png")                                                          \
    X(scoring, "scoring.png", scoring_mask, "scoring_mask.png")                                              \
    X(settings, "settings.png", settings_mask, "settings_mask.png")                                          \
    X(Web, "Web.png", Web_mask, "Web_mask.png")                                                              \
    X(webform, "webform.png", webform_mask, "webform_mask.png")                                              \
    X(column2_16x16, "column2_16x16.png", column2_16x16Mask, "column2_16x16Mask.png")                        \
    X(download, "download.bmp", download_mask, "download_mask.bmp")                                          \
    X(Help_down, "Help_down.bmp", Help_mask, "Help_mask.bmp")

// Plain picture: accessor, its file.
#define HV_PLAIN_PICTURES(X)                                                                                 \
    X(AddButton, "AddButton.png")                                                                            \
    X(RemoveButton, "RemoveButton.png")                                                                      \
    X(ActionMenuButton, "ActionMenuButton.png")                                                              \
    X(HelpButton, "HelpButton.png")                                                                          \
    X(DeleteButton, "DeleteButton.png")                                                                      \
    X(ok, "ok.bmp")                                                                                          \
    X(xcancel, "xcancel.bmp")                                                                                \
    X(popupmenuIcon, "popupmenuIcon.png")                                                                    \
    X(ftpUpLevel, "ftpUpLevel.png")                                                                          \
    X(ftp_connect, "ftp_connect.png")                                                                        \
    X(ftp_stop, "ftp_stop.png")                                                                              \
    X(Help, "Help.bmp")                                                                                      \
    X(PicAdd, "PicAdd.jpg")                                                                                  \
    X(PicAddPressed, "PicAddPressed.jpg")                                                                    \
    X(PicAddDisabled, "PicAddDisabled.jpg")                                                                  \
    X(PicRemove, "PicRemove.jpg")                                                                            \
    X(PicRemovePressed, "PicRemovePressed.jpg")                                                              \
    X(PicRemoveDisabled, "PicRemoveDisabled.jpg")                                                            \
    X(background, "background.bmp")                                                                          \
    X(BlueLtRd, "BlueLtRd.bmp")                                                                              \
    X(BlueDkRd, "BlueDkRd.bmp")                                                                              \
    X(SilverLtSq, "SilverLtSq.bmp")                                                                          \
    X(SilverDkSq, "SilverDkSq.bmp")                                                                          \
    X(BlueLtSq, "BlueLtSq.bmp")                                                                              \
    X(BlueDkSq, "BlueDkSq.bmp")                                                                              \
    X(LimeLtRd, "LimeLtRd.bmp")                                                                              \
    X(LimeDkRd, "LimeDkRd.bmp")                                                                              \
    X(RedltSq, "RedltSq.bmp")                                                                                \
    X(RedDkSq, "RedDkSq.bmp")

// Each expansion defines one accessor around a function-local static ShippedPicture. The language
// initialises it once, on the accessor's first call, and it lives until process exit. Every call
// asks that one item for its picture. It returns null while the file is missing, and after the
// first successful load it returns the same shared image on every call. Changing the file name
// here changes only where that item looks; the accessor's name, declared in the header, stays the
// caller's handle.
#define HV_PLAIN_ACCESSOR(name, file)                                                                        \
    Picture name()                                                                                           \
    {                                                                                                        \
        static ShippedPicture item(QStringLiteral(file));                                                    \
        return item.picture();                                                                               \
    }
// Expands to two accessors: the mask's plain accessor first, then the composite. The composite's
// item stores the mask accessor's address and calls it only after the composite's own file has
// loaded. That call loads and caches the mask in the mask's own item, so the mask is read at most
// once whether it is asked for directly or through the composite. If the mask file is missing, the
// accessor returns null and ApplyMask keeps only the composite's own transparency. A composite
// without an alpha channel then ends fully opaque.
#define HV_COMPOSITE_ACCESSORS(name, file, maskName, maskFile)                                               \
    HV_PLAIN_ACCESSOR(maskName, maskFile)                                                                    \
    Picture name()                                                                                           \
    {                                                                                                        \
        static ShippedPicture item(QStringLiteral(file), &maskName);                                         \
        return item.picture();                                                                               \
    }

// The plain list holds no mask names, and masks are defined only through the composite expansion,
// so no accessor is defined twice. Every accessor is already declared in the header, so the order
// of the two expansions does not matter. A new picture needs a row in one list here and a
// declaration in the header; a row in both lists would define the same function twice.
HV_PLAIN_PICTURES(HV_PLAIN_ACCESSOR)
HV_COMPOSITE_PICTURES(HV_COMPOSITE_ACCESSORS)

#undef HV_COMPOSITE_ACCESSORS
#undef HV_PLAIN_ACCESSOR

const QList<SlotPicture>& SlotPictures()
{
    // Each row holds a caption and a function pointer, so building the list loads no picture. A
    // picture is read only when a caller invokes that row's accessor. The positions are fixed:
    // kDefaultEmptySlotPicture 8 selects RedltSq ("Silver Red") and kDefaultTeamSlotPicture 2
    // selects SilverLtSq ("Platinum"). Inserting or reordering rows changes what every position
    // and both defaults refer to.
    static const QList<SlotPicture> positions = {
        {QStringLiteral("Ice Blue"), &BlueLtRd},       {QStringLiteral("Ice Dark Blue"), &BlueDkRd},
        {QStringLiteral("Platinum"), &SilverLtSq},     {QStringLiteral("Platinum Dark"), &SilverDkSq},
        {QStringLiteral("Blue Lite (sq)"), &BlueLtSq}, {QStringLiteral("Blue Dark (sq)"), &BlueDkSq},
        {QStringLiteral("Light Lime"), &LimeLtRd},     {QStringLiteral("Dark Lime"), &LimeDkRd},
        {QStringLiteral("Silver Red"), &RedltSq},      {QStringLiteral("Silver Dark Red"), &RedDkSq},
    };
    // The list is built on the first call and the same object is returned by reference on every
    // call, valid until process exit.
    return positions;
}

} // namespace ShippedResources
