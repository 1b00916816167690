// WebEntryFormFiles: the wizard's pages, scripts and link written where the manager chooses.
#include "webform/WebEntryFormFiles.h"

#include "app/FileTypes.h"
#include "app/FileTypesReports.h"
#include "model/FolderDialogSeam.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/SaveFileSeam.h"
#include "model/UrlOpenerSeam.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

namespace WebEntryFormFiles {

namespace {

QString typeName(const FileTypes::Type& type)
{
    return type ? type->Name : QString();
}

void openFolder(const FolderItem& folder)
{
    UrlOpenerSeam::open(QUrl::fromLocalFile(folder.absoluteFilePath()).toString());
}

FolderItem parentFolder(const FolderItem& file)
{
    return FolderItem(file.absolutePath());
}

// Saves a script through an application-modal dialog starting in the folder.
FolderItem createScript(const FolderItem& start, const QString& filter, const QString& setting, const QString& text)
{
    SaveFileDialog dialog;
    dialog.title = QStringLiteral("Save your file");
    dialog.prompt = QStringLiteral("Enter a filename");
    dialog.initialFolder = start;
    dialog.suggestedName = SuggestedScriptName(setting);
    dialog.filter = filter;
    const FolderItem file = SaveFileSeam::choose(dialog);
    if (file.filePath().isEmpty())
        return start;
    if (!WriteForWebHost(file, text, nullptr))
        return start;
    return parentFolder(file);
}

// The folder the shared forms go into; none when the manager cancelled.
FolderItem chooseSharedFolder(const WebEntryFormPool& pool)
{
    FolderItem start = pool.store ? pool.store->GetFolderItem(PoolKeys::SiteFolder) : FolderItem();
    if (start.filePath().isEmpty() || !QFileInfo(start.absoluteFilePath()).isDir())
        start = HarborvaleGlobals::DefaultFileDirectory();
    FolderDialog dialog;
    dialog.parent = nullptr;
    dialog.prompt = QStringLiteral("Select a Folder to store scripts");
    dialog.actionCaption = QStringLiteral("Select");
    dialog.initialFolder = start;
    return FolderDialogSeam::choose(dialog);
}

// The choices every shared page is built from: a Moderate form mailed by the data server, asking
// for the name, the e-mail address and the tiebreaker only.
WebEntryFormChoices sharedChoices(WebEntryFormChoices choices)
{
    choices.tiebreakerValue = 1;
    for (size_t i = 2; i < 7; ++i) {
        choices.include[i] = false;
        choices.required[i] = false;
    }
    choices.horizontal = false;
    choices.sharedPages = true;
    return choices;
}

// Whether the file may be written: there is none yet, or the manager agrees to replace it.
bool mayReplace(const FolderItem& file, QObject* parent)
{
    if (!QFileInfo::exists(file.absoluteFilePath()))
        return true;
    MessageDialog question;
    question.parent = parent;
    question.icon = MessageDialog::Icon::Caution;
    question.message = QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(file.fileName());
    question.explanation = QStringLiteral("A file with the same name already exists in \"%1\". Replacing it will "
                                          "overwrite its current contents.")
                               .arg(QDir::toNativeSeparators(file.absolutePath()));
    question.actionCaption = QStringLiteral("Replace");
    question.cancelCaption = QStringLiteral("Cancel");
    question.defaultButton = MessageDialog::Button::Cancel;
    return MessageSeam::present(question) == MessageDialog::Button::Action;
}

enum class Written { Yes, Kept, Failed };

// A shared page under the name in the folder; a file of that name stays unless the manager
// agrees to replace it.
Written writeSharedPage(const FolderItem& folder, const QString& name, const WebEntryFormPool& pool,
                        const WebEntryFormChoices& choices, int mode, QObject* parent)
{
    const FolderItem file(QDir(folder.absoluteFilePath()).filePath(name));
    if (!mayReplace(file, parent))
        return Written::Kept;
    const QString page = WebEntryFormBuilder(pool, choices).WebEntryFormContents(mode);
    if (page.isEmpty())
        return Written::Failed;
    return WriteForWebHost(file, page, parent) ? Written::Yes : Written::Failed;
}

bool writePage(const FolderItem& folder, const QString& name, const WebEntryFormPool& pool,
               const WebEntryFormChoices& choices, int mode, QObject* parent)
{
    const QString page = WebEntryFormBuilder(pool, choices).WebEntryFormContents(mode);
    if (page.isEmpty())
        return false;
    return WriteForWebHost(FolderItem(QDir(folder.absoluteFilePath()).filePath(name)), page, parent);
}

} // namespace

QByteArray ForWebHost(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString converted = text;
    converted.replace(lineEnd, QStringLiteral("\r\n"));
    return converted.toUtf8();
}

bool WriteForWebHost(const FolderItem& file, const QString& text, QObject* parent)
{
    if (Globals::WriteFileAtomically(file.absoluteFilePath(), ForWebHost(text)))
        return true;
    HarborvaleGlobals::MsgBoxPC(QStringLiteral("Could not create") + file.fileName() +
                                    QStringLiteral(". File may already be open in another application."),
                                parent, QString());
    return false;
}

QString SuggestedScriptName(const QString& setting)
{
    return setting.mid(setting.lastIndexOf(QLatin1Char('/')) + 1);
}

FolderItem Create_ASP_Script(const WebEntryFormBuilder& builder)
{
    return createScript(HarborvaleGlobals::DefaultFileDirectory(), typeName(FileTypes::ASPFile()),
                        builder.choices().aspScriptURL, builder.ASPscript());
}

FolderItem Create_PHP_Script(const WebEntryFormBuilder& builder)
{
    // There is no application folder to write into: the script starts where other files do.
    return createScript(HarborvaleGlobals::DefaultFileDirectory(), typeName(FileTypes::PHPFile()),
                        builder.choices().actionPath, builder.PHPscript());
}

void Create_Web_Entry_Files(const WebEntryFormBuilder& builder, QObject* parent)
{
    const WebEntryFormChoices& choices = builder.choices();
    FolderItem start = HarborvaleGlobals::DefaultFileDirectory();
    if (choices.method == WebEntryFormChoices::Advanced)
        start = choices.scriptType == WebEntryFormChoices::ASP ? Create_ASP_Script(builder)
                                                               : Create_PHP_Script(builder);
    SaveFileDialog dialog;
    dialog.parent = parent;
    dialog.title = QStringLiteral("Save your file");
    dialog.prompt = QStringLiteral("Enter a filename");
    dialog.initialFolder = start;
    dialog.suggestedName = QStringLiteral("WebEntry_Form") + choices.htmlExtension;
    dialog.filter = typeName(FileTypesReports::WebPage());
    const FolderItem file = SaveFileSeam::choose(dialog);
    if (file.filePath().isEmpty())
        return;
    // A page that could not be built (the user has been told) must not replace the chosen file.
    const QString page = builder.WebEntryFormContents(WebEntryFormBuilder::kOwnPage);
    if (page.isEmpty())
        return;
    if (WriteForWebHost(file, page, parent))
        openFolder(parentFolder(file));
}

void CopySimpleURL(const QString& url)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(url);
}

