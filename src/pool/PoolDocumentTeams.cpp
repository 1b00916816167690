// PoolDocument: the changes the settings window makes in one step: the teams, regions and First
// Four, the payouts, the scoring rules, and the pick colours shared with the other open pools.
#include "pool/PoolDocument.h"

#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <stdexcept>

void PoolDocument::SetTeams(const TeamsEdit& edit)
{
    EditBatch batch(*this);
    for (int region = 0; region < 4 && region < edit.regions.size(); ++region)
        m_regionName[region] = edit.regions[region];
    m_fc->SetArrayString(PoolKeys::RegionNames.name, m_regionName);

    for (qsizetype id = 0; id < m_poolTeams.size() && id < edit.teams.size(); ++id) {
        const std::shared_ptr<TeamClass>& edited = edit.teams[id];
        const std::shared_ptr<TeamClass>& team = m_poolTeams[id];
        if (!edited || !team)
            continue;
        team->seed = edited->seed;
        team->name = edited->name;
        team->record = edited->record;
        team->abbr = edited->abbr;
    }
    m_fc->Set_HV_Array_Team(PoolKeys::PoolTeams.name, m_poolTeams);

    bool picksChanged = false;
    for (auto picks = edit.picks.cbegin(); picks != edit.picks.cend(); ++picks) {
        const std::shared_ptr<EntryClass> entry = m_poolEntries.value(picks.key());
        if (entry && entry->picksArray != picks.value()) {
            entry->picksArray = picks.value();
            picksChanged = true;
        }
    }
    if (picksChanged)
        Edited(PoolEdit::FirstFourCorrected);

    m_fc->SetString(PoolKeys::FirstFourIndexes.name, edit.firstFour);
    SetSetting(PoolKeys::FirstFourOnTop, edit.firstFourOnTop);
    // The bracket pane redraws its teams and regions on any of the three.
    SettingEdited(PoolKeys::PoolTeams);
    SettingEdited(PoolKeys::RegionNames);
    SettingEdited(PoolKeys::FirstFourIndexes);
    // Wired for the new First Four and teams, as when the pool loads.
    SetEliminatedForTeams();
}

void PoolDocument::SetPayouts(const QList<double>& percentages, int places)
{
    EditBatch batch(*this);
    SetSetting(PoolKeys::PayoutPercentages, QVariant::fromValue(percentages));
    SetSetting(PoolKeys::PayoutPlaces, places);
    HarborvaleGlobals::ReDimEntryFinishes(m_poolEntries, places);
}

void PoolDocument::SetScoringRules(const QList<std::pair<PoolKey, QVariant>>& rules)
{
    EditBatch batch(*this);
    for (const auto& [key, value] : rules)
        SetSetting(key, value);
}

void PoolDocument::StoreDefault(const PoolKey& key)
{
    if (!m_fc->HasKey(key))
        m_fc->SetValue(key, key.fallback);
}

void PoolDocument::ShowPickColor(const PoolKey& key, const QColor& colour)
{
    if (key.name == PoolKeys::CorrectPickColor.name)
        m_look.kCorrectPickColor = colour;
    else if (key.name == PoolKeys::DontCountPickColor.name)
        m_look.kDontCountPickColor = colour;
    else
        throw std::invalid_argument("the setting " + key.name.toStdString() + " is no pick colour");
    if (!m_pending.settings.contains(key.name))
        m_pending.settings.append(key.name);
    if (m_batches == 0)
        Announce(std::exchange(m_pending, {}));
}
