// The pool's declared settings through the document: each read with its declared default, each
// change marking what its key declares and announced once, each kept across a save and a reopen.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

#include <QDebug>

#include <QSignalSpy>
#include <cmath>
#include <limits>

// Failure messages show values as text.
void PrintTo(const QVariant& value, std::ostream* out)
{
    // QDebug streams into the string, so a failed comparison of settings shows each QVariant's
    // type and value as QDebug formats them rather than raw bytes.
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

namespace {

// A value of the key's type that differs from its current value and its default.
QVariant otherValue(const PoolKey& key, const QVariant& current, const QString& folder)
{
    const QVariant fallback = key.fallback;
    // Only the Boolean case reads the current value, flipping it so it differs whatever the pool
    // holds; the other cases build their value from the type, the key's name or its declared
    // default.
    switch (key.type) {
    case SettingType::Text:
        // Keys that take only some texts get one they take.
        if (key.name == PoolKeys::ReportExtension.name)
            return QStringLiteral(".php");
        if (key.name == PoolKeys::PopupDimensions.name)
            return QStringLiteral("640,480");
        // Prefixing the key's name gives each text key its own value, so one key's stored text
        // cannot pass for another's after a reopen.
        return QStringLiteral("changed ") + key.name;
    case SettingType::Boolean:
        return !current.toBool();
    // Seven above the default is tried first, and one above when the key refuses it: with a
    // default of 2 and a key that takes only 0 to 4, 9 is refused and 3 is returned.
    case SettingType::Integer:
        // Keys of a few values (a menu's rows) get the next one.
        return key.Accepts(fallback.toInt() + 7) ? fallback.toInt() + 7 : fallback.toInt() + 1;
    case SettingType::Double:
        return fallback.toDouble() + 1.25;
    case SettingType::Color:
        return QColor(12, 34, 56);
    // The caller passes a folder it has made, so a key of this type gets a path that exists.
    case SettingType::Folder:
        return folder;
    case SettingType::Date:
        return QDateTime(QDate(2015, 3, 19), QTime(12, 30), Qt::UTC);
    case SettingType::TextArray:
        return QVariant::fromValue(QList<QString>{QStringLiteral("East"), QStringLiteral("West")});
    case SettingType::IntegerArray:
        return QVariant::fromValue(QList<int>{4, 1, 9});
    case SettingType::DoubleArray:
        return QVariant::fromValue(QList<double>{1, 2.5, 4, 8, 16, 32, 64});
    case SettingType::BooleanArray:
        return QVariant::fromValue(QList<bool>{true, false, true});
    case SettingType::Window:
        return QRect(40, 60, 500, 300);
    // These two types get an invalid QVariant; the tests use isValue to leave their keys out
    // before asking for a value.
    case SettingType::ListBox:
    case SettingType::Record:
        break;
    }
    return {};
}

// False only for Record and ListBox keys, the types otherValue gives no value for; the tests that
// walk every key skip what this rejects.
bool isValue(const PoolKey& key)
{
    return key.type != SettingType::Record && key.type != SettingType::ListBox;
}

// The old keys of passwords take no value: the secret store keeps passwords (their own test).
bool isPasswordKey(const PoolKey& key)
{
    // Matched by name against the old pool key of every secret that PoolSecrets::All lists.
    for (const PoolSecret which : PoolSecrets::All) {
        if (PoolSecrets::OldPoolKey(which).name == key.name)
            return true;
    }
    return false;
}

// What the pool owes after a change of the key: unsaved, scores, reports and outcomes stale.
QList<bool> owedFor(SettingEffect effect)
{
    // Saved and BracketLook mark only unsaved; Scores makes scores and reports stale, Rules adds
    // outcomes, and Reports and Outcomes leave scores as they were.
    switch (effect) {
    case SettingEffect::Kept:
        return {false, false, false, false};
    case SettingEffect::Saved:
    case SettingEffect::BracketLook:
        return {true, false, false, false};
    case SettingEffect::Scores:
        return {true, true, true, false};
    case SettingEffect::Rules:
        return {true, true, true, true};
    case SettingEffect::Reports:
        return {true, false, true, false};
    case SettingEffect::Outcomes:
        return {true, false, true, true};
    }
    return {};
}

// Keys the pool writes itself when it saves or opens, whatever they held before.
bool keptByThePool(const PoolKey& key)
{
    // Matched by name; the reopen test leaves these out of the repeated set and of the values it
    // checks after reopening, since the pool rewrites them.
    for (const PoolKey* own : {&PoolKeys::ApplicationName, &PoolKeys::Version, &PoolKeys::FileCreatedDateSet,
                               &PoolKeys::FileCreatedDate, &PoolKeys::DateModified, &PoolKeys::PoolWindow,
                               &PoolKeys::PagePanel, &PoolKeys::DatabaseSplitter, &PoolKeys::PayoutPlaces}) {
        if (own->name == key.name)
            return true;
    }
    return false;
}

// Adds nothing to OpenedPoolTest; each test opens the pool it needs through the fixture's open().
class PoolSettingsTest : public OpenedPoolTest
{
};

// Names are compared case-folded, so two keys that differ only in letter case collide here, and
// Find given the upper-cased name must still return the declared spelling.
TEST_F(PoolSettingsTest, EveryKeyNamesItselfOnceWithoutRegardToLetterCase)
{
    QSet<QString> names;
    for (const PoolKey& key : PoolKeys::All()) {
        EXPECT_FALSE(names.contains(key.name.toCaseFolded())) << key.name.toStdString();
        names.insert(key.name.toCaseFolded());
        const std::optional<PoolKey> found = PoolKeys::Find(key.name.toUpper());
        ASSERT_TRUE(found) << key.name.toStdString();
        EXPECT_EQ(found->name, key.name);
    }
    // An unknown name yields an empty optional rather than some default key.
    EXPECT_FALSE(PoolKeys::Find(QStringLiteral("No Such Setting")));
}

TEST_F(PoolSettingsTest, AKeyNeverSetReadsItsDeclaredDefault)
{
    // A new document never opened from a file, so no key is stored and every read falls back to
    // the declared default.
    const std::unique_ptr<PoolDocument> fresh = newDocument();
    for (const PoolKey& key : PoolKeys::All()) {
        if (!isValue(key))
            continue;
        EXPECT_FALSE(fresh->HasSetting(key)) << key.name.toStdString();
        // Lookup by key and lookup by name must agree on that default.
        EXPECT_EQ(fresh->Setting(key), key.fallback) << key.name.toStdString();
        EXPECT_EQ(fresh->Setting(key.name), key.fallback) << key.name.toStdString();
    }
    // By name, an unknown key throws std::out_of_range instead of reading as some default.
    EXPECT_THROW(fresh->Setting(QStringLiteral("No Such Setting")), std::out_of_range);
}

TEST_F(PoolSettingsTest, EachChangeMarksItsEffectAnnouncesItsKeyOnceAndSurvivesAReopen)
{
    // The Folder value is this absolute path, made before any key takes it.
    const QString folder = QDir(path(QStringLiteral("site"))).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    QHash<QString, QVariant> written;
    PoolFileBuilder built;
    built.addEntry(QStringLiteral("Ann"));
    PoolDocument& pool = open(built);
    // Every key is tried in turn on the same pool, so settle() first clears what the previous key
    // marked, and the spy made here counts only this key's announcements.
    for (const PoolKey& key : PoolKeys::All()) {
        if (!isValue(key) || isPasswordKey(key))
            continue;
        settle(pool);
        QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
        // The current value is read after settle(), so a Boolean key is flipped from what the pool
        // holds now.
        const QVariant value = otherValue(key, pool.Setting(key), folder);
        pool.SetSetting(key, value);

        // A single change must mark exactly what the key's declared effect owes, no more and no
        // less.
        EXPECT_EQ(staleness(pool), owedFor(key.effect)) << key.name.toStdString();
        ASSERT_EQ(changes.count(), 1) << key.name.toStdString();
        // The signal's first argument is the changed key's name.
        EXPECT_EQ(changes.first().first().toString(), key.name);
        EXPECT_EQ(pool.Setting(key), value) << key.name.toStdString();

        // Keys the pool rewrites are not set a second time and not recorded for the reopen check.
        if (keptByThePool(key))
            continue;
        // The same value again is no change.
        settle(pool);
        // Setting the value the pool already holds must neither mark anything nor emit, so the
        // spy's count stays at one.
        pool.SetSetting(key, value);
        EXPECT_EQ(staleness(pool), owedFor(SettingEffect::Kept)) << key.name.toStdString();
        EXPECT_EQ(changes.count(), 1) << key.name.toStdString();
        // Only keys that reach here are checked after reopening: password keys and the keys the
        // pool writes itself are left out.
        written.insert(key.name, value);
    }

    // The pool saves to its own file and a new document reads it, so each recorded value must come
    // back through the file by its name.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    const std::unique_ptr<PoolDocument> reopened = newDocument();
    ASSERT_TRUE(reopened->OpenPoolFile(pool.fc().theFile));
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_EQ(reopened->Setting(it.key()), it.value()) << it.key().toStdString();
}

// A value is a change when it differs from the one the pool had. Where the pool stores none it had
// the default, which is stored all the same but changes nothing, whatever the key's effect; any
// other value is a change, and so are a stored value put back to the default and any value of a
// key whose absence means something else.
TEST_F(PoolSettingsTest, OnlyAValueOtherThanTheOneThePoolHadIsAChange)
{
    PoolFileBuilder built;
    // Stored as false before opening, which makes that key's case below a change of a stored value
    // rather than of an absent one.
    built.store.SetBoolean(PoolKeys::IncludeUpsetsInRoundScores.name, false);
    PoolDocument& pool = open(built);
    const struct
    {
        const PoolKey& key;
        QVariant value;
        bool stored; // before the value is set
        // When true, the set must mark the key's effect and emit once; when false, nothing is
        // marked and nothing emitted.
        bool change;
    } cases[] = {
        {PoolKeys::IncludeUpsetsInTotalScore, true, false, false},
        {PoolKeys::PayoutPercentages, PoolKeys::PayoutPercentages.fallback, false, false},
        {PoolKeys::PrintHeaderMargin, 0.5, false, false},
        {PoolKeys::ReportExtension, QStringLiteral(".htm"), false, false},
        {PoolKeys::FirstFourOnTop, true, false, false},
        {PoolKeys::UsingUpsetPoints, true, false, true},
        {PoolKeys::PrintFooterMargin, 0.75, false, true},
        {PoolKeys::IncludeUpsetsInRoundScores, true, true, true},
        {PoolKeys::ScoringBasic, PoolKeys::ScoringBasic.fallback, true, true},
        // Never chosen, the names the settings window offers, the shipped template.
        {PoolKeys::ProxyType, 0, false, true},
        {PoolKeys::EntryFieldName(3), QString(), false, true},
        {PoolKeys::BracketTemplate, QString(), false, true},
    };
    // Each case uses its own key, so a value stored by one case does not alter another's starting
    // state.
    for (const auto& c : cases) {
        settle(pool);
        // The starting state is checked first, so the outcome below is judged against the start
        // the case describes.
        ASSERT_EQ(pool.HasSetting(c.key), c.stored) << c.key.name.toStdString();
        QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
        // SetSetting returns true whether or not the value changes anything, and in both cases the
        // value is stored afterwards.
        ASSERT_TRUE(pool.SetSetting(c.key, c.value)) << c.key.name.toStdString();
        EXPECT_TRUE(pool.HasSetting(c.key)) << c.key.name.toStdString();
        EXPECT_EQ(pool.Setting(c.key), c.value) << c.key.name.toStdString();
        // Read from the table: PrintHeaderMargin at 0.5 with nothing stored marks nothing,
        // PrintFooterMargin at 0.75 with nothing stored marks its effect, and so does ScoringBasic
        // put back to its default once stored.
        EXPECT_EQ(staleness(pool), owedFor(c.change ? c.key.effect : SettingEffect::Kept))
            << c.key.name.toStdString();
        EXPECT_EQ(changes.count(), c.change ? 1 : 0) << c.key.name.toStdString();
    }
}

TEST_F(PoolSettingsTest, ARemovedSettingReadsItsDefaultAgainAndAChangeInABatchIsAnnouncedWhenItEnds)
{
    PoolFileBuilder built;
    PoolDocument& pool = open(built);
    QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
    {
        // The batch holds every announcement until it is destroyed at the closing brace.
        PoolDocument::EditBatch batch(pool);
        pool.SetSetting(PoolKeys::PoolTitle, QStringLiteral("Office"));
        pool.SetSetting(PoolKeys::ScoreFormat, QStringLiteral("0.0"));
        pool.SetSetting(PoolKeys::PoolTitle, QStringLiteral("Office Pool"));
        EXPECT_TRUE(changes.isEmpty());
    }
    // PoolTitle, set twice inside the batch, is announced once, in the order of its first change:
    // PoolTitle, then ScoreFormat.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).first().toString(), PoolKeys::PoolTitle.name);
    EXPECT_EQ(changes.at(1).first().toString(), PoolKeys::ScoreFormat.name);

    settle(pool);
    // Outside a batch the removal is announced at once, as the third announcement, and marks the
    // pool unsaved.
    pool.RemoveSetting(PoolKeys::PoolTitle);
    EXPECT_EQ(pool.Setting(PoolKeys::PoolTitle), PoolKeys::PoolTitle.fallback);
    EXPECT_FALSE(pool.Saved());
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(PoolSettingsTest, ARuleOfScoringChangedThroughThePoolScoresByTheNewRule)
{
    PoolFileBuilder built;
    EntryClass& ann = built.addEntry(QStringLiteral("Ann"));
    built.win(1, 1);
    // Ann picks the same win the builder records, so her score counts that one pick.
    built.win(1, 1, &ann);
    PoolDocument& pool = open(built);
    // Read before the change; the score expected after the new rule is this plus 99.
    const double before = pool.poolEntries().at(1)->score;
    // The second weight becomes 100, and the test expects Ann's score to rise by exactly 99.
    pool.SetSetting(PoolKeys::ScoringBasic, QVariant::fromValue(QList<double>{1, 100, 2, 4, 8, 16, 32}));
    // Brings the stale scores up to date, so scoresNeedUpdating is false and the score read next
    // follows the new rule.
    pool.CheckReportStatus();
    EXPECT_FALSE(pool.scoresNeedUpdating());
    EXPECT_EQ(pool.poolEntries().at(1)->score, before + 99);
}

TEST_F(PoolSettingsTest, AValueItsKeyRefusesIsNotStoredAndChangesNothing)
{
    PoolFileBuilder built;
    PoolDocument& pool = open(built);
    const struct
    {
        const PoolKey& key;
        QVariant refused;
    } cases[] = {
        {PoolKeys::ReportExtension, QStringLiteral(".htm\"onmouseover=\"alert(21)\"x=\"")},
        {PoolKeys::ReportExtension, QStringLiteral("/../../escaped.htm")},
        {PoolKeys::ReportExtension, QString()},
        {PoolKeys::PopupDimensions, QStringLiteral("abc,abc")},
        {PoolKeys::PayoutPlaces, 200000},
        {PoolKeys::PrintHeaderMargin, -0.5},
        {PoolKeys::PrintFooterMargin, std::numeric_limits<double>::infinity()},
        {PoolKeys::PrintFooterMargin, QStringLiteral("abc")},
        {PoolKeys::ScoringBasic, QVariant::fromValue(QList<double>{0, 5, 1e308, 20, 30, 40, 50})},
        {PoolKeys::PayoutPercentages, QVariant::fromValue(QList<double>{50, std::nan(""), 50})},
    };
    for (const auto& c : cases) {
        // settle() leaves the pool saved before each refusal, so Saved() still being true shows
        // the refused value marked nothing.
        settle(pool);
        QSignalSpy changes(&pool, &PoolDocument::settingsChanged);
        const QVariant before = pool.Setting(c.key);
        // SetSetting returns false for a value the key refuses.
        EXPECT_FALSE(pool.SetSetting(c.key, c.refused)) << c.key.name.toStdString();
        EXPECT_EQ(pool.Setting(c.key), before) << c.key.name.toStdString();
        EXPECT_TRUE(pool.Saved()) << c.key.name.toStdString();
        EXPECT_TRUE(changes.isEmpty()) << c.key.name.toStdString();
    }
    // After all the refusals the key still takes a value it accepts.
    EXPECT_TRUE(pool.SetSetting(PoolKeys::ReportExtension, QStringLiteral(".html")));
    EXPECT_EQ(pool.Setting(PoolKeys::ReportExtension), QStringLiteral(".html"));
}

TEST_F(PoolSettingsTest, APoolFileAsksForNoMorePayoutPlacesThanTheSettingsWindowTakes)
{
    PoolFileBuilder built;
    built.addEntry(QStringLiteral("Ann"));
    // Fifty thousand equal percentages, far more places than the settings window allows.
    built.store.SetArrayDouble(PoolKeys::PayoutPercentages.name, QList<double>(50000, 0.002));
    PoolDocument& pool = open(built);
    // Opening caps the places at kMostPayoutPlaces instead of taking the array's length.
    EXPECT_EQ(pool.Setting(PoolKeys::PayoutPlaces).toInt(), PoolKeys::kMostPayoutPlaces);
    // Each entry's finish may hold one slot more than the places, as three places give a finish of
    // four in the payouts test.
    for (const auto& entry : pool.poolEntries())
        EXPECT_LE(entry->finish.size(), PoolKeys::kMostPayoutPlaces + 1);
}

} // namespace