void OpenSimpleURL(const QString& url)
{
    UrlOpenerSeam::open(url);
}

void CreateSimpleLinkFile(const QString& title, const QString& url, QObject* parent)
{
    SaveFileDialog dialog;
    dialog.parent = parent;
    dialog.title = QStringLiteral("Save File As...");
    dialog.prompt = QStringLiteral("File Name");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.suggestedName = QStringLiteral("SimpleLink.htm");
    dialog.filter = typeName(FileTypesReports::WebPage());
    const FolderItem file = SaveFileSeam::choose(dialog);
    if (file.filePath().isEmpty())
        return;
    if (WriteForWebHost(file, WebEntryFormBuilder::SimpleLinkPage(title, url), parent))
        openFolder(parentFolder(file));
}

QString FirstFourTwin(const QString& name)
{
    QString twin = name;
    const qsizetype at = twin.indexOf(QLatin1String(".php"));
    if (at >= 0)
        twin.replace(at, 4, QStringLiteral("_ff.php"));
    return twin;
}

void GeneratePHPWebEntryFiles(const WebEntryFormPool& pool, const WebEntryFormChoices& choices, QObject* parent)
{
    QString name = pool.store ? pool.store->GetString(PoolKeys::WebEntryFormSharedURL) : QString();
    if (name.isEmpty())
        name = QStringLiteral("WebEntryForm.php");
    // The name comes from a team list: it may name only a file of the folder the manager picks.
    if (!WebEntryFormBuilder::IsPlainFileName(name)) {
        WebEntryFormBuilder::TellSharedFormNameIsWrong(parent);
        return;
    }
    const FolderItem folder = chooseSharedFolder(pool);
    if (folder.filePath().isEmpty())
        return;
    WebEntryFormChoices shared = sharedChoices(choices);
    // Posted to the data server's send-mail script, with no database address.
    shared.method = WebEntryFormChoices::Moderate;
    shared.databaseOption = WebEntryFormChoices::NoDatabase;

    shared.firstFourGameFlag = false;
    if (writeSharedPage(folder, name, pool, shared, WebEntryFormBuilder::kSharedPHP, parent) == Written::Failed)
        return;
    // A name without ".php" has no First Four twin: the link keeps that name even for a pool
    // with the First Four, and a twin would only replace the page just written.
    const QString twin = FirstFourTwin(name);
    if (twin != name &&
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("Create Form for First Four?"), parent, 4, QString()) == 1) {
        shared.firstFourGameFlag = true;
        if (writeSharedPage(folder, twin, pool, shared, WebEntryFormBuilder::kSharedPHP, parent) ==
            Written::Failed)
            return;
    }
    openFolder(folder);
}

void GenerateASPWebEntryFiles(const WebEntryFormPool& pool, const WebEntryFormChoices& choices, QObject* parent)
{
    const FolderItem folder = chooseSharedFolder(pool);
    if (folder.filePath().isEmpty())
        return;
    WebEntryFormChoices shared = sharedChoices(choices);
    shared.mailServer = WebEntryFormBuilder::DataServerMailHost();
    shared.aspScriptURL = QStringLiteral("SendMail_WebEntry.asp");
    const QDir dir(folder.absoluteFilePath());
    if (!WriteForWebHost(FolderItem(dir.filePath(QStringLiteral("SendMail_WebEntry.asp"))),
                         WebEntryFormBuilder(pool, shared).ASPscript(), parent))
        return;
    shared.firstFourGameFlag = false;
    if (!writePage(folder, QStringLiteral("WebEntryForm.asp"), pool, shared, WebEntryFormBuilder::kSharedASP, parent))
        return;
    shared.firstFourGameFlag = true;
    if (!writePage(folder, QStringLiteral("WebEntryForm_ff.asp"), pool, shared, WebEntryFormBuilder::kSharedASP,
                   parent))
        return;
    openFolder(folder);
}

} // namespace WebEntryFormFiles
