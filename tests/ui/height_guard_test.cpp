// The editor's height guard on documents of its own, without a window: what
// it lets in and what it refuses, and the widest width it remembers.
#include "editor/document_height_guard.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace zelk;

using Verdict = DocumentHeightGuard::Verdict;
// Registering lets the verdict travel as QTest row data.
Q_DECLARE_METATYPE(Verdict)

namespace {

// A large font in a narrow box: every word is a line of its own, about 800
// pixels tall.
constexpr double kNarrowPx = 2.0;
// So wide that many words share a line, where the narrow width gives each word a line of its own.
constexpr double kWidePx = 40000.0;

QFont LargeFont() {
    // A fixed family and size, so the verdicts depend only on the width and the text.
    return QFont(QStringLiteral("DejaVu Sans"), 512);
}

// `count` one-letter words, blank-separated: one paragraph.
QString Words(int count) {
    // Every word is followed by a blank, the last one included.
    return QStringLiteral("x ").repeated(count);
}

// `count` one-letter paragraphs.
QString Lines(int count) {
    // Each line ends in a newline, so setPlainText makes each its own paragraph.
    return QStringLiteral("x\n").repeated(count);
}

struct Document {
    QTextDocument text;
    // The font and width are set before the content, so the text is laid out at them.
    explicit Document(double widthPx, const QString& content = QString()) {
        text.setDefaultFont(LargeFont());
        text.setTextWidth(widthPx);
        text.setPlainText(content);
    }
};

} // namespace

class HeightGuardTest : public QObject {
    Q_OBJECT

private slots:
    void anInsert_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("a_report_line") << kNarrowPx << "Company Name - Example" << Verdict::Fits;
        QTest::newRow("a_long_paragraph_narrow")
            << kNarrowPx << Words(20'000) << Verdict::ParagraphTooTall;
        // At the wide width the same 20000 words pack many to a line and fit.
        QTest::newRow("the_same_paragraph_wide") << kWidePx << Words(20'000) << Verdict::Fits;
        QTest::newRow("many_short_paragraphs")
            << kNarrowPx << Lines(20'000) << Verdict::DocumentTooTall;
        // A lone carriage return also ends a paragraph, so this counts as many short paragraphs.
        QTest::newRow("carriage_returns_break_paragraphs")
            << kNarrowPx << QStringLiteral("x\r").repeated(20'000) << Verdict::DocumentTooTall;
    }

    void anInsert() {
        QFETCH(double, width);
        QFETCH(QString, text);
        QFETCH(Verdict, verdict);
        Document document(width);
        // Only the guard's verdict is checked, not what the document holds afterwards.
        DocumentHeightGuard guard(document.text);
        QCOMPARE(guard.insert(QTextCursor(&document.text), text), verdict);
    }

    void aFile_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("content");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("a_report") << kNarrowPx << "one\r\ntwo\r\n" << Verdict::Fits;
        QTest::newRow("a_long_line_narrow")
            << kNarrowPx << Words(20'000) << Verdict::ParagraphTooTall;
        QTest::newRow("many_lines") << kNarrowPx << Lines(20'000) << Verdict::DocumentTooTall;
        // Width does not help one-letter paragraphs: each one is still a line, so the whole stays
        // too tall.
        QTest::newRow("many_lines_wide") << kWidePx << Lines(20'000) << Verdict::DocumentTooTall;
    }

    void aFile() {
        QFETCH(double, width);
        QFETCH(QString, content);
        QFETCH(Verdict, verdict);
        Document document(width);
        DocumentHeightGuard guard(document.text);
        QCOMPARE(guard.file(content), verdict);
    }

    // A larger font on part of a long paragraph makes all of it taller.
    void aFormatChange_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("smaller") << 8 << true << Verdict::Fits;
        QTest::newRow("larger") << 4000 << true << Verdict::ParagraphTooTall;
        // With no selection the format applies only to what is typed next, so no existing text
        // grows.
        QTest::newRow("larger_for_what_is_typed_next") << 4000 << false << Verdict::Fits;
    }

    void aFormatChange() {
        QFETCH(int, pointSize);
        QFETCH(bool, selected);
        QFETCH(Verdict, verdict);
        Document document(kWidePx, Words(10'000));
        DocumentHeightGuard guard(document.text);
        QTextCursor cursor(&document.text);
        if (selected)
            cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontPointSize(pointSize);
        QCOMPARE(guard.formatChange(cursor, format), verdict);
    }

    void aWidth() {
        Document document(kWidePx, Words(5'000));
        DocumentHeightGuard guard(document.text);
        // 5000 words fit at the wide width, but at 2 pixels every word takes a line and the
        // paragraph is too tall.
        QVERIFY(guard.fitsAt(kWidePx));
        QVERIFY(!guard.fitsAt(kNarrowPx));
    }

    // The widest width grows with what was let in and starts again with a
    // new history.
    void theWidestWidthOfTheHistory() {
        Document document(300.0);
        DocumentHeightGuard guard(document.text);
        // Begins at the document's own text width.
        QCOMPARE(guard.widestHistoryWidth(), 300.0);
        guard.recordWidth(200.0);
        // Recording a narrower width does not lower the widest one.
        QCOMPARE(guard.widestHistoryWidth(), 300.0);
        document.text.setTextWidth(500.0);
        QCOMPARE(guard.insert(QTextCursor(&document.text), QStringLiteral("a")), Verdict::Fits);
        // An insert let in at 500 pixels raises the widest width to 500.
        QCOMPARE(guard.widestHistoryWidth(), 500.0);
        document.text.setTextWidth(100.0);
        guard.startHistory();
        // A new history starts again from the document's current width.
        QCOMPARE(guard.widestHistoryWidth(), 100.0);
    }
};

QTEST_MAIN(HeightGuardTest)
#include "height_guard_test.moc"
