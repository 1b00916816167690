// PoolDocument: reading a pool file into the store and the store into the model.
#include "pool/PoolDamage.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "app/ShippedResources.h"
#include "model/FileCipher.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kLastPage = 5;
constexpr int kRegionNames = 5;

// The slot-picture places that take a shipped picture.
int slotPlaces(const BracketLook& look)
{
    return int(std::min(ShippedResources::SlotPictures().size(), look.button_image.size()));
}

QString withoutLineFeeds(QString text)
{
    return text.remove(Globals::kLF);
}

// The results name on the data server from the last part of the results address, before ".txt".
QString resultsNameFromUrl(const QString& url)
{
    const QString last = url.section(QLatin1Char('/'), -1);
    const qsizetype txt = last.indexOf(QLatin1String(".txt"), 0, Qt::CaseInsensitive);
    return txt < 0 ? last : last.left(txt);
}

} // namespace

PoolDocument::OpenResult PoolDocument::OpenFileData(const FolderItem& file)
{
    try {
        fc.reset();
        const FileCipher::DecryptResult document = FileCipher::DecryptFile(file);
        switch (document.status) {
        case FileCipher::DecryptStatus::Ok:
            fc = std::make_shared<FileClass>(withoutLineFeeds(document.text), parentWindow(), true);
            break;
        case FileCipher::DecryptStatus::NotFramed: {
            // A store written as plain text, without the pool file's frame.
            QFile plain(file.absoluteFilePath());
            if (!plain.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable");
            fc = std::make_shared<FileClass>(withoutLineFeeds(QString::fromUtf8(plain.readAll())),
                                             parentWindow(), true);
            GetDefaultPreferences();
            break;
        }
        case FileCipher::DecryptStatus::Missing:
        case FileCipher::DecryptStatus::Unreadable:
            // The reader has told the user; such a file is opened neither as a pool nor as text.
            return OpenResult::Failed;
        }
        fc->theFile = FolderItem(file.absoluteFilePath());
        m_onDisk = StampOf(fc->theFile);

        if (!fc->GetString(QStringLiteral("Application Name"), QString())
                 .contains(QLatin1String("Harborvale"), Qt::CaseInsensitive)) {
            fc->theFile = FolderItem();
            return OpenResult::NotAPool;
        }
        if (fc->GetString(QStringLiteral("Results DB Name"), QString()).isEmpty())
            fc->SetString(QStringLiteral("Results DB Name"),
                          resultsNameFromUrl(fc->GetString(QStringLiteral("The Results URL"), QString())));
        SetMyWindowTitle(fc->theFile);
        // A pool whose model cannot be loaded is not opened, so that no save can overwrite the
        // file with what little was read.
        if (!InitializeAndLoadControls())
            return OpenResult::Failed;
        rc->SetReports(*fc);
        InitializeSplitters();

        const QString version =
            fc->GetString(QStringLiteral("Harborvale 2016 Version"), QCoreApplication::applicationVersion());
        if (QString::compare(version, QLatin1String("0.0.0"), Qt::CaseInsensitive) < 0) {
            fc->theFile = FolderItem();
            m_view.SetTitle(QStringLiteral("Harborvale 2016: Untitled"));
        }

        // The reports and pool-manager pages reopen on the brackets page.
        const int page = std::clamp(fc->GetInteger(QStringLiteral("Page Panel Value"), 0), 0, kLastPage);
        m_view.ShowPage(page == 1 || page == 2 ? 0 : page);
        return OpenResult::Opened;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem in OpenFileData function."), parentWindow());
        return OpenResult::Failed;
    }
}

bool PoolDocument::InitializeAndLoadControls()
{
    try {
        tiebreaker = fc->GetInteger(QStringLiteral("Tiebreaker"), tiebreaker);

        QList<double> payouts{50, 20, 15, 10, 5};
        fc->GetArrayDouble(QStringLiteral("Payout Percentages"), payouts);
        fc->SetInteger(QStringLiteral("Payout Places"), int(payouts.size()));

        LoadBracketPictures();

        fc->Get_HV_Array_Team(QStringLiteral("Pool Teams"), poolTeams);
        fc->GetArrayString(QStringLiteral("Region Names"), regionName);
        // The panes name all four regions and the final rounds.
        while (regionName.size() < kRegionNames)
            regionName.append(QString());
        // The entries of a pool from before the First Four hold its 64 games.
        const bool older = poolTeams.size() - 1 == kOldTeamCount;
        fc->Get_HV_Array_Entry(QStringLiteral("Pool Entries"), poolEntries,
                               older ? kOldGameCount : BracketTopology::kNumberOfGames);
        Check2011Compatibility();
        EnsureResultsEntry();

        HarborvaleGlobals::ReDimEntryFinishes(
            poolEntries, fc->GetInteger(QStringLiteral("Payout Places"), int(payouts.size())));

        rc->PrefDisplayReportDate = fc->GetBoolean(QStringLiteral("Web Display Date"), true);
        rc->PrefDisplayReportTime = fc->GetBoolean(QStringLiteral("Web Display Time"), true);
        rc->PrefDisplayWebTitle = fc->GetBoolean(QStringLiteral("Web Display Pool Title"), false);
        look.kDontCountPickColor =
            fc->GetColor(QStringLiteral("kDontCountPickColor"), look.kDontCountPickColor);
        look.kCorrectPickColor = fc->GetColor(QStringLiteral("kCorrectPickColor"), look.kCorrectPickColor);
        return true;
    } catch (const PoolDamage& damage) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem in InitializeAndLoadControls function."),
                            parentWindow(), damage.reason());
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem in InitializeAndLoadControls function."),
                            parentWindow());
    }
    return false;
}

void PoolDocument::EnsureResultsEntry()
{
    // A store without entries (a plain settings text) still needs the results to be scored.
    if (!poolEntries.isEmpty() && poolEntries.first())
        return;
    auto results = std::make_shared<EntryClass>();
    results->name = QStringLiteral("The Results");
    if (poolEntries.isEmpty())
        poolEntries.append(results);
    else
        poolEntries[0] = results;
}

void PoolDocument::LoadBracketPictures()
{
    const auto& shipped = ShippedResources::SlotPictures();
    for (int place = 0; place < slotPlaces(look); ++place) {
        const ShippedResources::Picture picture = shipped[place].accessor();
        look.button_image[place] = picture ? *picture : QImage();
    }
    SetBracketPictures();
}

void PoolDocument::SetBracketPictures()
{
    const int count = slotPlaces(look);
    // Settings from another version may name a place that holds no picture.
    const auto place = [count](const QString& key, int defaultPlace) {
        return std::clamp(HarborvaleGlobals::Prefs().GetInteger(key, defaultPlace), 0,
                          std::max(count - 1, 0));
    };
    look.SetBracketPictures(
        place(QStringLiteral("Bracket Bkgd Empty"), ShippedResources::kDefaultEmptySlotPicture),
        place(QStringLiteral("Bracket Bkgd With Text"), ShippedResources::kDefaultTeamSlotPicture));
}
