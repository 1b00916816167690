/*
 * Holds a fixed table of the eight templates with functions that return their shipped texts.
 * TemplateNames, GetTemplate and RestoreDefaultTemplates all read this table, so its order sets
 * the editor's order and which templates are restored. GetTemplate picks a bracket body's vertical
 * or horizontal text from the pool's setting, and TemplateContents uses the pool's stored text
 * first. ConvertTemplate reads a file left in the previous version's folder. A failure in
 * GetTemplate or ConvertTemplate shows a message and returns the empty text.
 */
#include "reports/engine/ReportGlobals.h"

#include "app/AppDataFolder.h"
#include "app/ShippedResources.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// A template's built-in default: its shipped file, and for the two bracket bodies the shipped
// file of the horizontal layout beside the vertical one.
struct TemplateDefault
{
    QString name;
    // Returns the default text; for a bracket body, the vertical one.
    QString (*shipped)();
    // Null for a template with one layout; a non-null entry makes GetTemplate need the pool.
    QString (*horizontal)();
};

// In the template editor's order; "Restore Default Templates..." writes the first seven.
const QList<TemplateDefault>& templateDefaults()
{
    using namespace ShippedResources;
    // Built once, on the first call.
    static const QList<TemplateDefault> defaults = {
        {PoolKeys::MasterStyles.name, &MasterStyles1, nullptr},
        {PoolKeys::BracketStyles.name, &BracketStyles1, nullptr},
        {PoolKeys::ReportTemplate.name, &ReportTemplate, nullptr},
        {PoolKeys::BracketTemplate.name, &BracketTemplate_vert, &BracketTemplate_horz},
        {PoolKeys::BracketJavaTemplate.name, &BracketJavaTemplate_vert, &BracketJavaTemplate_horz},
        {PoolKeys::WebEntryFormHorizontal.name, &HV_WebEntryForm_Template_Horz, nullptr},
        {PoolKeys::WebEntryFormVertical.name, &HV_WebEntryForm_Template_Vert, nullptr},
        {PoolKeys::WebEntryFormNoSubmit.name, &HV_WebEntryForm_Template_Vert_no_submit, nullptr},
    };
    return defaults;
}

// The first seven entries of the table; the eighth, the No-Submit form, is not restored.
constexpr int kRestoredTemplates = 7;
const QString kPreviousVersionFolder = QStringLiteral("Harborvale 2013");

} // namespace

namespace ReportGlobals {

const QStringList& TemplateNames()
{
    // Built from the table, so the names always follow its order.
    static const QStringList names = [] {
        QStringList list;
        for (const TemplateDefault& t : templateDefaults())
            list.append(t.name);
        return list;
    }();
    return names;
}

QString GetTemplate(const QString& templateName, const FileClass* poolStore)
{
    try {
        for (const TemplateDefault& t : templateDefaults()) {
            // The first entry whose name matches, ignoring case, decides.
            if (t.name.compare(templateName, Qt::CaseInsensitive) != 0)
                continue;
            if (!t.horizontal)
                return t.shipped();
            if (!poolStore)
                throw std::invalid_argument("the bracket bodies depend on the pool's layout");
            return poolStore->GetBoolean(PoolKeys::HorizontalBrackets) ? t.horizontal() : t.shipped();
        }
        // An unknown name gives the empty text without any message.
        return {};
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem occured in GetTemplate method."), nullptr,
                                    QString());
        return {};
    }
}

QString TemplateContents(const FileClass& poolStore, const QString& templateName)
{
    // HasKey is checked rather than the text, so a stored empty text is returned as it is.
    if (poolStore.HasKey(templateName))
        return poolStore.GetString(templateName, QString());
    return GetTemplate(templateName, &poolStore);
}

QString ConvertTemplate(const QString& fileName)
{
    try {
        const FolderItem current = AppDataFolder::Folder();
        // Only a file of that folder itself is taken, never one reached through a path.
        if (current.filePath().isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
            return {};
        const QFileInfo folder(QDir(current.absolutePath()), kPreviousVersionFolder);
        if (!folder.isDir())
            return {};
        const QFileInfo file(QDir(folder.filePath()), fileName);
        // A missing folder or file is not an error and shows no message.
        if (!file.exists())
            return {};
        QFile text(file.filePath());
        if (!text.open(QIODevice::ReadOnly))
            throw std::runtime_error("the previous version's file cannot be opened");
        const QByteArray bytes = text.readAll();
        if (text.error() != QFileDevice::NoError)
            throw std::runtime_error("the previous version's file cannot be read");
        // The bytes are read as UTF-8.
        return QString::fromUtf8(bytes);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Occurred in ConvertTemplate."), nullptr,
                                    QString());
        return {};
    }
}

bool RestoreDefaultTemplates(PoolDocument& pool, QObject* parent)
{
    MessageDialog question;
    question.parent = parent;
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("Are you sure you want to reset the templates to the Harborvale defaults?");
    question.explanation = QStringLiteral("This can not be un-done once you save your file.");
    question.actionCaption = QStringLiteral("Reset");
    question.cancelCaption = QStringLiteral("Cancel");
    // Any answer other than the action button, such as Cancel, leaves the pool unchanged.
    if (MessageSeam::present(question) != MessageDialog::Button::Action)
        return false;

    // Seven stored texts change as one edit; closing the pool without saving would lose them unasked.
    const PoolDocument::EditBatch batch(pool);
    for (int i = 0; i < kRestoredTemplates; ++i) {
        const QString& name = TemplateNames().at(i);
        // Each default is fetched with this pool's store, so the bracket bodies follow its current
        // layout setting.
        pool.SetSetting(name, GetTemplate(name, &pool.fc()));
    }
    return true;
}

const QString& MasterStylesImport()
{
    // The main style sheet's name fills %1, once.
    static const QString line = QStringLiteral(R"(@import url("%1");)").arg(PoolKeys::MasterStyles.name);
    return line;
}

QString WriteFailureText(Globals::WriteFailure failure)
{
    switch (failure) {
    case Globals::WriteFailure::DiskFull:
        return QStringLiteral("the disk is full");
    case Globals::WriteFailure::FileNotWritable:
        return QStringLiteral("the file is locked or read-only");
    case Globals::WriteFailure::FolderNotWritable:
        return QStringLiteral("its folder takes no new files");
    case Globals::WriteFailure::NameTooLong:
        return QStringLiteral("its name is too long");
    case Globals::WriteFailure::FolderMissing:
        return QStringLiteral("its folder does not exist");
    // None and Other both fall through to the general text below.
    case Globals::WriteFailure::None:
    case Globals::WriteFailure::Other:
        break;
    }
    return QStringLiteral("it could not be written");
}

} // namespace ReportGlobals
