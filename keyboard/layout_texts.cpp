/*
 * Keeps one fixed list of interface texts, marked for translation, and hands it out by reference.
 * The entries come in threes, a title, a hint and a cause for each layout, and must match the
 * layout files letter for letter, because the text itself is the lookup key.
 */
#include "keyboard/layout_texts.h"

#include "text/ui_text.h"

const std::vector<const char*>& LayoutTexts() {
    // Built at the first call and kept until the program ends.
    static const std::vector<const char*> texts = {
        TR_NOOP("Layouts", "Русская раскладка"),
        TR_NOOP("Layouts", "Переключите раскладку на русскую"),
        TR_NOOP("Layouts", "русская раскладка выключена"),
        TR_NOOP("Layouts", "Украинская раскладка"),
        TR_NOOP("Layouts", "Переключите раскладку на украинскую"),
        TR_NOOP("Layouts", "украинская раскладка выключена"),
        TR_NOOP("Layouts", "Английская (US)"),
        TR_NOOP("Layouts", "Переключите раскладку на английскую"),
        TR_NOOP("Layouts", "английская раскладка выключена"),
        TR_NOOP("Layouts", "Английская (Dvorak)"),
        TR_NOOP("Layouts", "Переключите раскладку на английскую Dvorak"),
        TR_NOOP("Layouts", "английская раскладка Dvorak выключена"),
        TR_NOOP("Layouts", "Английская (Colemak)"),
        TR_NOOP("Layouts", "Переключите раскладку на английскую Colemak"),
        TR_NOOP("Layouts", "английская раскладка Colemak выключена"),
    };
    return texts;
}
