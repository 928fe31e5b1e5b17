/*
 * Sets up the program's one job, its screen registry, the job keeper and the window placer, then
 * wires every window the registry creates. The keeper reopens a job's saved screens by name
 * through showScreen, and kJobScreens maps those names to the screen types. Each new window passes
 * through prepare: the main menu gets the Job menu connections, every other window gets the F1
 * key, and all of them get the keeper's watch and their hand-offs. start must run before a job
 * file is opened, since it creates the menu that the keeper's connections and placement rely on.
 */
#include "app/program.h"

#include "app/calibration_sheet.h"
#include "app/main_menu.h"
#include "app/user_guide.h"
#include "kit/logo.h"
#include "screens/area_screen.h"
#include "screens/catch_history_window.h"
#include "screens/catch_test_screen.h"
#include "screens/info_screen.h"
#include "screens/multiple_tank_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "screens/pressure_drop_screen.h"
#include "screens/rate_screen.h"
#include "screens/speed_screen.h"
#include "screens/tank_mix_screen.h"

#include <QGuiApplication>

namespace zelk {

namespace {

// One plain function per screen type, so the name table below can hold ordinary function pointers.
template <class Screen> void Show(ScreenRegistry& screens) {
    screens.show<Screen>();
}

// The screens a job keeps, by their object names: a job opens them again.
constexpr std::pair<std::string_view, void (*)(ScreenRegistry&)> kJobScreens[] = {
    {"FrmInfo", &Show<InfoScreen>},
    {"Nozzle", &Show<CatchTestScreen>},
    {"speedCalc", &Show<SpeedScreen>},
    {"frmArea", &Show<AreaScreen>},
    {"Rate", &Show<RateScreen>},
    {"Calibrate", &Show<TankMixScreen>},
    {"Multtank", &Show<MultipleTankScreen>},
    {"Nozzleoutput", &Show<NozzleSelectionScreen>},
    {"pressdrop", &Show<PressureDropScreen>},
};

} // namespace

// Members are built in the order they are declared, not the order written here, so ownedPlatform_
// exists before platform_ binds to it and job_.record exists before the registry and the keeper
// take it; the keeper's callback captures this to reach showScreen.
Program::Program()
    : ownedPlatform_(std::make_unique<QtPlatform>()), platform_(*ownedPlatform_),
      screens_(job_.record, platform_),
      keeper_(job_, screens_, platform_, [this](const std::string& name) { showScreen(name); }) {
    // Registered before any screen exists, so the main menu is prepared like every later window;
    // the registry also gets the job's memory of what closed screens showed.
    screens_.setOnCreated([this](QWidget& screen) { prepare(screen); });
    screens_.setMemory(&job_.screens);
}

// The same wiring around a borrowed platform; ownedPlatform_ stays empty, so nothing owns or
// deletes it here.
Program::Program(Platform& platform)
    : platform_(platform), screens_(job_.record, platform_),
      keeper_(job_, screens_, platform_, [this](const std::string& name) { showScreen(name); }) {
    screens_.setOnCreated([this](QWidget& screen) { prepare(screen); });
    screens_.setMemory(&job_.screens);
}

// Members are destroyed in reverse order, so the placer and the keeper go before the registry and
// the job they refer to.
Program::~Program() = default;

void Program::start() {
    // One icon for every window, painted once: windows without their own
    // take the application's.
    QGuiApplication::setWindowIcon(Logo::icon());
    // Both filters see events of every object; Qt runs the filter installed last first, so the
    // keeper sees each event before the placer does.
    QCoreApplication::instance()->installEventFilter(&placer_);
    QCoreApplication::instance()->installEventFilter(&keeper_);
    // Creating the menu with get runs prepare, which connects the Job menu, before the menu is
    // shown. The before-show hook is set ahead of the menu's show, so the menu's own first show is
    // placed as well.
    placer_.setAnchor(&screens_.get<MainMenu>());
    screens_.setBeforeFirstShow([this](QWidget& window) { placer_.placeBeforeShow(window); });
    screens_.show<MainMenu>();
}

void Program::start(const QString& jobPath) {
    start();
    // Opened only after start, so the keeper already has the menu as its window and the menu's
    // title follows the opened file.
    keeper_.openFile(jobPath);
}

// A linear search over nine names; a name that matches none opens nothing.
void Program::showScreen(const std::string& name) {
    for (const auto& [screenName, show] : kJobScreens)
        if (screenName == name)
            show(screens_);
}

void Program::prepare(QWidget& screen) {
    // The menu's own User Guide command carries F1 there.
    if (auto* menu = qobject_cast<MainMenu*>(&screen))
        connectJobMenu(*menu);
    else
        AddUserGuideKey(screen, screens_);
    keeper_.watch(screen);
    connectHandOffs(screen);
}

void Program::connectJobMenu(MainMenu& menu) {
    // The keeper is given the menu as its window.
    keeper_.setWindow(&menu);
    QObject::connect(&menu, &MainMenu::newJobRequested, &keeper_, &JobKeeper::newJob);
    QObject::connect(&menu, &MainMenu::openJobRequested, &keeper_, &JobKeeper::openJob);
    QObject::connect(&menu, &MainMenu::saveJobRequested, &keeper_, &JobKeeper::saveJob);
    QObject::connect(&menu, &MainMenu::saveJobAsRequested, &keeper_, &JobKeeper::saveJobAs);
    // The menu is the connection's context, so the connection ends with the menu; the job is read
    // when the command runs, not when it is connected.
    QObject::connect(&menu, &MainMenu::exportSheetRequested, &menu, [this, &menu] {
        ExportCalibrationSheet(&menu, platform_, keeper_.currentJob());
    });
    // Each change of the keeper's state rewrites the menu title with the current path and the
    // unsaved mark.
    QObject::connect(&keeper_, &JobKeeper::stateChanged, &menu,
                     [this, &menu] { menu.showJobFile(keeper_.path(), keeper_.isModified()); });
}

// Each lambda uses the sending screen as its context, so its connections end when that screen is
// destroyed. get creates a receiver that does not exist yet without showing it.
void Program::connectHandOffs(QWidget& screen) {
    if (auto* speed = qobject_cast<SpeedScreen*>(&screen)) {
        QObject::connect(speed, &SpeedScreen::speedCalculated, speed, [this](const QString& kmh) {
            screens_.get<RateScreen>().receiveSpeed(kmh);
        });
    } else if (auto* catchTest = qobject_cast<CatchTestScreen*>(&screen)) {
        QObject::connect(catchTest, &CatchTestScreen::flowCalculated, catchTest,
                         [this](const QString& litersPerMinute) {
                             screens_.get<RateScreen>().receiveFlow(litersPerMinute);
                         });
        QObject::connect(catchTest, &CatchTestScreen::historyRequested, catchTest,
                         [this, catchTest] {
                             // The test and settings are set before the show, so the window never
                             // opens on a stale test.
                             screens_.get<CatchHistoryWindow>().setCurrent(
                                 catchTest->historyTest(), catchTest->historySettings());
                             screens_.show<CatchHistoryWindow>();
                         });
        // An open history follows the screen's test; a closed one is not opened by it.
        QObject::connect(catchTest, &CatchTestScreen::chartChanged, catchTest, [this, catchTest] {
            if (auto* history = screens_.find<CatchHistoryWindow>())
                history->setCurrent(catchTest->historyTest(), catchTest->historySettings());
        });
    } else if (auto* tankMix = qobject_cast<TankMixScreen*>(&screen)) {
        QObject::connect(tankMix, &TankMixScreen::multipleTankRequested, tankMix,
                         [this](const QString& water, const QString& mlPerLiter) {
                             // The mix is handed over before the show, so the split opens already
                             // filled in.
                             screens_.get<MultipleTankScreen>().receiveTankMix(water, mlPerLiter);
                             screens_.show<MultipleTankScreen>();
                         });
        // An open split, shown or created hidden, follows every new mix; a
        // closed one is not opened by it.
        QObject::connect(tankMix, &TankMixScreen::tankMixCalculated, tankMix,
                         [this](const QString& water, const QString& mlPerLiter) {
                             if (auto* split = screens_.find<MultipleTankScreen>())
                                 split->receiveTankMix(water, mlPerLiter);
                         });
    }
}

} // namespace zelk
