// The web entry form pane's settings: binding the wizard to its pool, the change handlers that
// store each option at once, the couplings between controls and the template, help and database
// settings buttons.
#include "webform/ui/ccWebEntryForm.h"

#include "app/ShippedResources.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cButton.h"
#include "mainwindow/PoolWindowServices.h"
#include "webform/WebEntryFormBuilder.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/web/ui/wTemplateEdit.h"
#include "windows/ui/StaticText_URL.h"
#include "windows/ui/wTips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>

// WireControls reads the control maps and pointers, so it runs after the calls that create and
// resolve the controls. PagePanel1_Change runs once here so the first page is set up without
// waiting for a currentChanged signal.
ccWebEntryForm::ccWebEntryForm(QWidget* parent, WebEntryFormHooks hooks) : QWidget(parent), m_hooks(std::move(hooks))
{
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    ResolveControls();
    WireControls();
    WireGenerators();
    cHelp_Open();
    PagePanel1_Change();
}

ccWebEntryForm::~ccWebEntryForm() = default;

// Null until Initialize sets m_wb. Because m_pool is a QPointer, it also becomes null once the
// document is destroyed.
PoolDocument* ccWebEntryForm::pool() const
{
    return m_wb ? m_pool.data() : nullptr;
}

// number counts from 0 here, unlike SetUp::page, which counts from 1.
QWidget* ccWebEntryForm::page(int number) const
{
    return m_PagePanel1 ? m_PagePanel1->widget(number) : nullptr;
}

