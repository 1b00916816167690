#pragma once
// WebEntryFormBuilder: the texts the web entry form wizard writes: the form page from its
// template (the pool's own form, or the shared ASP and PHP forms the data server hosts), the
// bracket data statements, the form's addresses, the Simple method's link and the send-mail
// scripts. It reads the pool and the wizard's choices once, when it is made, and changes nothing.

#include "webform/WebEntryFormChoices.h"

#include "model/EntryClass.h"
#include "model/TeamClass.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class FileClass;
class PoolDocument;
class QObject;

// What a build reads of the pool.
struct WebEntryFormPool
{
    const FileClass* store = nullptr;
    QList<std::shared_ptr<TeamClass>> teams; // indexed by team ID, 0 to 68
    QList<QString> regions;                  // 0 to 3
    std::shared_ptr<const EntryClass> results;
    // The pool's copy of a template, else the shipped one.
    std::function<QString(const QString& templateName)> templateContents;
    // The pool window, over which messages are shown; none: over the whole application.
    QObject* window = nullptr;

    // The open pool: its store, teams, regions, results and its report manager's templates.
    static WebEntryFormPool Of(const PoolDocument& pool, QObject* window = nullptr);
};

class WebEntryFormBuilder
{
public:
    // Build modes: the pool's own page, the shared ASP page, the shared PHP page.
    static constexpr int kOwnPage = 0;
    static constexpr int kSharedASP = 1;
    static constexpr int kSharedPHP = 2;

    WebEntryFormBuilder(const WebEntryFormPool& pool, const WebEntryFormChoices& choices);

    const WebEntryFormChoices& choices() const { return m_choices; }

    // The page of the mode; empty after a failure, which the user has been told of.
    QString WebEntryFormContents(int mode) const;
    // The name of the template the page starts from.
    QString TemplateName(int mode) const;

    QString Get_Input_Fields() const;
    QString Get_Error_Message() const;
    QString Get_Tiebreaker() const;
    QString GetFirstFourAttributes(QString page) const;
    // The bracket data: 140 script statements, one a line. Throws std::out_of_range when the
    // pool lacks a team or region.
    QString Get_Teams_Records_Arrays() const;

    QString Get_Script_URL() const;
    QString Get_DB_Script_URL() const;
    // The Simple method's link; "" (after telling the user) when the pool has no shared form,
    // or one whose name is no plain file name.
    QString Get_Simple_URL() const;
    // The shared form's name, which a team list gives, names one file of a folder: no folder
    // part, no "..", not hidden, no control character.
    static bool IsPlainFileName(const QString& name);
    // The message for a pool whose team list gave no usable shared form name.
    static void TellSharedFormNameIsWrong(QObject* parent);
    // The send-mail scripts, sending only to the wizard's e-mail addresses and leading only to
    // ScriptLandingPage.
    QString ASPscript() const;
    QString PHPscript() const;
    // The page a send-mail script leads to after sending: the form's own landing page, or the
    // data server's for the script beside the shared pages. Never one the post names.
    QString ScriptLandingPage() const;

    // The shared pages' server-side blocks.
    static QString FORM_INPUT_TYPES_PHP();
    static QString FORM_TIEBREAKER_PHP();
    static QString FORM_TITLE_PHPSCRIPT();
    static QString FORM_INPUT_TYPES_ASP();
    static QString FORM_TIEBREAKER_ASP();
    static QString FORM_TITLE_ASPSCRIPT();

    // "SimpleLink.htm": the title and the link, two lines joined by CR.
    static QString SimpleLinkPage(const QString& title, const QString& url);

    // The data server's root page and its site's mail host.
    static QString DataServerRoot();
    static QString DataServerMailHost();

    // Text as HTML (also inside an attribute), and as the inside of a script string literal.
    static QString HtmlEscaped(const QString& text);
    static QString ScriptString(const QString& text);

private:
    QString hiddenInputs() const;
    QString firstFourVariables() const;

    WebEntryFormPool m_pool;
    WebEntryFormChoices m_choices;
    // The pool's settings, read once.
    QString m_title;
    QString m_redirect;
    QString m_managerKey;
    QString m_managerID;
    QString m_fileID;
    QString m_accountEmail;
    QString m_firstFourIndexes;
    QString m_sharedForm;
    int m_tiebreaker = 0; // the pool's tie-breaker method
    std::array<QString, 7> m_fieldNames;
    std::array<bool, 7> m_multiLine{};
};
