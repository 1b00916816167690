#pragma once
// ccWebEntryForm: the web entry form wizard on page 4 of the pool window. Its ten pages collect
// the pool manager's choices for the participants' entry form; every choice is a setting of the
// pool, stored the moment its control changes, and the last page of the chosen method writes the
// form.

#include "mainwindow/PoolPane.h"
#include "model/PoolKey.h"
#include "webform/ui/WebEntryFormControls.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class PoolDocument;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class StaticText_URL;
class WindowLayout;
class cButton;
struct WebEntryFormChoices;
struct WebEntryFormPool;

// What the pane asks of other subsystems; the composition fills it, tests give stand-ins.
struct WebEntryFormHooks
{
    // The pool's database settings (wMainWin.SetDatabaseSettings): true only when the manager
    // saved credentials there. Without one the settings count as not saved.
    std::function<bool(PoolWindowServices& window)> SetDatabaseSettings;
};

class ccWebEntryForm : public QWidget, public PoolPane
{
    Q_OBJECT
public:
    enum Method { kSimple = 0, kModerate = 1, kAdvanced = 2, kJustTheForm = 3 };

    explicit ccWebEntryForm(QWidget* parent = nullptr, WebEntryFormHooks hooks = {});
    ~ccWebEntryForm() override;

    // ---- PoolPane ----
    QWidget* paneWidget() override { return this; }
    // Binds the wizard to the window's pool and loads every control from it, then shows the
    // welcome page. Runs again at every Create Web Entry Form; it stores nothing.
    void Initialize(PoolWindowServices& window) override;

    // The bound window and pool; none before the first binding.
    PoolWindowServices* wb() const { return m_wb; }
    PoolDocument* pool() const;
    bool FirstFourGameFlag = false;
    int TiebreakerValue = 0;

    // The wizard's choices as the controls hold them, for the generators.
    WebEntryFormChoices Choices() const;

