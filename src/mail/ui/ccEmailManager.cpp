// The e-mail page: its controls, its binding to the pool and the settings it keeps, the entry
// list with its paid marks, and the address collection.
#include "mail/ui/ccEmailManager.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cElidedLabel.h"
#include "controls/ui/numberTextField.h"
#include "mail/EmailSend.h"
#include "mail/MailAddresses.h"
#include "mail/SmtpTransport.h"
#include "mail/ui/dSMTP_Server.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr Anchors kRightTop = Anchor::Right | Anchor::Top;
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr int kHidden = LayoutRow::Hidden;

// Column widths of the entry list's four columns (index, Name, Status, Email) as percentages of
// its width; both sets add to 100, the hidden one giving Email 0% and the shown one 45%, and
// cbShowEmailAddresses_Action switches between them.
const QString kHiddenAddresses = QStringLiteral("0%,70%,30%,0%");
const QString kShownAddresses = QStringLiteral("0%,35%,20%,45%");
// Tint for the unselected even rows, filled by lb_entries_CellBackgroundPaint.
const QColor kEvenRow(237, 243, 254);

// clang-format off
const QList<LayoutRow> kLayout = {
    // name                  class                          left, top, width, height  anchors         caption
    {"stEmail(0)",           makeControl<QLabel>,           {355, 44, 45, 20},        kLeftTop,       "To..."},
    {"cbAppend",             makeControl<QCheckBox>,        {252, 68, 75, 20},        kLeftTop,       "Append"},
    {"lb_entries",           makeControl<Listbox>,          {13, 44, 225, 547},       kLeftTopBottom},
    {"cbUse_Email_App",      makeControl<QCheckBox>,        {415, 594, 214, 20},      kLeftBottom,    "Use Default Email Application"},
    {"cbSend_bcc",           makeControl<QCheckBox>,        {355, 68, 49, 20},        kLeftTop,       "Bcc"},
    {"st_text",              makeControl<QLabel>,           {757, 14, 190, 20},       kRightTop},
    {"pmDisplay",            makeControl<QComboBox>,        {69, 14, 100, 20},        kLeftTop,       "All\nPaid\nUnpaid"},
    {"cbHTML",               makeControl<QCheckBox>,        {627, 170, 117, 20},      kLeftTop,       "Send as HTML", {}, -1, kHidden},
    {"pmAttach",             makeControl<QComboBox>,        {415, 170, 200, 20},      kLeftTop,       "None\nOverall Standings\nBrackets (picks)"},
    {"messageFld",           makeControl<QPlainTextEdit>,   {416, 201, 532, 390},     kAllEdges},
    {"mailToFld",            makeControl<QPlainTextEdit>,   {415, 44, 532, 79},       kLeftTopRight},
    {"Content",              makeControl<cElidedLabel>,     {508, 19, 302, 16},       kLeftTop},
    {"ef_top",               makeControl<numberTextField>,  {907, 170, 40, 20},       kRightTop,      "25", {}, -1, kHidden},
    {"st_top",               makeControl<QLabel>,           {832, 170, 67, 20},       kRightTop,      "Send top:", {}, -1, kHidden},
    {"ProgressBar1",         makeControl<QProgressBar>,     {502, 17, 120, 20},       kLeftTop,       {}, {}, -1, kHidden},
    {"stEmail(4)",           makeControl<QLabel>,           {252, 112, 95, 20},       kLeftTop,       "Mark Selected..."},
    {"subjectFld",           makeControl<QLineEdit>,        {415, 136, 532, 22},      kLeftTopRight},
    {"stEmail(1)",           makeControl<QLabel>,           {355, 136, 59, 20},       kLeftTop,       "Subject"},
    {"stEmail(2)",           makeControl<QLabel>,           {355, 169, 59, 20},       kLeftTop,       "Attach"},
    {"stEmail(3)",           makeControl<QLabel>,           {355, 201, 59, 20},       kLeftTop,       "Message"},
    {"StaticText6",          makeControl<QLabel>,           {13, 15, 55, 20},         kLeftTop,       "Display"},
    {"bSend",                makeControl<QToolButton>,      {415, 17, 80, 20},        kLeftTop,       "Send Email"},
    {"bEmails",              makeControl<QToolButton>,      {252, 44, 85, 20},        kLeftTop,       "All Emails >>"},
    {"bPaid",                makeControl<QToolButton>,      {252, 136, 85, 20},       kLeftTop,       "Paid"},
    {"bPrefs",               makeControl<QToolButton>,      {775, 615, 80, 20},       kRightBottom,   "Settings..."},
    {"bHelp",                makeControl<QToolButton>,      {867, 615, 80, 20},       kRightBottom,   "Help..."},
    {"efEmailDelimiter",     makeControl<QLineEdit>,        {436, 615, 20, 20},       kLeftBottom,    {}, {}, -1, kHidden},
    {"stEmailDelimiter",     makeControl<QLabel>,           {465, 615, 100, 20},      kLeftBottom,    "Email Delimiter", {}, -1, kHidden},
    {"cbShowEmailAddresses", makeControl<QCheckBox>,        {13, 595, 202, 20},       kLeftBottom,    "Show Email Addresses"},
    {"SplitterEmail",        makeControl<SmartSplitter>,    {239, 0, 12, 655},        kLeftTop},
    {"bdisconnect",          makeControl<QToolButton>,      {627, 18, 18, 18},        kLeftTop,       "X", {}, -1, kHidden},
};
// clang-format on

} // namespace

