/*
 * Builds the main menu window: a Job menu that only emits request signals, the Help, About,
 * License and User Guide commands, and a list of functions whose rows map by index onto
 * kMenuEntries. A keyboard move runs the row's entry at once, a mouse click runs it through
 * itemClicked, Enter runs the current row, and a double-click calls the entry's again function.
 * The event filter on the list and its viewport tracks whether a mouse button is down, so
 * current-row changes made by the mouse are left to the click signals. Closing the window releases
 * it from the screen registry.
 */
#include "app/main_menu.h"

#include "app/license_window.h"
#include "app/print_report.h"
#include "app/user_guide.h"
#include "app/version.h"
#include "editor/text_editor.h"
#include "kit/logo.h"
#include "kit/platform.h"
#include "kit/screen_window.h"
#include "screens/area_screen.h"
#include "screens/catch_test_screen.h"
#include "screens/info_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "screens/pressure_drop_screen.h"
#include "screens/rate_screen.h"
#include "screens/speed_screen.h"
#include "screens/tank_mix_screen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace zelk {

namespace {
const QString kSupportAddress = QStringLiteral("support@zelk.example");

// One instance per screen type lets each table entry hold a plain function pointer.
template <class Screen> void Open(Services& services) {
    services.screens.show<Screen>();
}

// A second choice of Print Report brings back the editor it filled, where
// one is open, instead of inserting the report again.
void ShowReport(Services& services) {
    if (auto* editor = services.screens.find<TextEditor>())
        editor->showEditor();
    else
        PrintReport(services);
}

// The functions of List1, in their fixed order: the caption and what it runs.
// A double-click runs again, or brings back, through `again`.
struct MenuEntry {
    // Marked with QT_TRANSLATE_NOOP in the table; entries() translates it in the MainMenu context.
    const char* caption;
    void (*run)(Services&);
    // Run on a double-click; for every entry but Print Report it is the same function as run.
    void (*again)(Services&);
};

// Row i of List1 is kMenuEntries[i]: runSelectedEntry and bringEntryToFront index this array by
// list row, so the list must be filled from entries() in this order and never sorted.
constexpr MenuEntry kMenuEntries[] = {
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Enter Information"), &Open<InfoScreen>,
     &Open<InfoScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Nozzle Uniformity"), &Open<CatchTestScreen>,
     &Open<CatchTestScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Speed Calculator"), &Open<SpeedScreen>,
     &Open<SpeedScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Area Calculator"), &Open<AreaScreen>, &Open<AreaScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Application Rate"), &Open<RateScreen>, &Open<RateScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Tank Mixing"), &Open<TankMixScreen>,
     &Open<TankMixScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Select Correct Nozzle"), &Open<NozzleSelectionScreen>,
     &Open<NozzleSelectionScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Nozzle Pressure Drop"), &Open<PressureDropScreen>,
     &Open<PressureDropScreen>},
    {QT_TRANSLATE_NOOP("zelk::MainMenu", "Print Report"), &PrintReport, &ShowReport},
};

// The list of functions starts with no entry current, so the first key
// decides: Down, Up and Home land on the first entry, End and Page Down on
// the last. (Qt makes the first entry current when the list takes the focus,
// and Down would then skip it.)
class FunctionList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        // With no current row, End and Page Down go straight to the last row; other actions, and
        // an empty list, go to the base class.
        if (!currentIndex().isValid() && count() > 0 &&
            (action == MoveEnd || action == MovePageDown))
            return model()->index(count() - 1, 0);
        return QListWidget::moveCursor(action, modifiers);
    }
};
} // namespace

MainMenu::MainMenu(Services& services) : services_(services) {
    setObjectName(QStringLiteral("SprayMenu"));
    setWindowTitle(tr("Menu - Metric"));

    addJobMenu();
    auto* contact = menuBar()->addAction(tr("Help"));
    contact->setObjectName(QStringLiteral("Contact"));
    auto* about = menuBar()->addAction(tr("About"));
    about->setObjectName(QStringLiteral("Zelk"));
    auto* license = menuBar()->addAction(tr("License"));
    license->setObjectName(QStringLiteral("Licensetxt"));
    connect(contact, &QAction::triggered, this, &MainMenu::showHelp);
    connect(about, &QAction::triggered, this, &MainMenu::showAbout);
    connect(license, &QAction::triggered, this, &MainMenu::showLicense);
    // After the three commands of the menu bar, with the desktop's help key.
    auto* guide = menuBar()->addAction(tr("User Guide"));
    guide->setObjectName(QStringLiteral("userGuideCommand"));
    guide->setShortcut(QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, this, &MainMenu::showUserGuide);

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(16, 12, 16, 16);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);

    auto* logo = new Logo(central, 72);

    auto* title = new QLabel(tr("Zelk Sprayer Calibration Tool"), central);
    title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(tr("Metric Version"), central);
    version->setObjectName(QStringLiteral("Label4"));
    QFont versionFont = version->font();
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.3);
    versionFont.setItalic(true);
    version->setFont(versionFont);
    version->setAlignment(Qt::AlignCenter);

    auto* description = new QLabel(tr("A Computer based tool to assist in the proper "
                                      "setting and adjustment of Turf Sprayers."),
                                   central);
    description->setObjectName(QStringLiteral("Label3"));
    description->setWordWrap(true);
    QFont descriptionFont = description->font();
    descriptionFont.setPointSizeF(descriptionFont.pointSizeF() * 1.25);
    description->setFont(descriptionFont);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* select = new QLabel(tr("Select Desired Function"), central);
    select->setObjectName(QStringLiteral("Label2"));
    QFont selectFont = select->font();
    selectFont.setBold(true);
    select->setFont(selectFont);

    list_ = new FunctionList(central);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    // The list takes the caption's text as its accessible name, and the caption's mnemonic moves
    // the focus to it.
    list_->setAccessibleName(select->text());
    select->setBuddy(list_);
    // The viewport receives the mouse events and the list itself the key events, so both need the
    // filter.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    grid->addWidget(logo, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // The title spans columns 1 and 2 of row 0, and the description rows 2 and 3 of columns 0 and
    // 1, beside the caption and list in column 2; row 3 and columns 1 and 2 take any extra space.
    grid->addWidget(title, 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(version, 1, 2);
    grid->addWidget(description, 2, 0, 2, 2);
    grid->addWidget(select, 2, 2);
    grid->addWidget(list_, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    setCentralWidget(central);

    connect(list_, &QListWidget::itemClicked, this, &MainMenu::runSelectedEntry);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { bringEntryToFront(list_->row(item)); });
    // Keyboard moves change the current row and run the entry at once; mouse presses also change
    // it and are left to itemClicked.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (!mouseDown_)
            runSelectedEntry();
    });

    list_->addItems(entries());
    // The menu bar's height is added on top, so the area below it keeps the given size.
    resize(ui::px(10245), ui::px(6855) + menuBar()->sizeHint().height());
}