    // ---- Controls ----
    QStackedWidget* PagePanel1() const { return m_PagePanel1; }
    QWidget* page(int number) const;
    WebEntryFormControls::StaticText1* StaticText1(int index) const { return m_StaticText1.value(index); }
    WebEntryFormControls::stPanelTitle* stPanelTitle(int index) const { return m_stPanelTitle.value(index); }
    WebEntryFormControls::efInfo* efInfo(int index) const { return m_efInfo.value(index); }
    WebEntryFormControls::stTie* stTie(int index) const { return m_stTie.value(index); }
    WebEntryFormControls::cbInclude* cbInclude(int index) const { return m_cbInclude.value(index); }
    WebEntryFormControls::cbRequired* cbRequired(int index) const { return m_cbRequired.value(index); }
    WebEntryFormControls::rbScriptType* rbScriptType(int index) const { return m_rbScriptType.value(index); }
    WebEntryFormControls::rbWebType* rbWebType(int index) const { return m_rbWebType.value(index); }
    WebEntryFormControls::rbDatabase* rbDatabase(int index) const { return m_rbDatabase.value(index); }
    QLineEdit* simple_email() const { return m_simple_email; }
    QLineEdit* simple_title() const { return m_simple_title; }
    QLineEdit* simple_URL() const { return m_simple_URL; }
    QPushButton* bCopyURL() const { return m_bCopyURL; }
    QPushButton* bOpenLink() const { return m_bOpenLink; }
    QPlainTextEdit* efRules() const { return m_efRules; }
    QLineEdit* efEmail() const { return m_efEmail; }
    QLineEdit* efTitle() const { return m_efTitle; }
    QLabel* stWarning() const { return m_stWarning; }
    QLineEdit* efTiebreaker() const { return m_efTiebreaker; }
    QLineEdit* efMailServer() const { return m_efMailServer; }
    StaticText_URL* st_url() const { return m_st_url; }
    QLineEdit* efActionPath() const { return m_efActionPath; }
    StaticText_URL* StaticText_URL1() const { return m_StaticText_URL1; }
    QLabel* stScriptType() const { return m_stScriptType; }
    QLineEdit* efRedirect() const { return m_efRedirect; }
    QLineEdit* efSriptURL() const { return m_efSriptURL; }
    QLineEdit* efSimpleRedirectURL() const { return m_efSimpleRedirectURL; }
    QPushButton* bCreateSmpleFile() const { return m_bCreateSmpleFile; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    QCheckBox* cbHorizontalLayout() const { return m_cbHorizontalLayout; }
    QComboBox* comboLimitGames() const { return m_comboLimitGames; }
    QLabel* stLimitGames() const { return m_stLimitGames; }
    QCheckBox* cbLimitPicks() const { return m_cbLimitPicks; }
    QCheckBox* cbShowSubmit2() const { return m_cbShowSubmit2; }
    QCheckBox* cbShowFavButton() const { return m_cbShowFavButton; }
    QCheckBox* cbFillForm() const { return m_cbFillForm; }
    QCheckBox* cbFirstFourTop() const { return m_cbFirstFourTop; }
    QCheckBox* cbShowSubmit1() const { return m_cbShowSubmit1; }
    QCheckBox* cbConfirmEmail() const { return m_cbConfirmEmail; }
    QCheckBox* cbValidateEmail() const { return m_cbValidateEmail; }
    QPushButton* bShowTemplate() const { return m_bShowTemplate; }
    QPushButton* bbSettings() const { return m_bbSettings; }
    QPushButton* bCreateASPfiles() const { return m_bCreateASPfiles; }
    cButton* cHelp() const { return m_cHelp; }
    QPushButton* bNext() const { return m_bNext; }
    QPushButton* bBack() const { return m_bBack; }
    QPushButton* bCreateFiles() const { return m_bCreateFiles; }
    // The method and database option the radios select; -1 when none is.
    int SelectedMethod() const;
    int SelectedDatabaseOption() const;
    // The rules area's text, its lines ended by CR as the pool keeps them.
    QString RulesText() const;

    // ---- Handlers of the array elements, which tell the elements apart by their index ----
    void cbInclude_Action(WebEntryFormControls::cbInclude& box);
    void cbRequired_Action(WebEntryFormControls::cbRequired& box);
    void rbScriptType_Action(WebEntryFormControls::rbScriptType& radio);
    void rbWebType_Action(WebEntryFormControls::rbWebType& radio);
    void rbDatabase_Action(WebEntryFormControls::rbDatabase& radio);

    // ---- Navigation ----
    void bNext_Action();
    void bBack_Action();
    void PagePanel1_Change();

    // Registers an element made by default construction, unless its index is taken.
    void Register(WebEntryFormControls::StaticText1* control);
    void Register(WebEntryFormControls::stPanelTitle* control);
    void Register(WebEntryFormControls::efInfo* control);
    void Register(WebEntryFormControls::stTie* control);
    void Register(WebEntryFormControls::cbInclude* control);
    void Register(WebEntryFormControls::cbRequired* control);
    void Register(WebEntryFormControls::rbScriptType* control);
    void Register(WebEntryFormControls::rbWebType* control);
    void Register(WebEntryFormControls::rbDatabase* control);

private:
    void CreateControls();
    void WireControls();
    void ResolveControls();

    // Settings: the text fields, the check boxes, the couplings and the buttons.
    void storeText(const PoolKey& key, const QString& text);
    void storeBox(const PoolKey& key, bool value);
    void efRules_TextChange();
    void comboLimitGames_TextChanged(const QString& text);
    void cbLimitPicks_Action();
    void LimitCoupling(bool ticked);
    void RequiredCoupling(int field, bool included);
    void LoadRules(const PoolKey& key);
    void bShowTemplate_Action();
    void bbSettings_Action();
    void cHelp_Open();
    void cHelp_Action();

    // The generators' side (ccWebEntryFormCreate.cpp): the form files of the chosen method,
    // written where the manager chooses, the Simple method's link and its buttons, and the
    // shared forms.
    void Create_Web_Entry_Files();
    QString Get_Simple_URL() const;
    void WireGenerators();
    WebEntryFormPool FormPool() const;
    QObject* MessageParent();
    void message(const QString& text);
    void showPage(int number);
    void setPanelTitles(const QString& title);
    void setScriptTypeVisible(bool visible);

    WebEntryFormHooks m_hooks;
    PoolWindowServices* m_wb = nullptr;
    QPointer<PoolDocument> m_pool;
    // The rules area shows this key's text; its edits are stored there.
    const PoolKey* m_rulesKey = nullptr;
    // Loading the controls: their change handlers store nothing.
    bool m_loading = false;

    WindowLayout* m_layout = nullptr;
    QMap<int, WebEntryFormControls::StaticText1*> m_StaticText1;
    QMap<int, WebEntryFormControls::stPanelTitle*> m_stPanelTitle;
    QMap<int, WebEntryFormControls::efInfo*> m_efInfo;
    QMap<int, WebEntryFormControls::stTie*> m_stTie;
    QMap<int, WebEntryFormControls::cbInclude*> m_cbInclude;
    QMap<int, WebEntryFormControls::cbRequired*> m_cbRequired;
    QMap<int, WebEntryFormControls::rbScriptType*> m_rbScriptType;
    QMap<int, WebEntryFormControls::rbWebType*> m_rbWebType;
    QMap<int, WebEntryFormControls::rbDatabase*> m_rbDatabase;
    QStackedWidget* m_PagePanel1 = nullptr;
    QLineEdit* m_simple_email = nullptr;
    QLineEdit* m_simple_title = nullptr;
    QLineEdit* m_simple_URL = nullptr;
    QPushButton* m_bCopyURL = nullptr;
    QPushButton* m_bOpenLink = nullptr;
    QPlainTextEdit* m_efRules = nullptr;
    QLineEdit* m_efEmail = nullptr;
    QLineEdit* m_efTitle = nullptr;
    QLabel* m_stWarning = nullptr;
    QLineEdit* m_efTiebreaker = nullptr;
    QLineEdit* m_efMailServer = nullptr;
    StaticText_URL* m_st_url = nullptr;
    QLineEdit* m_efActionPath = nullptr;
    StaticText_URL* m_StaticText_URL1 = nullptr;
    QLabel* m_stScriptType = nullptr;
    QLineEdit* m_efRedirect = nullptr;
    QLineEdit* m_efSriptURL = nullptr;
    QLineEdit* m_efSimpleRedirectURL = nullptr;
    QPushButton* m_bCreateSmpleFile = nullptr;
    QGroupBox* m_GroupBox1 = nullptr;
    QCheckBox* m_cbHorizontalLayout = nullptr;
    QComboBox* m_comboLimitGames = nullptr;
    QLabel* m_stLimitGames = nullptr;
    QCheckBox* m_cbLimitPicks = nullptr;
    QCheckBox* m_cbShowSubmit2 = nullptr;
    QCheckBox* m_cbShowFavButton = nullptr;
    QCheckBox* m_cbFillForm = nullptr;
    QCheckBox* m_cbFirstFourTop = nullptr;
    QCheckBox* m_cbShowSubmit1 = nullptr;
    QCheckBox* m_cbConfirmEmail = nullptr;
    QCheckBox* m_cbValidateEmail = nullptr;
    QPushButton* m_bShowTemplate = nullptr;
    QPushButton* m_bbSettings = nullptr;
    QPushButton* m_bCreateASPfiles = nullptr;
    cButton* m_cHelp = nullptr;
    QPushButton* m_bNext = nullptr;
    QPushButton* m_bBack = nullptr;
    QPushButton* m_bCreateFiles = nullptr;
};
