/*
 * A base widget for calculator screens that builds named entries, results, labels and buttons, and
 * moves what they show to and from a map keyed by object name, so that the registry can remember
 * and restore it. Key handling closes the screen on a plain Escape and turns Return into a click
 * on the focused or default button, except in entries that were registered to handle Return
 * themselves. checkWhenFinished runs a check when Return is pressed in an entry, or when focus
 * leaves that entry for another widget of the same window, and it guards against running the check
 * within itself. Labels that show core text keep their English source and its context in dynamic
 * properties, so the remembered text does not depend on the language.
 */
#include "kit/screen_window.h"

#include "kit/core_text.h"

#include "kit/logo.h"
#include "kit/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace zelk {

// Where a caption shown from a marked text keeps its English form.
constexpr char kSourceText[] = "zelkSourceText";
// The translation context of that text; it is invalid for a composed caption, which is how
// showTexts tells the two kinds apart.
constexpr char kSourceContext[] = "zelkSourceContext";

namespace {

bool IsBreakOrTab(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A one-line entry takes what is pasted or dropped into it on one line: each
// line break (a CR LF pair counts as one) and each tab becomes a single
// blank, so a pasted name cannot split the report's lines.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Example: "a\r\nb" with the cursor at 4 becomes "a b" with the cursor at 3. The CR before the
    // cursor is dropped, which moves the cursor back by one, and the LF becomes a blank.
    State validate(QString& input, int& position) const override {
        if (std::none_of(input.cbegin(), input.cend(), IsBreakOrTab))
            return Acceptable;
        QString joined;
        joined.reserve(input.size());
        int cursor = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n') {
                if (i < position)
                    --cursor;
                continue;
            }
            joined += IsBreakOrTab(c) ? QChar(u' ') : c;
        }
        input = joined;
        position = cursor;
        // Never refuses input: it rewrites the text and always accepts.
        return Acceptable;
    }
};

} // namespace

ScreenWindow::ScreenWindow(Services& services, QWidget* parent)
    : QWidget(parent), services_(services) {}

ScreenWindow::~ScreenWindow() {
    // The children go after this: focus moving between them as they are
    // deleted must not check a screen half destroyed.
    QObject::disconnect(focusWatch_);
}