// Walks the map in ascending index order and returns the first checked radio's index.
int ccWebEntryForm::SelectedMethod() const
{
    for (auto it = m_rbWebType.cbegin(); it != m_rbWebType.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return -1;
}

int ccWebEntryForm::SelectedDatabaseOption() const
{
    for (auto it = m_rbDatabase.cbegin(); it != m_rbDatabase.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return -1;
}

// ---- Wiring: the user's own changes only, so that loading the controls stores nothing ----------

void ccWebEntryForm::WireControls()
{
    // Fires for every page switch, whether it comes from the Next or Back buttons or from
    // showPage.
    connect(m_PagePanel1, &QStackedWidget::currentChanged, this, [this] { PagePanel1_Change(); });
    for (auto* radio : std::as_const(m_rbWebType))
        connect(radio, &QRadioButton::clicked, this, [this, radio] { rbWebType_Action(*radio); });
    for (auto* radio : std::as_const(m_rbDatabase))
        connect(radio, &QRadioButton::clicked, this, [this, radio] { rbDatabase_Action(*radio); });
    for (auto* radio : std::as_const(m_rbScriptType))
        connect(radio, &QRadioButton::clicked, this, [this, radio] { rbScriptType_Action(*radio); });
    for (auto* box : std::as_const(m_cbInclude))
        connect(box, &QCheckBox::clicked, this, [this, box] { cbInclude_Action(*box); });
    for (auto* box : std::as_const(m_cbRequired))
        connect(box, &QCheckBox::clicked, this, [this, box] { cbRequired_Action(*box); });

    // key is captured by reference, so any key passed here must outlive the connection.
    const auto text = [this](QLineEdit* field, const PoolKey& key, bool addresses = false) {
        connect(field, &QLineEdit::textEdited, this, [this, &key, addresses](const QString& typed) {
            // The pool receives the Strip_All form of the address, while the field keeps the text
            // exactly as typed.
            storeText(key, addresses ? Globals::Strip_All(typed) : typed);
        });
    };
    // Each pair of fields writes one key. Typing in one field stores the value but does not update
    // the other field on screen; that happens at the next Initialize.
    text(m_simple_email, PoolKeys::WebEntryEmail, true);
    text(m_efEmail, PoolKeys::WebEntryEmail, true);
    text(m_simple_title, PoolKeys::WebEntryTitle);
    text(m_efTitle, PoolKeys::WebEntryTitle);
    text(m_efSimpleRedirectURL, PoolKeys::WebEntryRedirectURL);
    text(m_efRedirect, PoolKeys::WebEntryRedirectURL);
    text(m_efTiebreaker, PoolKeys::WebEntryTieText);
    text(m_efMailServer, PoolKeys::WebEntryMailServer);
    text(m_efSriptURL, PoolKeys::WebEntryASPScriptURL);
    text(m_efActionPath, PoolKeys::WebEntryPHPActionURL);
    // A text area has no signal for the user's edits alone; loading it is guarded instead.
    connect(m_efRules, &QPlainTextEdit::textChanged, this, [this] { efRules_TextChange(); });

    // Same by-reference capture rule as the text fields above.
    const auto box = [this](QCheckBox* control, const PoolKey& key) {
        connect(control, &QCheckBox::clicked, this, [this, &key](bool value) { storeBox(key, value); });
    };
    box(m_cbHorizontalLayout, PoolKeys::WebEntryHorizontalLayout);
    box(m_cbShowSubmit1, PoolKeys::WebEntryShowSubmit1);
    box(m_cbShowSubmit2, PoolKeys::WebEntryShowSubmit2);
    box(m_cbShowFavButton, PoolKeys::WebEntryShowFavorites);
    box(m_cbFillForm, PoolKeys::WebEntryFillToResults);
    box(m_cbConfirmEmail, PoolKeys::WebEntryConfirmEmail);
    box(m_cbValidateEmail, PoolKeys::WebEntryValidateEmail);
    // Ticking Limit Picks stores no setting of its own; it only couples the combo box and marks
    // the form edited.
    connect(m_cbLimitPicks, &QCheckBox::clicked, this, [this] { cbLimitPicks_Action(); });
    // Typed text arrives through the line edit's textEdited and a picked list item through
    // textActivated. setEditText emits neither, so text set by code is never stored.
    connect(m_comboLimitGames->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { comboLimitGames_TextChanged(typed); });
    connect(m_comboLimitGames, &QComboBox::textActivated, this,
            [this](const QString& chosen) { comboLimitGames_TextChanged(chosen); });

    connect(m_bShowTemplate, &QPushButton::clicked, this, [this] { bShowTemplate_Action(); });
    connect(m_bbSettings, &QPushButton::clicked, this, [this] { bbSettings_Action(); });
    connect(m_cHelp, &cButton::Action, this, [this] { cHelp_Action(); });
    connect(m_bNext, &QPushButton::clicked, this, [this] { bNext_Action(); });
    connect(m_bBack, &QPushButton::clicked, this, [this] { bBack_Action(); });
}

// ---- Binding ---------------------------------------------------------------------------------

void ccWebEntryForm::Initialize(PoolWindowServices& window)
{
    // Every setText and setChecked below runs with m_loading true; the rollback restores the
    // previous value on return. LoadRules nests its own rollback, which restores true.
    const QScopedValueRollback loading(m_loading, true);
    // m_wb is set first because pool() answers null while m_wb is null.
    m_wb = &window;
    m_pool = &window.pool();
    PoolDocument& pool = window.pool();
    const auto text = [&pool](const PoolKey& key) { return pool.Setting(key).toString(); };

    // When no web entry e-mail is stored, the SMTP address is shown instead but not stored until
    // the user edits the field.
    const QString email = pool.HasSetting(PoolKeys::WebEntryEmail) ? text(PoolKeys::WebEntryEmail)
                                                                    : text(PoolKeys::SmtpEmailAddress);
    // The data server's root page while the pool names no redirect of its own.
    const QString redirect = pool.HasSetting(PoolKeys::WebEntryRedirectURL)
                                 ? text(PoolKeys::WebEntryRedirectURL)
                                 : WebEntryFormBuilder::DataServerRoot();
    m_simple_email->setText(email);
    m_simple_title->setText(text(PoolKeys::WebEntryTitle));
    m_efTitle->setText(m_simple_title->text());
    // With no stored tie text, the field keeps whatever text it already holds.
    m_efTiebreaker->setText(pool.HasSetting(PoolKeys::WebEntryTieText) ? text(PoolKeys::WebEntryTieText)
                                                                         : m_efTiebreaker->text());
    m_efSriptURL->setText(text(PoolKeys::WebEntryASPScriptURL));
    // Also points m_rulesKey at this key, which enables efRules_TextChange to store later edits.
    LoadRules(PoolKeys::WebEntryRules);
    m_efRedirect->setText(redirect);
    m_efMailServer->setText(text(PoolKeys::WebEntryMailServer));
    m_efEmail->setText(email);
    m_efActionPath->setText(text(PoolKeys::WebEntryPHPActionURL));
    m_efSimpleRedirectURL->setText(redirect);

    // A stored choice outside the radios' range leaves the radios as they are.
    if (auto* radio = rbDatabase(pool.Setting(PoolKeys::WebEntryDatabaseOption).toInt()))
        radio->setChecked(true);
    if (auto* radio = rbWebType(pool.Setting(PoolKeys::WebEntryMethod).toInt()))
        radio->setChecked(true);

    m_cbShowSubmit2->setChecked(pool.Setting(PoolKeys::WebEntryShowSubmit2).toBool());
    m_cbShowSubmit1->setChecked(pool.Setting(PoolKeys::WebEntryShowSubmit1).toBool());
    m_cbShowFavButton->setChecked(pool.Setting(PoolKeys::WebEntryShowFavorites).toBool());
    m_cbHorizontalLayout->setChecked(pool.Setting(PoolKeys::WebEntryHorizontalLayout).toBool());
    m_cbFillForm->setChecked(pool.Setting(PoolKeys::WebEntryFillToResults).toBool());

    // Every limit below all 67 games ticks Limit Picks; the combo box's number is what counts.
    const int limit = pool.Setting(PoolKeys::WebEntryLimitGames).toInt();
    m_comboLimitGames->setEditText(QString::number(limit));
    // A limit of 48 ticks the box and enables the combo box showing 48. A limit of 67 leaves the
    // box unticked, with 67 shown in the disabled combo box.
    m_cbLimitPicks->setChecked(limit < 67);
    m_comboLimitGames->setEnabled(m_cbLimitPicks->isChecked());
    m_stLimitGames->setEnabled(m_cbLimitPicks->isChecked());

    m_stWarning->setText(QStringLiteral("WARNING: 2016 POOL TEAMS HAVE NOT BEEN LOADED. THIS LINK WILL NOT BE VALID "
                                        "EXCEPT FOR TESTING PURPOSES"));
    // Hidden only when the stored year reads exactly "2016".
    m_stWarning->setVisible(text(PoolKeys::PoolTeamsFileYear) != QLatin1String("2016"));

    // Any stored value other than 1, including none, selects ASP.
    const bool php = pool.Setting(PoolKeys::WebEntryScriptType).toInt() == 1;
    m_rbScriptType.value(1)->setChecked(php);
    m_rbScriptType.value(0)->setChecked(!php);

    // Fields 0 and 1 always show as required; only fields 2 to 6 read their Include and Required
    // settings from the pool.
    m_cbRequired.value(0)->setChecked(true);
    m_cbRequired.value(1)->setChecked(true);
    for (int n = 2; n <= 6; ++n) {
        const PoolKey include = PoolKeys::WebEntryIncludeField(n);
        const PoolKey required = PoolKeys::WebEntryRequiredField(n);
        const PoolKey name = PoolKeys::EntryFieldName(n);
        m_cbInclude.value(n)->setChecked(pool.HasSetting(include) ? pool.Setting(include).toBool()
                                                                   : m_cbInclude.value(n)->isChecked());
        m_cbRequired.value(n)->setChecked(pool.HasSetting(required) ? pool.Setting(required).toBool()
                                                                     : m_cbRequired.value(n)->isChecked());
        if (pool.HasSetting(name))
            m_efInfo.value(n)->setText(pool.Setting(name).toString());
        // Runs after both boxes are loaded, so an excluded field's Required box ends unticked and
        // disabled whatever its stored value. setChecked emits no clicked signal, so the pool's
        // Required setting is left as stored.
        RequiredCoupling(n, m_cbInclude.value(n)->isChecked());
    }
    if (pool.HasSetting(PoolKeys::WebEntryConfirmEmail))
        m_cbConfirmEmail->setChecked(pool.Setting(PoolKeys::WebEntryConfirmEmail).toBool());
    if (pool.HasSetting(PoolKeys::WebEntryValidateEmail))
        m_cbValidateEmail->setChecked(pool.Setting(PoolKeys::WebEntryValidateEmail).toBool());

    // Without First Four games the box is disabled and unticked, even when FirstFourOnTop is
    // stored true.
    FirstFourGameFlag = HarborvaleGlobals::UsingFirstFour(pool.fc());
    m_cbFirstFourTop->setEnabled(FirstFourGameFlag);
    m_cbFirstFourTop->setChecked(FirstFourGameFlag && pool.Setting(PoolKeys::FirstFourOnTop).toBool());
    TiebreakerValue = pool.Setting(PoolKeys::Tiebreaker).toInt();

    // Every Initialize returns the wizard to its first page.
    showPage(0);
}

// ---- Change handlers ---------------------------------------------------------------------------

void ccWebEntryForm::storeText(const PoolKey& key, const QString& text)
{
    // Nothing is stored while controls are loading or before the pane is bound. Each store is
    // followed by WebEntryFormEdited.
    if (m_loading || !pool())
        return;
    pool()->SetSetting(key, text);
    pool()->WebEntryFormEdited();
}

void ccWebEntryForm::storeBox(const PoolKey& key, bool value)
{
    if (m_loading || !pool())
        return;
    pool()->SetSetting(key, value);
    pool()->WebEntryFormEdited();
}

void ccWebEntryForm::efRules_TextChange()
{
    // Before the first LoadRules there is no key, so edits are not stored.
    if (m_rulesKey)
        storeText(*m_rulesKey, RulesText());
}

QString ccWebEntryForm::RulesText() const
{
    // The area breaks lines with LF; the pool's texts, like the shipped rules, with CR.
    QString text = m_efRules->toPlainText();
    // For example, "a\nb" becomes "a\rb".
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

void ccWebEntryForm::LoadRules(const PoolKey& key)
{
    const QScopedValueRollback loading(m_loading, true);
    m_rulesKey = &key;
    // Unbound, the area shows the key's fallback text instead of the pool's value.
    m_efRules->setPlainText(m_pool ? m_pool->Setting(key).toString() : key.fallback.toString());
}

// Stores only the Include setting. The coupling then unticks the Required box on screen, but that
// setChecked emits no clicked signal, so the stored Required setting is unchanged.
void ccWebEntryForm::cbInclude_Action(WebEntryFormControls::cbInclude& box)
{
    if (m_loading || !pool())
        return;
    pool()->SetSetting(PoolKeys::WebEntryIncludeField(box.index()), box.isChecked());
    RequiredCoupling(box.index(), box.isChecked());
    pool()->WebEntryFormEdited();
}

void ccWebEntryForm::RequiredCoupling(int field, bool included)
{
    // value() returns null for a field index with no Required box, and then nothing is coupled.
    auto* required = m_cbRequired.value(field);
    if (!required)
        return;
    required->setEnabled(included);
    if (!included)
        required->setChecked(false);
}

void ccWebEntryForm::cbRequired_Action(WebEntryFormControls::cbRequired& box)
{
    storeBox(PoolKeys::WebEntryRequiredField(box.index()), box.isChecked());
}

// Reached only through clicked, so user ticks need no m_loading guard.
void ccWebEntryForm::cbLimitPicks_Action()
{
    LimitCoupling(m_cbLimitPicks->isChecked());
    if (pool())
        pool()->WebEntryFormEdited();
}

void ccWebEntryForm::LimitCoupling(bool ticked)
{
    m_comboLimitGames->setEnabled(ticked);
    m_stLimitGames->setEnabled(ticked);
    if (ticked) {
        const bool stored = m_pool && m_pool->HasSetting(PoolKeys::WebEntryLimitGames);
        // Ticking shows the stored limit, or 48 when none is stored. Unticking shows 63. Neither
        // text is stored, because setEditText emits no textEdited or textActivated signal; the
        // stored limit is kept until the user edits the combo box.
        m_comboLimitGames->setEditText(QString::number(stored ? m_pool->Setting(PoolKeys::WebEntryLimitGames).toInt() : 48));
    } else {
        m_comboLimitGames->setEditText(QStringLiteral("63"));
    }
}

void ccWebEntryForm::comboLimitGames_TextChanged(const QString& text)
{
    if (m_loading || !pool())
        return;
    // The list items begin with their number; a text without one reads as 0 and is not stored.
    const int games = int(Globals::Val(text));
    if (games > 0)
        pool()->SetSetting(PoolKeys::WebEntryLimitGames, games);
    // Signalled even when the text gave no positive number and nothing was stored.
    pool()->WebEntryFormEdited();
}

void ccWebEntryForm::rbScriptType_Action(WebEntryFormControls::rbScriptType& radio)
{
    if (!pool())
        return;
    // Stores the element's index, 0 for ASP and 1 for PHP, the same values Initialize reads back.
    pool()->SetSetting(PoolKeys::WebEntryScriptType, radio.index());
    pool()->WebEntryFormEdited();
}

void ccWebEntryForm::rbWebType_Action(WebEntryFormControls::rbWebType&)
{
    // The chosen method stores no setting here; the radio is only read through SelectedMethod.
    if (pool())
        pool()->WebEntryFormEdited();
}

void ccWebEntryForm::rbDatabase_Action(WebEntryFormControls::rbDatabase&)
{
    if (pool())
        pool()->WebEntryFormEdited();
}

// ---- The buttons -------------------------------------------------------------------------------

void ccWebEntryForm::bShowTemplate_Action()
{
    if (!m_wb)
        return;
    auto* editor = new wTemplateEdit(*m_wb);
    // The web entry forms are the last three rows: horizontal, vertical, then the No-Submit form.
    const int rows = editor->pmTemplate()->count();
    // With 10 template rows, the vertical form is row 8, the horizontal form row 7 and the
    // No-Submit form row 9. Just the Form takes priority over the horizontal layout setting, which
    // is read from the pool rather than from the check box.
    int row = rows - 2;
    if (rbWebType(kJustTheForm)->isChecked())
        row = rows - 1;
    else if (m_pool->Setting(PoolKeys::WebEntryHorizontalLayout).toBool())
        row = rows - 3;
    editor->pmTemplate()->setCurrentIndex(row);
    editor->show();
}

void ccWebEntryForm::bbSettings_Action()
{
    if (!m_wb)
        return;
    // A missing hook counts as not saved, like a hook that answers false.
    const bool saved = m_hooks.SetDatabaseSettings && m_hooks.SetDatabaseSettings(*m_wb);
    if (!saved)
        rbDatabase(0)->setChecked(true);
}

void ccWebEntryForm::cHelp_Open()
{
    m_cHelp->PicUp = ShippedResources::Help();
    m_cHelp->PicDisabled = ShippedResources::Help();
    m_cHelp->PicDown = ShippedResources::Help_down();
    // Moves the help button 10 pixels to the left of its laid-out place.
    m_layout->setGeometry(m_cHelp, m_layout->geometry(m_cHelp).translated(-10, 0));
    m_cHelp->Update();
}

void ccWebEntryForm::cHelp_Action()
{
    if (!m_pool)
        return;
    // The tips window belongs to the window's dialog parent when a window is bound, otherwise to
    // the pane.
    wTips::Show(m_pool->SettingsAccess(), ShippedResources::WebFormHelp(), m_wb ? m_wb->dialogParent() : this,
                QStringLiteral("Entry Form Help"), false);
}

// ---- Elements added by default construction ----------------------------------------------------

namespace {
// The first control registered at an index wins; a later control with the same index is dropped
// from the map.
template <class Map, class Control> void registerIn(Map& map, Control* control)
{
    if (!map.contains(control->index()))
        map.insert(control->index(), control);
}
} // namespace

void ccWebEntryForm::Register(WebEntryFormControls::StaticText1* control) { registerIn(m_StaticText1, control); }
void ccWebEntryForm::Register(WebEntryFormControls::stPanelTitle* control) { registerIn(m_stPanelTitle, control); }
void ccWebEntryForm::Register(WebEntryFormControls::efInfo* control) { registerIn(m_efInfo, control); }
void ccWebEntryForm::Register(WebEntryFormControls::stTie* control) { registerIn(m_stTie, control); }
void ccWebEntryForm::Register(WebEntryFormControls::cbInclude* control) { registerIn(m_cbInclude, control); }
void ccWebEntryForm::Register(WebEntryFormControls::cbRequired* control) { registerIn(m_cbRequired, control); }
void ccWebEntryForm::Register(WebEntryFormControls::rbScriptType* control) { registerIn(m_rbScriptType, control); }
void ccWebEntryForm::Register(WebEntryFormControls::rbWebType* control) { registerIn(m_rbWebType, control); }
void ccWebEntryForm::Register(WebEntryFormControls::rbDatabase* control) { registerIn(m_rbDatabase, control); }
