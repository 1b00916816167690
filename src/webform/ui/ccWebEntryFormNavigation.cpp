// The wizard's Next and Back: the path each method takes through the pages, the check made on
// leaving a page, the method and database option stored on the way, and the state of the two
// buttons on every page.
#include "webform/ui/ccWebEntryForm.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Shown by both the simple page (3) and the form page (5) when either of their email or title
// fields is empty.
const QString kEmailAndTitle = QStringLiteral("Email and Title must be filled in before continuing");
const QString kSubmitButton = QStringLiteral("At least one submit button must be checked for the form to work");
// Shared by pages 8 and 9, whichever script type the advanced method took.
const QString kScriptSetup = QStringLiteral("Mail Server must be filled in or the URL must be valid before continuing");

// The address a participant is sent to must be a web address, plain or secure.
bool isWebAddress(const QString& address)
{
    // A substring test, not a parse: the text only has to contain either prefix somewhere, in any
    // letter case.
    return address.contains(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.contains(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

void ccWebEntryForm::message(const QString& text)
{
    MessageSeam::inform(text, MessageParent());
}

void ccWebEntryForm::showPage(int number)
{
    // QStackedWidget emits no change when the index is already the current one, so in that case
    // the button update is run by hand.
    if (m_PagePanel1->currentIndex() == number)
        PagePanel1_Change(); // the buttons follow the method even when the page stays
    else
        m_PagePanel1->setCurrentIndex(number);
}

void ccWebEntryForm::setPanelTitles(const QString& title)
{
    for (auto* label : std::as_const(m_stPanelTitle))
        label->setText(title);
}

void ccWebEntryForm::setScriptTypeVisible(bool visible)
{
    m_stScriptType->setVisible(visible);
    for (auto* radio : std::as_const(m_rbScriptType))
        radio->setVisible(visible);
}

void ccWebEntryForm::bNext_Action()
{
    PoolDocument* document = pool();
    // Settings are written only while a pool document is open; without one the pages still change
    // but nothing is stored.
    const auto store = [document](const PoolKey& key, int value) {
        if (document)
            document->SetSetting(key, value);
    };
    switch (m_PagePanel1->currentIndex()) {
    case 0:
        showPage(1);
        return;
    case 1: {
        // Page 1 picks the method, and each method goes to a different page: simple to 3, moderate
        // to 2, no-script and advanced straight to 5.
        const int method = SelectedMethod();
        if (method == kSimple) {
            showPage(3);
            store(PoolKeys::WebEntryMethod, kSimple);
            // The simple method uses database option 0, so both the radio and the stored setting
            // are reset to it.
            rbDatabase(0)->setChecked(true);
            store(PoolKeys::WebEntryDatabaseOption, 0);
            return;
        }
        // Every method but simple loads the standard rules here; the no-script method then calls
        // LoadRules again with its no-submit rules.
        LoadRules(PoolKeys::WebEntryRules);
        if (method == kModerate) {
            showPage(2);
            store(PoolKeys::WebEntryMethod, kModerate);
            // Moderate hides the script type for now; leaving page 2 decides its visibility from
            // the database option.
            setScriptTypeVisible(false);
            setPanelTitles(QStringLiteral("Moderate Method"));
        } else if (method == kJustTheForm) {
            showPage(5);
            rbDatabase(0)->setChecked(true);
            store(PoolKeys::WebEntryDatabaseOption, 0);
            store(PoolKeys::WebEntryMethod, kJustTheForm);
            setScriptTypeVisible(false);
            setPanelTitles(QStringLiteral("No Script Method"));
            LoadRules(PoolKeys::WebEntryRulesNoSubmit);
        } else if (method == kAdvanced) {
            showPage(5);
            rbDatabase(0)->setChecked(true);
            store(PoolKeys::WebEntryDatabaseOption, 0);
            store(PoolKeys::WebEntryMethod, kAdvanced);
            setScriptTypeVisible(true);
            setPanelTitles(QStringLiteral("Advanced Method"));
        }
        return;
    }
    case 2: {
        // Leaving the database page with option 1 or 2 needs both database manager settings; when
        // either is empty the hook is asked to collect them. A missing hook or a false result
        // counts as failure: the choice falls back to option 0 and the wizard stays on page 2.
        // Without a document the check is skipped.
        if (!rbDatabase(0)->isChecked() && document &&
            (document->Setting(PoolKeys::DatabaseManagerKey).toString().isEmpty() ||
             document->Setting(PoolKeys::DatabaseManagerID).toString().isEmpty())) {
            const bool saved = m_hooks.SetDatabaseSettings && m_hooks.SetDatabaseSettings(*m_wb);
            if (!saved) {
                rbDatabase(0)->setChecked(true);
                return;
            }
        }
        showPage(5);
        // For example, radio 2 checked stores 2 and keeps the script type visible; radio 1 hides
        // it; neither gives 0.
        const int option = rbDatabase(1)->isChecked() ? 1 : rbDatabase(2)->isChecked() ? 2 : 0;
        store(PoolKeys::WebEntryDatabaseOption, option);
        setScriptTypeVisible(option != 1);
        return;
    }
    case 3:
        // The simple method builds its address from the filled fields before page 4 shows it; Next
        // on page 4 does nothing and reads Create.
        if (!m_simple_email->text().isEmpty() && !m_simple_title->text().isEmpty()) {
            m_simple_URL->setText(Get_Simple_URL());
            showPage(4);
        } else {
            message(kEmailAndTitle);
        }
        return;
    case 4:
        return;
    case 5:
        if (!m_efEmail->text().isEmpty() && !m_efTitle->text().isEmpty())
            showPage(6);
        else
            message(kEmailAndTitle);
        return;
    case 6: {
        // Modes 0 (none) and 3 (pick percentage) ask the participant nothing.
        const int mode = document ? document->tiebreaker() : 0;
        const bool asked = mode != 0 && mode != 3;
        // The tiebreaker field is set up on leaving page 6, before the submit check, so it changes
        // even when that check keeps the wizard on page 6.
        m_efTiebreaker->setVisible(asked);
        for (auto* label : std::as_const(m_stTie))
            label->setVisible(asked);
        if (!m_cbShowSubmit1->isChecked() && !m_cbShowSubmit2->isChecked())
            message(kSubmitButton);
        else
            showPage(7);
        return;
    }
    case 7: {
        // Page 7 ends the wizard for moderate and no-script; advanced goes on to page 8 or 9 by
        // the first script-type radio.
        const int method = SelectedMethod();
        if (method == kModerate || method == kJustTheForm)
            Create_Web_Entry_Files();
        else if (method == kAdvanced)
            showPage(rbScriptType(0)->isChecked() ? 8 : 9);
        return;
    }
    case 8:
        // Script type 0 needs a mail server and a web redirect address.
        if (!m_efMailServer->text().isEmpty() && isWebAddress(m_efRedirect->text()))
            Create_Web_Entry_Files();
        else
            message(kScriptSetup);
        return;
    case 9:
        // The other script type needs only an action path.
        if (!m_efActionPath->text().isEmpty())
            Create_Web_Entry_Files();
        else
            message(kScriptSetup);
        return;
    default:
        return;
    }
}

void ccWebEntryForm::bBack_Action()
{
    // Back target for each page index: page 5 returns to 1 whichever method led there, page 4 to
    // 3, pages 8 and 9 to 7; entry 0 is never read.
    static const int kBack[] = {-1, 0, 1, 1, 3, 1, 5, 6, 7, 7};
    const int shown = m_PagePanel1->currentIndex();
    // Page 0 has Back disabled and indexes past 9 have no table entry, so both end with a message
    // before the table is read.
    if (shown <= 0 || shown > 9) {
        message(QStringLiteral("Error: Button should not be available"));
        return;
    }
    showPage(kBack[shown]);
}

void ccWebEntryForm::PagePanel1_Change()
{
    const int shown = m_PagePanel1->currentIndex();
    const int method = SelectedMethod();
    // Next reads Create where it writes the files or ends the path: pages 4, 8 and 9, and page 7
    // for moderate and no-script; advanced on page 7 still reads Next.
    bool create = shown == 4 || shown == 8 || shown == 9;
    if (shown == 7)
        create = method == kModerate || method == kJustTheForm;
    m_bBack->setEnabled(shown != 0);
    // Next stays enabled on every page, page 4 included, where pressing it does nothing.
    m_bNext->setEnabled(true);
    m_bNext->setText(create ? QStringLiteral("Create") : QStringLiteral("Next"));
}
