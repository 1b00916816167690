/*
 * Builds a panel of five caption and text-field rows drawn over two rounded rectangles, using a
 * layout table generated in code. Initialize keeps a pointer to the pool's FileClass, which has to
 * outlive the panel, and then calls UpdateAttributes. UpdateAttributes restacks the rows to single
 * or multi-line height, takes the caption texts from the store, and resizes the panel through its
 * owning layout. SetInfoFields and ResetInfoFields fill the fields with the loading flag raised,
 * so info_TextChange emits InfoChanged only for changes made outside those fills.
 */
#include "bracket/ui/ccBracketInfo.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <QLabel>
#include <QTextEdit>

namespace {

// Five rows. Single-line fields are 20 high and multi-line fields 50, and rows are 10 apart.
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
    // Two rectangles of the same size, RndRect1 offset by 2 in both directions. Every caption and
    // field is placed on RndRect.
    QList<LayoutRow> rows = {
        {QStringLiteral("RndRect1"), makeControl<cRectangle>, {2, 2, 339, 266}, kAllEdges},
        {QStringLiteral("RndRect"), makeControl<cRectangle>, {0, 0, 339, 266}, kAllEdges},
    };
    for (int i = 0; i < kFields; ++i) {
        // Rows are 30 apart in the table: 15, 45, 75, 105 and 135.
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
    // The design size for this table, the same 344 by 270 that the ccInfo row gives the panel in
    // the bracket pane.
    m_layout = new WindowLayout(this, QSize(344, 270), layoutRows());
    m_RndRect1 = m_layout->required<cRectangle>(QStringLiteral("RndRect1"));
    m_RndRect = m_layout->required<cRectangle>(QStringLiteral("RndRect"));
    for (int i = 0; i < kFields; ++i) {
        m_stInfo.append(m_layout->required<QLabel>(captionName(i)));
        m_info.append(m_layout->required<QTextEdit>(fieldName(i)));
    }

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
        // i is captured by value, so each field reports its own index.
        connect(field, &QTextEdit::textChanged, this, [this, i] { info_TextChange(i); });
    }
}

cRectangle* ccBracketInfo::RndRect1() const
{
    return m_RndRect1;
}

cRectangle* ccBracketInfo::RndRect() const
{
    return m_RndRect;
}

QLabel* ccBracketInfo::stInfo(int index) const
{
    return m_stInfo.value(index);
}

QTextEdit* ccBracketInfo::info(int index) const
{
    return m_info.value(index);
}

void ccBracketInfo::Initialize(const FileClass& poolStore)
{
    m_store = &poolStore;
    UpdateAttributes();
}

void ccBracketInfo::UpdateAttributes()
{
    if (!m_store)
        return;
    const FileClass& store = *m_store;
    // Row 0's current rectangle gives the column, field width and first top. Each later row is
    // placed below the one before it.
    const QRect first = m_layout->geometry(info(0));
    const int column = first.left();
    int top = first.top();
    for (int i = 0; i < kFields; ++i) {
        // The entry's fields 2 to 6 are the information fields.
        const bool multiLine = store.GetBoolean(PoolKeys::EntryFieldMultiLine(i + 2));
        // For example, if every field is single-line, the tops are 15, 45, 75, 105 and 135. A
        // multi-line field 0 pushes field 1 down to 15 + 50 + 10 = 75.
        const int height = multiLine ? kMultiLine : kSingleLine;
        m_layout->setGeometry(info(i), QRect(column, top, first.width(), height));
        QLabel* caption = stInfo(i);
        const QRect captionAt = m_layout->geometry(caption);
        // The caption keeps its width and ends kCaptionGap left of the field. For a 110-wide
        // caption and column 124, its left edge is 4, as in the table.
        m_layout->setGeometry(caption, QRect(column - captionAt.width() - kCaptionGap, top, captionAt.width(),
                                             captionAt.height()));
        caption->setText(store.GetString(PoolKeys::EntryFieldName(i + 2)));
        // After all five single-line rows, top is 165, so the panel becomes 175 high.
        top += height + kRowGap;
    }
    // Through the layout that placed the panel, so its record keeps the new height too.
    const QSize size(width(), top + kRowGap);
    // A panel that no layout placed is simply resized.
    if (WindowLayout* owner = WindowLayout::of(this))
        owner->setGeometry(this, QRect(owner->geometry(this).topLeft(), size));
    else
        resize(size);
}

void ccBracketInfo::SetInfoFields(const std::shared_ptr<EntryClass>& entry, bool loadingFlag)
{
    // While loading is true, the textChanged signals from setPlainText are not forwarded.
    loading = loadingFlag;
    for (int i = 0; i < kFields; ++i) {
        // A null entry, or a missing info item, fills the field with empty text.
        const QString text = entry ? entry->info.value(i) : QString();
        // A field that shows the text already keeps its cursor.
        if (!loadingFlag || info(i)->toPlainText() != text)
            info(i)->setPlainText(text);
    }
    // Typing after a fill is always the user's own, also after a fill that copied texts.
    loading = false;
}

void ccBracketInfo::ResetInfoFields()
{
    // Clears all five fields without any InfoChanged being emitted.
    loading = true;
    for (int i = 0; i < kFields; ++i)
        info(i)->clear();
    loading = false;
}

void ccBracketInfo::info_TextChange(int index)
{
    // Sends the field's whole plain text along with its index, not only the change.
    if (!loading)
        emit InfoChanged(index, info(index)->toPlainText());
}
