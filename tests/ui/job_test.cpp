// The job and its file: a job saved, discarded and opened again shows what it
// showed and prints the same report; the questions before changes are lost;
// refused files and failed saves lose nothing.
#include "app/job_keeper.h"
#include "app/main_menu.h"
#include "app/print_report.h"
#include "app/translations.h"
#include "editor/text_editor.h"
#include "kit/platform.h"
#include "screens/area_screen.h"
#include "screens/catch_test_screen.h"
#include "screens/info_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "screens/rate_screen.h"
#include "screens/speed_screen.h"
#include "ui_support.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace zelk;
using namespace zelk::test;

namespace {

// Dialogs answered by the test, files on the real disk: the atomic write and
// the system's reasons are what is tested here.
class DiskPlatform : public ScriptedPlatform {
public:
    // DiskPlatform sends file reads and writes to a real QtPlatform, so saved jobs land in the
    // temporary folder, while questions and file dialogs are still answered from
    // ScriptedPlatform's queues.
    std::optional<QByteArray> readFile(const QString& path, QString& error) override {
        return disk_.readFile(path, error);
    }
    bool writeFile(const QString& path, const QByteArray& data, QString& error) override {
        return disk_.writeFile(path, data, error);
    }

private:
    // Used only for its file calls; every other platform call falls through to ScriptedPlatform.
    QtPlatform disk_;
};

} // namespace

