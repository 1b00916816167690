// Brackets printed from pool windows composed as the application composes them, through File >
// Print and the choice sheet, into PDF files read back with poppler: the whole bracket on a
// portrait page as on a landscape one, and two pools printing at the same time, each into its
// own file with only its own brackets.
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "../../pool/PoolDocumentFixture.h"
#include "../PdfInfo.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "bracket/ui/ccBracketControl.h"
#include "composition/ui/PoolWindowComposition.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "printing/PrintModule.h"
#include "printing/ui/dPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>

namespace {

// Each pool's places; a team's name is a place, or a place and a kind of school. The first
// pool's "South Midgewater" with its record is too wide for its box at the usual size.
const char* const kPlaces[2][16] = {
    {"South Midgewater", "Ashford", "Corran", "Dunmore", "Eastvale", "Fernhill", "Glenrock", "Harrowgate",
     "Ivybridge", "Kettering", "Lowestoft", "Marlow", "Penwick", "Oakhampton", "Quarrybank", "Redmarsh"},
    {"North Tavistock", "Amberley", "Bexhill", "Chalfont", "Dorking", "Epsom", "Frome", "Gorleston", "Hythe",
     "Ilkley", "Jarrow", "Keswick", "Ludlow", "Malvern", "Newquay", "Olney"},
};

QString teamName(int pool, int id)
{
    static const char* const kinds[] = {"", " State", " Tech", " U", " A&M"};
    return QLatin1String(kPlaces[pool][(id - 1) % 16]) + QLatin1String(kinds[(id - 1) / 16]);
}

QString teamRecord(int id)
{
    return QStringLiteral("%1-%2").arg(20 + id % 10).arg(id % 13);
}

// A progress window that lets the test act while a job shows its progress, as an event served
// there would.
class SteppedProgress : public SilentProgressWindow
{
public:
    explicit SteppedProgress(std::function<void()> onUpdate) : m_onUpdate(std::move(onUpdate)) {}
    void updateNow() override
    {
        if (m_onUpdate)
            std::exchange(m_onUpdate, nullptr)();
    }

private:
    std::function<void()> m_onUpdate;
};

class BracketPrintInApplicationWindowTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        closePoolWindows(messages);
        PrintModule::ResetPageSetup();
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
    }

    // A pool of the places of that index, titled with the name: the entries pick the First Four
    // winners; the last one also has one team win every game on its path to the title.
    static PoolFileBuilder poolOf(int places, const QString& name, const QStringList& entries, int champion)
    {
        PoolFileBuilder pool;
        pool.teams[0]->name.clear();
        for (int id = 1; id <= 68; ++id) {
            pool.teams[id]->name = teamName(places, id);
            pool.teams[id]->record = teamRecord(id);
        }
        pool.store.SetString(PoolKeys::PoolTitle.name, name + QStringLiteral(" Office Pool"));
        for (const QString& entryName : entries) {
            EntryClass& entry = pool.addEntry(entryName);
            for (int game = 64; game <= 67; ++game)
                entry.setPicks(game, game + 1);
        }
        pool.win(champion, 63, pool.entries.last().get());
        return pool;
    }

    wMainWin* open(PoolFileBuilder pool, const QString& file)
    {
        QPointer<wMainWin> window = wMainWin::Constructor(parts, pool.write(path(file)));
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->show();
        window->GoToPanel(wMainWin::kBracketPage);
        return window;
    }

    // File > Print on the bracket page, answering the choice sheet with that option.
    void printFrom(wMainWin* window, int option)
    {
        modals.then<dPrint>([option](dPrint& sheet) {
            sheet.rbPrint(option)->click();
            sheet.bOK()->click();
        });
        window->RunMenuHandler(QStringLiteral("FilePrint"));
    }

    // The slot texts, name and record, that a page of an entry shows: teams 1 to 64, the First
    // Four slots showing the entry's play-in winners (teams 65 to 68).
    static QStringList slotTexts(int places)
    {
        QStringList texts;
        for (int id = 1; id <= 64; ++id) {
            const int shown = id == 6 ? 65 : id == 22 ? 66 : id == 34 ? 67 : id == 50 ? 68 : id;
            texts.append(teamName(places, shown) + QStringLiteral(" (") + teamRecord(shown) +
                         QLatin1Char(')'));
        }
        return texts;
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
};

