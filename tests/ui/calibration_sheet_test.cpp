// The calibration sheet: Export Calibration Sheet… in the Job menu writes one
// PDF page whose text holds the company, the catch test's average and the
// application rate; sections not entered are left out; a failed write names
// the file. The PDF is read with the poppler tools, as a person's viewer would.
#include "app/calibration_sheet.h"
#include "app/main_menu.h"
#include "app/translations.h"
#include "kit/core_text.h"
#include "screens/catch_test_screen.h"
#include "ui_support.h"

#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace zelk;
using namespace zelk::test;

namespace {

// A poppler tool's output for a PDF's bytes, written to a file first.
QString Poppler(const char* tool, const QByteArray& pdf, QTemporaryDir& folder) {
    // Each call overwrites sheet.pdf in the folder it is given, so each tool reads exactly the
    // bytes passed to it.
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    // A failed or short write returns a marker instead of the tool's output, so the caller's check
    // fails and prints the marker.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("<could not write %1>").arg(path);
    file.close();
    QProcess process;
    QStringList arguments{path};
    // pdftotext is given "-" as its output file so the text comes out on standard output; pdfinfo
    // is given the path alone.
    if (QLatin1String(tool) == QLatin1String("pdftotext"))
        arguments << QStringLiteral("-");
    process.start(QLatin1String(tool), arguments);
    // The tool gets up to 30 seconds. A timeout or a non-zero exit returns its error output inside
    // a marker, which then shows in the failing check.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(QLatin1String(tool), QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Every test starts a fresh Session with its program running, exports through the Job menu's
// action, and reads the PDF from the scripted platform's in-memory files.
class CalibrationSheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;
    // One temporary folder serves the whole test object: Poppler writes its copies there, and the
    // empty-job test saves into it.
    QTemporaryDir folder;

    void exportSheet(const QString& path) {
        // The queued name answers the save dialog that the action opens. Without one, the scripted
        // dialog answers as if cancelled.
        s->platform.fileNames.enqueue(path);
        auto* menu = s->screens().find<MainMenu>();
        QVERIFY(menu);
        auto* action = menu->findChild<QAction*>(QStringLiteral("mnuExportSheet"));
        QVERIFY2(action, "mnuExportSheet");
        // The caption ends in the ellipsis character, not in three dots.
        QCOMPARE(action->text(), QStringLiteral("Export Calibration Sheet…"));
        action->trigger();
    }

    // A catch test calculated on screen, checked against a 03 nozzle.
    void calculateCatchTest() {
        auto& screen = s->screens().show<CatchTestScreen>();
        typeInto(&screen, "Text16", QStringLiteral("10"));
        typeInto(&screen, "Text17(0)", QStringLiteral("30"));
        typeInto(&screen, "Text17(1)", QStringLiteral("3"));
        // These six catches add up to 3600, which gives an average of 600.
        const char* catches[] = {"600", "640", "560", "600", "610", "590"};
        for (int i = 0; i < 6; ++i)
            typeInto(&screen, toStd(nozzleName(i + 1)).c_str(), QLatin1String(catches[i]));
        // Index 5 is the 03 nozzle the catches are checked against.
        child<QComboBox>(&screen, "nozzleSize")->setCurrentIndex(5);
        press(&screen, "Command1");
    }

private slots:
    void init() {
        s = std::make_unique<Session>();
        // The started program provides the MainMenu that exportSheet and
        // aCancelledDialogWritesNothing look up.
        s->program->start();
    }

    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theSheetIsOnePageWithTheJob() {
        // After the catch test: its flow creates the rate screen, whose load
        // empties the rate's lines.
        calculateCatchTest();
        s->record().infoCompany = "Green Acres Turf Care\n";
        s->record().appSprayer = "Sprayer - Boom 2\n";
        s->record().rateCalibratedRate = "Calibrated Rate - 288 L/ha\n";
        // The name has no extension, and the filter is "PDF Files (*.pdf)", so the scripted dialog
        // adds .pdf and the file ends up under /out/sheet.pdf.
        exportSheet(QStringLiteral("/out/sheet"));
        QCOMPARE(s->platform.lastFilters.value(0), QStringLiteral("PDF Files (*.pdf)"));
        const QByteArray pdf = s->platform.files.value(QStringLiteral("/out/sheet.pdf"));
        QVERIFY2(pdf.startsWith("%PDF"), "no PDF written");
        // No message was shown, so the write went through without complaint.
        QVERIFY(s->platform.messageTexts().isEmpty());

        const QString info = Poppler("pdfinfo", pdf, folder);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        // The expected paper name follows SheetPageSize, so the check holds for both Letter and
        // A4.
        const QString paper =
            SheetPageSize() == QPageSize::Letter ? QStringLiteral("letter") : QStringLiteral("A4");
        QVERIFY2(info.contains(paper), qPrintable(info));

        const QString text = Poppler("pdftotext", pdf, folder);
        // The average is the screen's own figure, in the locale's form.
        const QString average = textOf(&s->screens().show<CatchTestScreen>(), "Text13");
        QVERIFY(!average.isEmpty());
        for (const QString& expected :
             {QStringLiteral("Green Acres Turf Care"), QStringLiteral("Boom 2"),
              QStringLiteral("Average Output"), average, QStringLiteral("288 L/ha"),
              QStringLiteral("Catch Test"), QStringLiteral("Made ")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
        // What was not entered is left out.
        for (const QString& absent :
             {QStringLiteral("Tank Mix"), QStringLiteral("Speed"), QStringLiteral("Not Entered")})
            QVERIFY2(!text.contains(absent), qPrintable(absent));
    }

    // The sheet in the program's language: its own headings and the
    // record's labels, the values as entered.
    void theSheetIsInTheProgramsLanguage() {
        // The guard loads the C locale's translations again when the test ends, even after a
        // failure, so later tests run in English.
        const auto english = qScopeGuard([] { loadTranslations(QLocale::c()); });
        QVERIFY(loadTranslations(QLocale(QStringLiteral("es_ES"))));
        calculateCatchTest();
        s->record().appSprayer = "Sprayer - Boom 2\n";
        exportSheet(QStringLiteral("/out/hoja.pdf"));
        const QByteArray pdf = s->platform.files.value(QStringLiteral("/out/hoja.pdf"));
        QVERIFY2(pdf.startsWith("%PDF"), "no PDF written");
        const QString text = Poppler("pdftotext", pdf, folder);
        const QString heading = QCoreApplication::translate("zelk::CalibrationSheet", "Catch Test");
        const QString sprayer = ui::fromCore("Report", "Sprayer - ");
        // Both texts must differ from their English, or a missing Spanish catalogue would let the
        // checks below pass.
        QVERIFY(heading != QStringLiteral("Catch Test") && sprayer != QStringLiteral("Sprayer - "));
        for (const QString& expected : {heading, sprayer + QStringLiteral("Boom 2")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
        for (const QString& english :
             {QStringLiteral("Catch Test"), QStringLiteral("Average Output"),
              QStringLiteral("Sprayer - ")})
            QVERIFY2(!text.contains(english), qPrintable(english + " in:\n" + text));
    }

    void anEmptyJobIsStillOnePage() {
        // No catch test and no record fields are filled in. The name already ends in .pdf, inside
        // the temporary folder.
        exportSheet(folder.filePath(QStringLiteral("empty.pdf")));
        const QByteArray pdf =
            s->platform.files.value(folder.filePath(QStringLiteral("empty.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        const QString info = Poppler("pdfinfo", pdf, folder);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        // With nothing entered, the company section is left out of the page.
        QVERIFY(!Poppler("pdftotext", pdf, folder).contains(QStringLiteral("Company")));
    }

    void aFailedWriteNamesTheFile() {
        // Writing to this path is refused, so the export reaches its failure message, which must
        // name the path and the reason.
        s->platform.failingWrites << QStringLiteral("/full/sheet.pdf");
        exportSheet(QStringLiteral("/full/sheet.pdf"));
        QCOMPARE(s->platform.messageTexts(),
                 QStringList{QStringLiteral(
                     "The file /full/sheet.pdf could not be saved: No space left on device")});
    }

    void aCancelledDialogWritesNothing() {
        auto* menu = s->screens().find<MainMenu>();
        // No file name is queued, so the scripted dialog returns nothing chosen, and the action
        // must neither write a file nor show a message.
        menu->findChild<QAction*>(QStringLiteral("mnuExportSheet"))->trigger();
        QVERIFY(s->platform.files.isEmpty());
        QVERIFY(s->platform.messageTexts().isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(CalibrationSheetTest)
#include "calibration_sheet_test.moc"