// The transport is held by this page and given no Qt parent, so the destructor decides when it
// goes.
ccEmailManager::ccEmailManager(QWidget* parent) : QWidget(parent), m_socket(std::make_unique<SmtpTransport>())
{
    // Builds every row of kLayout on a 968 by 655 page; each required call below fetches a control
    // by the name it has in the table.
    m_layout = new WindowLayout(this, QSize(968, 655), kLayout);
    m_cbAppend = m_layout->required<QCheckBox>(QStringLiteral("cbAppend"));
    m_lb_entries = m_layout->required<Listbox>(QStringLiteral("lb_entries"));
    m_cbUse_Email_App = m_layout->required<QCheckBox>(QStringLiteral("cbUse_Email_App"));
    m_cbSend_bcc = m_layout->required<QCheckBox>(QStringLiteral("cbSend_bcc"));
    m_st_text = m_layout->required<QLabel>(QStringLiteral("st_text"));
    m_pmDisplay = m_layout->required<QComboBox>(QStringLiteral("pmDisplay"));
    m_cbHTML = m_layout->required<QCheckBox>(QStringLiteral("cbHTML"));
    m_pmAttach = m_layout->required<QComboBox>(QStringLiteral("pmAttach"));
    m_messageFld = m_layout->required<QPlainTextEdit>(QStringLiteral("messageFld"));
    m_mailToFld = m_layout->required<QPlainTextEdit>(QStringLiteral("mailToFld"));
    m_Content = m_layout->required<QLabel>(QStringLiteral("Content"));
    m_ef_top = m_layout->required<numberTextField>(QStringLiteral("ef_top"));
    m_st_top = m_layout->required<QLabel>(QStringLiteral("st_top"));
    m_ProgressBar1 = m_layout->required<QProgressBar>(QStringLiteral("ProgressBar1"));
    m_subjectFld = m_layout->required<QLineEdit>(QStringLiteral("subjectFld"));
    m_bSend = m_layout->required<QToolButton>(QStringLiteral("bSend"));
    m_bEmails = m_layout->required<QToolButton>(QStringLiteral("bEmails"));
    m_bPaid = m_layout->required<QToolButton>(QStringLiteral("bPaid"));
    m_bPrefs = m_layout->required<QToolButton>(QStringLiteral("bPrefs"));
    m_bHelp = m_layout->required<QToolButton>(QStringLiteral("bHelp"));
    m_efEmailDelimiter = m_layout->required<QLineEdit>(QStringLiteral("efEmailDelimiter"));
    m_stEmailDelimiter = m_layout->required<QLabel>(QStringLiteral("stEmailDelimiter"));
    m_cbShowEmailAddresses = m_layout->required<QCheckBox>(QStringLiteral("cbShowEmailAddresses"));
    m_SplitterEmail = m_layout->required<SmartSplitter>(QStringLiteral("SplitterEmail"));
    m_bdisconnect = m_layout->required<QToolButton>(QStringLiteral("bdisconnect"));

    // Column 0 holds the entry's index into poolEntries under an empty heading at 0% width;
    // SelectedEntries reads it back, since filtered rows and entry indexes differ.
    m_lb_entries->setColumnCount(4);
    m_lb_entries->setHasHeading(true);
    const QStringList headings{QString(), QStringLiteral("Name"), QStringLiteral("Status"), QStringLiteral("Email")};
    for (int column = 0; column < headings.size(); ++column)
        m_lb_entries->setHeading(column, headings.at(column));
    // Addresses start hidden; Initialize then checks cbShowEmailAddresses from the pool, and only
    // a real change of state fires its handler to widen the Email column.
    m_lb_entries->setColumnWidths(kHiddenAddresses);
    m_lb_entries->setDefaultRowHeight(18);
    m_lb_entries->setColumnsResizable(false);
    m_lb_entries->setMultipleSelection(true);
    m_cbUse_Email_App->setToolTip(QStringLiteral("Use this if you are unable to send from this application."));
    m_bdisconnect->setToolTip(QStringLiteral("Disconnect..."));
    // These setters run before any handler is connected below, so they store nothing; the values
    // show only until Initialize loads the pool's own.
    m_cbSend_bcc->setChecked(true);
    m_cbHTML->setChecked(true);
    // No attachment row is chosen until Initialize restores the stored one, and pmAttach_Change
    // does not store index -1.
    m_pmAttach->setCurrentIndex(-1);
    m_efEmailDelimiter->setMaxLength(1);
    m_Content->setStyleSheet(QStringLiteral("color: rgb(0, 64, 128);"));
    m_st_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_st_top->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Indeterminate: the send shows that it runs, not how far it is.
    m_ProgressBar1->setRange(0, 0);
    // Key presses in the To field pass through eventFilter before the field sees them.
    m_mailToFld->installEventFilter(this);
    // With no focus policy a click on a button leaves the keyboard focus in the text field the
    // user was typing in.
    for (QToolButton* button : {m_bSend, m_bEmails, m_bPaid, m_bPrefs, m_bHelp, m_bdisconnect})
        button->setFocusPolicy(Qt::NoFocus);

    connect(m_cbAppend, &QCheckBox::toggled, this, &ccEmailManager::cbAppend_Action);
    connect(m_cbSend_bcc, &QCheckBox::toggled, this, &ccEmailManager::cbSend_bcc_Action);
    connect(m_cbHTML, &QCheckBox::toggled, this, &ccEmailManager::cbHTML_Action);
    connect(m_cbUse_Email_App, &QCheckBox::toggled, this, &ccEmailManager::cbUse_Email_App_Action);
    connect(m_cbShowEmailAddresses, &QCheckBox::toggled, this, &ccEmailManager::cbShowEmailAddresses_Action);
    connect(m_pmDisplay, &QComboBox::currentIndexChanged, this, &ccEmailManager::pmDisplay_Change);
    connect(m_pmAttach, &QComboBox::currentIndexChanged, this, &ccEmailManager::pmAttach_Change);
    connect(m_messageFld, &QPlainTextEdit::textChanged, this, &ccEmailManager::messageFld_TextChange);
    connect(m_mailToFld, &QPlainTextEdit::textChanged, this, &ccEmailManager::mailToFld_TextChange);
    connect(m_subjectFld, &QLineEdit::textChanged, this, &ccEmailManager::subjectFld_TextChange);
    connect(m_ef_top, &QLineEdit::textChanged, this, &ccEmailManager::ef_top_TextChange);
    connect(m_efEmailDelimiter, &QLineEdit::textChanged, this, &ccEmailManager::efEmailDelimiter_TextChange);
    connect(m_lb_entries, &Listbox::Change, this, &ccEmailManager::lb_entries_Change);
    connect(m_lb_entries, &Listbox::CellBackgroundPaint, this, &ccEmailManager::lb_entries_CellBackgroundPaint);
    connect(m_bEmails, &QToolButton::clicked, this, &ccEmailManager::bEmails_Action);
    connect(m_bPaid, &QToolButton::clicked, this, &ccEmailManager::bPaid_Action);
    connect(m_bPrefs, &QToolButton::clicked, this, &ccEmailManager::PrefsButtonAction);
    connect(m_bHelp, &QToolButton::clicked, this, &ccEmailManager::bHelp_Action);
    connect(m_bSend, &QToolButton::clicked, this, &ccEmailManager::bSend_Action);
    connect(m_bdisconnect, &QToolButton::clicked, this, &ccEmailManager::bdisconnect_Action);
    connect(m_SplitterEmail, &SmartSplitter::Open, this, &ccEmailManager::SplitterEmail_Open);

    // The transport delivers its outcomes as events on the GUI thread, so these handlers may touch
    // the page's widgets directly.
    connect(m_socket.get(), &SmtpTransport::ConnectionEstablished, this, &ccEmailManager::SocketEmailSSL_ConnectionEstablished);
    connect(m_socket.get(), &SmtpTransport::MailSent, this, &ccEmailManager::SocketEmailSSL_MailSent);
    connect(m_socket.get(), &SmtpTransport::Delivered, this, &ccEmailManager::SocketEmailSSL_Delivered);
    connect(m_socket.get(), &SmtpTransport::ServerError, this, &ccEmailManager::SocketEmailSSL_ServerError);
    connect(m_socket.get(), &SmtpTransport::MessageRefused, this, &ccEmailManager::SocketEmailSSL_MessageRefused);
    connect(m_socket.get(), &SmtpTransport::Error, this, &ccEmailManager::SocketEmailSSL_Error);
    connect(m_socket.get(), &SmtpTransport::Finished, this, &ccEmailManager::SocketEmailSSL_Finished);
}

