// The Qt platform's message boxes: as wide as their title needs, and dialogs
// without minimise or maximise buttons.
#include "kit/platform.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace zelk;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Rows three and four pair a short text with a much longer title, so only the title can make
    // the box wide enough. The ask column picks askYesNoCancel() over message(). The first two
    // rows have a five-letter title.
    void showsItsWholeTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ask");
        QTest::newRow("entry_error") << "Error"
                                     << "Enter Distance" << false;
        QTest::newRow("zero_time") << "Error"
                                   << "Enter Timd" << false;
        QTest::newRow("long_title_short_text") << "Program Information"
                                               << "x" << false;
        QTest::newRow("long_title_question") << "A Title Much Longer Than The Question Asked"
                                             << "Save?" << true;
    }

    // The checks run from a zero-delay timer because the platform call below does not return while
    // its box is open. The timer fires inside the box's event loop, once the box is the active
    // modal widget.
    void showsItsWholeTitle() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, ask);
        QtPlatform platform;
        bool checked = false;
        // The lambda captures title and checked by reference; both stay alive until the platform
        // call returns.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY2(box, "no message box came up");
            QCOMPARE(box->windowTitle(), title);
            // Qt sizes the box again on a layout request, as a real display
            // sends one after showing it.
            QEvent layout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(box, &layout);
            // The title bar is measured in the bold form of the box's own font. With a 200 px
            // title advance and a 16 px line height, the box must be at least 200 + 96 = 296 px
            // wide.
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // Room beside the title for the frame's icon and three buttons.
            QVERIFY2(box->width() >= metrics.horizontalAdvance(title) + 6 * metrics.height(),
                     qPrintable(QStringLiteral("%1 px wide").arg(box->width())));
            const Qt::WindowFlags flags = box->windowFlags();
            // The window type is masked off from the hint bits and must be exactly Dialog. With
            // CustomizeWindowHint set, the listed button hints decide which buttons the frame
            // shows, so close must be set and minimise and maximise clear.
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags & Qt::CustomizeWindowHint);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            checked = true;
            // Rejecting ends the box's event loop, which lets the platform call below return.
            box->reject();
        });
        if (ask)
            platform.askYesNoCancel(nullptr, text, title);
        else
            platform.message(nullptr, text, title, Platform::Icon::None);
        // This catches a timer that never found a box, or a check that failed before the flag was
        // set.
        QVERIFY2(checked, "the box was not checked");
    }

    // The editor's Find prompt, whose title was cut to "Enter ... String".
    void thePromptShowsItsWholeTitle() {
        QtPlatform platform;
        const QString title = QStringLiteral("Enter search String");
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto* prompt = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY2(prompt, "no prompt came up");
            // Answered first, so a failed check cannot leave it waiting.
            prompt->reject();
            // reject() only hides the dialog, so its title, width and flags can still be read in
            // the rest of this lambda.
            QCOMPARE(prompt->windowTitle(), title);
            QFont bold = prompt->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            QVERIFY2(prompt->width() >= metrics.horizontalAdvance(title) + 6 * metrics.height(),
                     qPrintable(QStringLiteral("%1 px wide").arg(prompt->width())));
            QVERIFY(!(prompt->windowFlags() & Qt::WindowMaximizeButtonHint));
            checked = true;
        });
        // A rejected prompt must come back as an empty string.
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("Find:"), title), QString());
        QVERIFY2(checked, "the prompt was not checked");
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
