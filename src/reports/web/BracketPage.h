#pragma once
// BracketPage: the text of a pool's bracket pages: an entry's static page (the report template
// with the bracket template filled from the entry's picks as its body) and the single
// script-driven page that draws any entry from its link. Both carry the two style sheets inline.
// One is made per build: the templates, settings and teams are read once, and every entry's page
// is then filled from them.
//
// Everything the pool supplies is escaped for where it lands: names, fields, abbreviations,
// records and regions as HTML text, the script page's data as JavaScript string literals.

#include "reports/engine/MarkedTemplate.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class EntryClass;
class PoolDocument;
class ReportManager;
class TeamClass;

class BracketPage
{
public:
    // Why a page cannot be made: a pick or a game names a team the pool does not have, a First
    // Four setting with fewer than four places in use, a missing results entry.
    struct Failure
    {
        QString cause;
    };

    // Reads what every static page of the pool shares. Throws Failure.
    BracketPage(const PoolDocument& pool, const ReportManager& manager);

    // The entry's static page. Throws Failure; the pool is never changed.
    QString EntryPage(const EntryClass& entry) const;
    // The results entry's page: the page of the results bracket report.
    QString ResultsPage() const { return EntryPage(*m_results); }

    // The script-driven page, "Bracket" + extension, which reads an entry from its link. Throws
    // Failure.
    static QString ScriptPage(const PoolDocument& pool, const ReportManager& manager);

private:
    // The data block of the script-driven page: teams and records, the results, the eliminated
    // teams and the First Four, as JavaScript statements. Throws Failure.
    static QString ScriptData(const PoolDocument& pool);

    // The frame of every bracket page: the report template with the page's script in the place of
    // the sort script, read once with its date line, pool title, report menu and style sheets.
    class Frame
    {
    public:
        Frame(const ReportManager& manager, const QString& script);
        // The frame around the body: the title wherever the template names it; "&nbsp;" in the
        // first place of the report menu (a page that opens in a window of its own) or the menu
        // in all; the script's data in place of its marker when there is data.
        QString Filled(const QString& title, bool withoutMenu, const QString& body,
                       const QString& scriptData = QString()) const;

    private:
        static QString WithScript(const QString& templateText, const QString& script);

        MarkedTemplate m_page;
        QString m_dateLine;
        QString m_webTitle;
        QString m_styles;
        QString m_reportMenu;
    };

    QString PickCell(const EntryClass& entry, int game) const;
    QString FirstFourCell(const EntryClass& entry, int game) const;
    const TeamClass& PickedTeam(const EntryClass& entry, int game) const;

    const PoolDocument& m_pool;
    std::unique_ptr<Frame> m_frame;
    std::unique_ptr<MarkedTemplate> m_body;
    bool m_newWindow = false;
    bool m_markPicks = true;
    bool m_usingFirstFour = false;
    const EntryClass* m_results = nullptr;
    QList<QString> m_regions;              // the four region names, escaped
    QList<QString> m_teamCells;            // 1 to 64: abbreviation and record, escaped
    std::array<int, 4> m_firstFourCells{}; // the body's marker ids of the four First Four cells
    std::array<int, 65> m_teamIds{};       // marker ids of "#team_n#"
    std::array<int, 68> m_pickIds{};       // marker ids of "#pkg#"
    std::array<int, 5> m_infoIds{};
    std::array<int, 4> m_regionIds{};
    int m_nameId = -1;
    int m_emailId = -1;
    int m_scoreId = -1;
    int m_tiebreakerId = -1;
};
