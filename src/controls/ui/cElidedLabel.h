#pragma once
// cElidedLabel: a label that never hides that its text was cut. What does not fit its lines ends
// in "…", and the whole text is then its tool tip; text() is always the whole text. Shown as
// plain text, as the words of servers it often shows must be.

#include <QLabel>

class cElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit cElidedLabel(QWidget* parent = nullptr);

    // The text as drawn: the whole text when it fits; otherwise the lines that fit (wrapped when
    // the label wraps), the last one cut with "…".
    QString ShownText() const;
    bool Elided() const { return ShownText() != text(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
    // The tool tip is the whole text exactly while the text is cut.
    void UpdateTip();
};
