#pragma once
// WebEntryFormChoices: the web entry form wizard's choices at the moment of a build, as a plain
// value. The wizard fills it from its controls; the generators read nothing of the wizard else.

#include <QString>

#include <array>

struct WebEntryFormChoices
{
    enum Method { Simple = 0, Moderate = 1, Advanced = 2, JustTheForm = 3 };
    enum Database { NoDatabase = 0, DatabaseOnly = 1, DatabaseAndEmail = 2 };
    enum Script { ASP = 0, PHP = 1 };

    int method = Moderate;             // rbWebType
    int databaseOption = DatabaseAndEmail; // rbDatabase
    int scriptType = PHP;              // rbScriptType

    QString rules;                     // efRules: HTML the manager writes
    QString email;                     // efEmail, as typed
    QString tiebreakerText = QStringLiteral("(Total Points, final game)"); // efTiebreaker
    QString aspScriptURL = QStringLiteral("SendMail_WebEntry.asp"); // efSriptURL
    QString actionPath = QStringLiteral("SendMail_WebEntry.php");   // efActionPath
    QString mailServer;                // efMailServer

    bool horizontal = false;           // cbHorizontalLayout
    bool showFavButton = true;         // cbShowFavButton
    bool showSubmit1 = true;           // cbShowSubmit1
    bool showSubmit2 = true;           // cbShowSubmit2
    bool fillForm = false;             // cbFillForm
    QString limitGames = QStringLiteral("63"); // comboLimitGames' text
    // cbInclude and cbRequired of the seven fields: 0 the name, 1 the e-mail, 2 to 6 the
    // information fields.
    std::array<bool, 7> include{true, true, false, false, false, false, false};
    std::array<bool, 7> required{true, true, false, false, false, false, false};
    bool confirmEmail = false;         // cbConfirmEmail
    bool validateEmail = true;         // cbValidateEmail
    bool firstFourTop = true;          // cbFirstFourTop

    // The Simple method's page 3 and 4 fields.
    QString simpleTitle;
    QString simpleEmail;
    QString simpleURL;

    // Taken when the wizard is bound: whether the pool plays the First Four, and its tie-breaker
    // mode (0 none).
    bool firstFourGameFlag = false;
    int tiebreakerValue = 0;

    // The reports pane's page extension; ".htm" without a reports pane.
    QString htmlExtension = QStringLiteral(".htm");

    // Building the shared pages the data server hosts for every pool.
    bool sharedPages = false;
};
