// PoolDocument: reading a pool file into the store and the store into the model.
#include "pool/PoolDamage.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "app/ShippedResources.h"
#include "model/AppPrefKeys.h"
#include "model/FileCipher.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kLastPage = 5;
constexpr int kRegionNames = 5;

// The slot-picture places that take a shipped picture.
int slotPlaces(const BracketLook& m_look)
{
    return int(std::min(ShippedResources::SlotPictures().size(), m_look.button_image.size()));
}

// How much of a file that is not framed is looked at before it is read as store text.
constexpr qsizetype kStoreTextOpening = 64 * 1024;

// Whether a file's first bytes may open a store's text: records of a key, a TAB and a value, so
// a TAB comes early, and text, so no NUL byte.
bool mayBeStoreText(const QByteArray& opening)
{
    return opening.isEmpty() || (opening.contains('\t') && !opening.contains('\0'));
}

QString withoutLineFeeds(QString text)
{
    // A pool's text holds none as a rule: it is then not copied.
    if (text.contains(Globals::kLF))
        text.remove(Globals::kLF);
    return text;
}

// The results name on the data server from the last part of the results address, before ".txt".
QString resultsNameFromUrl(const QString& url)
{
    const QString last = url.section(QLatin1Char('/'), -1);
    const qsizetype txt = last.indexOf(QLatin1String(".txt"), 0, Qt::CaseInsensitive);
    return txt < 0 ? last : last.left(txt);
}

} // namespace

