// The catch test history window: job files made here (one broken, one
// without a catch test) and the screen's own test, read back from the table
// and the chart's model; remove, add and drop; both CSV exports read back in
// the locale's own form, and a failed write named.
#include "core/job_file.h"
#include "screens/catch_history_window.h"
#include "screens/catch_test_screen.h"
#include "screens/history_chart_view.h"
#include "ui_support.h"

#include <QDropEvent>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUrl>

using namespace zelk;
using namespace zelk::test;

namespace {

// A number written with a point, in the locale's decimal separator, and a
// row of CSV fields joined by the separator a spreadsheet there expects.
QString local(QString pointText) {
    // Replaces every point with the system locale's decimal separator, so "1.20" becomes "1,20"
    // where the comma is the decimal mark and the expected texts match whatever locale the test
    // machine runs in.
    return pointText.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// A comma-decimal locale gets ';' between fields so that a flow such as "1,20" is not split in
// two; every other locale gets ','.
QChar csvSeparator() {
    return QLocale::system().decimalPoint() == QLatin1String(",") ? QLatin1Char(';')
                                                                  : QLatin1Char(',');
}

// A header row: texts as they are.
QString csvHeader(const QStringList& fields) {
    // Header texts are not passed through local(): a date header such as "12.03.2026" keeps its
    // points, which would otherwise be turned into decimal commas.
    return fields.join(csvSeparator());
}

// A row of figures: each in the locale's decimal separator.
QString csvRow(const QStringList& fields) {
    // Each figure goes through local(), so "+16.7" is written in the locale's form; an empty field
    // stays empty and leaves two separators side by side.
    QStringList written;
    for (const QString& field : fields)
        written << local(field);
    return written.join(csvSeparator());
}

// A job saved at `saved` whose catch test screen last drew the catches in 30 s.
QByteArray DrawnJob(const char* saved, const char* sprayer, std::initializer_list<int> catches) {
    // The catches go into the "Nozzle" screen's catchChart fields, numbered from nozzle 1. The
    // tests expect 600 ml in 30 s to read as 1.20 l/min: 600 / 30 = 20 ml/s, and 20 × 60 / 1000 =
    // 1.2.
    Job job;
    job.record.appSprayer = std::string("Sprayer - ") + sprayer + "\n";
    auto& fields = job.screens["Nozzle"].fields;
    fields["catchChart.catchTime"] = "30";
    fields["catchChart.pressure"] = "3";
    fields["catchChart.variation"] = "10";
    int nozzle = 1;
    for (const int ml : catches)
        fields["catchChart.nozzle" + std::to_string(nozzle++)] = std::to_string(ml);
    return QByteArray::fromStdString(WriteJobFile(job, saved, "test"));
}

// A job whose catches are only in its record, with the catch time the screen showed.
QByteArray RecordJob(const char* saved, std::initializer_list<int> catches) {
    // The catches fill record.nozzleCatch from index 0, and Text17(0) is the screen's catch time
    // field. A catch of 0 shows as a blank cell in the table, as the April nozzle 3 checks below
    // expect.
    Job job;
    job.screens["Nozzle"].fields["Text17(0)"] = "30";
    std::size_t i = 0;
    for (const int ml : catches)
        job.record.nozzleCatch[i++] = static_cast<std::int16_t>(ml);
    return QByteArray::fromStdString(WriteJobFile(job, saved, "test"));
}

QByteArray EmptyJob(const char* saved) {
    // A default Job with no catches at all; the window lists it with "(no catch test)" and gives
    // it a header with that note.
    return QByteArray::fromStdString(WriteJobFile(Job{}, saved, "test"));
}

// A missing cell reads as an empty string, so a row the window left blank compares as "" instead
// of dereferencing a null item.
QStringList columnTexts(QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

QStringList headers(QTableWidget* table) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

QStringList listTexts(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// These paths are keys into the session platform's file map, which the add, drop and export paths
// read and write.
const QString kMarch = QStringLiteral("/jobs/march.zelkjob");
const QString kApril = QStringLiteral("/jobs/april.zelkjob");
const QString kMay = QStringLiteral("/jobs/may.zelkjob");
const QString kBroken = QStringLiteral("/jobs/broken.zelkjob");

} // namespace

// Each slot runs on a fresh Session made in init(), so files, queued dialog answers and messages
// never carry over from one test to the next.
class CatchHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

    // The screen calculated with catches in 30 s, then History… pressed.
    CatchHistoryWindow* historyOfScreen(const QStringList& catches) {
        // Fills variation 10 %, catch time 30 s and pressure 3 bar, types the catches into nozzles
        // 1 upward, presses Command1 and then historyButton; the result is null if no history
        // window was found.
        auto& screen = s->screens().show<CatchTestScreen>();
        typeInto(&screen, "Text16", QStringLiteral("10"));
        typeInto(&screen, "Text17(0)", QStringLiteral("30"));
        typeInto(&screen, "Text17(1)", QStringLiteral("3"));
        for (int i = 0; i < catches.size(); ++i)
            typeInto(&screen, toStd(nozzleName(i + 1)).c_str(), catches[i]);
        press(&screen, "Command1");
        press(&screen, "historyButton");
        return s->screens().find<CatchHistoryWindow>();
    }

    // The three jobs and the broken file, in no particular order.
    CatchHistoryWindow* historyOfFiles() {
        // The save times carry their own UTC offsets; the list is expected to come out by date,
        // whatever order the files are added in.
        s->platform.files[kMarch] =
            DrawnJob("2026-03-12T09:00:00+01:00", "Boom 2", {600, 600, 600, 600});
        s->platform.files[kApril] = RecordJob("2026-04-12T09:00:00+02:00", {620, 700, 0, 540});
        s->platform.files[kMay] = EmptyJob("2026-05-12T09:00:00+02:00");
        s->platform.files[kBroken] = "{\"not\": a job";
        // With no catches typed, the screen yields no test of its own, so the history holds only
        // the four files and has no "now" column.
        auto* window = historyOfScreen({});
        if (!window)
            return nullptr;
        // The queued list answers the next multi-file open dialog, which addJobsButton opens; the
        // order given here is deliberately not the date order.
        s->platform.fileNameLists.enqueue({kMay, kBroken, kApril, kMarch});
        press(window, "addJobsButton");
        return window;
    }

private slots:
    void init() { s = std::make_unique<Session>(); }

    // Posted deferred deletes are flushed first, so widgets closed with a deleteLater are really
    // gone before the check that no top-level window survives.
    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theWindowHasItsControls() {
        auto* window = historyOfScreen({});
        QVERIFY2(window, "History… opened no window");
        QCOMPARE(window->objectName(), QStringLiteral("catchHistory"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Catch Test History"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        for (const char* name : {"addJobsButton", "removeJobButton", "exportHistoryButton"})
            QVERIFY2(child<QPushButton>(window, name), name);
        QVERIFY(child<HistoryChartView>(window, "historyChart"));
        QVERIFY(child<QTableWidget>(window, "historyTable"));
        QVERIFY(child<QLabel>(window, "historySummary"));
        // One instance: History… again raises the same window.
        press(&s->screens().show<CatchTestScreen>(), "historyButton");
        // Pressing History… again must not open a second window; the same pointer comes back.
        QCOMPARE(s->screens().find<CatchHistoryWindow>(), window);
        QTest::keyClick(window, Qt::Key_Escape);
        // Escape closes the window, but it is only destroyed once the deferred deletes are
        // processed, so find() can return null only after this flush.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s->screens().find<CatchHistoryWindow>());
    }

    void threeJobFilesAndABrokenOne() {
        auto* window = historyOfFiles();
        QVERIFY(window);
        // lastFilters holds the filters of the last file dialog; its first entry is the one the
        // add dialog showed.
        QCOMPARE(s->platform.lastFilters.value(0), QStringLiteral("Job Files (*.zelkjob)"));
        auto* list = child<QListWidget>(window, "historyTests");
        QVERIFY(list);
        const QStringList listed = listTexts(list);
        QCOMPARE(listed.size(), 4);
        // The broken file says so by its name; the others are dated, oldest first.
        QVERIFY2(listed[0].startsWith(QStringLiteral("broken.zelkjob cannot be read: ")),
                 qPrintable(listed[0]));
        // The list entry is the save date as dd.MM.yyyy, two blanks, then the sprayer text with
        // its trailing newline dropped, a " - " and the file name.
        QCOMPARE(listed[1], QStringLiteral("12.03.2026  Boom 2 - march.zelkjob"));
        QCOMPARE(listed[2], QStringLiteral("12.04.2026  april.zelkjob"));
        QCOMPARE(listed[3], QStringLiteral("12.05.2026  may.zelkjob (no catch test)"));

        auto* table = child<QTableWidget>(window, "historyTable");
        const QStringList heads = headers(table);
        // Five columns: the broken file's (header not checked), the three dates and Change.
        QCOMPARE(heads.size(), 5);
        QCOMPARE(heads[1], QStringLiteral("12.03.2026"));
        QCOMPARE(heads[2], QStringLiteral("12.04.2026"));
        QCOMPARE(heads[3], QStringLiteral("12.05.2026\nno catch test"));
        QCOMPARE(heads[4], QStringLiteral("Change"));
        QCOMPARE(table->rowCount(), 4);
        // The unreadable file has no value in any of the four nozzle rows.
        QCOMPARE(columnTexts(table, 0), QStringList(4, QString()));
        QCOMPARE(columnTexts(table, 1),
                 (QStringList{local("1.20"), local("1.20"), local("1.20"), local("1.20")}));
        QCOMPARE(columnTexts(table, 2),
                 (QStringList{local("1.24"), local("1.40"), QString(), local("1.08")}));
        QCOMPARE(columnTexts(table, 4),
                 (QStringList{local("+3.3"), local("+16.7"), QString(), local("-10.0")}));
        QCOMPARE(captionOf(window, "historySummary"),
                 QStringLiteral("Rising since 12.03.2026: 2."));

        // The chart draws from the same history: two tests with flows.
        const CatchHistory& model = child<HistoryChartView>(window, "historyChart")->history();
        // The model holds one test per list entry, in the list's order, so index 0 is the broken
        // file and index 3 is May.
        QCOMPARE(model.tests.size(), std::size_t(4));
        QCOMPARE(model.tests[0].note, std::string("unreadable"));
        QCOMPARE(model.tests[3].note, std::string("no catch test"));
        // rows are per nozzle from 0 and flows per test; an absent optional marks a cell without a
        // value, such as nozzle 3 in April.
        QCOMPARE(model.rows[1].flows[1].value_or(0), 1.2);
        QCOMPARE(model.rows[1].flows[2].value_or(0), 1.4);
        QVERIFY(!model.rows[2].flows[2]);
        QVERIFY(model.rows[1].rising);
        QVERIFY(!model.rows[0].rising);
        // highestFlow is the largest flow across all tests and rows, April's 1.40 for nozzle 2.
        QCOMPARE(model.highestFlow, 1.4);
    }

    void removeAndAddAgain() {
        auto* window = historyOfFiles();
        QVERIFY(window);
        auto* list = child<QListWidget>(window, "historyTests");
        // Index 2 of the date-sorted list is April.
        list->item(2)->setSelected(true); // April
        press(window, "removeJobButton");
        auto* table = child<QTableWidget>(window, "historyTable");
        // Four columns remain: the broken file, March, May and Change.
        QCOMPARE(headers(table).size(), 4);
        QVERIFY(!listTexts(list).join('|').contains(QStringLiteral("april")));
        QCOMPARE(table->rowCount(), 4);
        // Column 3 is now Change; March alone has flows, so no row has anything to compare.
        QCOMPARE(columnTexts(table, 3), QStringList(4, QString())); // one test: no change
        // One test with flows has no change to tell.
        QCOMPARE(captionOf(window, "historySummary"), QString());

        // Added again, April goes back to its place by date rather than to the end of the list.
        s->platform.fileNameLists.enqueue({kApril});
        press(window, "addJobsButton");
        QCOMPARE(listTexts(list).value(2), QStringLiteral("12.04.2026  april.zelkjob"));
        // Nozzle 2 is again March's 1.20 against April's 1.40.
        QCOMPARE(columnTexts(table, 4).value(1), local("+16.7"));

        // A cancelled dialog adds nothing.
        press(window, "addJobsButton");
        // The queue was emptied by the add above, so this dialog returns nothing.
        QCOMPARE(list->count(), 4);
    }

    void droppedFilesAreAdded() {
        auto* window = historyOfFiles();
        QVERIFY(window);
        s->platform.files[QStringLiteral("/jobs/june.zelkjob")] =
            DrawnJob("2026-06-12T09:00:00+02:00", "Boom 3", {640, 640});
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/jobs/june.zelkjob"))});
        // The window must accept the drag-enter for the drop that follows to count, so acceptance
        // is checked before the drop is sent.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        auto* list = child<QListWidget>(window, "historyTests");
        QCOMPARE(list->count(), 5);
        // June is the newest test, so it lands last in the list.
        QCOMPARE(list->item(4)->text(), QStringLiteral("12.06.2026  Boom 3 - june.zelkjob"));
        // Column 5 is Change now that there are five tests; nozzle 1 runs from March's 1.20 to
        // June's 640 / 30 × 60 / 1000 = 1.28, which is +6.7 %, not the +3.2 % from April's 1.24,
        // so Change reaches back to the oldest flow.
        QCOMPARE(columnTexts(child<QTableWidget>(window, "historyTable"), 5).value(0),
                 local("+6.7"));
    }

    // The screen's own test is the newest, "now", and its column is the
    // screen's own flow per nozzle.
    void theScreensTestIsTheNewest() {
        s->platform.files[kMarch] = DrawnJob("2026-03-12T09:00:00+01:00", "Boom 2", {600, 600});
        // The screen's own test here has two catches, 630 and 600 ml.
        auto* window = historyOfScreen({QStringLiteral("630"), QStringLiteral("600")});
        QVERIFY(window);
        s->platform.fileNameLists.enqueue({kMarch});
        press(window, "addJobsButton");
        auto* table = child<QTableWidget>(window, "historyTable");
        // The screen's test comes after the files and is headed "now".
        QCOMPARE(headers(table), (QStringList{QStringLiteral("12.03.2026"), QStringLiteral("now"),
                                              QStringLiteral("Change")}));
        QCOMPARE(columnTexts(table, 1), (QStringList{local("1.26"), local("1.20")}));
        // Nozzle 1: (1.26 − 1.20) / 1.20 = +5.0 %; nozzle 2 is unchanged at 1.20 and reads 0.0.
        QCOMPARE(columnTexts(table, 2), (QStringList{local("+5.0"), local("0.0")}));
        auto* list = child<QListWidget>(window, "historyTests");
        QCOMPARE(list->item(1)->text(), QStringLiteral("now  this job"));

        // A new Calculate on the screen is followed by the open history.
        auto& screen = s->screens().show<CatchTestScreen>();
        // Text1(0) is nozzle 1's field; 690 ml makes 1.38 l/min and (1.38 − 1.20) / 1.20 = +15.0 %
        // without History… being pressed again.
        typeInto(&screen, "Text1(0)", QStringLiteral("690"));
        press(&screen, "Command1");
        QCOMPARE(columnTexts(table, 2).value(0), local("+15.0"));
        QCOMPARE(captionOf(window, "historySummary"),
                 QStringLiteral("Rising since 12.03.2026: 1."));

        // Removing it leaves the files.
        list->item(1)->setSelected(true);
        press(window, "removeJobButton");
        // With "now" removed, March and Change are all that is left.
        QCOMPARE(headers(table).size(), 2);
    }

    void theHistoryExportReadsBack() {
        auto* window = historyOfFiles();
        QVERIFY(window);
        // The save dialog answers a path without a suffix; the export is then looked for under
        // history.csv, so the window adds the suffix.
        s->platform.fileNames.enqueue(QStringLiteral("/out/history"));
        press(window, "exportHistoryButton");
        QCOMPARE(s->platform.lastFilters.value(0), QStringLiteral("CSV Files (*.csv)"));
        const QString csv = QString::fromUtf8(s->platform.files.value("/out/history.csv"));
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        // The file ends with CRLF, so splitting leaves an empty last element after the header and
        // the four nozzle rows.
        QCOMPARE(lines.size(), 6); // the header, four nozzles, the empty end
        QCOMPARE(lines[0], csvHeader({"Nozzle", "broken.zelkjob", "12.03.2026", "12.04.2026",
                                      "12.05.2026", "Change (%)"}));
        QCOMPARE(lines[2], csvRow({"2", "", "1.20", "1.40", "", "+16.7"}));
        // Nozzle 3 has only March's flow: April's 0 catch is blank and there is no change.
        QCOMPARE(lines[3], csvRow({"3", "", "1.20", "", "", ""}));
    }

    void theCatchTestExportReadsBack() {
        auto& screen = s->screens().show<CatchTestScreen>();
        press(&screen, "exportCsvButton");
        // Exporting before any calculation gives a message rather than a save dialog.
        QCOMPARE(s->platform.messageTexts().value(0),
                 QStringLiteral("Press Calculate first: there is nothing to export."));
        // The window itself is not used: the call is only there to run Calculate on the screen
        // with four catches.
        historyOfScreen({QStringLiteral("600"), QStringLiteral("670"), QStringLiteral("530"),
                         QStringLiteral("610")});
        s->platform.fileNames.enqueue(QStringLiteral("/out/catch.csv"));
        press(&screen, "exportCsvButton");
        const QStringList lines =
            QString::fromUtf8(s->platform.files.value("/out/catch.csv")).split("\r\n");
        // One header, 18 nozzle rows and the empty element after the final CRLF.
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines[0], csvHeader({"Nozzle", "Catch (ml)", "Flow (l/min)", "Deviation (%)",
                                      "Mark", "Wear"}));
        // The average counts the four catches: (600 + 670 + 530 + 610) / 4 = 602.5, so 670
        // deviates by 67.5 / 602.5 = +11.2 %, past the 10 % variation and marked High; its flow is
        // 670 / 30 × 60 / 1000 = 1.34.
        QCOMPARE(lines[2], csvRow({"2", "670", "1.34", "+11.2", "High", ""}));
        QCOMPARE(lines[3], csvRow({"3", "530", "1.06", "-12.0", "Low", ""}));
        // The separator depends on the locale, so the first field is cut off at either a comma or
        // a semicolon.
        QCOMPARE(lines[18].section(QRegularExpression("[,;]"), 0, 0), QStringLiteral("18"));
    }

    void aFailedWriteNamesTheFile() {
        auto* window = historyOfFiles();
        QVERIFY(window);
        // A write to this path fails, and the message has to name the path, followed by the
        // failure's reason.
        s->platform.failingWrites << QStringLiteral("/full/history.csv");
        s->platform.fileNames.enqueue(QStringLiteral("/full/history.csv"));
        press(window, "exportHistoryButton");
        QCOMPARE(s->platform.messageTexts().last(),
                 QStringLiteral("The file /full/history.csv could not be saved: No space left on "
                                "device"));
    }
};

QTEST_MAIN(CatchHistoryTest)
#include "catch_history_test.moc"
