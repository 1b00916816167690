#pragma once
// MenuItems: the entries of the main bar that other parts change from code (enabling, check
// marks, captions, the Open Recent and Window entries), one accessor per entry, named after it.
// Each call looks the entry up in the application's bar and returns the live, shared entry.

#include "app/MenuItem.h"

#include <QStringList>

// The accessor family, in declared order.
// clang-format off
#define HV_MENU_ITEM_ACCESSORS(X)                                                                   \
    X(WindowMenu) X(WindowZoom) X(WindowMinimize)                                                   \
    X(FTPCreateNewFolder) X(FTPDelete) X(FTPRenameItem) X(FTPDownload) X(FTPUploadFolder)           \
    X(FTPUploadFile) X(FTPRefresh) X(FTPUploadReports) X(FTPShowFTP)                                \
    X(ReportsEditTemplates) X(ReportsRestoreDefaultTemplates) X(ModifyReportStyles)                 \
    X(ReportsDuplicateReport) X(ReportsDeleteReport) X(ReportsAddReport) X(ReportsResetReports)     \
    X(FieldsToggleSelected) X(FieldsUncheckAll) X(FieldsCheckAll) X(ReportsEditField)               \
    X(ReportsEditReport) X(ReportsAutoUpdate) X(WebReportsPreview) X(WebReportsSaveAs)              \
    X(WebReportsReBuildWebsite) X(WebReportsCreateAll)                                              \
    X(BracketsShowIncorrects) X(BracketsLockBrackets) X(BracketsMarkasBogus) X(BracketsMarkAsPaid)  \
    X(BracketsEnterResults) X(BracketsMakeFirstFourCorrect) X(BracketsCreateFromMostPicked)         \
    X(BracketsGenerateViriRivs) X(BracketsPickFavorites) X(PickFavoritesFinalFour)                  \
    X(PickFavoritesGreat8) X(PickFavoritesSweet16) X(PickFavoritesRndOf32) X(PickFavoritesAll)      \
    X(EditClearAll) X(BracketsFindBracket) X(EditDuplicateEntry) X(BracketsDeleteEntry)             \
    X(BracketsNewEntry) X(EditShowFonts) X(FileExportSelectedBrackets) X(FileSaveEntries)           \
    X(FileClose) X(FileOpenRecent)
// clang-format on

namespace MenuItems {

// The entry of that name in the application's bar; the name must be an entry's (a missing one
// is a programming error and ends the program).
MenuItem* Lookup(const QString& name);

// The names of the whole family, in declared order.
QStringList AccessorNames();

// clang-format off
#define HV_DECLARE_MENU_ITEM_ACCESSOR(name) inline MenuItem* name() { return Lookup(QStringLiteral(#name)); }
HV_MENU_ITEM_ACCESSORS(HV_DECLARE_MENU_ITEM_ACCESSOR)
// clang-format on
#undef HV_DECLARE_MENU_ITEM_ACCESSOR

} // namespace MenuItems