// The report lines are stored, and release records shownTexts, while the child widgets still
// exist; accepting the event lets WA_DeleteOnClose delete the window.
void ScreenWindow::closeEvent(QCloseEvent* event) {
    storeRecordGroup(services_.record);
    services_.screens.release(this);
    event->accept();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = ui::IsUnmodified(*event);
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Entries named through keepReturn or checkWhenFinished handle Return themselves, so the
    // window must not also click a button for them.
    const bool ownReturn = std::find(ownReturnEntries_.begin(), ownReturnEntries_.end(),
                                     focusWidget()) != ownReturnEntries_.end();
    if (plain && !ownReturn && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The focused push button wins over the default button; a disabled or hidden button falls
        // through to QWidget's handling.
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (!button)
            button = defaultButton_;
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

namespace {
// Our own controls carry names; the parts Qt builds inside its widgets
// carry none, or one of Qt's own.
bool IsOwnControl(const QObject* control) {
    const QString name = control->objectName();
    // Unnamed controls are left out, since all of them would share the empty key in the saved map.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

template <class Control> QList<Control*> OwnControls(const QWidget* window) {
    QList<Control*> controls = window->findChildren<Control*>();
    controls.removeIf([](const Control* control) { return !IsOwnControl(control); });
    return controls;
}
} // namespace

// Choices are saved as their index in decimal text (-1 when none is chosen). Hidden remembered
// labels are left out, and showTexts hides any label that is absent from the map, so a hidden
// label stays hidden after a restore.
ScreenWindow::ShownTexts ScreenWindow::shownTexts() const {
    ShownTexts texts;
    const auto keep = [&texts](const QObject* control, const QString& value) {
        texts[control->objectName().toStdString()] = value.toStdString();
    };
    for (const QLineEdit* field : OwnControls<QLineEdit>(this))
        keep(field, field->text());
    for (const QPlainTextEdit* box : OwnControls<QPlainTextEdit>(this))
        keep(box, box->toPlainText());
    for (const QComboBox* choice : OwnControls<QComboBox>(this))
        keep(choice, QString::number(choice->currentIndex()));
    for (const QLabel* label : rememberedLabels_) {
        if (label->isHidden())
            continue;
        keep(label, QString::fromStdString(sourceText(label)));
    }
    return texts;
}

void ScreenWindow::showTexts(const ShownTexts& texts) {
    const auto find = [&texts](const QObject* control) -> const std::string* {
        const auto it = texts.find(control->objectName().toStdString());
        return it == texts.end() ? nullptr : &it->second;
    };
    // Choices first: a screen may lay out its entries for the choice made.
    for (QComboBox* choice : OwnControls<QComboBox>(this)) {
        if (const std::string* value = find(choice)) {
            bool ok = false;
            const int index = QString::fromStdString(*value).toInt(&ok);
            // Only indices from -1 to count − 1 are applied; text that is not a number, or an
            // index past the current items, leaves the choice as it is.
            if (ok && index >= -1 && index < choice->count())
                choice->setCurrentIndex(index);
        }
    }
    choicesShown();
    for (QLineEdit* field : OwnControls<QLineEdit>(this))
        if (const std::string* value = find(field))
            setText(field, *value);
    for (QPlainTextEdit* box : OwnControls<QPlainTextEdit>(this))
        if (const std::string* value = find(box))
            box->setPlainText(QString::fromStdString(*value));
    for (QLabel* label : rememberedLabels_) {
        const std::string* value = find(label);
        const QVariant context = label->property(kSourceContext);
        // With a context, the label is translated again from its English source; without one (a
        // composed caption or plain text), the stored string is shown as it is.
        if (value && context.isValid())
            showSourceText(label, context.toByteArray().constData(), *value);
        else if (value)
            label->setText(QString::fromStdString(*value));
        // A remembered label whose name is missing from the map is hidden.
        label->setVisible(value != nullptr);
    }
}

// Labels are not watched, so a change to a label alone does not emit shownTextsChanged.
void ScreenWindow::watchChanges() {
    for (QLineEdit* field : OwnControls<QLineEdit>(this))
        connect(field, &QLineEdit::textChanged, this, &ScreenWindow::shownTextsChanged);
    for (QPlainTextEdit* box : OwnControls<QPlainTextEdit>(this))
        connect(box, &QPlainTextEdit::textChanged, this, &ScreenWindow::shownTextsChanged);
    for (QComboBox* choice : OwnControls<QComboBox>(this))
        connect(choice, &QComboBox::currentIndexChanged, this, &ScreenWindow::shownTextsChanged);
}

// Only labels listed here take part in shownTexts and showTexts; other labels are neither saved
// nor restored.
void ScreenWindow::rememberLabels(std::initializer_list<QLabel*> labels) {
    rememberedLabels_.insert(rememberedLabels_.end(), labels.begin(), labels.end());
}

void ScreenWindow::showSourceText(QLabel* label, const char* context, std::string_view source) {
    label->setProperty(kSourceContext, QByteArray(context));
    label->setProperty(kSourceText,
                       QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())));
    label->setText(ui::fromCore(context, source));
}

void ScreenWindow::showComposedText(QLabel* label, std::string_view english, const QString& shown) {
    // Clearing the context marks the label as composed: a later showTexts shows its English text
    // untranslated.
    label->setProperty(kSourceContext, QVariant());
    label->setProperty(kSourceText,
                       QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
    label->setText(shown);
}

// The English source when the label has one and is not empty; otherwise the text the label shows.
std::string ScreenWindow::sourceText(const QLabel* label) {
    // A label emptied since keeps nothing of its last sentence.
    const QVariant source = label->property(kSourceText);
    if (!source.isValid() || label->text().isEmpty())
        return label->text().toStdString();
    return source.toString().toStdString();
}

char ScreenWindow::decimalSeparator() {
    return ui::CoreDecimalSeparator();
}

void ScreenWindow::keepReturn(std::initializer_list<QLineEdit*> entries) {
    ownReturnEntries_.insert(ownReturnEntries_.end(), entries.begin(), entries.end());
}

// The check runs on Return in any listed entry, and when focus moves from a listed entry to any
// widget of this window; moving to another window does not run it. checking_ stops a check that
// itself moves focus between entries from running again inside itself.
void ScreenWindow::checkWhenFinished(std::initializer_list<QLineEdit*> entries,
                                     std::function<void()> check) {
    keepReturn(entries);
    const auto checkOnce = [this, check] {
        if (checking_)
            return;
        checking_ = true;
        check();
        checking_ = false;
    };
    for (QLineEdit* entry : entries)
        connect(entry, &QLineEdit::returnPressed, this, checkOnce);
    // A later call replaces the earlier focus watch, so only that call's entries are watched for
    // focus, while the Return connections from every call stay.
    QObject::disconnect(focusWatch_);
    std::vector<const QWidget*> watched(entries.begin(), entries.end());
    // The connection is kept in focusWatch_, so that the destructor can cut it before the children
    // are deleted.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this, watched, checkOnce](QWidget* old, QWidget* now) {
                              if (now && now->window() == this &&
                                  std::find(watched.begin(), watched.end(), old) != watched.end())
                                  checkOnce();
                          });
}

// Replaces every '.': "3.5" becomes "3,5" when the separator is a comma.
QString ScreenWindow::localDecimal(QString pointText) {
    return pointText.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator()));
}

