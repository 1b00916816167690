// PoolDocument: the baselines behind the standings' movement column, the marks the window's own
// state makes, and the pool's settings as the windows below the pool reach them.
#include "pool/PoolDocument.h"

#include "model/ListBoxContents.h"
#include "model/PoolKeys.h"
#include "scoring/RankSnapshots.h"

#include <utility>

ListBoxContents PoolDocument::BaselineList() const
{
    return RankSnapshots::LoadBaselineList(*m_fc);
}

bool PoolDocument::CreateBaseline(QObject* messageParent)
{
    ListBoxContents list = BaselineList();
    if (!RankSnapshots::CreateBaseline(m_poolEntries, list, m_teamsLeft, messageParent))
        return false;
    SetListRecord(PoolKeys::BaselineList, list);
    return true;
}

void PoolDocument::RemoveSelectedBaselines(const QList<int>& rows)
{
    ListBoxContents list = BaselineList();
    for (qsizetype row = 0; row < list.rows.size(); ++row)
        list.rows[row].selected = rows.contains(int(row));
    RankSnapshots::RemoveSelectedBaselines(m_poolEntries, list);
    SetListRecord(PoolKeys::BaselineList, list);
}

void PoolDocument::ResetBaselines()
{
    ListBoxContents list = BaselineList();
    RankSnapshots::ResetBaselines(m_poolEntries, list);
    SetListRecord(PoolKeys::BaselineList, list);
}

bool PoolDocument::CheckBaselines()
{
    const auto historyLength = [this] {
        qsizetype length = 0;
        for (const auto& entry : std::as_const(m_poolEntries))
            length += entry ? entry->base.size() : 0;
        return length;
    };
    ListBoxContents list = BaselineList();
    const qsizetype before = historyLength();
    if (!RankSnapshots::CheckBaselines(m_poolEntries, list)) {
        SetListRecord(PoolKeys::BaselineList, list);
        return false;
    }
    // Histories that were filled in changed the pool as a change of the list would.
    if (historyLength() != before)
        SettingEdited(PoolKeys::BaselineList);
    return true;
}

void PoolDocument::OpenBaselinesWindow()
{
    CalculateAllScores();
    if (m_showBaselinesWindow)
        m_showBaselinesWindow();
    // The window edits the pool's movement settings and baselines.
    Edited(PoolEdit::Setting);
}

void PoolDocument::WindowStateChanged()
{
    Edited(PoolEdit::View);
}

PoolSettingsAccess PoolDocument::SettingsAccess()
{
    return {[this](const PoolKey& key) { return Setting(key); },
            [this](const PoolKey& key, const QVariant& value) { SetSetting(key, value); }};
}
