// Our start-up, as src/main.cpp does it, until the main menu is painted.
// Usage: bench_zelk_startup [LOCALE]: the program in LOCALE's language
// instead of the environment's.
#include "probe.h"

#include "app/main_menu.h"
#include "app/program.h"
#include "app/translations.h"

#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelk Sprayer Calibration Tool"));
    zelk::bench::PaintProbe probe;
    if (!zelk::loadTranslations(argc > 1 ? QLocale(QString::fromLocal8Bit(argv[1])) : QLocale()) &&
        argc > 1)
        return 1;
    zelk::Program program;
    program.start();
    zelk::MainMenu* menu = program.screens().find<zelk::MainMenu>();
    if (!menu)
        return 1;
    probe.whenPainted(menu, [] {
        zelk::bench::report("painted_ns", double(zelk::bench::monotonicNs()));
        QCoreApplication::quit();
    });
    return app.exec();
}
