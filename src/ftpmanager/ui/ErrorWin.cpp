#include "ftpmanager/ui/ErrorWin.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "model/ui/WindowPlacer.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr QSize kSize(303, 105);

const QList<LayoutRow> kLayout = {
    {"IconCanvas", makeControl<QLabel>, {13, 10, 48, 48}},
    {"OKButton", makeControl<QPushButton>, {214, 72, 69, 20}, kLeftTop, "OK"},
    {"TitleField", makeControl<QLabel>, {73, 10, 210, 19}},
    {"MessageField", makeControl<QLabel>, {73, 30, 210, 28}},
};

} // namespace

ErrorWin::ErrorWin(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Error"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_IconCanvas = m_layout->required<QLabel>(QStringLiteral("IconCanvas"));
    m_OKButton = m_layout->required<QPushButton>(QStringLiteral("OKButton"));
    m_TitleField = m_layout->required<QLabel>(QStringLiteral("TitleField"));
    m_MessageField = m_layout->required<QLabel>(QStringLiteral("MessageField"));
    setFixedSize(kSize);

    static_cast<QLabel*>(m_IconCanvas)
        ->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    m_IconCanvas->setFocusPolicy(Qt::NoFocus);
    QFont title = DesignFonts::System();
    title.setBold(true);
    m_TitleField->setFont(title);
    m_MessageField->setFont(DesignFonts::System());
    // A server's words are shown exactly as they came, never read as markup.
    m_TitleField->setTextFormat(Qt::PlainText);
    m_MessageField->setTextFormat(Qt::PlainText);
    m_MessageField->setWordWrap(true);
    m_MessageField->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_OKButton->setFont(DesignFonts::System());
    // Return presses it as the default button, Escape as the dialog's own cancel.
    m_OKButton->setDefault(true);
    connect(m_OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ErrorWin::Set(QWidget* parent, const QString& title, const QString& message)
{
    m_TitleField->setText(title);
    m_MessageField->setText(message);
    WindowPlacer::Attach(*this, parent ? parent->window() : nullptr);
    setWindowModality(Qt::WindowModal);
    show();
}
