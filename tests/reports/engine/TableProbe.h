/*
 * Subclasses HTMLDataSource with its constructors inherited and re-declares a set of
 * DataSourceClass members as public through using-declarations, so tests can call the table's
 * layout, paging and text-fitting steps directly on a probe object.
 */
#pragma once
// A report table that opens its inner steps to the tests.

#include "reports/engine/HTMLDataSource.h"

class TableProbe : public HTMLDataSource
{
public:
    using HTMLDataSource::HTMLDataSource;

    using DataSourceClass::ColumnAlignment;
    using DataSourceClass::ColWidths;
    using DataSourceClass::DsCol;
    using DataSourceClass::FtrMargin;
    using DataSourceClass::GetRowsPerPage;
    using DataSourceClass::HasHeading;
    using DataSourceClass::HdrMargin;
    using DataSourceClass::Heading;
    using DataSourceClass::LeftMargin;
    using DataSourceClass::PrintScaleFactor;
    using DataSourceClass::PrintsWhole;
    using DataSourceClass::RightMargin;
    using DataSourceClass::SetColumnWidths;
    using DataSourceClass::TotalsRow;
    using DataSourceClass::TruncateString;
};
