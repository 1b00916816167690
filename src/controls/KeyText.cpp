/*
 * Turns Qt key codes for keys that type nothing into the single control characters the key
 * handlers compare with; any other key passes its text through.
 */
#include "controls/KeyText.h"

#include <Qt>

namespace KeyText {

QString FromKey(int qtKey, const QString& text)
{
    auto code = [](int c) { return QString(QChar(c)); };
    switch (qtKey) {
    case Qt::Key_Left:
        return code(28);
    case Qt::Key_Right:
        return code(29);
    case Qt::Key_Up:
        return code(30);
    case Qt::Key_Down:
        return code(31);
    case Qt::Key_Return:
        return code(13);
    case Qt::Key_Enter:
        return code(3);
    case Qt::Key_Tab:
    // Backtab (Shift+Tab) gives the same 9 as Tab, so the direction is lost here.
    case Qt::Key_Backtab:
        return code(9);
    case Qt::Key_Backspace:
        return code(8);
    case Qt::Key_Delete:
        return code(127);
    case Qt::Key_Escape:
        return code(27);
    case Qt::Key_Home:
        return code(1);
    case Qt::Key_End:
        return code(4);
    case Qt::Key_PageUp:
        return code(11);
    case Qt::Key_PageDown:
        return code(12);
    default:
        return text;
    }
}

int Code(const QString& key)
{
    // Only the first UTF-16 unit counts. An empty key gives 0, which RefuseKey treats as a control
    // code and lets through.
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

} // namespace KeyText
