// The screen registry: one instance per screen class at most. Referring to a
// screen creates it hidden, runs its load step and shows again what it
// showed when it last closed; showing creates it when needed and brings it
// to the front. A closed screen is gone, but what it showed is remembered
// in the job (setMemory) until the job is discarded.
#pragma once

#include "core/job.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zelk {

struct JobRecord;
class Platform;
class ScreenRegistry;

// What a screen is given: the one job record, the platform services, and the
// registry it is released from when it closes.
struct Services {
    JobRecord& record;
    Platform& platform;
    ScreenRegistry& screens;
};

class ScreenRegistry {
public:
    ScreenRegistry(JobRecord& record, Platform& platform);
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // The screen, created hidden (its load step run) when it does not exist.
    template <class T> T& get() {
        if (T* existing = find<T>())
            return *existing;
        auto* screen = new T(services_);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        windows_[std::type_index(typeid(T))] = screen;
        if (onCreated_)
            onCreated_(*screen);
        if constexpr (requires { screen->clearRecordGroup(); })
            screen->clearRecordGroup();
        restore(*screen);
        return *screen;
    }

    // Shown modeless and brought to the front; an open screen keeps its fields.
    template <class T> T& show() {
        T& screen = get<T>();
        raise(screen);
        return screen;
    }

    // The existing screen, or nullptr.
    template <class T> T* find() const {
        const auto it = windows_.find(std::type_index(typeid(T)));
        if (it == windows_.end() || it->second.isNull())
            return nullptr;
        return static_cast<T*>(it->second.data());
    }

    // Called by a window whose close was accepted: it is gone from now on,
    // even before Qt deletes it.
    void release(QWidget* window);

    // Shows a window of the registry as show() does: the way for a window
    // to show itself.
    void showWindow(QWidget& window);

    // Every screen that exists, shown or hidden.
    std::vector<QWidget*> windows() const;

    // Where what each screen showed is kept, by the screen's object name;
    // nothing is remembered without it.
    void setMemory(std::map<std::string, ScreenState>* memory) { memory_ = memory; }
    // What every screen that exists shows now, and whether it is shown.
    std::map<std::string, ScreenState> shownScreens() const;
    // Each screen that exists stores its report lines into the record as its
    // close would, without closing.
    void storeShownGroups(JobRecord& record) const;
    // Closes every calculator screen without remembering what it showed:
    // the job it belongs to is being discarded.
    void closeScreens();

    // Called with each new screen before its load step: where the program
    // connects the hand-offs between screens.
    void setOnCreated(std::function<void(QWidget&)> onCreated) {
        onCreated_ = std::move(onCreated);
    }

    // Called with a window just before it is shown while hidden: where the
    // program places a window the first time it opens.
    void setBeforeFirstShow(std::function<void(QWidget&)> beforeFirstShow) {
        beforeFirstShow_ = std::move(beforeFirstShow);
    }

private:
    void raise(QWidget& window);
    // A new screen shows what it showed when it last closed, and from then
    // on reports each change.
    void restore(QWidget& window);

    std::unordered_map<std::type_index, QPointer<QWidget>> windows_;
    Services services_;
    std::function<void(QWidget&)> onCreated_;
    std::function<void(QWidget&)> beforeFirstShow_;
    std::map<std::string, ScreenState>* memory_ = nullptr;
    bool forgetting_ = false;
};

} // namespace zelk
