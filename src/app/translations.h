// The program in the operator's language.
#pragma once

#include <QString>

class QLocale;

namespace zelk {

// Installs the program's translation for the locale's languages (the first
// of them that has one), and Qt's own for its dialogs where installed,
// replacing any installed before. True when a translation of the program was
// installed; false leaves the program in English.
bool loadTranslations(const QLocale& locale);

// The language of the program's installed translation ("de_DE", "pt_BR"),
// or empty while it speaks English.
QString translationLanguage();

} // namespace zelk
