// Typed values and arrays kept in the store as text.
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

// A missing key gives the caller's default. A key that is present gives its parsed value, and text
// that does not parse, the empty text included, gives zero, false or black instead of the default.
TEST(TypedValues, AbsentKeyGivesDefaultButUnparsableTextGivesZero)
{
    FileClass store;
    store.SetString("empty", "");
    store.SetString("word", "yes");
    store.SetString("one", "1");

    EXPECT_EQ(store.GetInteger("absent", 7), 7);
    EXPECT_EQ(store.GetInteger("empty", 7), 0);
    EXPECT_EQ(store.GetInteger("word", 7), 0);
    EXPECT_DOUBLE_EQ(store.GetDouble("absent", 2.5), 2.5);
    EXPECT_DOUBLE_EQ(store.GetDouble("word", 2.5), 0.0);
    EXPECT_TRUE(store.GetBoolean("absent", true));
    EXPECT_FALSE(store.GetBoolean("empty", true));
    EXPECT_FALSE(store.GetBoolean("word", true));
    // "1" reads as false, because only the text "True" counts as true.
    EXPECT_FALSE(store.GetBoolean("one", true));
    EXPECT_EQ(store.GetColor("absent", QColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(store.GetColor("word", QColor(1, 2, 3)), QColor(0, 0, 0));
}

// Values are stored as text. A boolean becomes "True" or "False" and a colour becomes "r,g,b". A
// double or single is written in its shortest form: 100.0 gives "100" and 0.1f gives "0.1", not
// the longer digits of the float widened to double.
TEST(TypedValues, TextForms)
{
    FileClass store;
    store.SetBoolean("b", true);
    store.SetBoolean("f", false);
    store.SetInteger("i", -5);
    store.SetColor("c", QColor(255, 128, 0));
    store.SetDouble("d", 1.5);
    store.SetDouble("whole", 100.0);
    store.SetSingle("s", 0.1f);
    EXPECT_EQ(store.GetString("b", ""), "True");
    EXPECT_EQ(store.GetString("f", ""), "False");
    EXPECT_EQ(store.GetString("i", ""), "-5");
    EXPECT_EQ(store.GetString("c", ""), "255,128,0");
    EXPECT_EQ(store.GetString("d", ""), "1.5");
    EXPECT_EQ(store.GetString("whole", ""), "100");
    EXPECT_EQ(store.GetString("s", ""), "0.1");
    EXPECT_EQ(store.GetInteger("i", 0), -5);
    EXPECT_FLOAT_EQ(store.GetSingle("s", 0), 0.1f);
}

// "true" in any mix of case is read as true, and the text is not trimmed, so " true" is false.
TEST(TypedValues, BooleanReadsTrueInAnyCaseOnly)
{
    const QList<std::pair<QString, bool>> cases = {
        {"True", true}, {"TRUE", true}, {"tRuE", true}, {" true", false}, {"1", false}, {"", false},
    };
    for (const auto& [text, expected] : cases) {
        FileClass store;
        store.SetString("k", text);
        EXPECT_EQ(store.GetBoolean("k", !expected), expected) << text.toStdString();
    }
}

// Each value, 1/3 among them, must read back bit for bit, so the text form has to carry enough
// digits to round-trip.
TEST(TypedValues, DoublesRoundTripExactly)
{
    for (double value : {0.1, 1.0 / 3.0, -2.5e-300, 1e21, 123456789.123456789, 3.0e9}) {
        FileClass store;
        store.SetDouble("d", value);
        EXPECT_EQ(store.GetDouble("d", 0), value);
    }
}

// A missing field reads as 0. A field is clamped to 0..255 and cut to a whole number, so
// "300,-4,7.9" gives 255,0,7. A fourth field is ignored. The white default is never used here,
// because the key is present.
TEST(TypedValues, ColoursWithMissingOrWildFields)
{
    const QList<std::pair<QString, QColor>> cases = {
        {"255,128", QColor(255, 128, 0)},  {"10", QColor(10, 0, 0)},     {"", QColor(0, 0, 0)},
        {"300,-4,7.9", QColor(255, 0, 7)}, {"1,2,3,4", QColor(1, 2, 3)},
    };
    for (const auto& [text, expected] : cases) {
        FileClass store;
        store.SetString("c", text);
        EXPECT_EQ(store.GetColor("c", Qt::white), expected) << text.toStdString();
    }
}

// GetDate writes into the caller's QDateTime and returns that same object. A missing key leaves it
// unchanged, and text that does not parse sets it to the epoch (0 seconds).
TEST(TypedValues, DatesKeepTheirSeconds)
{
    FileClass store;
    QDateTime when = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    store.SetDate("d", when);

    QDateTime target = QDateTime::fromSecsSinceEpoch(5);
    QDateTime& same = store.GetDate("d", target);
    EXPECT_EQ(&same, &target);
    EXPECT_EQ(target.toSecsSinceEpoch(), 1'700'000'000);

    QDateTime untouched = QDateTime::fromSecsSinceEpoch(42);
    store.GetDate("absent", untouched);
    EXPECT_EQ(untouched.toSecsSinceEpoch(), 42);

    store.SetString("bad", "never");
    store.GetDate("bad", untouched);
    EXPECT_EQ(untouched.toSecsSinceEpoch(), 0);
}

// A folder item is stored as its path text, and an empty item removes the key. With no usable
// value, GetFolderItem falls back to the given default, or to the documents folder when that
// default is empty and the third argument is false. GetFolderItemNil never uses the documents
// folder.
TEST(TypedValues, FolderItems)
{
    FileClass store;
    const FolderItem documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const FolderItem fallback("/srv/pools");

    store.SetFolderItem("f", FolderItem("/tmp/some folder/pool.hvl"));
    EXPECT_EQ(store.GetString("f", ""), "/tmp/some folder/pool.hvl");
    EXPECT_EQ(store.GetFolderItem("f", {}, false).filePath(), "/tmp/some folder/pool.hvl");
    EXPECT_EQ(store.GetFolderItemNil("f", {}).filePath(), "/tmp/some folder/pool.hvl");

    // Storing an empty FolderItem deletes the key, so HasKey is false afterwards.
    store.SetFolderItem("f", FolderItem());
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_EQ(store.GetFolderItem("f", {}, false).filePath(), documents.filePath());
    EXPECT_TRUE(store.GetFolderItem("f", {}, true).filePath().isEmpty());
    EXPECT_EQ(store.GetFolderItem("f", fallback, false).filePath(), "/srv/pools");
    EXPECT_TRUE(store.GetFolderItemNil("f", {}).filePath().isEmpty());
    EXPECT_EQ(store.GetFolderItemNil("f", fallback).filePath(), "/srv/pools");

    // Text that is no absolute path resolves to nothing.
    store.SetString("f", "relative/path");
    EXPECT_EQ(store.GetFolderItem("f", fallback, false).filePath(), "/srv/pools");
    EXPECT_TRUE(store.GetFolderItemNil("f", fallback).filePath().isEmpty());
}

// An array is kept as "name NElements", holding the highest index, that is the count minus one,
// plus one "name(i)" record per element. An empty array writes only the count, as -1, and reading
// it empties the caller's list.
TEST(TypedArrays, EmptyArrayIsCountMinusOneAndNoElements)
{
    FileClass store;
    store.SetArrayString("Region Names", {});
    EXPECT_EQ(store.Keys(), QList<QString>{"Region Names NElements"});
    EXPECT_EQ(store.GetString("Region Names NElements", ""), "-1");
    QList<QString> names = {"stale"};
    store.GetArrayString("Region Names", names);
    EXPECT_TRUE(names.isEmpty());
}

// Rewriting with three elements removes A(3) and A(4) and stores "2" as the count. Writing five
// again makes 6 records: five elements and the count.
TEST(TypedArrays, ShrinkingLeavesNoStaleRecordsAndGrowingAddsElements)
{
    FileClass store;
    store.SetArrayInteger("A", {1, 2, 3, 4, 5});
    store.SetArrayInteger("A", {7, 8, 9});
    EXPECT_EQ(store.Keys(), (QList<QString>{"A NElements", "A(0)", "A(1)", "A(2)"}));
    EXPECT_EQ(store.GetString("A NElements", ""), "2");

    store.SetArrayInteger("A", {1, 2, 3, 4, 5});
    EXPECT_EQ(store.Count(), 6);
    QList<int> values;
    store.GetArrayInteger("A", values);
    EXPECT_EQ(values, (QList<int>{1, 2, 3, 4, 5}));
}

// With no count key, the caller's list keeps its length and only the stored elements replace
// entries, so S(1) overrides "b". With a count of 1 the list becomes two entries, and a stored
// array longer than the list makes it grow.
TEST(TypedArrays, CallersArrayServesAsDefaults)
{
    FileClass store;
    store.SetString("S(1)", "stored");
    QList<QString> values = {"a", "b", "c"};
    store.GetArrayString("S", values);
    EXPECT_EQ(values, (QList<QString>{"a", "stored", "c"}));

    store.SetInteger("S NElements", 1);
    QList<QString> five = {"1", "2", "3", "4", "5"};
    store.GetArrayString("S", five);
    EXPECT_EQ(five, (QList<QString>{"1", "stored"}));

    store.SetArrayString("T", {"x", "y", "z"});
    QList<QString> one = {"only"};
    store.GetArrayString("T", one);
    EXPECT_EQ(one, (QList<QString>{"x", "y", "z"}));
}

// Booleans, doubles and singles each read back as written through their typed array calls.
TEST(TypedArrays, EveryElementTypeRoundTrips)
{
    FileClass store;
    store.SetArrayBoolean("b", {true, false, true});
    store.SetArrayDouble("d", {0.5, -1e10});
    store.SetArraySingle("s", {1.25f});
    QList<bool> b;
    QList<double> d;
    QList<float> s;
    store.GetArrayBoolean("b", b);
    store.GetArrayDouble("d", d);
    store.GetArraySingle("s", s);
    EXPECT_EQ(b, (QList<bool>{true, false, true}));
    EXPECT_EQ(d, (QList<double>{0.5, -1e10}));
    EXPECT_EQ(s, (QList<float>{1.25f}));
}

// A negative count gives an empty list. An absurd count is clamped so the list is never longer
// than the number of records in the store, and A(0) is still read as 11.
TEST(TypedArrays, DamagedCountsAreClampedBeforeAllocation)
{
    FileClass store;
    store.SetString("A NElements", "-7");
    QList<int> values = {1, 2};
    store.GetArrayInteger("A", values);
    EXPECT_TRUE(values.isEmpty());

    store.SetString("A NElements", "2000000000");
    store.SetString("A(0)", "11");
    values = {};
    store.GetArrayInteger("A", values);
    EXPECT_LE(values.size(), store.Count());
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values[0], 11);

    // Removing such an array does not walk two billion keys and leaves none of its records.
    store.SetArrayInteger("A", {});
    EXPECT_FALSE(store.HasKey("A(0)"));
}

// Value(key) checks the stored text against the key's declaration and gives the declared fallback
// when it is refused. For example, ".php" passes as a report extension, but text with quotes or
// path parts reads as ".htm". PayoutPlaces of 200000 reads as 5, and a margin out of range reads
// as 0.5.
TEST(TypedValues, AStoredValueItsKeyRefusesReadsAsTheDefault)
{
    // A pool from elsewhere can hold anything; what a key's declaration refuses never reaches a
    // reader.
    struct Case
    {
        // The key is held by reference; the PoolKeys objects outlive the case table.
        const PoolKey& key;
        QString stored;
        QVariant read;
    };
    const QList<Case> cases = {
        {PoolKeys::ReportExtension, ".htm\"onmouseover=\"alert(21)\"x=\"", QString(".htm")},
        {PoolKeys::ReportExtension, ".htm'-alert(22)-'", QString(".htm")},
        {PoolKeys::ReportExtension, "/../../escaped.htm", QString(".htm")},
        {PoolKeys::ReportExtension, ".php", QString(".php")},
        {PoolKeys::PopupDimensions, "abc,abc", QString("1000,750")},
        {PoolKeys::PopupDimensions, "800,600", QString("800,600")},
        {PoolKeys::PayoutPlaces, "200000", 5},
        {PoolKeys::PayoutPlaces, "12", 12},
        {PoolKeys::PrintHeaderMargin, "99999999999", 0.5},
        {PoolKeys::PrintHeaderMargin, "-1", 0.5},
        {PoolKeys::PrintFooterMargin, "0.75", 0.75},
    };
    for (const Case& c : cases) {
        FileClass store;
        store.SetString(c.key.name, c.stored);
        EXPECT_EQ(store.Value(c.key), c.read) << c.key.name.toStdString() << " " << c.stored.toStdString();
    }

    FileClass store;
    // For the array keys one refused element, 1e308 in the scoring or -20 in the percentages,
    // makes the whole list read as the declared fallback list.
    store.SetArrayDouble(PoolKeys::ScoringBasic.name, {0, 5, 1e308, 20, 30, 40, 50});
    store.SetArrayDouble(PoolKeys::PayoutPercentages.name, {50, -20, 70});
    EXPECT_EQ(store.GetArrayDouble(PoolKeys::ScoringBasic),
              PoolKeys::ScoringBasic.fallback.value<QList<double>>());
    EXPECT_EQ(store.GetArrayDouble(PoolKeys::PayoutPercentages),
              PoolKeys::PayoutPercentages.fallback.value<QList<double>>());
}
