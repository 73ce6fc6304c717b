#include "qt/key_translation.h"

#include "qt/text_convert.h"

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<std::uint16_t>(key);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0x09;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Shift:
            return 0x10;
        case Qt::Key_Control:
            return 0x11;
        case Qt::Key_Alt:
            return 0x12;
        case Qt::Key_CapsLock:
            return 0x14;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        default:
            return 0;
    }
}

std::string TypedBytesOf(const QKeyEvent& event) {
    QString text = event.text();
    if (text.isEmpty()) {
        // Some platforms leave the text of these keys empty.
        switch (event.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                text = "\r";
                break;
            case Qt::Key_Backspace:
                text = "\b";
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                text = "\t";
                break;
            case Qt::Key_Escape:
                text = "\x1b";
                break;
            default:
                break;
        }
    }
    return ToCp1251(text);
}
