#pragma once
// ReportClass: one report definition with its output columns, as the pool's report records keep
// it. The report engine builds its tables on these definitions.

#include "model/FieldClass.h"

#include <QList>
#include <QString>

#include <memory>

class ReportClass
{
public:
    int index = 0;
    QString name;      // a web address for a link report
    bool show = false; // included in the web site
    int sortcolumn = 0;
    int sortdirection = 0;
    QString webName; // title of the page and the printout
    int sourceIndex = 0;
    bool ReportLoaded = false; // the table has been built; never stored as true
    int lbOrder = 0;           // row in the report list; -1 not listed
    int subreport = 0;         // -1 table, -2 free text, -3 catalogue-only, from 0 the chosen sub-report
    int subreportCount = 0;
    bool GroupWithNext = false;
    QString header; // styled-text XML
    QString footer;
    int copiedSourceIndex = -1; // data source of the report this one was copied from; -1 not a copy
    QList<std::shared_ptr<FieldClass>> fields;
};
