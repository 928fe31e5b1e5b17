// The screen kit. Every window stands on what this folder holds: the screen
// base class below and its control factories, the registry that creates
// screens on demand (screen_registry.h), the platform services behind every
// dialog, clipboard and file (platform.h), and the logo. A screen is built
// from these: a heading row, captioned entries and result fields, buttons;
// its button hands the field texts to a calculation in core/ and applies the
// outcome with applyOutcome(): the entry error and the focus back, or the
// results into their fields.
#pragma once

#include "core/job_record.h"
#include "core/outcome.h"
#include "kit/screen_registry.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class ScreenWindow : public QWidget {
    Q_OBJECT

public:
    explicit ScreenWindow(Services& services, QWidget* parent = nullptr);
    ~ScreenWindow() override;

    // Empties this screen's job record group; run once, at creation.
    virtual void clearRecordGroup() {}
    // This screen's report lines as they stand, into a record: the job's
    // when the window is closed, a copy of it when the report is printed.
    virtual void storeRecordGroup(JobRecord& record) const { (void)record; }

    // What the screen shows, by object name: every named entry and result,
    // the notes, each choice (as its index) and the marks and result
    // captions the screen asked to have remembered.
    using ShownTexts = std::map<std::string, std::string>;
    virtual ShownTexts shownTexts() const;
    // Shows them again, as if the screen had never closed; names it does
    // not know are passed over.
    virtual void showTexts(const ShownTexts& texts);
    // From now on, every change of what the screen shows is signalled.
    void watchChanges();

signals:
    void shownTextsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Return press the screen's default button from any of its
    // entries, or the focused button; Escape closes the screen as its
    // close box does. A control that takes these keys itself (the notes box,
    // an open drop-down list) keeps them.
    void keyPressEvent(QKeyEvent* event) override;

    // Called while texts are shown again, after the choices and before the
    // fields: where a screen lays out its entries for the choice made.
    virtual void choicesShown() {}

    // Captions that show a result or a mark: remembered with their text
    // while shown, and hidden when remembered as absent.
    void rememberLabels(std::initializer_list<QLabel*> labels);
    // Shows a marked English text in the program's language. A remembered
    // caption shown this way is remembered in English, so a job keeps no
    // language, and is shown again in the language of the day.
    static void showSourceText(QLabel* label, const char* context, std::string_view source);
    // Shows a sentence composed in the program's language while the job
    // remembers it as composed in English (the screen composes it again
    // when it is shown); sourceText gives the English back.
    static void showComposedText(QLabel* label, std::string_view english, const QString& shown);
    static std::string sourceText(const QLabel* label);

    // The user's decimal separator, passed into the calculations.
    static char decimalSeparator();

    // The button that Enter and Return press from the screen's entries.
    void setDefaultButton(QPushButton* button) { defaultButton_ = button; }

    // Entries whose Return confirms their own panel (a chart's settings)
    // instead of pressing the screen's button.
    void keepReturn(std::initializer_list<QLineEdit*> entries);
    // Entries of a panel checked when they are finished: Return in one, or
    // the focus leaving one for another control of this window. A message
    // box or another window taking the focus finishes nothing, so a message
    // never brings up the next. Return in them stays theirs.
    void checkWhenFinished(std::initializer_list<QLineEdit*> entries, std::function<void()> check);

    // A default text written with a decimal point ("1.5"), in the user's
    // decimal separator.
    static QString localDecimal(QString pointText);

    // Which field holds a calculation's input, by the calculation's name for it.
    void bindInputs(std::initializer_list<std::pair<std::string, QWidget*>> inputs);
    // The message box of an entry error, then the focus into its input's field.
    void showEntryError(const EntryError& error);

    // The error shown and the focus back, or the results handed to show.
    // Returns whether the calculation succeeded.
    template <class Results, class Show>
    bool applyOutcome(const Outcome<Results>& outcome, Show&& show) {
        if (const auto* error = std::get_if<EntryError>(&outcome)) {
            showEntryError(*error);
            return false;
        }
        show(std::get<Results>(outcome));
        return true;
    }

    QLineEdit* makeEntry(const QString& name, const QString& toolTip = {});
    // A disabled field on the light yellow background, black text.
    QLineEdit* makeResult(const QString& name);
    QLabel* makeLabel(const QString& name, const QString& caption);
    QPushButton* makeButton(const QString& name, const QString& caption);
    // The button Enter presses from the screen's entries.
    QPushButton* makeDefaultButton(const QString& name, const QString& caption);
    // Captions and fields in rows, spaced as every screen spaces them.
    static QGridLayout* makeFormGrid();

    // A caption with its field: the caption is the field's buddy and its
    // accessible name.
    struct Captioned {
        QLabel* caption;
        QLineEdit* field;
    };
    Captioned makeCaptionedEntry(const QString& captionName, const QString& caption,
                                 const QString& fieldName, const QString& toolTip = {});
    Captioned makeCaptionedResult(const QString& captionName, const QString& caption,
                                  const QString& fieldName);

    // A bold caption 1.4 times the body size, and the logo row it heads.
    QLabel* makeHeading(const QString& name, const QString& caption);
    QHBoxLayout* makeHeadingRow(QLabel* heading);
    // The screen's own layout, the screen margins round it: the top row, a
    // gap, then the body; callers add what follows.
    QVBoxLayout* makeScreenLayout(QLayout* top, QLayout* body);
    // Buttons side by side in the middle of their row.
    static QHBoxLayout* makeCentredRow(std::initializer_list<QWidget*> widgets);

    static std::string text(const QLineEdit* field);
    static void setText(QLineEdit* field, const std::string& value);

    Services& services_;

private:
    std::unordered_map<std::string, QWidget*> inputFields_;
    std::vector<const QWidget*> ownReturnEntries_;
    QPushButton* defaultButton_ = nullptr;
    std::vector<QLabel*> rememberedLabels_;
    QMetaObject::Connection focusWatch_;
    // Set while a panel is checked: the focus its message takes and gives
    // back finishes no entry.
    bool checking_ = false;
};

// Colours and sizes shared by the screens.
namespace ui {
// A result field: light yellow, black text, also while disabled.
inline constexpr QRgb kResultBackground = 0xFFFFFFC0;
// Screen positions are given in twips; 15 twips make one pixel at 96 dpi.
constexpr int px(int twips) {
    return twips / 15;
}
// The screens placed by position have room for text up to this height of a
// line (a 13.5 pt sans font); with a larger font they grow in proportion.
inline constexpr int kRoomyLineHeight = 21;
// How much a screen placed by position grows for its font: 1 up to the
// roomy line height, in proportion beyond it.
double FontScale(const QFont& font);
// Whether a key came without Shift, Ctrl or Alt (a keypad key counts as
// plain): the keys that press a button or close a window.
bool IsUnmodified(const QKeyEvent& event);
// A position or width in twips at that growth; the same as px() at 1.
inline int px(int twips, double scale) {
    return static_cast<int>(twips * scale / 15.0);
}
} // namespace ui

} // namespace zelk