void MainMenu::addJobMenu() {
    QMenu* job = menuBar()->addMenu(tr("&Job"));
    job->setObjectName(QStringLiteral("mnuJob"));
    const struct {
        const char* name;
        const char* caption;
        QKeySequence::StandardKey key;
        void (MainMenu::*request)();
    } commands[] = {
        {"mnuNewJob", QT_TR_NOOP("New Job"), QKeySequence::New, &MainMenu::newJobRequested},
        {"mnuOpenJob", QT_TR_NOOP("Open Job…"), QKeySequence::Open, &MainMenu::openJobRequested},
        {"mnuSaveJob", QT_TR_NOOP("Save Job"), QKeySequence::Save, &MainMenu::saveJobRequested},
        {"mnuSaveJobAs", QT_TR_NOOP("Save Job As…"), QKeySequence::SaveAs,
         &MainMenu::saveJobAsRequested},
    };
    for (const auto& command : commands) {
        // The captions marked with QT_TR_NOOP are translated here, in this class's context.
        QAction* action = job->addAction(tr(command.caption));
        action->setObjectName(QLatin1String(command.name));
        // The desktop may give several keys for a standard command, or none.
        QList<QKeySequence> keys = QKeySequence::keyBindings(command.key);
        // Only some desktops bind Save As; the key their programs use.
        if (keys.isEmpty() && command.key == QKeySequence::SaveAs)
            keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        action->setShortcuts(keys);
        // The menu only emits request signals; whatever connects to them carries out the command.
        connect(action, &QAction::triggered, this, command.request);
    }
    job->addSeparator();
    QAction* sheet = job->addAction(tr("Export Calibration Sheet…"));
    sheet->setObjectName(QStringLiteral("mnuExportSheet"));
    connect(sheet, &QAction::triggered, this, &MainMenu::exportSheetRequested);
}

void MainMenu::showJobFile(const QString& path, bool modified) {
    const QString title = tr("Menu - Metric");
    // For example, the path /jobs/green.zelkjob gives "Menu - Metric - green.zelkjob[*]", where
    // [*] is the place for the modified mark.
    setWindowTitle(path.isEmpty()
                       ? title
                       : QStringLiteral("%1 - %2[*]").arg(title, QFileInfo(path).fileName()));
    // Without a file the title has no place for the mark.
    setWindowModified(modified && !path.isEmpty());
}

QStringList MainMenu::entries() {
    QStringList captions;
    // Translated in table order, so row i of the list is entry i.
    for (const MenuEntry& entry : kMenuEntries)
        captions << tr(entry.caption);
    return captions;
}

void MainMenu::runSelectedEntry() {
    // With single selection this runs at most one entry, and none when nothing is selected.
    for (const QListWidgetItem* item : list_->selectedItems())
        kMenuEntries[list_->row(item)].run(services_);
}

void MainMenu::runCurrentEntry() {
    QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    // A row can be current without being selected, so it is selected first for runSelectedEntry to
    // find.
    item->setSelected(true);
    runSelectedEntry();
}

void MainMenu::bringEntryToFront(int index) {
    // The index comes from the row of the double-clicked item, so it is within the table.
    kMenuEntries[index].again(services_);
}

void MainMenu::showHelp() {
    services_.platform.message(this, tr("Report Software Problems to: ") + kSupportAddress,
                               tr("Program Information"));
}

void MainMenu::showAbout() {
    services_.platform.message(this,
                               tr("Zelk Sprayer Calibration Tool %1, copyright 2026 "
                                  "Zelk. All rights reserved.")
                                   .arg(QLatin1String(kProgramVersion)),
                               tr("Program Information"));
}

void MainMenu::showLicense() {
    services_.screens.show<LicenseWindow>();
}

void MainMenu::showUserGuide() {
    services_.screens.show<UserGuide>();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Plain Return or Enter runs the current row and is consumed, so the list does not handle
        // the key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            ui::IsUnmodified(*key)) {
            runCurrentEntry();
            return true;
        }
    }
    if (watched == list_->viewport()) {
        // Press and double-click set the flag before the list handles them, so the current-row
        // change they cause is skipped; release clears it.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            mouseDown_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseDown_ = false;
    }
    // Every other event, and every mouse event once tracked, passes on unchanged.
    return QMainWindow::eventFilter(watched, event);
}

void MainMenu::closeEvent(QCloseEvent* event) {
    // The close is always accepted once the registry has released the window.
    services_.screens.release(this);
    event->accept();
}

} // namespace zelk
