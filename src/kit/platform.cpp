#include "kit/platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace zelk {

namespace {

QMessageBox::Icon toQtIcon(Platform::Icon icon) {
    switch (icon) {
    case Platform::Icon::Information:
        return QMessageBox::Information;
    case Platform::Icon::Warning:
        return QMessageBox::Warning;
    case Platform::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The width a dialog needs for its whole title, in the bold font title bars
// use, with room for the title bar's icon, buttons and padding.
int WholeTitleWidth(const QWidget& dialog) {
    QFont font = dialog.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
}

// A dialog asks for a close button only.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// A message box as wide as its title needs: Qt sizes one by its text, and
// the window manager cuts a longer title. The allowance is the title bar's
// icon, its buttons and padding: a window manager may draw minimise and
// maximise on a dialog too (one cut "Error" to "." beside "Enter Timd"). A
// dialog, asking for no minimise or maximise.
class WholeTitleMessageBox : public QMessageBox {
public:
    WholeTitleMessageBox(Icon icon, const QString& title, const QString& text,
                         StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent) {
        setWindowFlags(kDialogFlags);
    }

    int titleWidth() const { return WholeTitleWidth(*this); }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const int extra = titleWidth() - width();
        if (widen())
            move(x() - extra / 2, y());
    }

    // Qt sizes the box again on every layout request after it is shown.
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            widen();
        return handled;
    }

private:
    bool widen() {
        const int wanted = titleWidth();
        if (width() >= wanted)
            return false;
        setFixedSize(wanted, height());
        return true;
    }
};

// The input prompt as wide as its title needs; Qt sizes it as it shows it.
class WholeTitleInputDialog : public QInputDialog {
public:
    explicit WholeTitleInputDialog(QWidget* parent) : QInputDialog(parent, kDialogFlags) {}

protected:
    void showEvent(QShowEvent* event) override {
        QInputDialog::showEvent(event);
        const int wanted = WholeTitleWidth(*this);
        if (width() < wanted)
            resize(wanted, height());
    }
};

// Files larger than this are refused rather than exhausting memory.
constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;
// Reads go piece by piece, so a file that reports no size (as many of the
// system's own files do) still stops at the limit.
constexpr qint64 kReadPiece = qint64(1024) * 1024;

QString TooLarge() {
    return QtPlatform::tr("The file is larger than 64 MiB.");
}

// The checks shared by reading and writing: a folder, a device or a pipe is
// never a document (reading one could block or never end).
bool IsDocumentPath(const QFileInfo& info, QString& error) {
    if (info.isDir()) {
        error = QtPlatform::tr("It is a folder, not a file.");
        return false;
    }
    if (info.exists() && !info.isFile()) {
        error = QtPlatform::tr("It is not a regular file.");
        return false;
    }
    return true;
}

// Qt's own file dialog saves its last folder, history and column widths, and
// the colour dialog its custom colours, in QtProject.conf in the user's
// configuration folder, and reads them back in the next run. The program
// keeps nothing between runs, so before those dialogs the settings path is
// pointed below /dev/null, where no file or folder can ever be made: Qt finds
// nothing to read there, its writes fail without a word, and nothing is left
// behind even by a run that is killed.
void KeepNoDialogState() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/zelk"));
}

} // namespace

QString FilterExtension(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1).trimmed() : filter;
    if (!patterns.startsWith(QLatin1String("*.")) || patterns.contains(QLatin1Char(' ')))
        return {};
    const QString extension = patterns.mid(2);
    for (const QChar c : extension)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') ||
            c == QLatin1Char('.'))
            return {};
    return extension;
}

void QtPlatform::message(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    WholeTitleMessageBox box(toQtIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

Platform::Answer QtPlatform::askYesNoCancel(QWidget* parent, const QString& text,
                                            const QString& title) {
    WholeTitleMessageBox box(QMessageBox::Warning, title, text,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPlatform::prompt(QWidget* parent, const QString& label, const QString& title) {
    // Sized by its title as the message boxes are ("Enter ... String" was cut).
    WholeTitleInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

// The file dialogs are Qt's own (not the desktop's), so they behave the same
// under every desktop and in tests, and keep nothing for the next run.
namespace {
void PrepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode accept,
                       QFileDialog::FileMode mode, const QStringList& filters) {
    KeepNoDialogState();
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setNameFilters(filters);
}

std::optional<QString> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtPlatform::openFileName(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent, tr("Open"));
    PrepareFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, filters);
    return ChosenFile(dialog);
}

QStringList QtPlatform::openFileNames(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent, tr("Open"));
    PrepareFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, filters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> QtPlatform::saveFileName(QWidget* parent, const QString& preset,
                                                const QStringList& filters) {
    QFileDialog dialog(parent, tr("Save As"));
    PrepareFileDialog(dialog, QFileDialog::AcceptSave, QFileDialog::AnyFile, filters);
    // The dialog adds the extension before it asks about replacing, so the
    // question names the file that is written. It follows the filter the
    // operator picks (picking one sends filterSelected; the first is chosen
    // at the start).
    dialog.setDefaultSuffix(FilterExtension(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    return ChosenFile(dialog);
}

std::optional<QColor> QtPlatform::color(QWidget* parent, const QColor& initial) {
    KeepNoDialogState();
    const QColor chosen =
        QColorDialog::getColor(initial, parent, tr("Color"), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtPlatform::font(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, initial, parent, tr("Font"), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return chosen;
}

bool QtPlatform::print(QWidget* parent, QTextDocument& document) {
    // At screen resolution the page is laid out as the editor lays out its
    // text, within the limits the editor keeps; the text is drawn as text.
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

// Only plain text is taken; a clipboard holding nothing but formatted text
// gives that text without its formatting.
QString QtPlatform::clipboardText() {
    const QClipboard* clipboard = QApplication::clipboard();
    const QString text = clipboard->text();
    if (!text.isEmpty())
        return text;
    const QMimeData* data = clipboard->mimeData();
    if (data && data->hasHtml())
        return QTextDocumentFragment::fromHtml(data->html()).toPlainText();
    return {};
}

void QtPlatform::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

void QtPlatform::setClipboardImage(const QImage& image) {
    QApplication::clipboard()->setImage(image);
}

std::optional<QByteArray> QtPlatform::readFile(const QString& path, QString& error) {
    if (!IsDocumentPath(QFileInfo(path), error))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    if (file.size() > kMaxFileBytes) {
        error = TooLarge();
        return std::nullopt;
    }
    QByteArray data;
    data.reserve(static_cast<qsizetype>(file.size()));
    for (QByteArray piece = file.read(kReadPiece); !piece.isEmpty();
         piece = file.read(kReadPiece)) {
        data += piece;
        if (data.size() > kMaxFileBytes) {
            error = TooLarge();
            return std::nullopt;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return data;
}

bool QtPlatform::writeFile(const QString& path, const QByteArray& data, QString& error) {
    // Replacing a device or a pipe would put a plain file in its place.
    if (!IsDocumentPath(QFileInfo(path), error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zelk
