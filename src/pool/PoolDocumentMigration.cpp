// PoolDocument: the conversion of pools from before the First Four and the repair of "don't
// count" picks that no longer match the results.
#include "pool/PoolDamage.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"

#include <cstdlib>

namespace {

constexpr int kOldPlayInTeam = 65;
constexpr int kLastMainGame = 63;

// Old per-round scoring keys and the keys that replaced them, in the order they are copied.
// Built on use: a table built at start-up could read the keys before they are bound.
QList<std::pair<const PoolKey*, const PoolKey*>> renamedScoringArrays()
{
    return {
        {&PoolKeys::OldScoringValues, &PoolKeys::ScoringBasic},
        {&PoolKeys::OldSeedXRndWeights, &PoolKeys::ScoringSeedXWeights},
        {&PoolKeys::OldUpsetScoring, &PoolKeys::ScoringEveryUpset},
        {&PoolKeys::OldUpsetSeedWeights, &PoolKeys::ScoringUpsetSeedDifferential},
    };
}

void appendBlankTeams(QList<std::shared_ptr<TeamClass>>& teams)
{
    for (int index = int(teams.size()); index <= BracketTopology::kNumberOfTeams; ++index) {
        auto team = std::make_shared<TeamClass>();
        team->ID = index;
        teams.append(team);
    }
}

// Picks 1 to 64 of the old layout move down to 0 to 63 (the opening-round pick to 0), keeping
// the "don't count" sign; the four First Four games start without picks.
void shiftOldPicks(EntryClass& entry)
{
    constexpr int kOldGameCount = PoolDocument::kOldGameCount;
    while (entry.UBoundPicks() < kOldGameCount)
        entry.picksAppend();
    for (int game = 0; game < kOldGameCount; ++game)
        entry.setPicks(game, entry.picksArray.at(game + 1));
    entry.setPicks(kOldGameCount, 0);
    while (entry.UBoundPicks() < BracketTopology::kNumberOfGames)
        entry.picksAppend();
}

} // namespace

QString PoolDocument::SetFirstFourFor2011(int seed, int& teamIndex)
{
    if (seed < 1 || seed > 64)
        return QString();
    const int region = (seed - 1) / 16;
    teamIndex = 65 + region;
    QStringList fields(4);
    fields[region] = QString::number(seed);
    return fields.join(QLatin1Char(','));
}

void PoolDocument::Check2011Compatibility()
{
    const int lastTeam = int(m_poolTeams.size()) - 1;
    if (lastTeam == BracketTopology::kNumberOfTeams)
        return;
    if (lastTeam == 0) {
        // A store without teams (a plain settings text) gets blank ones to fill in.
        appendBlankTeams(m_poolTeams);
        m_fc->Set_HV_Array_Team(PoolKeys::PoolTeams.name, m_poolTeams);
        return;
    }
    if (lastTeam != kOldTeamCount)
        throw PoolDamage(QStringLiteral("The pool's team list is damaged: it holds %1 teams where a pool "
                                        "holds 68 (or 65 before the First Four).")
                             .arg(lastTeam));

    appendBlankTeams(m_poolTeams);
    for (const auto& entry : m_poolEntries) {
        if (entry)
            shiftOldPicks(*entry);
    }
    ConvertOldPlayIn();
    for (const auto& entry : m_poolEntries) {
        if (entry)
            entry->setPicks(0, 0);
    }

    for (const auto& [oldKey, newKey] : renamedScoringArrays()) {
        // A missing old array gives zeros, never the values of the array copied before it.
        m_fc->SetArrayDouble(newKey->name, m_fc->GetArrayDouble(*oldKey));
    }
    m_fc->Set_HV_Array_Team(PoolKeys::PoolTeams.name, m_poolTeams);
}

void PoolDocument::ConvertOldPlayIn()
{
    const QString firstFourKey = PoolKeys::FirstFourIndexes.name;
    int teamIndex = 0;
    const QString field =
        m_fc->GetBoolean(PoolKeys::PlayinGame)
            ? SetFirstFourFor2011(m_fc->GetInteger(PoolKeys::PlayinNextSeed), teamIndex)
            : QString();
    // Without an opening-round game, or with a winner's slot outside the bracket, the converted
    // pool plays no First Four and the old opening-round pick is dropped.
    if (field.isEmpty()) {
        m_fc->SetString(firstFourKey, QStringLiteral(",,,"));
        return;
    }
    m_fc->SetString(firstFourKey, field);

    const TeamClass& playIn = *m_poolTeams.at(kOldPlayInTeam);
    TeamClass& firstFour = *m_poolTeams.at(teamIndex);
    firstFour.name = playIn.name;
    firstFour.record = playIn.record;
    firstFour.seed = playIn.seed;
    firstFour.abbr = playIn.name;

    const int firstFourGame = teamIndex - 1;
    for (const auto& entry : m_poolEntries) {
        if (!entry)
            continue;
        entry->setPicks(firstFourGame, entry->picksArray.at(0));
        // The old play-in team now plays as the region's First Four team: the bracket places
        // that team, not team 65, in the pair that feeds the winner's slot.
        if (teamIndex == kOldPlayInTeam)
            continue;
        for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
            const int pick = entry->picksArray.at(game);
            if (std::abs(pick) == kOldPlayInTeam)
                entry->setPicks(game, pick < 0 ? -teamIndex : teamIndex);
        }
    }
}

bool PoolDocument::CheckFillToResultsBug()
{
    if (m_poolEntries.isEmpty() || !m_poolEntries.first())
        return false;
    const EntryClass& results = *m_poolEntries.first();
    const auto affected = [&results](const EntryClass& entry, int game) {
        const int pick = entry.picksArray.at(game);
        return pick < 0 && std::abs(pick) != results.picks(game);
    };

    bool found = false;
    for (qsizetype i = 1; i < m_poolEntries.size() && !found; ++i) {
        for (int game = 1; game <= kLastMainGame && !found; ++game)
            found = m_poolEntries[i] && affected(*m_poolEntries[i], game);
    }
    if (!found)
        return false;

    MessageDialog question;
    question.parent = parentWindow();
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("Fill To Results Fix: Brackets do not match results, would you like to fix this?");
    question.explanation = QStringLiteral("Picks will be changed on all brackets which have this problem.");
    question.actionCaption = QStringLiteral("Yes");
    question.cancelCaption = QStringLiteral("No");
    if (MessageSeam::present(question) != MessageDialog::Button::Action)
        return false;

    for (qsizetype i = 1; i < m_poolEntries.size(); ++i) {
        if (!m_poolEntries[i])
            continue;
        for (int game = 1; game <= kLastMainGame; ++game) {
            if (affected(*m_poolEntries[i], game))
                m_poolEntries[i]->setPicks(game, -results.picks(game));
        }
    }
    return true;
}
