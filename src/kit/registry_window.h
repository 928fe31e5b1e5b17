// A window of the registry that is no calculator screen (the licence, the
// user guide): it leaves the registry when it closes, and Escape closes it
// as its close box does.
#pragma once

#include "kit/screen_registry.h"
#include "kit/screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zelk {

template <class Base> class RegistryWindow : public Base {
public:
    explicit RegistryWindow(Services& services) : services_(services) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        services_.screens.release(this);
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && ui::IsUnmodified(*event)) {
            this->close();
            return;
        }
        Base::keyPressEvent(event);
    }

    Services& services_;
};

} // namespace zelk