PoolDocument::OpenResult PoolDocument::OpenFileData(const FolderItem& file, OpenFor purpose)
{
    try {
        m_fc = std::make_shared<FileClass>();
        FileCipher::FileStamp read;
        FileCipher::DecryptedStore document = FileCipher::DecryptStore(file, &read, parentWindow());
        switch (document.status) {
        case FileCipher::DecryptStatus::Ok:
            m_fc = std::move(document.store);
            break;
        case FileCipher::DecryptStatus::NotFramed: {
            // A store written as plain text, without the pool file's frame.
            QFile plain;
            if (Globals::OpenForReading(file, plain) != Globals::ReadRefusal::None)
                throw std::runtime_error("unreadable");
            // Any other file is told from its first bytes, with no need to read the rest.
            if (!mayBeStoreText(plain.peek(kStoreTextOpening)))
                return OpenResult::NotAPool;
            QByteArray bytes;
            if (Globals::ReadRest(plain, bytes) != Globals::ReadRefusal::None)
                throw std::runtime_error("unreadable");
            read = {file.absoluteFilePath(), bytes.size(), FileCipher::Fingerprint(bytes)};
            m_fc = std::make_shared<FileClass>(withoutLineFeeds(QString::fromUtf8(bytes)), parentWindow(), true);
            GetDefaultPreferences();
            break;
        }
        case FileCipher::DecryptStatus::Missing:
        case FileCipher::DecryptStatus::Unreadable:
        case FileCipher::DecryptStatus::Refused:
            // The reader has told the user; such a file is opened neither as a pool nor as text.
            return OpenResult::Failed;
        }
        // What was read of a pool that ends early is not the pool: opening it, and saving it
        // later, would lose the rest for good.
        if (m_fc->textCheck() == FileClass::TextCheck::CutShort) {
            m_fc = std::make_shared<FileClass>();
            return OpenResult::Damaged;
        }
        m_fc->theFile = FolderItem(file.absoluteFilePath());
        m_onDisk = read;

        if (purpose == OpenFor::Pool && !m_fc->GetString(PoolKeys::ApplicationName)
                                              .contains(QLatin1String("Harborvale"), Qt::CaseInsensitive)) {
            m_fc->theFile = FolderItem();
            return OpenResult::NotAPool;
        }
        if (m_fc->GetString(PoolKeys::ResultsDBName).isEmpty())
            m_fc->SetString(PoolKeys::ResultsDBName.name,
                            resultsNameFromUrl(m_fc->GetString(PoolKeys::TheResultsURL)));
        SetMyWindowTitle(m_fc->theFile);
        // A pool whose model cannot be loaded is not opened, so that no save can overwrite the
        // file with what little was read.
        if (!InitializeAndLoadControls())
            return OpenResult::Failed;
        m_rc->SetReports(*m_fc);
        InitializeSplitters();

        const QString version =
            m_fc->GetString(PoolKeys::Version.name, QCoreApplication::applicationVersion());
        if (QString::compare(version, QLatin1String("0.0.0"), Qt::CaseInsensitive) < 0) {
            m_fc->theFile = FolderItem();
            m_view.SetTitle(QStringLiteral("Harborvale 2016: Untitled"));
        }

        // The reports and pool-manager pages reopen on the brackets page.
        const int page = std::clamp(m_fc->GetInteger(PoolKeys::PagePanel), 0, kLastPage);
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
        const QList<double> payouts = m_fc->GetArrayDouble(PoolKeys::PayoutPercentages);
        // Every entry keeps a finish list of this size: a file's list of percentages, however
        // long, pays no more places than the settings window takes.
        m_fc->SetInteger(PoolKeys::PayoutPlaces.name,
                         int(std::min<qsizetype>(payouts.size(), PoolKeys::kMostPayoutPlaces)));

        LoadBracketPictures();

        m_fc->Get_HV_Array_Team(PoolKeys::PoolTeams.name, m_poolTeams);
        m_fc->GetArrayString(PoolKeys::RegionNames.name, m_regionName);
        // The panes name all four regions and the final rounds.
        while (m_regionName.size() < kRegionNames)
            m_regionName.append(QString());
        // The entries of a pool from before the First Four hold its 64 games.
        const bool older = m_poolTeams.size() - 1 == kOldTeamCount;
        m_fc->Get_HV_Array_Entry(PoolKeys::PoolEntries.name, m_poolEntries,
                               older ? kOldGameCount : BracketTopology::kNumberOfGames);
        Check2011Compatibility();
        EnsureResultsEntry();

        HarborvaleGlobals::ReDimEntryFinishes(
            m_poolEntries, m_fc->GetInteger(PoolKeys::PayoutPlaces));

        LoadPickColors();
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
    if (!m_poolEntries.isEmpty() && m_poolEntries.first())
        return;
    auto results = std::make_shared<EntryClass>();
    results->name = QStringLiteral("The Results");
    if (m_poolEntries.isEmpty())
        m_poolEntries.append(results);
    else
        m_poolEntries[0] = results;
}

void PoolDocument::LoadBracketPictures()
{
    const auto& shipped = ShippedResources::SlotPictures();
    for (int place = 0; place < slotPlaces(m_look); ++place) {
        const ShippedResources::Picture picture = shipped[place].accessor();
        m_look.button_image[place] = picture ? *picture : QImage();
    }
    SetBracketPictures();
}

void PoolDocument::SetBracketPictures()
{
    const int count = slotPlaces(m_look);
    // Settings from another version may name a place that holds no picture.
    const auto place = [count](const QString& key, int defaultPlace) {
        return std::clamp(HarborvaleGlobals::Prefs().GetInteger(key, defaultPlace), 0,
                          std::max(count - 1, 0));
    };
    m_look.SetBracketPictures(
        place(AppPrefKeys::BracketBackgroundEmpty, ShippedResources::kDefaultEmptySlotPicture),
        place(AppPrefKeys::BracketBackgroundWithText, ShippedResources::kDefaultTeamSlotPicture));
}

void PoolDocument::LoadPickColors()
{
    m_look.kDontCountPickColor = m_fc->GetColor(PoolKeys::DontCountPickColor);
    m_look.kCorrectPickColor = m_fc->GetColor(PoolKeys::CorrectPickColor);
}
