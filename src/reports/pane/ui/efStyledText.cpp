/*
 * Builds an editable but hidden styled text area with the system font, black text on white, no
 * horizontal scroll bar, and single line spacing merged into every block of its starting text.
 */
#include "reports/pane/ui/efStyledText.h"

#include "controls/ui/DesignFonts.h"

#include <QTextBlockFormat>
#include <QTextCursor>

efStyledText::efStyledText(QWidget* parent) : HTMLField(parent)
{
    setObjectName(QStringLiteral("efStyledText"));
    setReadOnly(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(DesignFonts::System());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setPlainText(QStringLiteral("test"));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat single;
    // A proportional line height of 100 percent is single spacing.
    single.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(single);
    setVisible(false);
}
