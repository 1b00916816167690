// Typed values and arrays of the store: each kept as the text form its setter writes.
#include "model/FileClass.h"

#include "model/Globals.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Red, green and blue in decimal, comma-separated; alpha is not kept.
QString colorText(const QColor& color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Seconds since the epoch, with milliseconds as the fraction. An invalid date writes 0.0, so it
// reads back as the epoch.
double dateSeconds(const QDateTime& date)
{
    return date.isValid() ? double(date.toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

// Empty and relative paths both give an empty FolderItem.
FolderItem resolveAbsolute(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    return FolderItem(path);
}

} // namespace

bool FileClass::GetBoolean(const QString& key, bool defaultValue) const
{
    // The default is turned into text first, so an absent key parses back to that default.
    return Globals::stringBool(GetString(key, Globals::boolStr(defaultValue)));
}

void FileClass::SetBoolean(const QString& key, bool value)
{
    SetString(key, Globals::boolStr(value));
}

int FileClass::GetInteger(const QString& key, int defaultValue) const
{
    // Stored as text and parsed with Globals::ValInt. The double and single getters below follow
    // the same pattern with Globals::Val.
    return Globals::ValInt(GetString(key, Globals::Str(defaultValue)));
}

void FileClass::SetInteger(const QString& key, int value)
{
    SetString(key, Globals::Str(value));
}

double FileClass::GetDouble(const QString& key, double defaultValue) const
{
    return Globals::Val(GetString(key, Globals::Str(defaultValue)));
}

void FileClass::SetDouble(const QString& key, double value)
{
    SetString(key, Globals::Str(value));
}

float FileClass::GetSingle(const QString& key, float defaultValue) const
{
    return float(Globals::Val(GetString(key, Globals::Str(defaultValue))));
}

void FileClass::SetSingle(const QString& key, float value)
{
    SetString(key, Globals::Str(value));
}

QColor FileClass::GetColor(const QString& key, const QColor& defaultValue) const
{
    // Missing parts read as 0, and each part is clamped to 0–255. For example, "300,-5" gives red
    // 255, green 0, blue 0.
    const auto fields = GetString(key, colorText(defaultValue)).split(QLatin1Char(','));
    auto component = [&fields](int i) {
        return i < fields.size() ? std::clamp(Globals::ValInt(fields[i]), 0, 255) : 0;
    };
    return QColor(component(0), component(1), component(2));
}

void FileClass::SetColor(const QString& key, const QColor& value)
{
    SetString(key, colorText(value));
}

// In-out parameter: the incoming date supplies both the default seconds and the time spec of the
// result. For example, a stored "1.5" gives 1500 ms after the epoch.
QDateTime& FileClass::GetDate(const QString& key, QDateTime& date) const
{
    const double seconds = GetDouble(key, dateSeconds(date));
    // An infinite or NaN stored value becomes 0 ms instead of reaching llround.
    const auto msecs = std::isfinite(seconds) ? qint64(std::llround(seconds * 1000.0)) : 0;
    date = QDateTime::fromMSecsSinceEpoch(msecs, date.isValid() ? date.timeSpec() : Qt::LocalTime);
    return date;
}

void FileClass::SetDate(const QString& key, const QDateTime& date)
{
    SetDouble(key, dateSeconds(date));
}

// Tries, in order: a stored absolute path; an empty item when nilIfMissing is set; the default;
// and finally the platform's writable documents location. The default goes in as its
// absoluteFilePath text, so with the key absent that text passes the absolute-path check.
FolderItem FileClass::GetFolderItem(const QString& key, const FolderItem& defaultItem,
                                    bool nilIfMissing) const
{
    const bool hasDefault = !defaultItem.filePath().isEmpty();
    const QString defaultText = hasDefault ? defaultItem.absoluteFilePath() : QString();
    const FolderItem item = resolveAbsolute(GetString(key, defaultText));
    if (!item.filePath().isEmpty())
        return item;
    if (nilIfMissing)
        return {};
    if (hasDefault)
        return defaultItem;
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

FolderItem FileClass::GetFolderItemNil(const QString& key, const FolderItem& defaultItem) const
{
    const QString defaultText = defaultItem.filePath().isEmpty() ? QString() : defaultItem.absoluteFilePath();
    return resolveAbsolute(GetString(key, defaultText));
}

void FileClass::SetFolderItem(const QString& key, const FolderItem& item)
{
    // An empty item removes the record instead of storing empty text.
    if (item.filePath().isEmpty())
        DeletePref(key);
    else
        SetString(key, item.absoluteFilePath());
}

// For example, "Recent" gives "Recent NElements".
QString FileClass::CountKey(const QString& key)
{
    return key + QLatin1String(" NElements");
}

QString FileClass::ElementKey(const QString& key, int index)
{
    // For example, "Recent" and 3 give "Recent(3)".
    return key + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

int FileClass::StoredUpperBound(const QString& key, int defaultBound) const
{
    const int stored = GetInteger(CountKey(key), defaultBound);
    // Any stored bound below -1 reads as an empty array.
    if (stored < -1)
        return -1;
    // A real array of upper bound n needs n + 1 element records beside its count; a damaged
    // file must not be able to ask for more than could exist.
    const qint64 canExist = m_budgetDepth > 0 ? std::min<qint64>(m_elementsLeft, Count()) : Count();
    // For example, 10 records in the store, no budget and a stored bound of 1000 give min(1000,
    // max(default, 8)) = 8. The caller's default bound is never cut.
    const int upper = int(std::min<qint64>(stored, std::max<qint64>(defaultBound, canExist - 2)));
    if (m_budgetDepth > 0)
        m_elementsLeft = std::max<qint64>(0, m_elementsLeft - (upper + 1));
    return upper;
}

// A legitimate operation visits each element at most a few times (counted, then removed or
// written): four visits a record leave it room, and nothing more.
FileClass::ElementBudget::ElementBudget(const FileClass& store) : m_store(store)
{
    // Only the outermost budget sets the allowance; nested ones only raise the depth. For example,
    // 100 records give 4 × 100 + 16 = 416.
    if (m_store.m_budgetDepth++ == 0)
        m_store.m_elementsLeft = 4 * qint64(m_store.Count()) + 16;
}

FileClass::ElementBudget::~ElementBudget()
{
    // The leftover allowance is not reset here; the next outermost budget sets a fresh one.
    --m_store.m_budgetDepth;
}

void FileClass::Remove_Array(const QString& key)
{
    // The bound is read before its count record is deleted, because afterwards it would read -1.
    const int upper = StoredUpperBound(key, -1);
    DeletePref(CountKey(key));
    for (int i = 0; i <= upper; ++i)
        DeletePref(ElementKey(key, i));
}

template <typename T, typename Get>
void FileClass::getArray(const QString& key, QList<T>& values, Get get) const
{
    // The current size is the default bound, and each existing element is its own default. Slots
    // added by resize start as a default-constructed T.
    const int upper = StoredUpperBound(key, int(values.size()) - 1);
    values.resize(upper + 1);
    for (int i = 0; i <= upper; ++i)
        values[i] = get(ElementKey(key, i), values[i]);
}

template <typename T, typename Set>
void FileClass::setArray(const QString& key, const QList<T>& values, Set set)
{
    const int upper = int(values.size()) - 1;
    // Shrinking clears the whole stored array before rewriting it. An equal or larger array is
    // overwritten in place.
    if (upper < StoredUpperBound(key, -1))
        Remove_Array(key);
    SetInteger(CountKey(key), upper);
    for (int i = 0; i <= upper; ++i)
        set(ElementKey(key, i), values[i]);
}

void FileClass::GetArrayBoolean(const QString& key, QList<bool>& values) const
{
    getArray(key, values, [this](const QString& k, bool d) { return GetBoolean(k, d); });
}

void FileClass::SetArrayBoolean(const QString& key, const QList<bool>& values)
{
    setArray(key, values, [this](const QString& k, bool v) { SetBoolean(k, v); });
}

void FileClass::GetArrayDouble(const QString& key, QList<double>& values) const
{
    getArray(key, values, [this](const QString& k, double d) { return GetDouble(k, d); });
}

void FileClass::SetArrayDouble(const QString& key, const QList<double>& values)
{
    setArray(key, values, [this](const QString& k, double v) { SetDouble(k, v); });
}

void FileClass::GetArrayInteger(const QString& key, QList<int>& values) const
{
    getArray(key, values, [this](const QString& k, int d) { return GetInteger(k, d); });
}

void FileClass::SetArrayInteger(const QString& key, const QList<int>& values)
{
    setArray(key, values, [this](const QString& k, int v) { SetInteger(k, v); });
}

void FileClass::GetArraySingle(const QString& key, QList<float>& values) const
{
    // Singles go through the same text form as doubles and are narrowed to float on read.
    getArray(key, values, [this](const QString& k, float d) { return GetSingle(k, d); });
}

void FileClass::SetArraySingle(const QString& key, const QList<float>& values)
{
    setArray(key, values, [this](const QString& k, float v) { SetSingle(k, v); });
}

void FileClass::GetArrayString(const QString& key, QList<QString>& values) const
{
    getArray(key, values, [this](const QString& k, const QString& d) { return GetString(k, d); });
}

void FileClass::SetArrayString(const QString& key, const QList<QString>& values)
{
    setArray(key, values, [this](const QString& k, const QString& v) { SetString(k, v); });
}