ccEmailManager::~ccEmailManager()
{
    // The transfer under way ends before the pages it reads go.
    m_socket.reset();
    m_send.reset();
}

// Runs when the splitter signals Open: the named controls, looked up by their kLayout names, are
// attached to it; pmAttach stays attached but is told not to resize, so it keeps its 200-pixel
// width.
void ccEmailManager::SplitterEmail_Open()
{
    const QStringList attached{
        QStringLiteral("lb_entries"), QStringLiteral("bEmails"), QStringLiteral("bPaid"),
        QStringLiteral("cbAppend"), QStringLiteral("stEmail(0)"), QStringLiteral("stEmail(1)"),
        QStringLiteral("stEmail(2)"), QStringLiteral("stEmail(3)"), QStringLiteral("stEmail(4)"),
        QStringLiteral("cbSend_bcc"), QStringLiteral("bSend"), QStringLiteral("Content"),
        QStringLiteral("ProgressBar1"), QStringLiteral("pmAttach"), QStringLiteral("cbHTML"),
        QStringLiteral("cbUse_Email_App"), QStringLiteral("mailToFld"), QStringLiteral("subjectFld"),
        QStringLiteral("messageFld"), QStringLiteral("bdisconnect")};
    for (const QString& name : attached)
        m_SplitterEmail->attach(m_layout->required<QWidget>(name));
    m_SplitterEmail->setAttachedControlShouldResize(m_pmAttach, false);
    m_SplitterEmail->setHandleType(1);
}

