// The shipped texts and tournament team lists: each accessor owns one ShippedText.
#include "app/ShippedResources.h"

#include "app/ShippedText.h"

namespace ShippedResources {

namespace {

// Accessor name, file in the Resources folder.
#define HV_SHIPPED_TEXTS(X)                                                                                  \
    X(HV_WebEntryForm_Template_Vert_no_submit, "HV_WebEntryForm_Template_Vert_no_submit.html")               \
    X(HV_WebEntryForm_Template_Horz, "HV_WebEntryForm_Template_Horz.html")                                   \
    X(HV_WebEntryForm_Template_Vert, "HV_WebEntryForm_Template_Vert.html")                                   \
    X(BracketJavaScript, "BracketJavaScript.htm")                                                            \
    X(BracketJavaTemplate_horz, "BracketJavaTemplate_horz.htm")                                              \
    X(BracketJavaTemplate_vert, "BracketJavaTemplate_vert.htm")                                              \
    X(BracketTemplate_horz, "BracketTemplate_horz.htm")                                                      \
    X(BracketTemplate_vert, "BracketTemplate_vert.htm")                                                      \
    X(ReportTemplate, "ReportTemplate.htm")                                                                  \
    X(HV_SendMail_WebEntry_Template, "HV_SendMail_WebEntry_Template.asp")                                    \
    X(PHP_SendMail_WebEntry_Template, "PHP_SendMail_WebEntry_Template.php")                                  \
    X(cssthemes, "css themes")                                                                               \
    X(DefaultPreferences, "DefaultPreferences.txt")                                                          \
    X(EmailHelp, "EmailHelp.htm")                                                                            \
    X(FTPManagerTips, "FTPManagerTips.txt")                                                                  \
    X(HarborvaleTips, "HarborvaleTips.txt")                                                                  \
    X(ReportsList, "ReportsList.txt")                                                                        \
    X(SampleBracket, "SampleBracket.html")                                                                   \
    X(SampleReport, "SampleReport.html")                                                                     \
    X(ScoringOptions, "ScoringOptions.htm")                                                                  \
    X(SortTable, "SortTable.js")                                                                             \
    X(WebFormHelp, "WebFormHelp.txt")                                                                        \
    X(BracketStyles1, "BracketStyles1.css")                                                                  \
    X(MasterStyles1, "MasterStyles1.css")                                                                    \
    X(Teams_2014_Men, "Teams_2014_Men.tms")                                                                  \
    X(Teams_2014_Men_FF, "Teams_2014_Men_FF.tms")                                                            \
    X(Teams_2014_Men_NIT, "Teams_2014_Men_NIT.tms")                                                          \
    X(Teams_2014_Women, "Teams_2014_Women.tms")                                                              \
    X(Teams_2013_Men, "Teams_2013_Men.tms")                                                                  \
    X(Teams_2013_Men_FF, "Teams_2013_Men_FF.tms")                                                            \
    X(Teams_2013_Men_NIT, "Teams_2013_Men_NIT.tms")                                                          \
    X(Teams_2013_Women, "Teams_2013_Women.tms")                                                              \
    X(Teams_2012_Men, "Teams_2012_Men.tms")                                                                  \
    X(Teams_2012_Men_FF, "Teams_2012_Men_FF.tms")                                                            \
    X(Teams_2012_Men_NIT, "Teams_2012_Men_NIT.tms")                                                          \
    X(Teams_2012_Women, "Teams_2012_Women.tms")                                                              \
    X(Teams_2011_Men, "Teams_2011_Men.tms")                                                                  \
    X(Teams_2011_Men_FF, "Teams_2011_Men_FF.tms")                                                            \
    X(Teams_2011_Men_NIT, "Teams_2011_Men_NIT.tms")                                                          \
    X(Teams_2011_Women, "Teams_2011_Women.tms")                                                              \
    X(Teams_2010_Men, "Teams_2010_Men.tms")                                                                  \
    X(Teams_2009_Men, "Teams_2009_Men.tms")                                                                  \
    X(Teams_2008_Men, "Teams_2008_Men.tms")                                                                  \
    X(Teams_2007_Men, "Teams_2007_Men.tms")                                                                  \
    X(Teams_2006_Men, "Teams_2006_Men.tms")

// One item per accessor, each with its own cache and flag.
struct Texts
{
// Each expansion declares one member named after its accessor and initialised with its file name.
// The same list also generates the accessors and the release step below, so one new row gives the
// cache item, the accessor and its release together. The accessor still needs its declaration in
// the header.
#define HV_TEXT_MEMBER(name, file) ShippedText name{QStringLiteral(file)};
    HV_SHIPPED_TEXTS(HV_TEXT_MEMBER)
#undef HV_TEXT_MEMBER
};

// Hands out the single Texts instance. All items are constructed together on the first call of any
// text accessor or of ReleaseTexts. Construction only stores file names; no file is read until an
// item's text() runs. If no text was ever requested, ReleaseTexts constructs the items only to
// clear them.
Texts& texts()
{
    // A function-local static is initialised once on first use and destroyed at process exit.
    static Texts items;
    return items;
}

} // namespace

// Each accessor forwards to its own item. The first call reads the file, or finds it unreadable
// and settles on the empty text. Every later call returns that same text without touching the
// disk. For example, a team list missing on the first request stays empty for the rest of the
// process, even if the file appears later.
#define HV_TEXT_ACCESSOR(name, file)                                                                         \
    QString name()                                                                                           \
    {                                                                                                        \
        return texts().name.text();                                                                          \
    }
// Expanding the list here defines one public accessor per row, each matching a declaration in the
// header.
HV_SHIPPED_TEXTS(HV_TEXT_ACCESSOR)
#undef HV_TEXT_ACCESSOR

void ReleaseTexts()
{
// Only each cached text is cleared; the loaded flag stays set. An accessor called after this
// returns the empty text and does not read its file again.
#define HV_TEXT_RELEASE(name, file) texts().name.release();
    HV_SHIPPED_TEXTS(HV_TEXT_RELEASE)
#undef HV_TEXT_RELEASE
}

// The row order is the order the new-pool wizard shows, row 0 at the top. The rows are grouped by
// year, latest first. The recent years have four lists each (men, men with First Four, NIT, women)
// and the earlier years one men's list.
const QList<TeamListChoice>& TeamLists()
{
    // Each row holds a caption and a function pointer, so building the list reads no team file. A
    // list is read only when the wizard calls that row's accessor. The same text cache then serves
    // it.
    static const QList<TeamListChoice> rows = {
        {QStringLiteral("2014 Teams - Men"), &Teams_2014_Men},
        {QStringLiteral("2014 Teams - Men (with First Four)"), &Teams_2014_Men_FF},
        {QStringLiteral("2014 Teams - Men (NIT)"), &Teams_2014_Men_NIT},
        {QStringLiteral("2014 Teams - Women"), &Teams_2014_Women},
        {QStringLiteral("2013 Teams - Men"), &Teams_2013_Men},
        {QStringLiteral("2013 Teams - Men (with First Four)"), &Teams_2013_Men_FF},
        {QStringLiteral("2013 Teams - Men (NIT)"), &Teams_2013_Men_NIT},
        {QStringLiteral("2013 Teams - Women"), &Teams_2013_Women},
        {QStringLiteral("2012 Teams - Men"), &Teams_2012_Men},
        {QStringLiteral("2012 Teams - Men (with First Four)"), &Teams_2012_Men_FF},
        {QStringLiteral("2012 Teams - Men (NIT)"), &Teams_2012_Men_NIT},
        {QStringLiteral("2012 Teams - Women"), &Teams_2012_Women},
        {QStringLiteral("2011 Teams - Men"), &Teams_2011_Men},
        {QStringLiteral("2011 Teams - Men (with First Four)"), &Teams_2011_Men_FF},
        {QStringLiteral("2011 Teams - Men (NIT)"), &Teams_2011_Men_NIT},
        {QStringLiteral("2011 Teams - Women"), &Teams_2011_Women},
        {QStringLiteral("2010 Teams - Men"), &Teams_2010_Men},
        {QStringLiteral("2009 Teams - Men"), &Teams_2009_Men},
        {QStringLiteral("2008 Teams - Men"), &Teams_2008_Men},
        {QStringLiteral("2007 Teams - Men"), &Teams_2007_Men},
        {QStringLiteral("2006 Teams - Men"), &Teams_2006_Men},
    };
    // The list is built on the first call and returned by reference to the same object on every
    // call until process exit.
    return rows;
}

} // namespace ShippedResources