// init gives each test a fresh platform, program and folder, and cleanup tears them down. The
// helpers drive the program the way an operator would: through menu actions, typed fields and
// pressed buttons.
class JobTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DiskPlatform> platform;
    // Built on *platform, so it has to go before platform does, which is the order cleanup keeps.
    std::unique_ptr<Program> program;
    // Replaced in init; the previous QTemporaryDir is destroyed then and takes its files with it,
    // so no test sees another test's jobs.
    std::unique_ptr<QTemporaryDir> folder;

    JobKeeper& keeper() { return program->jobKeeper(); }
    ScreenRegistry& screens() { return program->screens(); }
    MainMenu* menu() { return screens().find<MainMenu>(); }
    // Adds no extension, so names such as "March boom 2" or "job" test whether the keeper adds the
    // job files' extension itself.
    QString file(const char* name) { return folder->filePath(QLatin1String(name)); }

    // The action is looked up by object name among the menu's children. QVERIFY2 returns only from
    // this helper, so a missing action fails the test even though the caller keeps running.
    void trigger(const char* action) {
        auto* command = menu()->findChild<QAction*>(QLatin1String(action));
        QVERIFY2(command, action);
        command->trigger();
    }

    // What Print Report inserts now, from an emptied document.
    QString printed() {
        // Built on each call, so the report uses the record as it stands at that moment.
        Services services{program->jobRecord(), *platform, screens()};
        // Printing adds to what the editor already holds (see the main menu test, where a second
        // print doubles the text). Clearing first leaves only this print. On the first call there
        // is no editor yet, and the lookup below relies on PrintReport having created one.
        if (auto* editor = screens().find<TextEditor>())
            editor->findChild<QTextEdit*>(QStringLiteral("rtf"))->clear();
        PrintReport(services);
        return screens()
            .find<TextEditor>()
            ->findChild<QTextEdit*>(QStringLiteral("rtf"))
            ->toPlainText();
    }

    // A job over four screens: speed and catch test open, rate closed (and
    // remembered), the information screen open, a shape chosen and closed.
    void fillJob() {
        // The guard runs when fillJob returns, even early, and fails if any message was shown
        // while the job was being filled, meaning some entry was refused.
        QScopeGuard quiet([this] { QCOMPARE(platform->messageTexts(), QStringList()); });
        auto& info = screens().show<InfoScreen>();
        // A non-ASCII letter, double quotes and a backslash all have to come back unchanged
        // through the JSON file; the opened job compares this text exactly.
        typeInto(&info, "FldCoName", QStringLiteral("Über \"Turf\" \\ Care"));
        typeInto(&info, "fldLicense", QStringLiteral("L-123"));
        auto& speed = screens().show<SpeedScreen>();
        // With these two entries, pressing Command1 must give 12 in Text3, as checked after the
        // job is opened.
        typeInto(&speed, "Text1", QStringLiteral("50"));
        typeInto(&speed, "Text2", QStringLiteral("15"));
        press(&speed, "Command1");
        // Kept as a pointer because closeWindow destroys the window; its entries must still come
        // back when the screen is shown again.
        auto* rate = &screens().show<RateScreen>();
        typeInto(rate, "Text3", QStringLiteral("50"));
        closeWindow(rate);
        auto& catchTest = screens().show<CatchTestScreen>();
        typeInto(&catchTest, "Text16", QStringLiteral("10"));
        typeInto(&catchTest, "Text17(0)", QStringLiteral("30"));
        typeInto(&catchTest, "Text17(1)", QStringLiteral("3"));
        // The mean of these five catches is (500+520+480+450+560)/5 = 502, the figure expected in
        // Text13 after the job is opened.
        const char* catches[] = {"500", "520", "480", "450", "560"};
        for (int i = 0; i < 5; ++i)
            typeInto(&catchTest, qPrintable(nozzleName(i + 1)), QLatin1String(catches[i]));
        press(&catchTest, "Command1");
        auto* area = &screens().show<AreaScreen>();
        // showShape is invoked by name after the shape is chosen, so that shape's fields are in
        // place before txt1 is typed.
        child<QComboBox>(area, "DropShape")->setCurrentIndex(0);
        QMetaObject::invokeMethod(area, "showShape");
        typeInto(area, "txt1", QStringLiteral("10"));
        press(area, "Command1");
        closeWindow(area);
    }

    // fillJob, and the sentences a screen composes: the catch test's wear
    // line and the nozzle chart's recommendation.
    void fillJobWithSentences() {
        fillJob();
        auto* catchTest = screens().find<CatchTestScreen>();
        // Choosing a nozzle size and recomputing makes the catch test compose its wear sentence;
        // the checks below require only that it is not empty.
        child<QComboBox>(catchTest, "nozzleSize")->setCurrentIndex(5);
        press(catchTest, "Command1");
        auto& selection = screens().show<NozzleSelectionScreen>();
        typeInto(&selection, "Text1", QStringLiteral("200"));
        typeInto(&selection, "Text2", QStringLiteral("8"));
        typeInto(&selection, "Text3", QStringLiteral("50"));
        press(&selection, "Command1");
        QVERIFY(!labelOf(catchTest, "wearSummary").isEmpty());
        QVERIFY(!labelOf(&selection, "recommendation").isEmpty());
    }

    // A missing label gives a text naming it rather than a null dereference, so a failing
    // comparison shows which label was absent.
    static QString labelOf(QWidget* window, const char* name) {
        auto* label = child<QLabel>(window, name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    QString wearLine() { return labelOf(screens().find<CatchTestScreen>(), "wearSummary"); }

    // A saved job without its time of saving.
    QJsonObject savedJob(const QString& path) {
        // An unreadable file or invalid JSON gives an empty object. Removing "saved" lets two
        // files written at different moments compare equal.
        QFile saved(path);
        if (!saved.open(QIODevice::ReadOnly))
            return {};
        QJsonObject job = QJsonDocument::fromJson(saved.readAll()).object();
        job.remove(QStringLiteral("saved"));
        return job;
    }

    // The questions asked so far (file dialogs and messages aside).
    QStringList asked() const {
        // platform->shown records every dialog and message; only entries of kind "ask" are the
        // save questions.
        QStringList texts;
        for (const auto& shown : platform->shown)
            if (shown.kind == QLatin1String("ask"))
                texts << shown.text;
        return texts;
    }

    // The one message shown so far, or an empty one.
    ScriptedPlatform::Shown onlyMessage() const {
        // Zero messages and two or more both give a default Shown, so the title check that follows
        // fails in either case.
        ScriptedPlatform::Shown found;
        int count = 0;
        for (const auto& shown : platform->shown)
            if (shown.kind == QLatin1String("message"))
                found = shown, ++count;
        return count == 1 ? found : ScriptedPlatform::Shown{};
    }

    // Through Save Job As; true when the job now has a file and no changes.
    bool saveAs(const QString& path) {
        // The scripted file dialog answers from this queue, so the name has to be queued before
        // the action runs. Success is read from the keeper's state afterwards.
        platform->fileNames.enqueue(path);
        trigger("mnuSaveJobAs");
        return !keeper().path().isEmpty() && !keeper().isModified();
    }

private slots:
    // Closing the last window is tested here; it must not end the test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The platform has to exist before Program, which takes it by reference; start() brings up the
    // main menu the tests use.
    void init() {
        platform = std::make_unique<DiskPlatform>();
        program = std::make_unique<Program>(*platform);
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        program->start();
    }

    void cleanup() {
        // Nothing unsaved to ask about while the windows go.
        platform->answers.enqueue(Platform::Answer::No);
        // The editor's document is marked unmodified so that closing it raises no question of its
        // own beyond the one answered by the queued No.
        if (auto* editor = screens().find<TextEditor>())
            editor->findChild<QTextEdit*>(QStringLiteral("rtf"))->document()->setModified(false);
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        // Flushing deferred deletes destroys the closed windows now, while the program and
        // platform they use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.reset();
        platform.reset();
    }

    void savedNewOpenedGivesTheSameScreensAndReport() {
        fillJob();
        const QString before = printed();
        // "km/h - 12 km/h" shows that the speed entries reached the report before any file was
        // involved.
        QVERIFY(before.contains(QStringLiteral("km/h - 12 km/h")));
        QVERIFY(keeper().isModified());
        // A copy, compared after saving to show that saving left the record alone.
        const JobRecord recordBefore = program->jobRecord();

        // A name typed without an extension gets the job files' one.
        QVERIFY(saveAs(file("March boom 2")));
        QCOMPARE(keeper().path(), file("March boom 2.zelkjob"));
        QVERIFY(!keeper().isModified());
        // Qt replaces "[*]" with "*" only while windowModified is set, so after a save the title
        // shows the file name with no mark.
        QCOMPARE(menu()->windowTitle(), QStringLiteral("Menu - Metric - March boom 2.zelkjob[*]"));
        QVERIFY(!menu()->isWindowModified());
        // Saving changed nothing on screen or in the record.
        QVERIFY(program->jobRecord() == recordBefore);
        QVERIFY(screens().find<SpeedScreen>()->isVisible());

        // The job was just saved, so New asks nothing and empties screens and record at once.
        trigger("mnuNewJob");
        QCOMPARE(asked(), QStringList());
        QVERIFY(!screens().find<SpeedScreen>());
        QVERIFY(!screens().find<CatchTestScreen>());
        QVERIFY(program->jobRecord() == JobRecord{});
        QCOMPARE(menu()->windowTitle(), QStringLiteral("Menu - Metric"));
        QVERIFY(!printed().contains(QStringLiteral("12 km/h")));
        // A screen of the discarded job opens empty.
        auto* rate = &screens().show<RateScreen>();
        QCOMPARE(textOf(rate, "Text3"), QString());
        closeWindow(rate);
        // New again, so the job being opened starts from an empty record with only the menu open.
        trigger("mnuNewJob");

        platform->fileNames.enqueue(file("March boom 2.zelkjob"));
        trigger("mnuOpenJob");
        QCOMPARE(platform->messageTexts(), QStringList());
        // Screens that were open at saving time open again on their own; rate, which was closed,
        // stays closed (checked below).
        auto* speed = screens().find<SpeedScreen>();
        QVERIFY2(speed && speed->isVisible(), "the open speed screen did not open again");
        QCOMPARE(textOf(speed, "Text3"), QStringLiteral("12"));
        auto* catchTest = screens().find<CatchTestScreen>();
        QVERIFY(catchTest && catchTest->isVisible());
        QCOMPARE(textOf(catchTest, "Text13"), QStringLiteral("502"));
        // A marker derived from the catches has to be shown again after opening, not only the
        // typed figures.
        QVERIFY(!catchTest->findChild<QLabel*>(QStringLiteral("Low1(3)"))->isHidden());
        auto* info = screens().find<InfoScreen>();
        QCOMPARE(textOf(info, "FldCoName"), QStringLiteral("Über \"Turf\" \\ Care"));
        QVERIFY(!screens().find<RateScreen>());
        QCOMPARE(printed(), before);

        // The closed screens show what they showed.
        rate = &screens().show<RateScreen>();
        QCOMPARE(textOf(rate, "Text3"), QStringLiteral("50"));
        // Text2 on the rate screen shows the same 12 that the speed screen computed.
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("12"));
        auto* area = &screens().show<AreaScreen>();
        QCOMPARE(child<QComboBox>(area, "DropShape")->currentIndex(), 0);
        QCOMPARE(textOf(area, "txt1"), QStringLiteral("10"));
        QCOMPARE(printed(), before);
        QVERIFY(!keeper().isModified());
    }

    // A job keeps no language: the same entries give the same file under
    // German and under English, and a job saved in German opens in English
    // with its report in English.
    void aJobFileKeepsNoLanguage() {
        // Restores the C locale even if a check fails halfway, so later tests run in English.
        const auto english = qScopeGuard([] { loadTranslations(QLocale::c()); });
        QVERIFY(loadTranslations(QLocale(QStringLiteral("de_DE"))));
        fillJobWithSentences();
        const QString germanWear = wearLine();
        QVERIFY(saveAs(file("de.zelkjob")));
        trigger("mnuNewJob");

        loadTranslations(QLocale::c());
        fillJobWithSentences();
        const QString englishWear = wearLine();
        // If the two wear sentences were equal, matching files would not show that no language
        // reached the file.
        QVERIFY2(germanWear != englishWear, qPrintable(germanWear));
        QVERIFY(saveAs(file("en.zelkjob")));
        const QString report = printed();
        const QJsonObject saved = savedJob(file("en.zelkjob"));
        QVERIFY(!saved.isEmpty());
        // The German and English files, minus their "saved" times, must be identical: no
        // translated sentence is stored.
        QCOMPARE(savedJob(file("de.zelkjob")), saved);

        trigger("mnuNewJob");
        platform->fileNames.enqueue(file("de.zelkjob"));
        trigger("mnuOpenJob");
        QCOMPARE(platform->messageTexts(), QStringList());
        QCOMPARE(printed(), report);
        // The wear sentence is composed again in the language now loaded, not read back from the
        // file.
        QCOMPARE(wearLine(), englishWear);
    }

    // The application record is part of the job like every other field.
    void theApplicationRecordIsKeptInTheJob() {
        auto* info = &screens().show<InfoScreen>();
        const QList<std::pair<const char*, QString>> entries = {
            {"sprayerEntry", QStringLiteral("Boom 2")},
            {"inspectionDateEntry", QStringLiteral("14.03.2026")},
            {"siteEntry", QStringLiteral("Fairways 1 to 9")},
            {"registrationEntry", QStringLiteral("12345")},
            {"startTimeEntry", QStringLiteral("06:10")},
            {"finishTimeEntry", QStringLiteral("07:45")},
            {"windSpeedEntry", QStringLiteral("8")},
            {"temperatureEntry", QStringLiteral("18")},
            {"humidityEntry", QStringLiteral("65")}};
        for (const auto& [name, text] : entries)
            typeInto(info, name, text);
        child<QComboBox>(info, "windDirectionBox")->setCurrentText(QStringLiteral("NW"));
        // deltaTResult and conditionsVerdict are not typed; the screen derives them, and after
        // opening it must derive the same.
        const QString deltaT = textOf(info, "deltaTResult");
        const QString verdict = child<QLabel>(info, "conditionsVerdict")->text();
        QVERIFY(!deltaT.isEmpty());
        // Closed before printing, so the report is built from remembered entries rather than from
        // open fields.
        closeWindow(info);
        const QString report = printed();
        QVERIFY2(report.contains(QStringLiteral("Application Record")), qPrintable(report));
        QVERIFY(saveAs(file("record.zelkjob")));

        trigger("mnuNewJob");
        platform->fileNames.enqueue(file("record.zelkjob"));
        trigger("mnuOpenJob");
        QCOMPARE(printed(), report);
        info = &screens().show<InfoScreen>();
        for (const auto& [name, text] : entries)
            QCOMPARE(textOf(info, name), text);
        QCOMPARE(child<QComboBox>(info, "windDirectionBox")->currentText(), QStringLiteral("NW"));
        QCOMPARE(textOf(info, "deltaTResult"), deltaT);
        QCOMPARE(child<QLabel>(info, "conditionsVerdict")->text(), verdict);
    }

    void openingAndClosingAScreenLeavesTheReport() {
        fillJob();
        // Every window except the menu is closed, so each screen below is opened from the closed
        // state.
        for (QWidget* window : screens().windows())
            if (window != menu())
                closeWindow(window);
        const QString report = printed();
        // A generic lambda, so it takes any screen type that show returns.
        auto showAndClose = [this, &report](auto& screen) {
            QCOMPARE(printed(), report);
            closeWindow(&screen);
            QCOMPARE(printed(), report);
        };
        showAndClose(screens().show<InfoScreen>());
        showAndClose(screens().show<SpeedScreen>());
        showAndClose(screens().show<RateScreen>());
        showAndClose(screens().show<CatchTestScreen>());
        showAndClose(screens().show<AreaScreen>());
    }

    // Cancel keeps the job and the file as they are; No discards without writing; Yes writes the
    // change and then discards.
    void questionBeforeChangesAreLost_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("discarded");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(Platform::Answer::Cancel) << false << false;
        QTest::newRow("no") << int(Platform::Answer::No) << true << false;
        QTest::newRow("yes") << int(Platform::Answer::Yes) << true << true;
    }

    void questionBeforeChangesAreLost() {
        QFETCH(int, answer);
        QFETCH(bool, discarded);
        QFETCH(bool, saved);
        // Saved first so the job has a file; the speed entry below then makes it modified.
        QVERIFY(saveAs(file("job.zelkjob")));
        auto& speed = screens().show<SpeedScreen>();
        typeInto(&speed, "Text1", QStringLiteral("50"));
        QVERIFY(keeper().isModified());
        QVERIFY(menu()->isWindowModified());

        platform->answers.enqueue(Platform::Answer(answer));
        trigger("mnuNewJob");
        QCOMPARE(asked(), QStringList{QStringLiteral("Save changes to the job?")});
        QCOMPARE(screens().find<SpeedScreen>() == nullptr, discarded);
        QFile written(file("job.zelkjob"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The exact text, with the space after the colon, appears only if Yes wrote the new Text1
        // entry to the file.
        QCOMPARE(written.readAll().contains("\"Text1\": \"50\""), saved);
    }

    // The main menu's keys run the Job commands on any desktop, also where
    // the platform binds no key to Save As.
    void jobKeys_data() {
        // The speed entry makes the job modified, so New and Open ask first. Save and Save As open
        // a save dialog directly because the job has no file. Each file dialog is cancelled with
        // nullopt, so only New empties the job.
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("asksToSave");
        QTest::addColumn<QString>("fileDialog");
        QTest::addColumn<bool>("emptiesTheJob");
        QTest::newRow("ctrl_n_new")
            << QKeySequence(Qt::CTRL | Qt::Key_N) << true << QString() << true;
        QTest::newRow("ctrl_o_open")
            << QKeySequence(Qt::CTRL | Qt::Key_O) << true << QStringLiteral("open") << false;
        QTest::newRow("ctrl_s_save")
            << QKeySequence(Qt::CTRL | Qt::Key_S) << false << QStringLiteral("save") << false;
        QTest::newRow("ctrl_shift_s_save_as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                              << false << QStringLiteral("save") << false;
    }

    void jobKeys() {
        QFETCH(QKeySequence, key);
        QFETCH(bool, asksToSave);
        QFETCH(QString, fileDialog);
        QFETCH(bool, emptiesTheJob);
        auto& speed = screens().show<SpeedScreen>();
        typeInto(&speed, "Text1", QStringLiteral("50"));
        // A job without a file has no mark in its title, and Qt is not asked
        // to show one.
        QCOMPARE(menu()->windowTitle(), QStringLiteral("Menu - Metric"));
        QVERIFY(!menu()->isWindowModified());
        if (asksToSave)
            platform->answers.enqueue(Platform::Answer::No);
        if (!fileDialog.isEmpty())
            platform->fileNames.enqueue(std::nullopt);
        // Shortcuts reach the menu's actions only while it is the active window; QTRY waits for
        // the window system to report it.
        QVERIFY(QTest::qWaitForWindowExposed(menu()));
        menu()->activateWindow();
        QApplication::setActiveWindow(menu());
        QTRY_COMPARE(QApplication::activeWindow(), menu());
        QTest::keySequence(menu(), key);
        // The kinds and their order are compared, so an extra or missing dialog fails the row.
        QStringList kinds;
        for (const auto& shown : platform->shown)
            kinds << shown.kind;
        QStringList expected;
        if (asksToSave)
            expected << QStringLiteral("ask");
        if (!fileDialog.isEmpty())
            expected << fileDialog;
        QCOMPARE(kinds, expected);
        QCOMPARE(screens().find<SpeedScreen>() == nullptr, emptiesTheJob);
    }

    // Yes to the question, then a cancelled file dialog: New must stop, keeping the entry and the
    // modified state.
    void aSaveAsCancelledCancelsTheNewJob() {
        auto& speed = screens().show<SpeedScreen>();
        typeInto(&speed, "Text1", QStringLiteral("50"));
        platform->answers.enqueue(Platform::Answer::Yes);
        platform->fileNames.enqueue(std::nullopt);
        trigger("mnuNewJob");
        QCOMPARE(textOf(screens().find<SpeedScreen>(), "Text1"), QStringLiteral("50"));
        QVERIFY(keeper().isModified());
    }

    // A job without a file closes with no question. Once it has a file, closing the last window
    // asks, Cancel keeps the window, and No lets it close.
    void theLastWindowAsksOnlyForAJobWithAFile() {
        auto* speed = &screens().show<SpeedScreen>();
        typeInto(speed, "Text1", QStringLiteral("50"));
        closeWindow(speed);
        QPointer<MainMenu> last = menu();
        closeWindow(last);
        QVERIFY2(asked().isEmpty(), "a job without a file asked at the end");
        // The QPointer turns null once the menu has been deleted, which proves the window really
        // went.
        QVERIFY(last.isNull());

        // The registry creates a new main menu after the old one was destroyed.
        screens().show<MainMenu>();
        QVERIFY(saveAs(file("job")));
        QVERIFY(QFile::exists(file("job.zelkjob")));
        speed = &screens().show<SpeedScreen>();
        typeInto(speed, "Text1", QStringLiteral("60"));
        closeWindow(speed);
        last = menu();
        platform->answers.enqueue(Platform::Answer::Cancel);
        closeWindow(last);
        QCOMPARE(asked(), QStringList{QStringLiteral("Save changes to the job?")});
        QVERIFY2(last && last->isVisible(), "Cancel did not keep the window open");
        platform->answers.enqueue(Platform::Answer::No);
        closeWindow(last);
        QVERIFY(last.isNull());
    }

    // Each row is a file the keeper must refuse, with a piece of text its message must contain.
    void refusedFilesLeaveTheJobUntouched_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not json") << QByteArray("hello") << "damaged";
        QTest::newRow("truncated")
            << QByteArray(R"({"format": "zelk-job", "version": 1, "screens": {)") << "damaged";
        QTest::newRow("not a job")
            << QByteArray(R"({"format": "other", "version": 1})") << "not a job";
        QTest::newRow("newer") << QByteArray(R"({"format": "zelk-job", "version": 2})") << "newer";
        // 40000 is above 32767, the largest 16-bit signed value, and the message has to name that
        // bound.
        QTest::newRow("catch out of range")
            << QByteArray(R"({"format": "zelk-job", "version": 1, "nozzleCatch": [40000]})")
            << "32767";
    }

    void refusedFilesLeaveTheJobUntouched() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        fillJob();
        // A good job with a file comes first, so the test can check that path, fields and report
        // survive the refused open.
        QVERIFY(saveAs(file("kept.zelkjob")));
        const QString report = printed();
        // Written with QFile directly, bypassing the platform, so the bytes are exactly what the
        // row gives.
        QFile bad(file("bad.zelkjob"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();

        platform->fileNames.enqueue(file("bad.zelkjob"));
        trigger("mnuOpenJob");
        const auto message = onlyMessage();
        QCOMPARE(message.title, QStringLiteral("Open Job"));
        QVERIFY2(message.text.contains(file("bad.zelkjob")), qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QCOMPARE(keeper().path(), file("kept.zelkjob"));
        QCOMPARE(textOf(screens().find<SpeedScreen>(), "Text3"), QStringLiteral("12"));
        QCOMPARE(printed(), report);
    }

    void aFailedSaveSaysWhyAndLosesNothing() {
        fillJob();
        const QString report = printed();
        // Files cannot be created under /proc on Linux, so the write fails. saveAs returns false
        // because the path stays empty.
        QVERIFY(!saveAs(QStringLiteral("/proc/x.zelkjob")));
        const auto message = onlyMessage();
        QCOMPARE(message.title, QStringLiteral("Save Job"));
        QVERIFY2(message.text.contains(QStringLiteral("/proc/x.zelkjob")),
                 qPrintable(message.text));
        // The job stays modified and without a file, so its changes can still be saved elsewhere.
        QVERIFY(keeper().isModified());
        QVERIFY(keeper().path().isEmpty());
        QCOMPARE(printed(), report);
        QCOMPARE(textOf(screens().find<SpeedScreen>(), "Text3"), QStringLiteral("12"));
    }
};

QTEST_MAIN(JobTest)
#include "job_test.moc"
