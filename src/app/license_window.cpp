#include "app/license_window.h"

#include "app/resource_text.h"
#include "kit/resize_rule_layout.h"
#include "kit/screen_window.h"

#include <QPlainTextEdit>

namespace zelk {

LicenseWindow::LicenseWindow(Services& services) : RegistryWindow(services) {
    setObjectName(QStringLiteral("frmLicense"));
    setWindowTitle(tr("End User License"));

    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(QStringLiteral("rtf"));
    // The box has no caption of its own; the window's tells what it holds.
    textBox_->setAccessibleName(windowTitle());
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setPlainText(licenseText());
    // The box keeps its corner and follows the window by the resize rule.
    new ResizeRuleLayout(this, textBox_, QPoint(240, 720), QSize(5055, 3135), QSize(450, 1500));
    resize(ui::px(5580), ui::px(4575));
}

QString LicenseWindow::licenseText() {
    return ResourceText(QStringLiteral(":/license.txt"));
}

} // namespace zelk
