#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelk {

namespace {

// The application owns the translators; the name finds ours again to replace them.
constexpr char kInstalled[] = "zelkTranslator";

bool Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    translator->setObjectName(QLatin1String(kInstalled));
    return true;
}

} // namespace

QString translationLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return {};
    // Qt's own translation is installed under the same name; ours is the
    // one loaded from the resources.
    for (const QTranslator* translator :
         app->findChildren<QTranslator*>(QLatin1String(kInstalled), Qt::FindDirectChildrenOnly))
        if (translator->filePath().startsWith(QLatin1String(":/i18n/")))
            return translator->language();
    return {};
}

bool loadTranslations(const QLocale& locale) {
    QCoreApplication* app = QCoreApplication::instance();
    for (QTranslator* old :
         app->findChildren<QTranslator*>(QLatin1String(kInstalled), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Embedded by qt_add_translations under its default prefix.
    return Install(locale, QStringLiteral("zelk"), QStringLiteral(":/i18n"));
}

} // namespace zelk
