// ReportManager: bringing the reports of older pools up to the catalogue, and copying report
// definitions and their fields.
#include "reports/engine/ReportManager.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "reports/engine/ReportCatalogue.h"

namespace {

// The upset-points column that pools from before 2012 lack: hidden, heading "Upset Pts", output
// position 10, centred, relative width 2, data cell 10, a number column.
const QString kUpsetFieldLine = QStringLiteral("Upset Points\tFALSE\tUpset Pts\t10\t2\t2*\t10\t1");
constexpr int kFieldLineParts = 8;
// The standings layout before the upset points: the standings and what-if reports and their copies.
constexpr int kFieldsBeforeUpsetPoints = 33;
bool showsStandingsRows(int report)
{
    return report == 0 || report == 1 || report == 5 || report == 6;
}

} // namespace

void ReportManager::ConvertReports()
{
    QList<std::shared_ptr<ReportClass>> catalogue;
    LoadDefaultReportsArray(catalogue);
    // Without a catalogue (a damaged installation) there is nothing to convert against, and the
    // pool keeps the reports it has.
    if (catalogue.isEmpty())
        return;
    const int last = int(catalogue.size()) - 1;

    // The catalogue's last report, the results bracket, is of a kind that is not counted.
    int counted = 0;
    for (const auto& r : Reports)
        counted += r && r->copiedSourceIndex == -1 && r->subreport >= kPlainTable;
    // A list without every built-in position cannot be upgraded in place either.
    if (counted != last || Reports.size() <= last) {
        LoadDefaultReportsArray(Reports);
        return;
    }

    QList<int> upgraded;
    for (int k = 0; k <= last; ++k) {
        const ReportClass& stored = report(k);
        if (stored.subreport >= kPlainTable && stored.fields.size() != catalogue[k]->fields.size())
            upgraded.append(k);
    }
    const qsizetype builtIn = upgraded.size();
    for (int j = last + 1; j < Reports.size(); ++j) {
        for (qsizetype e = 0; e < builtIn; ++e) {
            if (report(j).copiedSourceIndex == upgraded[e])
                upgraded.append(j);
        }
    }

    for (int p : upgraded) {
        const int source = p > last ? report(p).copiedSourceIndex : p;
        AppendReportFields(*catalogue.at(source), report(p));
    }
}

void ReportManager::AppendReportFields(const ReportClass& catalogueReport, ReportClass& stored)
{
    const qsizetype had = stored.fields.size();
    // Each report gets its own records, so a shift in one report never reaches another.
    for (qsizetype i = had; i < catalogueReport.fields.size(); ++i) {
        auto appended = std::make_shared<FieldClass>(*catalogueReport.fields[i]);
        stored.fields.append(appended);
        for (qsizetype f = 0; f + 1 < stored.fields.size(); ++f) {
            if (stored.fields[f]->order >= appended->order)
                ++stored.fields[f]->order;
        }
    }
}

void ReportManager::AddUpsetScoreFieldToReports()
{
    const int last = int(Reports.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const ReportClass& r = report(i);
        if (r.fields.size() == kFieldsBeforeUpsetPoints &&
            (showsStandingsRows(i) || showsStandingsRows(r.copiedSourceIndex)))
            AddFieldToReport(i, kUpsetFieldLine);
    }
}

void ReportManager::AddFieldToReport(int position, const QString& fieldLine)
{
    const QStringList parts = fieldLine.split(Globals::kTab);
    if (parts.size() != kFieldLineParts)
        return;
    try {
        ReportClass& target = report(position);
        auto added = std::make_shared<FieldClass>(ReportCatalogue::FieldFromLine(parts));
        added->index = int(target.fields.size());
        target.fields.append(added);
        // The new column takes its output position and data cell; those at or after them move on.
        for (qsizetype f = target.fields.size() - 2; f >= 0; --f) {
            FieldClass& field = *target.fields[f];
            if (field.sourceCol >= added->sourceCol)
                ++field.sourceCol;
            if (field.order >= added->order)
                ++field.order;
        }
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in AddFieldToReport function."), nullptr,
                                    QString());
    }
}

std::shared_ptr<ReportClass> ReportManager::CopyReport(const ReportClass& source)
{
    try {
        auto copy = std::make_shared<ReportClass>(source);
        // A copy, like a report read back, starts with its table still to be built.
        copy->ReportLoaded = false;
        CopyReportFields(source, *copy);
        return copy;
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(
            QStringLiteral("ERROR: Problem in CopyReport function. Please report this error."), nullptr,
            QString());
        return nullptr;
    }
}

void ReportManager::CopyReportFields(const ReportClass& source, ReportClass& target)
{
    if (source.fields.size() < target.fields.size()) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("Error in CopyReportFields"), nullptr, QString());
        return;
    }
    // The target gets records of its own: a later edit of one report never shows in another.
    QList<std::shared_ptr<FieldClass>> copies;
    copies.reserve(source.fields.size());
    for (const auto& field : source.fields)
        copies.append(std::make_shared<FieldClass>(*field));
    target.fields = copies;
}