// Once Initialize has set wb, dialogs take the pool window's dialog parent; before that, this
// page's top-level window.
QWidget* ccEmailManager::parentWindow() const
{
    return wb ? wb->dialogParent() : window();
}

// Writing only a different text keeps textChanged from firing for nothing, which would store the
// same setting again and, for the To field, recount its addresses.
void ccEmailManager::SetText(QPlainTextEdit* field, const QString& text)
{
    if (field->toPlainText() != text)
        field->setPlainText(text);
}

// Binds the page to a pool. wb and m_pool are set first, so each control loaded below whose value
// actually changes fires its handler, which writes that same value back to the pool.
void ccEmailManager::Initialize(PoolWindowServices& window)
{
    wb = &window;
    m_pool = &window.pool();
    PoolDocument& pool = *m_pool;
    OfferAttachments();
    // With no stored position the splitter keeps the one the layout gave it; ef_top below likewise
    // keeps its "25".
    m_SplitterEmail->setPosition(pool.HasSetting(PoolKeys::EmailSplitter)
                                     ? pool.Setting(PoolKeys::EmailSplitter).toInt()
                                     : m_SplitterEmail->position());
    m_pmDisplay->setCurrentIndex(pool.Setting(PoolKeys::EmailListFilter).toInt());
    m_cbUse_Email_App->setChecked(pool.Setting(PoolKeys::EmailUseMailApp).toBool());
    // The stored choice, whichever rows can be chosen while the window is still being built.
    m_pmAttach->setCurrentIndex(pool.Setting(PoolKeys::EmailAttachment).toInt());
    SetText(m_messageFld, pool.Setting(PoolKeys::EmailBody).toString());
    m_cbSend_bcc->setChecked(pool.Setting(PoolKeys::EmailBcc).toBool());
    m_cbAppend->setChecked(pool.Setting(PoolKeys::EmailAppend).toBool());
    m_cbShowEmailAddresses->setChecked(pool.Setting(PoolKeys::EmailShowAddresses).toBool());
    // Collected from whatever rows the list holds at this point, and used only when the pool has
    // no stored To text.
    const QString collected = pmTransfer_Email_Addresses(true);
    SetText(m_mailToFld, pool.HasSetting(PoolKeys::EmailTo) ? pool.Setting(PoolKeys::EmailTo).toString() : collected);
    m_ef_top->setText(pool.HasSetting(PoolKeys::EmailStandingsTop) ? pool.Setting(PoolKeys::EmailStandingsTop).toString()
                                                                   : m_ef_top->text());
    m_subjectFld->setText(pool.Setting(PoolKeys::EmailSubject).toString());
    // Called directly because SetText changes nothing when the text already matches, and the count
    // label and the stored EmailTo must still follow the field.
    mailToFld_TextChange();
    // The splitter position is stored only when the pool is about to be saved, not on every drag.
    connect(&pool, &PoolDocument::aboutToSave, this, &ccEmailManager::SaveReportPrefs);
}

