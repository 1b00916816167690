// PoolDocument: the pool's settings, read with their declared defaults and changed with the
// effect each key declares.
#include "pool/PoolDocument.h"

#include "model/Globals.h"
#include "model/ListBoxContents.h"
#include "model/PoolKeys.h"
#include "scoring/ScoringSystemClass.h"

#include <stdexcept>

namespace {

PoolKey declared(const QString& name)
{
    if (std::optional<PoolKey> key = PoolKeys::Find(name))
        return *key;
    throw std::out_of_range("no pool setting is named " + name.toStdString());
}

} // namespace

QVariant PoolDocument::Setting(const PoolKey& key) const
{
    if (key.type == SettingType::Window) {
        // As stored; the window records check them against the screens when they place a window.
        const QStringList fields = m_fc->GetString(key.name, QString()).split(QLatin1Char(','));
        if (fields.size() < 4)
            return QRect();
        return QRect(Globals::ValInt(fields[0]), Globals::ValInt(fields[1]), Globals::ValInt(fields[2]),
                     Globals::ValInt(fields[3]));
    }
    return m_fc->Value(key);
}

QVariant PoolDocument::Setting(const QString& name) const
{
    return Setting(declared(name));
}

bool PoolDocument::HasSetting(const PoolKey& key) const
{
    return m_fc->HasKey(key);
}

int PoolDocument::tiebreaker() const
{
    return m_fc->GetInteger(PoolKeys::Tiebreaker);
}

bool PoolDocument::SetSetting(const PoolKey& key, const QVariant& value)
{
    if (key.type == SettingType::Record || key.type == SettingType::ListBox)
        throw std::invalid_argument("the setting " + key.name.toStdString() + " is a record, not a value");
    if (!key.Accepts(value))
        return false;
    // The stored text decides: a value that reads back as the pool read it before is no change.
    // A pool that stores none read the default, unless the key's absence means something else.
    // The value is written all the same, so the file holds what the pool reads.
    const bool comparable = key.absence == SettingAbsence::Default || m_fc->HasKey(key);
    const QVariant before = Setting(key);
    m_fc->SetValue(key, value);
    if (comparable && Setting(key) == before)
        return true;
    SettingEdited(key);
    return true;
}

bool PoolDocument::SetSetting(const QString& name, const QVariant& value)
{
    return SetSetting(declared(name), value);
}

void PoolDocument::RemoveSetting(const PoolKey& key)
{
    if (!m_fc->HasKey(key))
        return;
    switch (key.type) {
    case SettingType::TextArray:
    case SettingType::IntegerArray:
    case SettingType::DoubleArray:
    case SettingType::BooleanArray:
        m_fc->Remove_Array(key.name);
        break;
    default:
        m_fc->DeletePref(key.name);
        break;
    }
    SettingEdited(key);
}

void PoolDocument::SetListRecord(const PoolKey& key, const ListBoxContents& list)
{
    if (key.type != SettingType::ListBox)
        throw std::invalid_argument("the setting " + key.name.toStdString() + " is no list");
    m_fc->SetListbox(key.name, list);
    SettingEdited(key);
}

void PoolDocument::SettingEdited(const PoolKey& key)
{
    switch (key.effect) {
    case SettingEffect::Kept:
        break;
    case SettingEffect::Saved:
        SetSaved(false);
        break;
    case SettingEffect::Scores:
    case SettingEffect::Rules:
        // The scoring rules read their settings again before the next scoring; outcomes counted
        // with other rules no longer hold.
        m_scoringRulesChanged = true;
        m_scoresNeedUpdating = true;
        m_reportsNeedUpdating = true;
        m_poss_calculated = m_poss_calculated && key.effect != SettingEffect::Rules;
        SetSaved(false);
        break;
    case SettingEffect::Reports:
        m_reportsNeedUpdating = true;
        SetSaved(false);
        break;
    case SettingEffect::Outcomes:
        m_poss_calculated = false;
        m_reportsNeedUpdating = true;
        SetSaved(false);
        break;
    case SettingEffect::BracketLook:
        LoadPickColors();
        SetSaved(false);
        break;
    }
    if (!m_pending.settings.contains(key.name))
        m_pending.settings.append(key.name);
    if (m_batches == 0)
        Announce(std::exchange(m_pending, {}));
}
