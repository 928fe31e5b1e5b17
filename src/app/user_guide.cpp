#include "app/user_guide.h"

#include "app/resource_text.h"
#include "app/translations.h"
#include "kit/screen_window.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>

namespace zelk {

UserGuide::UserGuide(Services& services) : RegistryWindow(services) {
    setObjectName(QStringLiteral("userGuide"));
    setWindowTitle(tr("User Guide"));
    setAccessibleName(windowTitle());
    setOpenLinks(true);
    document()->setDocumentMargin(12);
    setHtml(guideText());
    // Wide enough for the key table, and within a 1024 x 768 screen with
    // room for the frame; the placement keeps it on smaller ones.
    resize(620, 640);
}

QString UserGuide::guideText() {
    // The guide in the program's language: "pt_BR" finds user_guide_pt_BR,
    // "de_AT" finds user_guide_de; English where there is none.
    const QString language = translationLanguage();
    QStringList names;
    if (!language.isEmpty())
        names << language << language.section(QLatin1Char('_'), 0, 0);
    for (const QString& name : names) {
        const QString path = QStringLiteral(":/user_guide_%1.html").arg(name);
        if (QFile::exists(path))
            return ResourceText(path);
    }
    return ResourceText(QStringLiteral(":/user_guide.html"));
}

void AddUserGuideKey(QWidget& window, ScreenRegistry& screens) {
    auto* key = new QAction(UserGuide::tr("User Guide"), &window);
    key->setObjectName(QStringLiteral("userGuideKey"));
    key->setShortcut(QKeySequence::HelpContents);
    key->setShortcutContext(Qt::WindowShortcut);
    window.addAction(key);
    QObject::connect(key, &QAction::triggered, &window, [&screens] { screens.show<UserGuide>(); });
}

} // namespace zelk
