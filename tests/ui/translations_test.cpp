// The program's languages: every translation file complete and true to its
// source texts' placeholders, the translations installed and replaced for a
// locale, and a report printed in each language as a reviewed file has it.
#include "app/translations.h"
#include "app/user_guide.h"
#include "core/job_record.h"
#include "core/report.h"
#include "kit/core_text.h"
#include "screens/catch_test_screen.h"
#include "ui_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace zelk;

namespace {

// %1 … %99 in their order of number, each as often as it appears.
QStringList Placeholders(const QString& text) {
    // Matches are collected in text order and sorted below, so only which placeholders appear and
    // how often counts, not where.
    QStringList found;
    // Static, so the pattern is compiled once for all calls; \d+ is greedy, so "%12" is one
    // placeholder, not "%1" followed by a "2".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    // Sorting lets a translation reorder its arguments: source "%1 of %2" gives [%1, %2], and "%2
    // von %1" sorts to the same list. The sort is by string, so "%10" comes before "%2", but both
    // sides are sorted alike.
    found.sort();
    return found;
}

// The problems of a .ts file, one line each.
QStringList Problems(const QString& path, int& messages) {
    // messages is only added to, never reset; the caller starts it at 0, and an unreadable file
    // returns one problem without counting any.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read %1").arg(path)};
    QStringList problems;
    QXmlStreamReader xml(&file);
    // context and source are simply overwritten by the next name or source element; type and
    // translation are cleared at each message's end, so a message without a translation element
    // does not inherit the previous one's.
    QString context, source, translation, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // A non-empty type, such as "unfinished" or "vanished", is reported even when a
                // translation text is present.
                type = xml.attributes().value(QLatin1String("type")).toString();
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Every message is counted, whether or not it has a problem.
            ++messages;
            const QString where = QStringLiteral("%1 \"%2\"").arg(context, source);
            // The checks are tried in order and only the first problem found is reported for each
            // message.
            if (!type.isEmpty())
                problems << QStringLiteral("%1 is %2").arg(where, type);
            else if (translation.isEmpty())
                problems << QStringLiteral("%1 has no translation").arg(where);
            else if (Placeholders(source) != Placeholders(translation))
                problems << QStringLiteral("%1: the placeholders differ in \"%2\"")
                                .arg(where, translation);
            type.clear();
            translation.clear();
        }
    }
    // A parse error ends the loop, since atEnd() then holds, and is reported with the file's path.
    if (xml.hasError())
        problems << QStringLiteral("%1: %2").arg(path, xml.errorString());
    return problems;
}

// A record with a line of most kinds the report prints: a heading's group,
// labels with units of words and of signs, a catch, tanks, findings, the
// values the calculations compose (a wind, a nozzle), notes.
JobRecord SampleRecord() {
    // Derived values agree with their inputs: an average of 510 from catches 500 and 520, a
    // minimum of 459 = 510 × 0.9 for the 10 % variation, and 12 km/h from 50 m in 15 s (3.33 m/s ×
    // 3.6).
    JobRecord r;
    r.infoCompany = ReportLine("Company Name - ", "Beispiel Rasenpflege");
    r.infoStateZip = ReportLine("State - ", "BY  Zip Code - 80331");
    r.infoDate = ReportLine("Date - ", "12.06.2026");
    r.infoApplicator = ReportLine("Applicator Name:  ", "Team 2");
    r.appWind = ReportLine("Wind - ", "8 km/h from NW");
    r.appConditions = ReportLine("", "Conditions suitable for spraying");
    r.nozzleVariation = ReportLine("Variation Percentage - ", "10", " %");
    r.nozzleCatchTime = ReportLine("Catch Time - ", "30", " Seconds");
    r.nozzleCatch[0] = 500;
    r.nozzleCatch[1] = 520;
    r.nozzleAverage = ReportLine("Average Output - ", "510", " ml");
    r.nozzleMinimum = ReportLine("Minimin Allowable - ", "459", " ml");
    r.nozzleSize = ReportLine("Nozzle Size - ", "03 blue");
    r.nozzleWear = ReportLine("", "Worn, replace: 4, 11. Check for blockage: 7.");
    r.speedDistance = ReportLine("Distance Traveled in Meters - ", "50");
    r.speedTime = ReportLine("Time in Seconds - ", "15");
    r.speedKmh = ReportLine("km/h - ", "12");
    r.mixProductRate =
        ReportLine("Product Label Rate (Millileters per hectar) - ", "2000", " Millileters");
    r.mixArea = ReportLine("Area to be Sprayed (in Hectars) - ", "3", " Hectars");
    r.multiTanks = "2";
    r.multiCapacity = ReportLine("Sprayer Tank Capacity - ", "120", " Liters");
    r.multiLastTank = "3";
    r.multiLastWater = ReportLine("Total Water per Tank - ", "60", " Liters");
    r.selSpacing = ReportLine("Nozzle Spacing - ", "50", " Centimeters");
    r.selRecommended = ReportLine("Recommended Nozzle - ", "025 lilac at 3.00 bar");
    r.infoNotes = ReportLine("Notes:  ", "Windstill");
    return r;
}

} // namespace

