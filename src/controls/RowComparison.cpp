#include "controls/RowComparison.h"

#include "model/Globals.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

qint64 truncated(double value)
{
    if (!(value == value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (whole <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

// The plain day forms "M/d/yyyy" and "yyyy-MM-dd" read by hand; the format parser is slow.
bool plainDay(const QString& t, QDateTime& date)
{
    int fields[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int field = 0;
    const QChar separator = t.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('-');
    for (QChar ch : t) {
        if (ch == separator) {
            if (++field > 2)
                return false;
        } else if (ch.isDigit() && digits[field] < 4) {
            fields[field] = fields[field] * 10 + ch.digitValue();
            ++digits[field];
        } else {
            return false;
        }
    }
    if (field != 2)
        return false;
    QDate day;
    if (separator == QLatin1Char('/') && digits[2] == 4)
        day = QDate(fields[2], fields[0], fields[1]);
    else if (separator == QLatin1Char('-') && digits[0] == 4)
        day = QDate(fields[0], fields[1], fields[2]);
    if (!day.isValid())
        return false;
    date = day.startOfDay();
    return true;
}

bool isDashes(QStringView text)
{
    return text == QLatin1String("--");
}

// A row's keys for a whole-order sort, read once.
struct RowKey
{
    double value = 0; // a typed column's value (numbers in single precision)
    qint64 tie = 0;   // a typed tie-breaker's whole value
    QStringView text; // the text compared where the values leave the order to a text
    // The text's first eight units case-folded, 16 bits each from the highest, 0 past its end;
    // valid when none of them is a surrogate (whose folding depends on its pair). Most ties are
    // decided by it without reading the text again, which at large tables sits far in memory.
    quint64 head[2] = {0, 0};
    bool headValid = false;
    int row = 0;

    void setText(QStringView view)
    {
        text = view;
        const qsizetype units = std::min<qsizetype>(view.size(), 8);
        for (qsizetype i = 0; i < units; ++i) {
            const char16_t unit = view[i].unicode();
            if (QChar::isSurrogate(unit))
                return;
            head[i / 4] |= quint64(QChar::toCaseFolded(unit)) << (16 * (3 - i % 4));
        }
        headValid = true;
    }
};

// The case-insensitive order of the keys' texts, that of QStringView::compare: unit by unit
// folded, a text before the longer ones it begins. Heads that differ decide as the texts would
// (past a text's end its head reads 0, before any unit of a longer text but a null one, and null
// units leave the heads equal); heads left equal go to the texts unless these are short and of
// one length.
int compareTexts(const RowKey& a, const RowKey& b)
{
    if (a.headValid && b.headValid) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        if (a.text.size() == b.text.size() && a.text.size() <= 8)
            return 0;
    }
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

// The values of number and date cells for one whole-order sort: each date text parsed once (a
// column holds few distinct dates, and parsing is the cost of a date sort), a date that does not
// parse counting as the moment the sort began.
class CellValues
{
public:
    double operator()(QStringView text, int type)
    {
        if (type != RowComparison::kDate)
            return number(text);
        QString key = text.toString();
        const auto known = m_dates.constFind(key);
        if (known != m_dates.cend())
            return *known;
        QDateTime date;
        const double seconds =
            RowComparison::ParseDate(key, date) ? double(date.toSecsSinceEpoch()) : double(m_start);
        m_dates.insert(std::move(key), seconds);
        return seconds;
    }

private:
    // Plain whole numbers, most of a report's number cells, read here without the general
    // reader's buffers: up to 15 digits, exact in a double as Val gives them.
    static double number(QStringView text)
    {
        if (text.isEmpty() || text.size() > 15)
            return Globals::Val(text);
        qint64 whole = 0;
        for (const QChar ch : text) {
            const char16_t unit = ch.unicode();
            if (unit < u'0' || unit > u'9')
                return Globals::Val(text);
            whole = whole * 10 + (unit - u'0');
        }
        return double(whole);
    }

    const qint64 m_start = QDateTime::currentSecsSinceEpoch();
    QHash<QString, double> m_dates;
};

// What decides between rows of equal value: nothing, the whole tie values, or the texts.
enum class Then { Equal, Whole, Text };

// The stable sort of the keys by value (typed columns), then as told, in the direction. Every
// answer is a consistent order: values never NaN, dates whole seconds, ties whole 64-bit values.
void sortKeys(std::vector<RowKey>& keys, bool typed, Then then, bool ascending)
{
    std::stable_sort(keys.begin(), keys.end(), [&](const RowKey& a, const RowKey& b) {
        int order = 0;
        if (typed)
            order = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
        if (order == 0) {
            if (then == Then::Whole)
                order = a.tie < b.tie ? -1 : (a.tie > b.tie ? 1 : 0);
            else if (then == Then::Text)
                order = compareTexts(a, b);
        }
        return ascending ? order < 0 : order > 0;
    });
}

} // namespace

RowComparison::RowComparison(const QList<int>& colType, const QList<int>& columnTieBreaker)
    : m_colType(colType), m_tieBreaker(columnTieBreaker)
{}

const QString& RowComparison::TotalsText()
{
    static const QString text = QStringLiteral("*****   TOTALS   *****");
    return text;
}

double RowComparison::NumberValue(const QString& text)
{
    return Globals::Val(text);
}

bool RowComparison::ParseDate(const QString& text, QDateTime& date)
{
    const QString t = text.simplified();
    if (t.isEmpty() || !t.at(0).isLetterOrNumber())
        return false;
    if (plainDay(t, date))
        return true;
    // Only the formats of the text's own kind are tried: parsing is the cost of a date sort.
    static const QStringList kSlashed = {"M/d/yyyy",      "M/d/yyyy h:mm AP", "M/d/yyyy h:mm:ss AP",
                                         "M/d/yyyy H:mm", "M/d/yyyy H:mm:ss", "M/d/yy"};
    static const QStringList kDashed = {"yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"};
    static const QStringList kWritten = {"MMM d, yyyy",        "MMMM d, yyyy", "ddd, MMM d, yyyy",
                                         "dddd, MMMM d, yyyy", "d MMM yyyy",   "d MMMM yyyy",
                                         "MMM d, yyyy h:mm AP"};
    const QStringList* formats = &kWritten;
    QDateTime parsed;
    if (t.contains(QLatin1Char('/'))) {
        formats = &kSlashed;
    } else if (t.size() >= 10 && t.at(4) == QLatin1Char('-')) {
        parsed = QDateTime::fromString(t, Qt::ISODate);
        formats = &kDashed;
    }
    for (qsizetype i = 0; !parsed.isValid() && i < formats->size(); ++i)
        parsed = QDateTime::fromString(t, formats->at(i));
    if (!parsed.isValid())
        return false;
    date = parsed;
    return true;
}

std::vector<int> RowComparison::TypedOrder(int rowCount, int column, int columnCount, bool ascending,
                                           const CellView& cell) const
{
    const int n = std::max(rowCount, 0);
    const bool covered = column >= 0 && column < m_colType.size() && column < m_tieBreaker.size();
    const int type = covered ? m_colType[column] : 0;
    const bool typed = type == kNumber || type == kDate;
    // What decides equal values: no tie-breaker, a typed tie-breaker's whole values, an untyped
    // one's nothing, and settings outside the columns the text order.
    const int tie = typed ? m_tieBreaker[column] : 0;
    Then then = Then::Text;
    if (typed && tie == -1)
        then = Then::Equal;
    else if (typed && tie >= 0 && tie < columnCount && tie < m_colType.size())
        then = m_colType[tie] == kNumber || m_colType[tie] == kDate ? Then::Whole : Then::Equal;
    CellValues value;

    std::vector<RowKey> keys(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        RowKey& key = keys[size_t(r)];
        key.row = r;
        const QStringView own = cell(r, column);
        if (typed) {
            const double raw = value(own, type);
            key.value = type == kNumber ? double(float(raw)) : raw;
        }
        if (then == Then::Whole)
            key.tie = truncated(value(cell(r, tie), m_colType[tie]));
        else if (then == Then::Text)
            key.setText(own);
    }
    sortKeys(keys, typed, then, ascending);
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = keys[size_t(i)].row;
    return order;
}

std::vector<int> RowComparison::ReportOrder(int rowCount, int column, int columnCount, int direction,
                                            const CellView& cell) const
{
    const int n = std::max(rowCount, 0);
    const bool ascending = direction >= 0;
    const int type = column >= 0 && column < m_colType.size() ? m_colType[column] : 0;
    const bool typed = type == kNumber || type == kDate;
    // What decides equal values: the tie-breaker column's text, or nothing.
    const int tie = typed && column < m_tieBreaker.size() ? m_tieBreaker[column] : -1;
    const Then then = !typed ? Then::Text : (tie >= 0 && tie < columnCount ? Then::Text : Then::Equal);
    CellValues value;

    // The rows whose sort cell reads "--", and then the totals rows, go last in their own order
    // whichever the direction; the rest are sorted by their keys.
    std::vector<RowKey> keys;
    keys.reserve(static_cast<size_t>(n));
    std::vector<int> dashes;
    std::vector<int> totals;
    const QStringView totalsText = TotalsText();
    for (int r = 0; r < n; ++r) {
        bool isTotals = false;
        for (int c = 0; c < columnCount && !isTotals; ++c) {
            // Texts equal in any letter case have the same length.
            const QStringView text = cell(r, c);
            isTotals = text.size() == totalsText.size() && text.compare(totalsText, Qt::CaseInsensitive) == 0;
        }
        if (isTotals) {
            totals.push_back(r);
            continue;
        }
        const QStringView own = cell(r, column);
        if (isDashes(own)) {
            dashes.push_back(r);
            continue;
        }
        RowKey key;
        key.row = r;
        if (typed) {
            const double raw = value(own, type);
            key.value = type == kNumber ? double(float(raw)) : raw;
            if (then == Then::Text)
                key.setText(tie == column ? own : cell(r, tie));
        } else {
            key.setText(own);
        }
        keys.push_back(key);
    }
    sortKeys(keys, typed, then, ascending);
    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    for (const RowKey& key : keys)
        order.push_back(key.row);
    order.insert(order.end(), dashes.begin(), dashes.end());
    order.insert(order.end(), totals.begin(), totals.end());
    return order;
}
