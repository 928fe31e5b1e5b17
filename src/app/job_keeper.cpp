/*
 * Keeps the job in step with its file. JobKeeper reads and writes job files through Platform and
 * the core job-file functions. It builds the saved job from the stored job plus what the screens
 * that exist hold, and keeps a modified flag that watched screens set and that saving or replacing
 * clears. Each command that would drop changes passes through maybeSave first. replaceJob closes
 * all screens before taking the new job, then reopens the ones it had open, with replacing_ set so
 * that reopening does not count as an edit.
 */
#include "app/job_keeper.h"

#include "app/version.h"
#include "core/job_file.h"
#include "kit/core_text.h"
#include "kit/platform.h"
#include "kit/screen_registry.h"
#include "kit/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace zelk {

namespace {

QStringList JobFilters() {
    return {JobKeeper::tr("Job Files (*.zelkjob)"), JobKeeper::tr("All Files (*)")};
}

// Local time with its offset, as the file keeps it.
std::string SavedNow() {
    const QDateTime now = QDateTime::currentDateTime();
    // Converting to a fixed offset equal to the current one keeps the clock time but makes the ISO
    // text end in that offset, such as +02:00.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

// A window whose close ends the program when no other such window is shown.
bool EndsTheProgram(const QWidget& window) {
    // Only parentless windows or dialogs that still quit on close count; child widgets and other
    // window types never do.
    return !window.parentWidget() && window.testAttribute(Qt::WA_QuitOnClose) &&
           (window.windowType() == Qt::Window || window.windowType() == Qt::Dialog);
}

bool IsLastWindow(const QWidget& closing) {
    if (!EndsTheProgram(closing))
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The closing window is last when no other visible window of that kind remains; hidden ones
    // are not counted.
    return std::none_of(windows.begin(), windows.end(), [&closing](const QWidget* window) {
        return window != &closing && window->isVisible() && EndsTheProgram(*window);
    });
}

} // namespace

JobKeeper::JobKeeper(Job& job, ScreenRegistry& screens, Platform& platform,
                     std::function<void(const std::string&)> showScreen)
    : job_(job), screens_(screens), platform_(platform), showScreen_(std::move(showScreen)) {}

Job JobKeeper::currentJob() const {
    // A fresh Job is built so job_ itself is left as is: the record gets the shown screens' groups
    // stored into it, and each shown screen's state replaces the stored state of the same name,
    // while closed screens keep their stored state.
    Job job;
    job.record = job_.record;
    screens_.storeShownGroups(job.record);
    job.screens = job_.screens;
    for (auto& [name, state] : screens_.shownScreens())
        job.screens[name] = std::move(state);
    return job;
}

void JobKeeper::watch(QWidget& screen) {
    // Only a ScreenWindow reports changes; any other widget is accepted but never marks the job.
    if (auto* shown = qobject_cast<ScreenWindow*>(&screen))
        connect(shown, &ScreenWindow::shownTextsChanged, this, [this] {
            // Changes while replaceJob reopens screens are not the user's edits.
            if (!replacing_)
                setModified(true);
        });
}

void JobKeeper::newJob() {
    if (maybeSave())
        replaceJob(Job{}, QString());
}

void JobKeeper::openJob() {
    if (!maybeSave())
        return;
    // A cancelled file dialog leaves the current job as it is.
    if (const std::optional<QString> path = platform_.openFileName(window_, JobFilters()))
        openFile(*path);
}

bool JobKeeper::openFile(const QString& path) {
    const auto refuse = [this, &path](const QString& reason) {
        platform_.message(
            window_,
            tr("The job %1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason),
            tr("Open Job"), Platform::Icon::Warning);
        return false;
    };
    QString error;
    const std::optional<QByteArray> bytes = platform_.readFile(path, error);
    if (!bytes)
        return refuse(error);
    auto read = ReadJobFile(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (const auto* refused = std::get_if<JobFileError>(&read))
        return refuse(ui::fromCore("Core", refused->reason));
    // Only a successful read and parse reach here, so the job and its path are replaced together.
    replaceJob(std::move(std::get<JobFile>(read).job), path);
    return true;
}

bool JobKeeper::saveJob() {
    // A job that has never had a file asks for one, as Save As would.
    return path_.isEmpty() ? saveJobAs() : saveTo(path_);
}

bool JobKeeper::saveJobAs() {
    const std::optional<QString> path = platform_.saveFileName(window_, path_, JobFilters());
    return path && saveTo(*path);
}

bool JobKeeper::saveTo(const QString& path) {
    // currentJob is written, not job_, so what the open screens show goes into the file.
    const std::string bytes = WriteJobFile(currentJob(), SavedNow(), kProgramVersion);
    QString error;
    if (!platform_.writeFile(path, QByteArray::fromStdString(bytes), error)) {
        platform_.message(
            window_,
            tr("The job %1 could not be saved: %2").arg(QDir::toNativeSeparators(path), error),
            tr("Save Job"), Platform::Icon::Warning);
        return false;
    }
    // The path and flag change only after the write succeeded; a failed save keeps both, so the
    // job stays marked changed.
    path_ = path;
    modified_ = false;
    emit stateChanged();
    return true;
}

bool JobKeeper::maybeSave() {
    if (!modified_)
        return true;
    // Yes returns what the save returns, so a cancelled Save As or a failed write also stops the
    // command; any answer other than Yes or No stops it.
    switch (platform_.askYesNoCancel(window_, tr("Save changes to the job?"), tr("Save Job"))) {
    case Platform::Answer::Yes:
        return saveJob();
    case Platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void JobKeeper::replaceJob(Job job, const QString& path) {
    replacing_ = true;
    // The old screens go before job_ changes, so what they show is dropped rather than stored into
    // the new job.
    screens_.closeScreens();
    job_ = std::move(job);
    std::vector<std::string> open;
    for (auto& [name, state] : job_.screens) {
        if (state.open)
            open.push_back(name);
        // From here on a screen is open only while it exists.
        state.open = false;
    }
    // Screens are shown only once every open flag has been cleared.
    for (const std::string& name : open)
        showScreen_(name);
    replacing_ = false;
    path_ = path;
    modified_ = false;
    emit stateChanged();
}

void JobKeeper::setModified(bool modified) {
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit stateChanged();
}

bool JobKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Only a Close on a widget counts, and only for a job that has a file and unsaved changes; a
    // job without a file closes without the question.
    if (event->type() != QEvent::Close || path_.isEmpty() || !modified_ || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // A hidden window, one that is not the last, or an answer that lets maybeSave go on lets the
    // close proceed.
    if (!window->isVisible() || !IsLastWindow(*window) || maybeSave())
        return false;
    // Ignoring the event keeps the window open, and returning true keeps the window from seeing
    // it.
    event->ignore();
    return true;
}

} // namespace zelk