TEST_F(BracketPrintInApplicationWindowTest, SelectedEntriesPrintWholeOnPortraitAndLandscapePages)
{
    const struct
    {
        const char* what;
        QPageLayout layout;
    } setups[] = {
        {"A4 portrait, 10 mm margins", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                   QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)},
        {"A4 landscape, 10 mm margins", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)},
        {"Letter landscape, no margins",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0))},
    };
    // Ann picks only the play-in games; Bob has team 60, low on the right, win it all.
    wMainWin* window = open(
        poolOf(0, QStringLiteral("Gryphon"), {QStringLiteral("Ann Avery"), QStringLiteral("Bob Byrne")}, 60),
        QStringLiteral("season.hvl"));
    ASSERT_TRUE(window);
    TypeSelectListbox* list = window->findChild<ccBracketControl*>()->eLb();
    const QStringList texts = slotTexts(0);
    const QString champion = teamName(0, 60);

    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.what);
        // The first print of the pool offers the page setup, where the user takes this page.
        PrintModule::ResetPageSetup();
        choosers.changeSetup = [&setup](PageSetup& chosen) { chosen.layout = setup.layout; };
        const int pageSetups = choosers.pageSetups;
        choosers.printFile = path(QStringLiteral("brackets.pdf"));
        for (int row = 0; row < list->ListCount(); ++row)
            list->setSelected(row, list->Cell(row, 2) != QLatin1String("The Results"));
        ASSERT_EQ(window->SelectedEntries().size(), 2);
        printFrom(window, 2);
        EXPECT_EQ(choosers.pageSetups, pageSetups + 1);
        ASSERT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();

        const PdfInfo info = pdfInfo(choosers.printFile);
        ASSERT_EQ(info.pages, 2);
        const QSizeF paper = setup.layout.fullRect(QPageLayout::Point).size();
        EXPECT_NEAR(info.width, paper.width(), 1);
        EXPECT_NEAR(info.height, paper.height(), 1);
        for (const PdfWord& word : pdfWords(choosers.printFile)) {
            EXPECT_LE(word.xMax, info.width) << word.text.toStdString();
            EXPECT_LE(word.yMax, info.height) << word.text.toStdString();
        }
        const QStringList pages = pdfPages(choosers.printFile);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Ann Avery")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Bob Byrne")));
        for (int p = 0; p < 2; ++p) {
            for (const QString& text : texts)
                EXPECT_EQ(pages[p].count(text), 1) << "page " << p + 1 << ": " << text.toStdString();
        }
        // Bob's champion in its box and on each line of its path: five later rounds and the
        // champion's box.
        EXPECT_EQ(pages[1].count(champion), 7);
        EXPECT_EQ(pages[0].count(champion), 1);
    }
}

TEST_F(BracketPrintInApplicationWindowTest, TwoPoolsPrintingAtOnceEachPrintOnlyTheirOwnBrackets)
{
    wMainWin* first = open(
        poolOf(0, QStringLiteral("Gryphon"), {QStringLiteral("Ann Avery"), QStringLiteral("Abe Adler")}, 1),
        QStringLiteral("first.hvl"));
    wMainWin* second = open(
        poolOf(1, QStringLiteral("Kestrel"),
               {QStringLiteral("Bob Byrne"), QStringLiteral("Bea Banks"), QStringLiteral("Ben Boyd")}, 40),
        QStringLiteral("second.hvl"));
    ASSERT_TRUE(first && second);
    choosers.changeSetup = [](PageSetup& setup) {
        setup.layout =
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    };

    // While the first pool's job shows its progress after its first page, the second window
    // prints all its brackets; then the first job goes on.
    int progressWindows = 0;
    bool secondPrinted = false;
    const ProgressWindow::Factory previous =
        ProgressWindow::installFactory([&](QObject*) -> std::unique_ptr<ProgressWindow> {
            if (progressWindows++ > 0)
                return std::make_unique<SilentProgressWindow>();
            return std::make_unique<SteppedProgress>([&] {
                choosers.printFile = path(QStringLiteral("second.pdf"));
                printFrom(second, 3);
                secondPrinted = true;
            });
        });
    choosers.printFile = path(QStringLiteral("first.pdf"));
    printFrom(first, 3);
    ProgressWindow::installFactory(previous);
    ASSERT_TRUE(secondPrinted);
    EXPECT_EQ(progressWindows, 2);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();

    const struct
    {
        QString file;
        int places;
        QString title;
        QStringList entries;
    } prints[] = {
        {path(QStringLiteral("first.pdf")),
         0,
         QStringLiteral("Gryphon Office Pool"),
         {QStringLiteral("The Results"), QStringLiteral("Ann Avery"), QStringLiteral("Abe Adler")}},
        {path(QStringLiteral("second.pdf")),
         1,
         QStringLiteral("Kestrel Office Pool"),
         {QStringLiteral("The Results"), QStringLiteral("Bob Byrne"), QStringLiteral("Bea Banks"),
          QStringLiteral("Ben Boyd")}},
    };
    for (const auto& print : prints) {
        SCOPED_TRACE(print.title.toStdString());
        const QStringList pages = pdfPages(print.file);
        ASSERT_EQ(pages.size(), print.entries.size());
        const QStringList texts = slotTexts(print.places);
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_TRUE(pages[p].contains(print.entries[p])) << "page " << p + 1;
            EXPECT_TRUE(pages[p].contains(print.title)) << "page " << p + 1;
            for (const char* place : kPlaces[1 - print.places])
                EXPECT_FALSE(pages[p].contains(QLatin1String(place))) << "page " << p + 1 << ": " << place;
            // The results pick no play-in winners, so their First Four slots show no team.
            if (p > 0) {
                for (const QString& text : texts)
                    EXPECT_EQ(pages[p].count(text), 1) << "page " << p + 1 << ": " << text.toStdString();
            }
        }
    }
}

} // namespace
