// The records of report definitions and their columns in the store.
#include "model/FieldClass.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/ReportClass.h"

namespace {

// Suffix used at two levels. A report's columns form an array under "K Fields", so column 2 has
// the element key "K Fields(2)". Set_Fields then appends the suffix again, so that column's joined
// record is stored at "K Fields(2) Fields".
const QString kFieldsSuffix = QStringLiteral(" Fields");

// The single-value records of one report, in the order the writer stores them.
const char* const kReportSuffixes[] = {
    " Index",          " Name",          " Show",         " SortColumn", " SortDirection",
    " WebName",        " SourceIndex",   " ReportLoaded", " LBOrder",    " SubReport",
    " SubReportCount", " GroupWithNext", " Header",       " Footer",     " Copied SourceIndex",
};

// The number of parts Set_Fields joins for one column. Get_Fields leaves the field untouched when
// a stored record splits into any other count.
constexpr int kFieldParts = 9;

} // namespace

// Writes each single-value record of the report under the key, then its columns as a nested array.
void FileClass::Set_Report(const QString& key, const ReportClass& report)
{
    SetInteger(key + " Index", report.index);
    SetString(key + " Name", report.name);
    SetBoolean(key + " Show", report.show);
    SetInteger(key + " SortColumn", report.sortcolumn);
    SetInteger(key + " SortDirection", report.sortdirection);
    SetString(key + " WebName", report.webName);
    SetInteger(key + " SourceIndex", report.sourceIndex);
    // A report read back always starts with its table still to be built.
    SetBoolean(key + " ReportLoaded", false);
    SetInteger(key + " LBOrder", report.lbOrder);
    SetInteger(key + " SubReport", report.subreport);
    SetInteger(key + " SubReportCount", report.subreportCount);
    SetBoolean(key + " GroupWithNext", report.GroupWithNext);
    SetString(key + " Header", report.header);
    SetString(key + " Footer", report.footer);
    SetInteger(key + " Copied SourceIndex", report.copiedSourceIndex);
    // Going through Set_Fields_Array also deletes stored columns beyond the new count, so a report
    // that lost columns does not keep stale ones.
    Set_Fields_Array(key + kFieldsSuffix, report.fields);
}

// Fills the passed report in place and returns the same reference. Each absent record takes the
// default given here rather than leaving the report's previous value.
ReportClass& FileClass::Get_Report(const QString& key, ReportClass& report) const
{
    report.index = GetInteger(key + " Index", 0);
    report.name = GetString(key + " Name", QString());
    report.show = GetBoolean(key + " Show", false);
    report.sortcolumn = GetInteger(key + " SortColumn", 0);
    // An absent sort direction reads as 1. The ordering, sub-report and copy indices below read as
    // -1 when absent.
    report.sortdirection = GetInteger(key + " SortDirection", 1);
    report.webName = GetString(key + " WebName", QString());
    report.sourceIndex = GetInteger(key + " SourceIndex", 0);
    report.ReportLoaded = GetBoolean(key + " ReportLoaded", false);
    report.lbOrder = GetInteger(key + " LBOrder", -1);
    report.subreport = GetInteger(key + " SubReport", -1);
    report.subreportCount = GetInteger(key + " SubReportCount", -1);
    report.GroupWithNext = GetBoolean(key + " GroupWithNext", false);
    report.header = GetString(key + " Header", QString());
    report.footer = GetString(key + " Footer", QString());
    report.copiedSourceIndex = GetInteger(key + " Copied SourceIndex", -1);
    // The current length of report.fields is the default bound. With no column count stored, the
    // list keeps its length, and each slot is replaced by a freshly read FieldClass.
    Get_Fields_Array(key + kFieldsSuffix, report.fields);
    return report;
}

// Trims surplus stored reports from the old upper bound down to the new one, writes the bound,
// then writes every report. For example, stored bound 4 and a new list of 2 give upper 1, and
// elements 4, 3 and 2 are removed. A null entry is written as a default ReportClass.
void FileClass::Set_Report_Array(const QString& key, const QList<std::shared_ptr<ReportClass>>& reports)
{
    // One budget covers this call and the StoredUpperBound calls nested in Remove_Report and
    // Set_Fields_Array, since nested budgets share the outermost allowance.
    const ElementBudget budget(*this);
    const int upper = int(reports.size()) - 1;
    for (int j = StoredUpperBound(key, -1); j > upper; --j)
        Remove_Report(ElementKey(key, j));
    // The count record holds the upper bound, not the length, so an empty list stores -1.
    SetInteger(CountKey(key), upper);
    for (int i = 0; i <= upper; ++i)
        Set_Report(ElementKey(key, i), reports[i] ? *reports[i] : ReportClass());
}

