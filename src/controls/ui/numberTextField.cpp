/*
 * Filters typed keys: keyPressEvent turns each key into text through KeyText and asks
 * Event_KeyDown whether to swallow it. Only the keys let through reach QLineEdit.
 */
#include "controls/ui/numberTextField.h"

#include "controls/KeyText.h"

#include <QKeyEvent>

numberTextField::numberTextField(QWidget* parent) : QLineEdit(parent)
{}

bool numberTextField::Event_KeyDown(const QString& key)
{
    const int code = KeyText::Code(key);
    const bool digit = key >= QLatin1String("0") && key <= QLatin1String("9");
    return !(digit || code < 32 || code == 127 || key == QLatin1String("."));
}

void numberTextField::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(KeyText::FromKey(event->key(), event->text()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
