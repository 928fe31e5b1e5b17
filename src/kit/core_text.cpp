/*
 * Translates the core's English texts with the application's installed translations, trying a %1
 * form when a text ends in digits, and gives the locale's decimal separator as one char.
 */
#include "kit/core_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

namespace zelk::ui {

QString fromCore(const char* context, std::string_view text) {
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    const QString translated = QCoreApplication::translate(context, source.constData());
    // QCoreApplication::translate hands back the source when it finds no translation, so a
    // different result means one was found.
    if (translated != QString::fromUtf8(source))
        return translated;
    qsizetype digits = source.size();
    while (digits > 0 && source.at(digits - 1) >= '0' && source.at(digits - 1) <= '9')
        --digits;
    // With no trailing digits, or nothing but digits, there is no number to mark; for "Nozzle 7",
    // digits is 7, the lookup is "Nozzle %1" and "7" fills it.
    if (digits == source.size() || digits == 0)
        return translated;
    const QByteArray marked = source.left(digits) + "%1";
    const QString withNumber = QCoreApplication::translate(context, marked.constData());
    if (withNumber == QString::fromUtf8(marked))
        return translated;
    return withNumber.arg(QString::fromUtf8(source.mid(digits)));
}

char CoreDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // A separator of several characters or outside ASCII cannot be one char.
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string TranslateCore(const char* context, std::string_view text) {
    return fromCore(context, text).toStdString();
}

} // namespace zelk::ui