// Enables or disables the Standings and Brackets rows of the attachment menu. The cast succeeds
// for a QComboBox's default model; any other model leaves the rows as they are. Initialize and
// every DisplayChanged call this, so the rows follow the pool.
void ccEmailManager::OfferAttachments()
{
    // Without the report engine and its pane there are no pages to attach.
    const bool offered = EmailSend::CanAttach(*m_pool);
    if (auto* rows = qobject_cast<QStandardItemModel*>(m_pmAttach->model())) {
        rows->item(MailForm::Standings)->setEnabled(offered);
        rows->item(MailForm::Brackets)->setEnabled(offered);
    }
}

void ccEmailManager::SaveReportPrefs()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailSplitter, m_SplitterEmail->position());
}

// The progress bar and the disconnect button are always shown and hidden together.
void ccEmailManager::ShowProgressBar(bool show)
{
    m_ProgressBar1->setVisible(show);
    m_bdisconnect->setVisible(show);
}

// Before Initialize there is no pool, so addresses are counted and joined with a comma.
QString ccEmailManager::Delimiter() const
{
    return m_pool ? m_pool->Setting(PoolKeys::EmailDelimiter).toString() : QStringLiteral(",");
}

bool ccEmailManager::eventFilter(QObject* watched, QEvent* event)
{
    // The To field is one line of addresses: Return, Enter and line feed only beep.
    if (watched == m_mailToFld && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool lineKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             (!text.isEmpty() && (text.at(0) == QChar(13) || text.at(0) == QChar(10) || text.at(0) == QChar(3)));
        if (lineKey) {
            QApplication::beep();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The page's settings ----

void ccEmailManager::cbAppend_Action()
{
    // Each settings handler stores only once a pool is bound; before Initialize a change stays in
    // its control alone.
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailAppend, m_cbAppend->isChecked());
}

void ccEmailManager::cbSend_bcc_Action()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailBcc, m_cbSend_bcc->isChecked());
}

void ccEmailManager::cbHTML_Action()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailUseHTML, m_cbHTML->isChecked());
}

