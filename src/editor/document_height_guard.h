// Keeps a rich-text document within what Qt's layout can lay out: asked
// before an insert, a format change, a file or a narrower width, it tells
// whether the document would still fit, or which limit it would pass. It
// measures text with bounds, never by laying it out, and remembers the
// widest its lines have been laid out since the history began, the width at
// which undo and redo can bring any text back.
#pragma once

#include "editor/paragraph_height.h"

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace zelk {

// A CR would make a second, empty line of a CR LF pair: each becomes a line feed.
QString WithoutCarriageReturns(QString text);

class DocumentHeightGuard {
public:
    enum class Verdict { Fits, ParagraphTooTall, DocumentTooTall };

    explicit DocumentHeightGuard(const QTextDocument& document);

    // Plain text replacing the cursor's selection, at the document's width.
    Verdict insert(const QTextCursor& cursor, const QString& text);
    // The format merged into the cursor's selection.
    Verdict formatChange(const QTextCursor& cursor, const QTextCharFormat& format);
    // A file's text replacing the whole document, in its own font.
    Verdict file(const QString& content);
    // The document as it is, its lines this wide.
    bool fitsAt(double widthPx);
    // Every paragraph, its lines this wide: what a page needs, as pages
    // share the height out that one endless page would need.
    bool paragraphsFitAt(double widthPx) { return everyParagraphFits(widthPx); }

    // Lines of the document (and of the texts undo and redo bring back)
    // were laid out this wide.
    void recordWidth(double widthPx);
    double widestHistoryWidth() const { return widestHistoryWidth_; }
    // The history begins again with the document's text as it is now.
    void startHistory();

private:
    // The whole document, after the paragraphs from `first` to `last` give
    // way to ones at most `addedPx` tall (none given: nothing gives way).
    bool documentFits(double addedPx, const QTextBlock& first, const QTextBlock& last);
    bool everyParagraphFits(double widthPx);
    bool documentFitsAt(double widthPx);
    // The tallest line any format of the document can make.
    double tallestLineSpacing();
    // Fits, recording the document's width, when `fits`.
    Verdict fitsOrTooTall(bool fits);

    const QTextDocument& document_;
    HeightBounds bounds_;
    double widestHistoryWidth_ = 0.0;
};

} // namespace zelk