// Each slot gets a new shared ReportClass, so objects the caller still holds from the old list are
// not modified. With no count stored, the list's current length is kept.
void FileClass::Get_Report_Array(const QString& key, QList<std::shared_ptr<ReportClass>>& reports) const
{
    const ElementBudget budget(*this);
    const int upper = StoredUpperBound(key, int(reports.size()) - 1);
    reports.resize(upper + 1);
    for (int i = 0; i <= upper; ++i) {
        auto report = std::make_shared<ReportClass>();
        Get_Report(ElementKey(key, i), *report);
        reports[i] = report;
    }
}

void FileClass::Set_Fields(const QString& key, const FieldClass& field)
{
    // This order fixes the indices Get_Fields reads back: show at 0, then align, index, order,
    // sourceCol, name, webName, width and columnType at 8.
    const QStringList parts = {
        Globals::boolString(field.show),
        QString::number(field.align),
        QString::number(field.index),
        QString::number(field.order),
        QString::number(field.sourceCol),
        field.name,
        field.webName,
        field.width,
        QString::number(field.columnType),
    };
    SetString(key + kFieldsSuffix, parts.join(Globals::kUnitSeparator));
}

FieldClass& FileClass::Get_Fields(const QString& key, FieldClass& field) const
{
    // An absent record reads as an empty string, which splits into one part. That fails the count
    // check, and the field comes back as passed in.
    const QStringList parts = GetString(key + kFieldsSuffix, QString()).split(Globals::kUnitSeparator);
    if (parts.size() != kFieldParts)
        return field;
    field.show = Globals::stringBool(parts[0]);
    field.align = Globals::ValInt(parts[1]);
    field.index = Globals::ValInt(parts[2]);
    field.order = Globals::ValInt(parts[3]);
    field.sourceCol = Globals::ValInt(parts[4]);
    field.name = parts[5];
    field.webName = parts[6];
    field.width = parts[7];
    field.columnType = Globals::ValInt(parts[8]);
    return field;
}

// Same trim-then-write steps as Set_Report_Array, without a budget of its own. Under
// Set_Report_Array it draws on that call's allowance; alone, StoredUpperBound caps only by the
// record count.
void FileClass::Set_Fields_Array(const QString& key, const QList<std::shared_ptr<FieldClass>>& fields)
{
    const int upper = int(fields.size()) - 1;
    for (int j = StoredUpperBound(key, -1); j > upper; --j)
        Remove_Fields(ElementKey(key, j));
    SetInteger(CountKey(key), upper);
    for (int i = 0; i <= upper; ++i)
        Set_Fields(ElementKey(key, i), fields[i] ? *fields[i] : FieldClass());
}

// Like Get_Report_Array: a column whose record is absent or malformed stays a default FieldClass.
void FileClass::Get_Fields_Array(const QString& key, QList<std::shared_ptr<FieldClass>>& fields) const
{
    const int upper = StoredUpperBound(key, int(fields.size()) - 1);
    fields.resize(upper + 1);
    for (int i = 0; i <= upper; ++i) {
        auto field = std::make_shared<FieldClass>();
        Get_Fields(ElementKey(key, i), *field);
        fields[i] = field;
    }
}

void FileClass::Remove_Fields(const QString& key)
{
    DeletePref(key + kFieldsSuffix);
}

// Deletes every single-value record named in kReportSuffixes, then the column count and each
// column record. The column bound must be read before its count is deleted; in the other order it
// would read -1 and the column records would stay.
void FileClass::Remove_Report(const QString& key)
{
    for (const char* suffix : kReportSuffixes)
        DeletePref(key + QLatin1String(suffix));
    const QString fieldsKey = key + kFieldsSuffix;
    const int columns = StoredUpperBound(fieldsKey, -1);
    DeletePref(CountKey(fieldsKey));
    for (int i = 0; i <= columns; ++i)
        Remove_Fields(ElementKey(fieldsKey, i));
}