void ccEmailManager::pmAttach_Change()
{
    // The top-N field and its label are shown only while Standings is the chosen attachment.
    const bool standings = m_pmAttach->currentIndex() == MailForm::Standings;
    m_st_top->setVisible(standings);
    m_ef_top->setVisible(standings);
    // Index -1, nothing chosen, is never stored, so a cleared menu does not overwrite the pool's
    // stored choice.
    if (m_pool && m_pmAttach->currentIndex() >= 0)
        m_pool->SetSetting(PoolKeys::EmailAttachment, m_pmAttach->currentIndex());
}

void ccEmailManager::messageFld_TextChange()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailBody, m_messageFld->toPlainText());
}

void ccEmailManager::mailToFld_TextChange()
{
    m_Content->clear();
    const QString to = m_mailToFld->toPlainText();
    // An empty field leaves the count blank instead of asking MailAddresses to count nothing.
    m_st_text->setText(to.isEmpty() ? QString() : MailAddresses::CountText(to, Delimiter()));
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailTo, to);
}

void ccEmailManager::subjectFld_TextChange()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailSubject, m_subjectFld->text());
}

void ccEmailManager::ef_top_TextChange()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailStandingsTop, m_ef_top->text());
}

void ccEmailManager::efEmailDelimiter_TextChange()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailDelimiter, m_efEmailDelimiter->text());
}

// ---- The entry list ----

void ccEmailManager::pmDisplay_Change()
{
    DisplayChanged();
}

void ccEmailManager::DisplayChanged()
{
    // Without a pool there are no entries to list.
    if (!m_pool)
        return;
    OfferAttachments();
    // Index -1 is clamped to 0, so a menu with nothing chosen lists every entry.
    const int filter = std::max(0, m_pmDisplay->currentIndex());
    // Showing the page is no change of the pool.
    if (m_pool->Setting(PoolKeys::EmailListFilter).toInt() != filter)
        m_pool->SetSetting(PoolKeys::EmailListFilter, filter);
    // The list is rebuilt in full each time, not patched.
    m_lb_entries->DeleteAllRows();
    const auto& entries = m_pool->poolEntries();
    QList<int> listed;
    QList<QStringList> rows;
    // Entry 0 of poolEntries is never listed. Example: filter 1 (Paid) with entries 1 and 3 paid
    // and 2 unpaid lists rows 0 and 1, whose column 0 reads "1" and "3".
    for (int index = 1; index < entries.size(); ++index) {
        const EntryClass& entry = *entries.at(index);
        if (filter == 0 || (filter == 1 && entry.paid) || (filter == 2 && !entry.paid)) {
            listed.append(index);
            rows.append({QString::number(index), entry.name, QString(), entry.email});
        }
    }
    // Thousands of rows in one step; then each row's marks.
    m_lb_entries->AddRows(rows);
    // listed maps each row back to its entry, since filtering skips entries.
    for (int row = 0; row < listed.size(); ++row)
        StyleRow(row, *entries.at(listed.at(row)));
    // The rows and their selection were replaced, so the Paid and Emails buttons are brought up to
    // date.
    lb_entries_Change();
}

void ccEmailManager::StyleRow(int row, const EntryClass& entry)
{
    // Bogus entries show in italics in Name, Status and Email, but not in the index column.
    if (entry.bogus) {
        for (int column = 1; column <= 3; ++column)
            m_lb_entries->setCellItalic(row, column, true);
    }
    ShowPaidState(row, entry.paid);
}

void ccEmailManager::ShowPaidState(int row, bool paid)
{
    // Both bold flags are set each time, so a row that becomes paid loses its bold as well as
    // changing its Status text.
    m_lb_entries->setCell(row, 2, paid ? QStringLiteral("Paid") : QStringLiteral("Not Paid"));
    m_lb_entries->setCellBold(row, 1, !paid);
    m_lb_entries->setCellBold(row, 2, !paid);
}

void ccEmailManager::lb_entries_CellBackgroundPaint(QPainter* g, int row, int column, bool* handled)
{
    // Selected rows and odd rows keep the default painting, since handled stays false; only rows
    // 0, 2, 4 and so on get the tint.
    if (!m_lb_entries->Selected(row) && row % 2 == 0) {
        g->fillRect(g->window(), kEvenRow);
        *handled = true;
    }
}

