// The end-user licence, in an editable box that forgets what is typed.
#pragma once

#include "kit/registry_window.h"

#include <QWidget>

class QPlainTextEdit;

namespace zelk {

class LicenseWindow : public RegistryWindow<QWidget> {
    Q_OBJECT

public:
    explicit LicenseWindow(Services& services);

    // The licence text shipped with the program.
    static QString licenseText();

private:
    QPlainTextEdit* textBox_;
};

} // namespace zelk
