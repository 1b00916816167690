#include "bracket/ui/ccBracketInfo.h"

#include "bracket/ui/ccBracketControl.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/EntryClass.h"

#include <QLabel>
#include <QTextEdit>

namespace {

constexpr int kFields = 5;
constexpr int kCaptionGap = 10;
constexpr int kRowGap = 10;
constexpr int kSingleLine = 20;
constexpr int kMultiLine = 50;

QString fieldName(int index)
{
    return QStringLiteral("info(%1)").arg(index);
}

QString captionName(int index)
{
    return QStringLiteral("stInfo(%1)").arg(index);
}

QList<LayoutRow> layoutRows()
{
    QList<LayoutRow> rows = {
        {QStringLiteral("RndRect1"), makeControl<cRectangle>, {2, 2, 339, 266}, kAllEdges},
        {QStringLiteral("RndRect"), makeControl<cRectangle>, {0, 0, 339, 266}, kAllEdges},
    };
    for (int i = 0; i < kFields; ++i) {
        const int top = 15 + i * (kSingleLine + kRowGap);
        rows.append({captionName(i),
                     makeControl<QLabel>,
                     {4, top, 110, 20},
                     kLeftTop,
                     QStringLiteral("Info-%1").arg(i + 1),
                     QStringLiteral("RndRect")});
        rows.append({fieldName(i),
                     makeControl<QTextEdit>,
                     {124, top, 200, kSingleLine},
                     kLeftTop,
                     {},
                     QStringLiteral("RndRect")});
    }
    return rows;
}

} // namespace

ccBracketInfo::ccBracketInfo(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, QSize(344, 270), layoutRows());

    RndRect1()->BackgroundColor = QColor(128, 128, 128);
    RndRect1()->BorderColor = QColor(128, 128, 128);
    RndRect1()->arc = 16;
    RndRect()->BackgroundColor = Qt::white;
    RndRect()->BorderColor = Qt::black;
    RndRect()->arc = 16;

    for (int i = 0; i < kFields; ++i) {
        QLabel* caption = stInfo(i);
        caption->setFont(DesignFonts::SmallSystem());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        QTextEdit* field = info(i);
        field->setFont(DesignFonts::SmallSystem());
        field->setAcceptRichText(false);
        field->setTabChangesFocus(true);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A single-line row is only 20 high: the text needs the room the margin would take.
        field->document()->setDocumentMargin(1);
        connect(field, &QTextEdit::textChanged, this, [this, i] { info_TextChange(i); });
    }
}

cRectangle* ccBracketInfo::RndRect1() const
{
    return m_layout->control<cRectangle>(QStringLiteral("RndRect1"));
}

cRectangle* ccBracketInfo::RndRect() const
{
    return m_layout->control<cRectangle>(QStringLiteral("RndRect"));
}

QLabel* ccBracketInfo::stInfo(int index) const
{
    return m_layout->control<QLabel>(captionName(index));
}

QTextEdit* ccBracketInfo::info(int index) const
{
    return m_layout->control<QTextEdit>(fieldName(index));
}

void ccBracketInfo::Initialize(wMainWin* window)
{
    wb = window;
    UpdateAttributes();
}

void ccBracketInfo::UpdateAttributes()
{
    const FileClass& store = *wb->pool().fc;
    const QRect first = m_layout->geometry(info(0));
    const int column = first.left();
    int top = first.top();
    for (int i = 0; i < kFields; ++i) {
        const QString n = QString::number(i + 2);
        const bool multiLine = store.GetBoolean(QStringLiteral("Entry Field Mult Lines ") + n, false);
        const int height = multiLine ? kMultiLine : kSingleLine;
        m_layout->setGeometry(info(i), QRect(column, top, first.width(), height));
        QLabel* caption = stInfo(i);
        const QRect captionAt = m_layout->geometry(caption);
        m_layout->setGeometry(caption, QRect(column - captionAt.width() - kCaptionGap, top, captionAt.width(),
                                             captionAt.height()));
        caption->setText(store.GetString(QStringLiteral("Entry Field Name ") + n, QString()));
        top += height + kRowGap;
    }
    // Through the layout that placed the panel, so its record keeps the new height too.
    const QSize size(width(), top + kRowGap);
    if (WindowLayout* owner = WindowLayout::of(this))
        owner->setGeometry(this, QRect(owner->geometry(this).topLeft(), size));
    else
        resize(size);
}

void ccBracketInfo::SetInfoFields(const std::shared_ptr<EntryClass>& entry, bool loadingFlag)
{
    loading = loadingFlag;
    for (int i = 0; i < kFields; ++i)
        info(i)->setPlainText(entry ? entry->info.value(i) : QString());
    // Typing after a fill is always the user's own, also after a fill that copied texts.
    loading = false;
}

void ccBracketInfo::ResetInfoFields()
{
    loading = true;
    for (int i = 0; i < kFields; ++i)
        info(i)->clear();
    loading = false;
}

void ccBracketInfo::info_TextChange(int index)
{
    if (loading || !wb)
        return;
    const ccBracketControl* pane = nullptr;
    for (QWidget* w = parentWidget(); w && !pane; w = w->parentWidget())
        pane = qobject_cast<ccBracketControl*>(w);
    if (!pane)
        return;
    PoolDocument& pool = wb->pool();
    const std::shared_ptr<EntryClass> entry = pool.poolEntries.value(pane->currentIndex);
    if (!entry)
        return;
    if (entry->info.size() <= index)
        entry->info.resize(index + 1);
    entry->info[index] = info(index)->toPlainText();
    pool.SetSaved(false);
    pool.reportsNeedUpdating = true;
}
