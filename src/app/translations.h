// The program in the operator's language.
#pragma once

class QLocale;

namespace zelk {

// Installs the program's translation for the locale's languages (the first
// of them that has one), and Qt's own for its dialogs where installed,
// replacing any installed before. True when a translation of the program was
// installed; false leaves the program in English.
bool loadTranslations(const QLocale& locale);

} // namespace zelk
