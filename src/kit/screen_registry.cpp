/*
 * Keeps at most one window per screen type in windows_, a map of guarded pointers that turn null
 * when Qt deletes a window. A closing screen calls release, which saves its field texts into the
 * memory map unless closeScreens is running, and then drops the screen's entry. restore puts those
 * texts back into a newly created screen and only then starts its change watch. raise runs the
 * first-show hook for a hidden window, then shows it, un-minimises it and activates it.
 */
#include "kit/screen_registry.h"

#include "kit/screen_window.h"

namespace zelk {

ScreenRegistry::ScreenRegistry(JobRecord& record, Platform& platform)
    : services_{record, platform, *this} {}

ScreenRegistry::~ScreenRegistry() {
    // Screens still alive at the end (hidden ones, or windows left open when
    // the event loop stopped) go without their close step: the record dies too.
    for (auto& [type, window] : windows_)
        delete window.data();
}

void ScreenRegistry::release(QWidget* window) {
    const auto* screen = qobject_cast<const ScreenWindow*>(window);
    // Only ScreenWindow instances are remembered, always as not shown; forgetting_ is true only
    // inside closeScreens, so a discarded job leaves the memory untouched.
    if (screen && memory_ && !forgetting_)
        (*memory_)[screen->objectName().toStdString()] = ScreenState{false, screen->shownTexts()};
    // Stops at the first match, because the iterator is invalid after the erase.
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second.data() == window) {
            windows_.erase(it);
            return;
        }
    }
}

std::vector<QWidget*> ScreenRegistry::windows() const {
    std::vector<QWidget*> result;
    for (const auto& [type, window] : windows_)
        if (!window.isNull())
            result.push_back(window.data());
    return result;
}

std::map<std::string, ScreenState> ScreenRegistry::shownScreens() const {
    std::map<std::string, ScreenState> shown;
    // windows() already skips the entries whose window Qt has deleted.
    for (QWidget* window : windows())
        if (const auto* screen = qobject_cast<const ScreenWindow*>(window))
            shown[screen->objectName().toStdString()] =
                ScreenState{screen->isVisible(), screen->shownTexts()};
    return shown;
}

void ScreenRegistry::storeShownGroups(JobRecord& record) const {
    for (QWidget* window : windows())
        if (const auto* screen = qobject_cast<const ScreenWindow*>(window))
            screen->storeRecordGroup(record);
}

void ScreenRegistry::closeScreens() {
    // Each close() runs the screen's closeEvent, which calls release and erases from windows_; the
    // loop walks the copy that windows() returned, so that erase cannot disturb it.
    forgetting_ = true;
    for (QWidget* window : windows())
        if (qobject_cast<ScreenWindow*>(window))
            window->close();
    forgetting_ = false;
}

void ScreenRegistry::restore(QWidget& window) {
    auto* screen = qobject_cast<ScreenWindow*>(&window);
    if (!screen)
        return;
    if (memory_) {
        const auto it = memory_->find(screen->objectName().toStdString());
        if (it != memory_->end())
            screen->showTexts(it->second.fields);
    }
    // Connected only after the remembered texts are set, so restoring them emits no
    // shownTextsChanged.
    screen->watchChanges();
}

void ScreenRegistry::showWindow(QWidget& window) {
    raise(window);
}

void ScreenRegistry::raise(QWidget& window) {
    // The hook itself tells a first show from a window shown again.
    if (beforeFirstShow_ && !window.isVisible())
        beforeFirstShow_(window);
    window.show();
    // show() leaves a minimised window minimised; showNormal restores it first.
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace zelk
