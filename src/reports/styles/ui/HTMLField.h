#pragma once
// HTMLField: a styled text area that shows a small HTML subset (bold, italic, sizes, fonts,
// colours, headers, paragraphs, lists, links, anchors, image placeholders) with live links: when
// the insertion point moves into a link the field reports its target, or scrolls to the named
// anchor of a "#" target.

#include "reports/styles/HTMLRendering.h"

#include <QTextBrowser>

class HTMLField : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HTMLField(QWidget* parent = nullptr);

    // Replaces the whole content by the rendering of the markup; raises GotTitle once and never
    // LinkClicked, and ends visible, at the first line, with the insertion point at 0.
    void Render(const QString& markup);
    // Empties the text, its style and the range lists; the colours stay.
    void ClearAll();

    // The link-click rule, run at every change of the selection.
    void Event_SelChange();
    void Event_Open();

    // The ranges of the last rendering, which the link-click rule reads.
    const HTMLRendering& ranges() const { return m_ranges; }
    QColor linkColor() const { return m_linkColor; }
    bool nowRendering() const { return m_nowRendering; }

signals:
    void GotTitle(const QString& title);
    void LinkClicked(const QString& target);
    void Open();

protected:
    // Applies the range lists to the text: bold, italic, headers, fonts, sizes, colours, links.
    void DoStyles();
    void showEvent(QShowEvent* event) override;

private:
    void selectionMoved();
    void scrollToOffset(int offset);
    double baseSize() const;

    HTMLRendering m_ranges;
    QColor m_linkColor = QColor(0, 0, 0);
    bool m_nowRendering = false;
    bool m_opened = false;
    // The selection last seen, so that each change runs the rule once.
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};