void ccEmailManager::lb_entries_Change()
{
    // The first selected row alone decides the button's label; with a mixed selection the label
    // follows that row.
    const int first = m_lb_entries->ListIndex();
    if (first < 0) {
        m_bPaid->setEnabled(false);
        m_bEmails->setText(QStringLiteral("All emails >>"));
        return;
    }
    m_bPaid->setEnabled(true);
    // Compared case-insensitively with "Paid", so "Not Paid" counts as unpaid.
    const bool paid = m_lb_entries->Cell(first, 2).compare(QStringLiteral("Paid"), Qt::CaseInsensitive) == 0;
    m_bPaid->setText(paid ? QStringLiteral("Not Paid") : QStringLiteral("Paid"));
    m_bEmails->setText(QStringLiteral("Selected >>"));
}

// Returns entry indexes from column 0, not row numbers, because the filter makes the two differ.
QList<int> ccEmailManager::SelectedEntries() const
{
    QList<int> indexes;
    for (int row = 0; row < m_lb_entries->ListCount(); ++row) {
        if (m_lb_entries->Selected(row))
            indexes.append(m_lb_entries->Cell(row, 0).toInt());
    }
    return indexes;
}

void ccEmailManager::bPaid_Action()
{
    if (!m_pool)
        return;
    // The button's own label picks the action: "Paid" marks the selected entries paid, and any
    // other label marks them unpaid.
    const bool markPaid = m_bPaid->text().compare(QStringLiteral("Paid"), Qt::CaseInsensitive) == 0;
    const QList<int> indexes = SelectedEntries();
    if (markPaid)
        m_pool->MarkPaid(indexes);
    else
        m_pool->MarkUnpaid(indexes);
    // Rows are updated in place rather than listed again, so under the Paid filter a row just
    // marked unpaid stays in view until the next DisplayChanged.
    for (int row = 0; row < m_lb_entries->ListCount(); ++row) {
        if (m_lb_entries->Selected(row))
            ShowPaidState(row, markPaid);
    }
    m_bPaid->setText(markPaid ? QStringLiteral("Not Paid") : QStringLiteral("Paid"));
}

void ccEmailManager::cbShowEmailAddresses_Action()
{
    const bool shown = m_cbShowEmailAddresses->isChecked();
    m_lb_entries->setColumnWidths(shown ? kShownAddresses : kHiddenAddresses);
    if (m_pool)
        m_pool->SetSetting(PoolKeys::EmailShowAddresses, shown);
}

QString ccEmailManager::pmTransfer_Email_Addresses(bool requireAt) const
{
    // With any row selected, only the selected rows give addresses; otherwise every listed row
    // does, so the display filter still applies.
    const bool selectedOnly = m_lb_entries->SelCount() > 0;
    QStringList addresses;
    for (int row = 0; row < m_lb_entries->ListCount(); ++row) {
        if (!selectedOnly || m_lb_entries->Selected(row))
            addresses.append(m_lb_entries->Cell(row, 3));
    }
    // requireAt is passed on to Collect unchanged.
    return MailAddresses::Collect(addresses, Delimiter(), requireAt);
}

void ccEmailManager::bEmails_Action()
{
    QString to;
    const QString current = m_mailToFld->toPlainText();
    // With Append checked the current text is kept and a delimiter added before the new addresses,
    // so "a@x" with "," gives "a@x," followed by the collected list; otherwise the field is
    // replaced.
    if (m_cbAppend->isChecked() && !current.isEmpty())
        to = current + Delimiter();
    to += pmTransfer_Email_Addresses(true);
    SetText(m_mailToFld, to);
}

// ---- The SMTP settings ----

void ccEmailManager::PrefsButtonAction()
{
    // wb is null before Initialize, and then the button does nothing.
    if (wb)
        dSMTP_Server::Edit(*wb, parentWindow());
}

// True at once when both the SMTP server and the sender address are stored; otherwise it opens the
// SMTP dialog and returns that dialog's result. It relies on Initialize having set m_pool and wb.
bool ccEmailManager::pmSMTP_Settings_Defined()
{
    if (!m_pool->Setting(PoolKeys::SmtpServer).toString().isEmpty() &&
        !m_pool->Setting(PoolKeys::SmtpEmailAddress).toString().isEmpty())
        return true;
    return dSMTP_Server::Edit(*wb, parentWindow());
}
