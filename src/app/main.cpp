/*
 * Starts the program: sets its name, version and translations, reads an optional job file from the
 * command line, then starts Program with it and runs the event loop.
 */
#include "app/program.h"
#include "app/translations.h"
#include "app/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelk Sprayer Calibration Tool"));
    QApplication::setApplicationVersion(QLatin1String(zelk::kProgramVersion));
    // Ties the windows to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zelk.SprayerCalibration"));
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose, as for every program.
    zelk::loadTranslations(QLocale());

    QCommandLineParser options;
    options.setApplicationDescription(
        QCoreApplication::translate("main", "Sets up and calibrates a sprayer for one job."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("job"),
                                  QCoreApplication::translate("main", "A job file to open."),
                                  QStringLiteral("[job]"));
    // process answers the help and version options itself and ends the program on them, before any
    // window exists.
    options.process(app);

    zelk::Program program;
    const QStringList jobs = options.positionalArguments();
    // Only the first positional argument is used; any others are ignored.
    if (jobs.isEmpty())
        program.start();
    else
        program.start(jobs.first());
    return app.exec();
}