// A later binding of the same input name replaces the earlier field.
void ScreenWindow::bindInputs(std::initializer_list<std::pair<std::string, QWidget*>> inputs) {
    for (const auto& [input, field] : inputs)
        inputFields_[input] = field;
}

// The message comes first, then focus goes back to the bound field; an input with no bound field
// gets only the message.
void ScreenWindow::showEntryError(const EntryError& error) {
    services_.platform.message(this, ui::fromCore("Entry", error.prompt),
                               ui::fromCore("Entry", error.title));
    const auto it = inputFields_.find(error.input);
    if (it != inputFields_.end())
        it->second->setFocus(Qt::OtherFocusReason);
}

QLineEdit* ScreenWindow::makeEntry(const QString& name, const QString& toolTip) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setAccessibleName(name);
    // The validator is a child of the field and is deleted with it.
    field->setValidator(new OneLineValidator(field));
    if (!toolTip.isEmpty())
        field->setToolTip(toolTip);
    return field;
}

QLineEdit* ScreenWindow::makeResult(const QString& name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setAccessibleName(name);
    // A disabled field cannot be edited or focused; the colours are set for the Disabled group
    // too, so the result stays readable.
    field->setEnabled(false);
    // A palette, not a style sheet: a screen holds up to ten of these, and
    // each style sheet is parsed and applied for its own widget.
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor::fromRgb(ui::kResultBackground));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
    // A result longer than its field shows its first digits, not its tail
    // ("333333E+18" misreads a total of 3.3E+23), and the whole of it in the
    // tool tip.
    connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        // The tool tip holds the whole text only when it is wider than the field's contents less 8
        // pixels; otherwise it is cleared.
        field->setCursorPosition(0);
        const int room = field->contentsRect().width() - 8;
        field->setToolTip(field->fontMetrics().horizontalAdvance(text) > room ? text : QString());
    });
    return field;
}

QLabel* ScreenWindow::makeLabel(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
}

QPushButton* ScreenWindow::makeButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Return is turned into a click by keyPressEvent, so Qt's auto-default must not click a button
    // as well.
    button->setAutoDefault(false);
    return button;
}

QPushButton* ScreenWindow::makeDefaultButton(const QString& name, const QString& caption) {
    QPushButton* button = makeButton(name, caption);
    setDefaultButton(button);
    return button;
}

QGridLayout* ScreenWindow::makeFormGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    return grid;
}

ScreenWindow::Captioned ScreenWindow::makeCaptionedEntry(const QString& captionName,
                                                         const QString& caption,
                                                         const QString& fieldName,
                                                         const QString& toolTip) {
    Captioned captioned{makeLabel(captionName, caption), makeEntry(fieldName, toolTip)};
    // The buddy lets the caption's mnemonic move focus to the field, and the field is announced by
    // its caption rather than its object name.
    captioned.caption->setBuddy(captioned.field);
    captioned.field->setAccessibleName(caption);
    return captioned;
}

ScreenWindow::Captioned ScreenWindow::makeCaptionedResult(const QString& captionName,
                                                          const QString& caption,
                                                          const QString& fieldName) {
    Captioned captioned{makeLabel(captionName, caption), makeResult(fieldName)};
    captioned.caption->setBuddy(captioned.field);
    captioned.field->setAccessibleName(caption);
    return captioned;
}

QLabel* ScreenWindow::makeHeading(const QString& name, const QString& caption) {
    auto* heading = makeLabel(name, caption);
    QFont font = heading->font();
    font.setBold(true);
    // A 10-point font becomes 14 points.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
    return heading;
}

QHBoxLayout* ScreenWindow::makeHeadingRow(QLabel* heading) {
    auto* row = new QHBoxLayout;
    row->addWidget(new Logo(this));
    row->addSpacing(12);
    row->addWidget(heading, 1);
    return row;
}

QVBoxLayout* ScreenWindow::makeScreenLayout(QLayout* top, QLayout* body) {
    // Constructing with this installs the layout on the screen; top and body become its children.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(body);
    return layout;
}

QHBoxLayout* ScreenWindow::makeCentredRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

std::string ScreenWindow::text(const QLineEdit* field) {
    return field->text().toStdString();
}

void ScreenWindow::setText(QLineEdit* field, const std::string& value) {
    field->setText(QString::fromStdString(value));
}

bool ui::IsUnmodified(const QKeyEvent& event) {
    // The keypad modifier is masked off, so Enter on the keypad counts as a plain key.
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

double ui::FontScale(const QFont& font) {
    // The ratio of the font's line height to kRoomyLineHeight, never below 1, so a small font
    // never shrinks what is scaled by it.
    return std::max(1.0, double(QFontMetrics(font).height()) / kRoomyLineHeight);
}

} // namespace zelk