// All slots share the one process-wide installed translation, so each test sets its own locale
// first.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and every data row; loading C installs nothing, and the "c"
    // row shows it leaves the English texts, so the next test starts untranslated.
    void cleanup() { loadTranslations(QLocale::c()); }

    // lupdate brings each file up to the sources first, so a text added to the
    // program without its translation shows as unfinished.
    void everyFileIsCompleteAndKeepsItsPlaceholders_data() {
        QTest::addColumn<QString>("ts");
        // ZELK_TS_FILES is one string with the file paths separated by '|'; each row is named by
        // its file's base name.
        for (const QString& ts : QStringLiteral(ZELK_TS_FILES).split(QLatin1Char('|')))
            QTest::newRow(qPrintable(QFileInfo(ts).baseName())) << ts;
    }
    void everyFileIsCompleteAndKeepsItsPlaceholders() {
        QFETCH(QString, ts);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate updates this copy in the temporary directory, so the checked-in file is never
        // rewritten by the test.
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        QVERIFY(QFile::copy(ts, copy));
        QProcess lupdate;
        // -no-obsolete drops texts the sources no longer have, so they are not reported as
        // vanished; the alias makes texts marked with ZELK_TR_NOOP be extracted like
        // QT_TRANSLATE_NOOP ones.
        lupdate.start(QStringLiteral(ZELK_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-tr-function-alias"),
                       QStringLiteral("QT_TRANSLATE_NOOP+=ZELK_TR_NOOP"),
                       QStringLiteral(ZELK_SOURCE_DIR), QStringLiteral("-ts"), copy});
        // The wait comes first, so a run that does not finish within 60 s fails before the exit
        // code is read; lupdate's error output becomes the failure message.
        QVERIFY2(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        int messages = 0;
        const QStringList problems = Problems(copy, messages);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Guards against a file that passes only because few texts were found, for example when
        // the source directory yields almost nothing.
        QVERIFY2(messages > 300, qPrintable(QStringLiteral("only %1 messages").arg(messages)));
    }

    void aLocaleInstallsItsTranslationOrNone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");
        QTest::newRow("german") << "de_DE" << true;
        // Regional locales fall back to their language's translation, such as de_AT to German and
        // es_MX to Spanish.
        QTest::newRow("austrian_german") << "de_AT" << true;
        QTest::newRow("spanish") << "es_ES" << true;
        QTest::newRow("mexican_spanish") << "es_MX" << true;
        QTest::newRow("french") << "fr_FR" << true;
        QTest::newRow("canadian_french") << "fr_CA" << true;
        QTest::newRow("brazilian_portuguese") << "pt_BR" << true;
        // English is the language of the source texts, so nothing is installed and the false
        // return is expected.
        QTest::newRow("english") << "en_US" << false;
        QTest::newRow("c") << "C" << false;
        QTest::newRow("japanese_untranslated") << "ja_JP" << false;
    }
    void aLocaleInstallsItsTranslationOrNone() {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        // German first, so that each row also shows the earlier one replaced.
        QVERIFY(loadTranslations(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(QCoreApplication::translate("zelk::MainMenu", "Print Report"),
                 QStringLiteral("Bericht drucken"));
        QCOMPARE(ui::fromCore("Entry", "Please Enter a Number for Nozzle 17"),
                 QStringLiteral("Bitte eine Zahl für Düse 17 eingeben"));
        // The return value tells whether a translation was installed for this locale.
        QCOMPARE(loadTranslations(QLocale(locale)), installed);
        const QString printReport = QCoreApplication::translate("zelk::MainMenu", "Print Report");
        const QString nozzle17 = ui::fromCore("Entry", "Please Enter a Number for Nozzle 17");
        if (installed) {
            QVERIFY2(printReport != QStringLiteral("Print Report"), qPrintable(printReport));
            // German rows may keep "Bericht drucken"; every other installed language must have
            // replaced it.
            QVERIFY2(locale.startsWith(QStringLiteral("de")) ||
                         printReport != QStringLiteral("Bericht drucken"),
                     "the German translation was not replaced");
            // The number is put into the translated prompt, not left at its end in English.
            QVERIFY2(nozzle17.contains(QStringLiteral("17")) &&
                         !nozzle17.startsWith(QStringLiteral("Please")),
                     qPrintable(nozzle17));
        } else {
            QCOMPARE(printReport, QStringLiteral("Print Report"));
            QCOMPARE(nozzle17, QStringLiteral("Please Enter a Number for Nozzle 17"));
        }
    }

    // A job keeps no language: a mark shown in German is remembered in
    // English and shown again in the language of the day.
    void aMarkIsRememberedInEnglishAndShownInTheLanguageOfTheDay() {
        QVERIFY(loadTranslations(QLocale(QStringLiteral("de_DE"))));
        ScreenWindow::ShownTexts remembered;
        {
            test::Session s;
            auto& screen = s.screens().get<CatchTestScreen>();
            // Each text goes into the field at the same index of fields; nozzle 4's 450 is the
            // lowest output entered, and its mark is Low1(3), counted from 0.
            const QStringList texts = {"10", "30", "3", "500", "520", "480", "450", "560"};
            const char* fields[] = {"Text16",   "Text17(0)", "Text17(1)", "Text1(0)",
                                    "Text2(0)", "Text3(0)",  "Text4(0)",  "Text5(0)"};
            for (int i = 0; i < texts.size(); ++i)
                test::typeInto(&screen, fields[i], texts[i]);
            test::press(&screen, "Command1");
            auto* low = test::child<QLabel>(&screen, "Low1(3)");
            QVERIFY2(low && !low->isHidden(), "no low mark at nozzle 4");
            QCOMPARE(low->text(), QStringLiteral("Niedrig"));
            // The remembered texts map object names to their English source text, not to the
            // German shown.
            remembered = screen.shownTexts();
            QCOMPARE(remembered.at("Low1(3)"), std::string("Low"));
        }
        // en_US installs nothing but still removes the German translation, which is why the second
        // screen shows English.
        QVERIFY(!loadTranslations(QLocale(QStringLiteral("en_US"))));
        test::Session s;
        auto& screen = s.screens().get<CatchTestScreen>();
        screen.showTexts(remembered);
        QCOMPARE(test::child<QLabel>(&screen, "Low1(3)")->text(), QStringLiteral("Low"));
    }

    // The guide follows the program's language, a region finding its
    // language's guide; English where there is no translation.
    void theGuideIsInTheProgramsLanguage_data() {
        // A region with its own guide keeps its suffix (pt_BR), others fall back to the language's
        // guide (es_MX to es).
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("guide");
        QTest::newRow("german") << "de_AT"
                                << ":/user_guide_de.html";
        QTest::newRow("spanish") << "es_MX"
                                 << ":/user_guide_es.html";
        QTest::newRow("french") << "fr_FR"
                                << ":/user_guide_fr.html";
        QTest::newRow("brazilian_portuguese") << "pt_BR"
                                              << ":/user_guide_pt_BR.html";
        QTest::newRow("english") << "en_GB"
                                 << ":/user_guide.html";
        QTest::newRow("japanese_untranslated") << "ja_JP"
                                               << ":/user_guide.html";
    }
    void theGuideIsInTheProgramsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, guide);
        // The result is ignored: en_GB and ja_JP install nothing yet still select a guide.
        loadTranslations(QLocale(locale));
        QFile file(guide);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = UserGuide::guideText();
        QCOMPARE(text, QString::fromUtf8(file.readAll()));
        QFile english(QStringLiteral(":/user_guide.html"));
        QVERIFY(english.open(QIODevice::ReadOnly));
        // A translated guide, not the English one under another name.
        QCOMPARE(text == QString::fromUtf8(english.readAll()),
                 guide == QStringLiteral(":/user_guide.html"));
    }

    // Each language's report against a file a translator has read. On a
    // difference the report printed is left beside the test for review.
    void theReportPrintsInEachLanguageAsReviewed_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "es", "fr", "pt_BR"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theReportPrintsInEachLanguageAsReviewed() {
        QFETCH(QString, language);
        // QLocale takes the bare language or language_region names, so "pt_BR" installs Brazilian
        // Portuguese.
        QVERIFY(loadTranslations(QLocale(language)));
        const QString name = QStringLiteral("report_%1.txt").arg(language);
        // ZELK_EXPECTED_DIR is a string literal joined to "/" at compile time.
        QFile expected(QStringLiteral(ZELK_EXPECTED_DIR "/") + name);
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        // The record's English labels are translated through ui::TranslateCore with the
        // translation just installed.
        const QString report =
            QString::fromStdString(BuildReport(SampleRecord(), ui::TranslateCore));
        const QString reviewed = QString::fromUtf8(expected.readAll());
        if (report != reviewed) {
            // Written to the working directory as, for example, report_de.txt.actual; a failed
            // write is ignored, and the comparison below still fails.
            QFile actual(QDir::current().filePath(name + QStringLiteral(".actual")));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(report.toUtf8());
        }
        // Compared after the actual report is written, since a failed QCOMPARE returns from the
        // test at once.
        QCOMPARE(report, reviewed);
    }
};

// Creates the application object that the widgets and the installed translators need before
// running every slot.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
