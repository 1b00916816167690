// What the wizard writes: its choices handed to the web entry form's generators.
#include "webform/ui/ccWebEntryForm.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "webform/WebEntryFormBuilder.h"
#include "webform/WebEntryFormChoices.h"
#include "webform/WebEntryFormFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Gathers the wizard's controls into one WebEntryFormChoices value and passes it, with a view of
// the pool, to the web entry form builder and file generators. Choices reads each widget at call
// time, so every generator sees the form as it stands when its button is clicked. FormPool and
// MessageParent take the dialog parent from m_wb when it is set. Each path that builds from the
// pool checks m_pool first, because FormPool dereferences it without a check. WireGenerators uses
// the resolved button pointers, so it runs after they are set.
WebEntryFormChoices ccWebEntryForm::Choices() const
{
    WebEntryFormChoices choices;
    choices.method = SelectedMethod();
    choices.databaseOption = SelectedDatabaseOption();
    // Radio 0 of the script-type pair selects ASP. Any other state, including neither radio
    // checked, yields PHP.
    choices.scriptType = m_rbScriptType.value(0)->isChecked() ? WebEntryFormChoices::ASP : WebEntryFormChoices::PHP;
    choices.rules = RulesText();
    choices.email = m_efEmail->text();
    choices.tiebreakerText = m_efTiebreaker->text();
    choices.aspScriptURL = m_efSriptURL->text();
    choices.actionPath = m_efActionPath->text();
    choices.mailServer = m_efMailServer->text();
    choices.horizontal = m_cbHorizontalLayout->isChecked();
    choices.showFavButton = m_cbShowFavButton->isChecked();
    choices.showSubmit1 = m_cbShowSubmit1->isChecked();
    choices.showSubmit2 = m_cbShowSubmit2->isChecked();
    choices.fillForm = m_cbFillForm->isChecked();
    choices.limitGames = m_comboLimitGames->currentText();
    // Seven entries, one per field row on page 6. Indices 0 and 1 are the name and e-mail rows.
    for (int n = 0; n < 7; ++n) {
        choices.include[std::size_t(n)] = m_cbInclude.value(n)->isChecked();
        choices.required[std::size_t(n)] = m_cbRequired.value(n)->isChecked();
    }
    choices.confirmEmail = m_cbConfirmEmail->isChecked();
    choices.validateEmail = m_cbValidateEmail->isChecked();
    choices.firstFourTop = m_cbFirstFourTop->isChecked();
    choices.simpleTitle = m_simple_title->text();
    choices.simpleEmail = m_simple_email->text();
    choices.simpleURL = m_simple_URL->text();
    choices.firstFourGameFlag = FirstFourGameFlag;
    choices.tiebreakerValue = TiebreakerValue;
    // Without a pool the extension keeps the struct's default.
    if (m_pool)
        choices.htmlExtension = m_pool->Setting(PoolKeys::ReportExtension).toString();
    return choices;
}

WebEntryFormPool ccWebEntryForm::FormPool() const
{
    // The pool is dereferenced unconditionally, so callers check m_pool first. Without m_wb the
    // pool view gets a null parent.
    return WebEntryFormPool::Of(*m_pool, m_wb ? static_cast<QObject*>(m_wb->dialogParent()) : nullptr);
}

QObject* ccWebEntryForm::MessageParent()
{
    // Falls back to the pane itself when m_wb is null.
    return m_wb ? static_cast<QObject*>(m_wb->dialogParent()) : this;
}

void ccWebEntryForm::Create_Web_Entry_Files()
{
    if (!m_pool)
        return;
    WebEntryFormFiles::Create_Web_Entry_Files(WebEntryFormBuilder(FormPool(), Choices()), MessageParent());
}

QString ccWebEntryForm::Get_Simple_URL() const
{
    if (!m_pool)
        return QString();
    // Without a pool the URL is empty rather than built from a missing pool.
    return WebEntryFormBuilder(FormPool(), Choices()).Get_Simple_URL();
}

void ccWebEntryForm::WireGenerators()
{
    // The three simple-link buttons work on the URL field's current text and need no pool. The two
    // script buttons do nothing without one.
    connect(m_bOpenLink, &QPushButton::clicked, this,
            [this] { WebEntryFormFiles::OpenSimpleURL(m_simple_URL->text()); });
    connect(m_bCopyURL, &QPushButton::clicked, this,
            [this] { WebEntryFormFiles::CopySimpleURL(m_simple_URL->text()); });
    connect(m_bCreateSmpleFile, &QPushButton::clicked, this, [this] {
        WebEntryFormFiles::CreateSimpleLinkFile(m_simple_title->text(), m_simple_URL->text(), MessageParent());
    });
    connect(m_bCreateFiles, &QPushButton::clicked, this, [this] {
        if (m_pool)
            WebEntryFormFiles::GeneratePHPWebEntryFiles(FormPool(), Choices(), MessageParent());
    });
    connect(m_bCreateASPfiles, &QPushButton::clicked, this, [this] {
        if (m_pool)
            WebEntryFormFiles::GenerateASPWebEntryFiles(FormPool(), Choices(), MessageParent());
    });
}
