#pragma once
// FileTypesReports: the report and export file types (web page, tab and space delimited text,
// Excel, XML), registered at start-up after the document types.

#include "app/FileType.h"

#include <memory>

namespace FileTypesReports {

using Type = std::shared_ptr<const FileType>;

inline Type pWebPage;
inline Type pText;
inline Type pFormattedText;
inline Type pExcel;
inline Type pXML;

// Creates the five types in table order.
void Initialize();

Type WebPage();
Type Text();
Type FormattedText();
Type Excel();
Type XML();

} // namespace FileTypesReports
