#include "editor/document_height_guard.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zelk {

namespace {

QFont Face(const QTextCharFormat& format, const QFont& documentFont) {
    return format.font().resolve(documentFont);
}

} // namespace

QString WithoutCarriageReturns(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

DocumentHeightGuard::DocumentHeightGuard(const QTextDocument& document) : document_(document) {
    startHistory();
}

void DocumentHeightGuard::startHistory() {
    widestHistoryWidth_ = document_.textWidth();
}

void DocumentHeightGuard::recordWidth(double widthPx) {
    widestHistoryWidth_ = std::max(widestHistoryWidth_, widthPx);
}

DocumentHeightGuard::Verdict DocumentHeightGuard::fitsOrTooTall(bool fits) {
    if (!fits)
        return Verdict::DocumentTooTall;
    recordWidth(document_.textWidth());
    return Verdict::Fits;
}

DocumentHeightGuard::Verdict DocumentHeightGuard::insert(const QTextCursor& cursor,
                                                         const QString& text) {
    const QFont documentFont = document_.defaultFont();
    const double width = document_.textWidth();
    // The text's first and last paragraphs join the paragraphs the selection
    // starts and ends in; its longest one stands for both.
    const QTextBlock first = document_.findBlock(cursor.selectionStart());
    const QTextBlock last = document_.findBlock(cursor.selectionEnd());
    std::vector<TextRun> joined = RunsOf(first, documentFont);
    if (last != first) {
        std::vector<TextRun> tail = RunsOf(last, documentFont);
        joined.insert(joined.end(), tail.begin(), tail.end());
    }
    const QFont font = Face(cursor.charFormat(), documentFont);
    QString longest;
    double tallest = -1.0;
    for (const QString& paragraph : WithoutCarriageReturns(text).split(QLatin1Char('\n'))) {
        const double height = bounds_.paragraph({{paragraph, font}}, width);
        if (height > tallest) {
            tallest = height;
            longest = paragraph;
        }
    }
    joined.push_back({longest, font});
    if (bounds_.paragraph(joined, width) > kTallestParagraphPx)
        return Verdict::ParagraphTooTall;
    // The text's paragraphs all come in, the joined one among them once
    // more; first with the bounds that come cheap, then closer.
    const auto added = [&](double limitPx) {
        return bounds_.paragraph(joined, width, limitPx) +
               bounds_.plainText(text, font, width, limitPx);
    };
    return fitsOrTooTall(documentFits(added(kTallestDocumentPx), first, last) ||
                         documentFits(added(0.0), first, last));
}

DocumentHeightGuard::Verdict DocumentHeightGuard::formatChange(const QTextCursor& cursor,
                                                               const QTextCharFormat& format) {
    // Without a selection only what is typed next takes the format, and
    // typing is checked as it comes.
    if (!cursor.hasSelection())
        return Verdict::Fits;
    const QFont documentFont = document_.defaultFont();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const double width = document_.textWidth();
    const QTextBlock first = document_.findBlock(start);
    QTextBlock last = first;
    // The changed paragraphs' bounds, cheap ones and, should the document
    // need it, closer ones.
    double added = 0.0;
    std::vector<std::vector<TextRun>> changedParagraphs;
    for (QTextBlock block = first; block.isValid() && block.position() < end;
         block = block.next()) {
        std::vector<TextRun> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat changed = fragment.charFormat();
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                changed.merge(format);
            runs.push_back({fragment.text(), Face(changed, documentFont)});
        }
        const double height = bounds_.paragraph(runs, width);
        if (height > kTallestParagraphPx)
            return Verdict::ParagraphTooTall;
        added += height;
        changedParagraphs.push_back(std::move(runs));
        last = block;
    }
    if (documentFits(added, first, last))
        return fitsOrTooTall(true);
    added = 0.0;
    for (const std::vector<TextRun>& runs : changedParagraphs)
        added += bounds_.linearParagraph(runs, width);
    return fitsOrTooTall(documentFits(added, first, last));
}

// A file comes in the document's own font, one paragraph to a line, and
// replaces the whole document.
DocumentHeightGuard::Verdict DocumentHeightGuard::file(const QString& content) {
    const QFont font = document_.defaultFont();
    const double width = document_.textWidth();
    const double lineSpacing = bounds_.lineSpacingBound(font);
    qsizetype start = 0;
    while (start <= content.size()) {
        qsizetype end = content.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = content.size();
        if (double(end - start + 3) * lineSpacing > kTallestParagraphPx &&
            bounds_.paragraph({{content.mid(start, end - start), font}}, width) >
                kTallestParagraphPx)
            return Verdict::ParagraphTooTall;
        start = end + 1;
    }
    if (bounds_.plainText(content, font, width, kTallestDocumentPx) > kTallestDocumentPx)
        return Verdict::DocumentTooTall;
    return Verdict::Fits;
}

bool DocumentHeightGuard::fitsAt(double widthPx) {
    return everyParagraphFits(widthPx) && documentFitsAt(widthPx);
}

double DocumentHeightGuard::tallestLineSpacing() {
    const QFont documentFont = document_.defaultFont();
    double lineSpacing = bounds_.lineSpacingBound(documentFont);
    for (const QTextFormat& format : document_.allFormats())
        if (format.isCharFormat())
            lineSpacing = std::max(
                lineSpacing, bounds_.lineSpacingBound(Face(format.toCharFormat(), documentFont)));
    return lineSpacing;
}

bool DocumentHeightGuard::everyParagraphFits(double widthPx) {
    const QFont documentFont = document_.defaultFont();
    // A paragraph with fewer characters than fit the limit in the tallest
    // lines is let through without a closer look.
    const double lineSpacing = tallestLineSpacing();
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        // Each fragment is bounded by its characters and three lines more,
        // at most four lines a character.
        if (4.0 * double(block.length() + 1) * lineSpacing <= kTallestParagraphPx)
            continue;
        if (bounds_.paragraph(RunsOf(block, documentFont), widthPx) > kTallestParagraphPx)
            return false;
    }
    return true;
}

bool DocumentHeightGuard::documentFits(double addedPx, const QTextBlock& first,
                                       const QTextBlock& last) {
    // No line is taller than the tallest any format makes, and no paragraph
    // has more lines than characters: most documents stop here.
    const double byCharacters =
        double(document_.characterCount() + 2 * document_.blockCount()) * tallestLineSpacing();
    if (byCharacters + addedPx <= kTallestDocumentPx)
        return true;
    // Otherwise from the height the layout gives it, which lays the rest of
    // the document out: it is below the limit, so the layout comes back.
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    double height = layout->documentSize().height();
    if (first.isValid()) {
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            height -= layout->blockBoundingRect(block).height();
            if (block == last)
                break;
        }
    }
    return height + addedPx <= kTallestDocumentPx;
}

bool DocumentHeightGuard::documentFitsAt(double widthPx) {
    const QFont documentFont = document_.defaultFont();
    if (double(document_.characterCount() + 2 * document_.blockCount()) * tallestLineSpacing() <=
        kTallestDocumentPx)
        return true;
    double height = 2.0 * document_.documentMargin();
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        height += bounds_.linearParagraph(RunsOf(block, documentFont), widthPx);
        if (height > kTallestDocumentPx)
            return false;
    }
    return true;
}

} // namespace zelk
