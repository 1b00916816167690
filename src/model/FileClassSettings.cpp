// Declared settings in the store: each read with the default of its declaration and written from
// the value its type reads.
#include "model/FileClass.h"

#include "model/Globals.h"
#include "model/PoolKey.h"

#include <QRect>

#include <stdexcept>

namespace {

// Pulls a QList<T> out of a variant. A variant that holds no such list yields an empty list.
template <typename T> QList<T> listOf(const QVariant& value)
{
    return value.value<QList<T>>();
}

} // namespace

// Reads a declared setting through the typed getter for its type and wraps the result in a
// QVariant. List-box and record settings have no single value, so they reach the exception.
QVariant FileClass::Value(const PoolKey& key) const
{
    switch (key.type) {
    case SettingType::Text:
        return GetString(key);
    case SettingType::Boolean:
        return GetBoolean(key);
    case SettingType::Integer:
        return GetInteger(key);
    case SettingType::Double:
        return GetDouble(key);
    case SettingType::Color:
        return GetColor(key);
    case SettingType::Folder:
        // Returns the resolved path as text, empty when no absolute path was stored or given as
        // the fallback.
        return GetFolderItem(key).filePath();
    case SettingType::Date: {
        // Checked first because an absent date returns the declared fallback unchanged, not the
        // epoch time GetDate would produce from an invalid starting date.
        if (!HasKey(key.name))
            return key.fallback;
        QDateTime date;
        // The starting date is invalid, so a stored value comes back in local time.
        return GetDate(key.name, date);
    }
    case SettingType::TextArray:
        return QVariant::fromValue(GetArrayString(key));
    case SettingType::IntegerArray:
        return QVariant::fromValue(GetArrayInteger(key));
    case SettingType::DoubleArray:
        return QVariant::fromValue(GetArrayDouble(key));
    case SettingType::BooleanArray:
        return QVariant::fromValue(GetArrayBoolean(key));
    case SettingType::Window: {
        // As stored; the window records check them against the screens when they place a window.
        const QStringList fields = GetString(key.name, QString()).split(QLatin1Char(','));
        // Stored as "x,y,width,height". Text with fewer parts, such as "10,20,300", gives an empty
        // QRect.
        if (fields.size() < 4)
            return QRect();
        return QRect(Globals::ValInt(fields[0]), Globals::ValInt(fields[1]), Globals::ValInt(fields[2]),
                     Globals::ValInt(fields[3]));
    }
    case SettingType::ListBox:
    case SettingType::Record:
        break;
    }
    throw std::invalid_argument("the setting " + key.name.toStdString() + " is a record, not a value");
}

// Converts the variant to the declared type and writes it through the matching setter. List-box
// and record settings throw, as in Value.
void FileClass::SetValue(const PoolKey& key, const QVariant& value)
{
    switch (key.type) {
    case SettingType::Text:
        SetString(key.name, value.toString());
        return;
    case SettingType::Boolean:
        SetBoolean(key.name, value.toBool());
        return;
    case SettingType::Integer:
        SetInteger(key.name, value.toInt());
        return;
    case SettingType::Double:
        SetDouble(key.name, value.toDouble());
        return;
    case SettingType::Color:
        SetColor(key.name, value.value<QColor>());
        return;
    case SettingType::Folder:
        SetFolderItem(key.name, FolderItem(value.toString()));
        return;
    case SettingType::Date:
        SetDate(key.name, value.toDateTime());
        return;
    case SettingType::TextArray:
        SetArrayString(key.name, listOf<QString>(value));
        return;
    case SettingType::IntegerArray:
        SetArrayInteger(key.name, listOf<int>(value));
        return;
    case SettingType::DoubleArray:
        SetArrayDouble(key.name, listOf<double>(value));
        return;
    case SettingType::BooleanArray:
        SetArrayBoolean(key.name, listOf<bool>(value));
        return;
    case SettingType::Window:
        // A rectangle that is not valid, such as one of zero width, is handed to SetWindow as no
        // bounds instead of being stored.
        if (const QRect bounds = value.toRect(); bounds.isValid())
            SetWindow(key.name, bounds);
        else
            SetWindow(key.name, std::nullopt);
        return;
    case SettingType::ListBox:
    case SettingType::Record:
        break;
    }
    throw std::invalid_argument("the setting " + key.name.toStdString() + " is a record, not a value");
}

namespace {

// A stored value the key refuses (a pool from elsewhere, an older program) reads as its default.
template <typename T> T accepted(const PoolKey& key, T value)
{
    // Used only by the text, integer, double and double-array getters. The boolean, color, folder
    // and other array getters return what they read without this check.
    if (key.Accepts(QVariant::fromValue(value)))
        return value;
    return key.fallback.value<T>();
}

} // namespace

QString FileClass::GetString(const PoolKey& key) const
{
    // The fallback is passed in as the default, so an absent key yields the fallback, which is
    // then checked by Accepts as well.
    return accepted(key, GetString(key.name, key.fallback.toString()));
}

bool FileClass::GetBoolean(const PoolKey& key) const
{
    return GetBoolean(key.name, key.fallback.toBool());
}

int FileClass::GetInteger(const PoolKey& key) const
{
    return accepted(key, GetInteger(key.name, key.fallback.toInt()));
}

double FileClass::GetDouble(const PoolKey& key) const
{
    return accepted(key, GetDouble(key.name, key.fallback.toDouble()));
}

QColor FileClass::GetColor(const PoolKey& key) const
{
    return GetColor(key.name, key.fallback.value<QColor>());
}

// An empty fallback becomes an empty FolderItem. Through GetFolderItemNil, a stored path that is
// not absolute also yields an empty item, with no substitute folder.
FolderItem FileClass::GetFolderItem(const PoolKey& key) const
{
    const QString fallback = key.fallback.toString();
    return GetFolderItemNil(key.name, fallback.isEmpty() ? FolderItem() : FolderItem(fallback));
}

QList<double> FileClass::GetArrayDouble(const PoolKey& key) const
{
    // The fallback list seeds the values. With no count stored, getArray keeps its length and uses
    // each fallback element as that element's default.
    QList<double> values = listOf<double>(key.fallback);
    GetArrayDouble(key.name, values);
    return accepted(key, values);
}

QList<int> FileClass::GetArrayInteger(const PoolKey& key) const
{
    QList<int> values = listOf<int>(key.fallback);
    GetArrayInteger(key.name, values);
    return values;
}

QList<QString> FileClass::GetArrayString(const PoolKey& key) const
{
    QList<QString> values = listOf<QString>(key.fallback);
    GetArrayString(key.name, values);
    return values;
}

QList<bool> FileClass::GetArrayBoolean(const PoolKey& key) const
{
    QList<bool> values = listOf<bool>(key.fallback);
    GetArrayBoolean(key.name, values);
    return values;
}

// An array counts as present only when its count record exists; element records alone do not make
// it present.
bool FileClass::HasKey(const PoolKey& key) const
{
    switch (key.type) {
    case SettingType::TextArray:
    case SettingType::IntegerArray:
    case SettingType::DoubleArray:
    case SettingType::BooleanArray:
        // An array is kept as its upper bound and its elements.
        return HasKey(CountKey(key.name));
    default:
        return HasKey(key.name);
    }
}
