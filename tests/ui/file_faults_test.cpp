// Saving and opening when the disk says no: every fault shows the message
// naming the file, leaves the editor as it was and every existing file byte
// for byte, and leaves no stray file behind. Opening never crashes or blocks.
// The files are real, through the Qt platform's own reads and writes.
//
// CI runs as root, for whom file modes stop nothing; the rows that rely on
// modes are skipped there, and places no one can write or read (the kernel's
// own /proc and /sys, a path below a plain file) stand in for them.
#include "core/text_file.h"
#include "editor/text_editor.h"
#include "hang_guard.h"
#include "ui_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <csignal>
#include <optional>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zelk;
using namespace zelk::test;

namespace {

// Scripted dialogs, real files.
class DiskPlatform : public ScriptedPlatform {
public:
    // Reading goes through the real QtPlatform, so the editor meets the same file errors as in
    // use; the dialogs stay scripted through the inherited queues.
    std::optional<QByteArray> readFile(const QString& path, QString& error) override {
        return disk.readFile(path, error);
    }
    // Writing also goes straight to the real platform, so a failed save leaves real traces on
    // disk, or none, for the checks below.
    bool writeFile(const QString& path, const QByteArray& data, QString& error) override {
        return disk.writeFile(path, data, error);
    }

    QtPlatform disk;
};

// One mebibyte, 1048576 bytes; the 64 MiB read limit is 64 * kMiB = 67108864 bytes.
constexpr qint64 kMiB = 1024 * 1024;

// Root has effective user id 0, and mode bits do not refuse it reads or writes, so the rows built
// on modes skip themselves.
bool runningAsRoot() {
    return geteuid() == 0;
}

// Only regular files: opening a pipe would wait for a writer.
QByteArray readBytes(const QString& path) {
    // isFile is false for a missing path, a folder, a pipe or a device, so those give a fixed
    // marker instead of blocking on a pipe or reading /dev/zero without end.
    if (!QFileInfo(path).isFile())
        return QByteArray("<not a regular file>");
    QFile file(path);
    // A file that exists but will not open gives a marker as well, so before and after comparisons
    // still work on it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure the macro records the path and returns from this helper only, not from the
    // calling test.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // write returns the count written or -1, so comparing it with the size also catches a short
    // write.
    QCOMPARE(file.write(bytes), bytes.size());
}

bool isPipe(const QString& path) {
    struct stat info {};
    // encodeName gives the local 8-bit form of the name; a failed stat, such as for a missing
    // path, yields false before st_mode is read.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Every entry below a folder, hidden ones too, so a stray temporary file shows.
QStringList listing(const QString& folder) {
    QStringList entries;
    // Hidden and System take in dot files and special entries such as pipes; Subdirectories walks
    // nested folders, so a leftover file anywhere below shows.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // Sorted because the iterator gives no defined order.
    entries.sort();
    return entries;
}

// A write-only kernel attribute: no one, root included, may open it to read.
QString writeOnlySystemFile() {
    // Looks for files named uevent anywhere under /sys/bus and returns the first one whose owner
    // may write but not read; an empty result makes the caller skip its row.
    QDirIterator it(QStringLiteral("/sys/bus"), {QStringLiteral("uevent")},
                    QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Only the owner's mode bits are checked, as QFileInfo reports them.
        if (!info.permission(QFileDevice::ReadOwner) && info.permission(QFileDevice::WriteOwner))
            return path;
    }
    return {};
}

// Sets the file size limit for its lifetime: a stand-in for a disk that fills
// up part way through a write.
class FileSizeLimit {
public:
    // Saves the current limits and lowers only the soft limit to `bytes`; the hard limit is kept
    // as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process, so the editor meets an ordinary failed write.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // ok_ stays false if the kernel refuses the new limit; the test checks ok() before relying
        // on it.
        ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Puts back both the saved limits and the earlier handler, even when setrlimit failed.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Copying is deleted so the limit and the handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    // SIG_DFL only until the constructor stores the handler that was in place.
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Each value picks how aFailedSaveChangesNothing builds its target and which of Save or Save As it
// uses.
enum class SaveFault {
    MissingFolder,
    OntoAFolder,
    BelowAPlainFile,
    ReadOnlyFolderByMode,
    ReadOnlyFileByMode,
    KernelFolderProc,
    KernelFolderSys,
    KernelFile,
    OntoAPipe,
    FailsPartWaySave,
    FailsPartWaySaveAs,
};

// Each value picks the source that aFailedOpenIsNamedAndChangesNothing tries to open.
enum class OpenFault {
    Missing,
    Folder,
    UnreadableByMode,
    UnreadableKernelFile,
    Pipe,
    Device,
    OverTheLimit,
};

// The editor state a failed save or open must leave alone: the text, the window title, the current
// file name and the modified flag.
struct Snapshot {
    QString text;
    QString title;
    QString file;
    bool modified = false;

    // The text comes from the plain text of the edit widget, so formatting is not compared.
    static Snapshot of(const TextEditor& editor, const QTextEdit& rtf) {
        return {rtf.toPlainText(), editor.windowTitle(), editor.currentFileName(),
                editor.isModified()};
    }
    // The defaulted comparison compares all four members, which is what QCOMPARE relies on.
    bool operator==(const Snapshot&) const = default;
};

// QCOMPARE finds this overload to print a mismatch and frees the string it returns, hence qstrdup;
// only the text's length is printed, not the text itself.
char* toString(const Snapshot& s) {
    return qstrdup(qPrintable(QStringLiteral("{title \"%1\", file \"%2\", modified %3, %4 chars}")
                                  .arg(s.title, s.file)
                                  .arg(s.modified)
                                  .arg(s.text.size())));
}

} // namespace

// Registering the enums lets them travel as QTest row data through addColumn and QFETCH.
Q_DECLARE_METATYPE(SaveFault)
Q_DECLARE_METATYPE(OpenFault)

class FileFaultsTest : public QObject {
    Q_OBJECT

    HangGuard guard{std::chrono::seconds(10)};
    // The members below are rebuilt by init for every row and torn down by cleanup.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DiskPlatform> platform;
    std::unique_ptr<Program> program;
    // editor and rtf point into the program's window; they are not deleted here and must not be
    // used after cleanup.
    TextEditor* editor = nullptr;
    QTextEdit* rtf = nullptr;
    QString existing; // the document's own file, opened at the start
    // The file uses CRLF line ends; init checks that they load as plain newlines.
    const QByteArray existingBytes = "old report\r\nsecond line\r\n";

    // Every name resolves inside this row's own temporary folder.
    QString path(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }

    // The message of the last fault, checked for the file and the reason.
    void expectOneMessageNaming(const QString& file, const QString& reason) {
        // Exactly one message is allowed; none, or a second one, fails the row.
        const QStringList messages = platform->messageTexts();
        QCOMPARE(messages.size(), 1);
        // The file has to appear in native separators, as the user would see it on this system.
        QVERIFY2(messages[0].contains(QDir::toNativeSeparators(file)), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(reason), qPrintable(messages[0]));
        // The message is also checked to be the last dialog shown, a warning titled Editor.
        QCOMPARE(platform->shown.last().title, QStringLiteral("Editor"));
        QCOMPARE(platform->shown.last().icon, Platform::Icon::Warning);
    }

private slots:
    // Before each row it makes a fresh folder and file, opens that file through a scripted name
    // and types at its end, so every fault meets a modified document with unsaved text to lose.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        existing = path("existing.txt");
        writeBytes(existing, existingBytes);
        platform = std::make_unique<DiskPlatform>();
        program = std::make_unique<Program>(*platform);
        editor = &program->screens().show<TextEditor>();
        rtf = child<QTextEdit>(editor, "rtf");
        QVERIFY(rtf);
        // The queued name answers the file dialog that the Open action shows.
        platform->fileNames.enqueue(existing);
        editor->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(editor->currentFileName(), existing);
        // The CRLF pairs in the file arrive as single newlines.
        QCOMPARE(rtf->toPlainText(), QStringLiteral("old report\nsecond line\n"));
        rtf->moveCursor(QTextCursor::End);
        QTest::keyClicks(rtf, QStringLiteral("typed"));
        // The typed text makes the document modified, so a later Open first asks whether to save.
        QVERIFY(editor->isModified());
        // Dialogs from setup are cleared, so expectOneMessageNaming counts only those of the fault
        // itself.
        platform->shown.clear();
    }

    void cleanup() {
        // The program goes first because it was built on *platform.
        program.reset();
        platform.reset();
        // Delivering pending deleteLater events removes windows already scheduled for deletion
        // before the check that none is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        if (dir) {
            // A folder made read-only must be writable again to be removed.
            QFile::setPermissions(path("locked"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // Resetting the temporary folder removes it together with everything inside.
            dir.reset();
        }
    }

    void aFailedSaveChangesNothing_data() {
        QTest::addColumn<SaveFault>("fault");
        QTest::newRow("into_a_missing_folder") << SaveFault::MissingFolder;
        QTest::newRow("onto_a_folder") << SaveFault::OntoAFolder;
        QTest::newRow("below_a_plain_file") << SaveFault::BelowAPlainFile;
        QTest::newRow("into_a_read_only_folder") << SaveFault::ReadOnlyFolderByMode;
        QTest::newRow("onto_a_read_only_file") << SaveFault::ReadOnlyFileByMode;
        QTest::newRow("into_the_kernel_folder_proc") << SaveFault::KernelFolderProc;
        QTest::newRow("into_the_kernel_folder_sys") << SaveFault::KernelFolderSys;
        QTest::newRow("onto_a_kernel_file") << SaveFault::KernelFile;
        QTest::newRow("onto_a_pipe") << SaveFault::OntoAPipe;
        QTest::newRow("save_failing_part_way") << SaveFault::FailsPartWaySave;
        QTest::newRow("save_as_failing_part_way") << SaveFault::FailsPartWaySaveAs;
    }

    // Each row builds a target that cannot take a save, saves there, then checks the message, the
    // unchanged editor and disk, and finally that a normal Save As still works.
    void aFailedSaveChangesNothing() {
        QFETCH(SaveFault, fault);
        QString target;
        QString reason; // part of the system's reason; empty where it varies
        // viaSave uses Save onto the current file instead of Save As with a scripted name.
        bool viaSave = false;
        // partWay makes the document large and caps the file size, so the write starts and then
        // fails.
        bool partWay = false;
        switch (fault) {
        case SaveFault::MissingFolder:
            target = path("missing/report.txt");
            reason = QStringLiteral("No such file or directory");
            break;
        case SaveFault::OntoAFolder:
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
            target = path("folder");
            reason = QStringLiteral("It is a folder, not a file.");
            break;
        case SaveFault::BelowAPlainFile:
            // The folder part of this path is the plain file `existing`, so it cannot hold an
            // entry.
            target = existing + QStringLiteral("/report.txt");
            reason = QStringLiteral("Not a directory");
            break;
        case SaveFault::ReadOnlyFolderByMode:
            if (runningAsRoot())
                QSKIP("running as root: folder modes do not stop root (the kernel folder rows "
                      "stand in)");
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("locked")));
            // The owner may list and enter the folder but not create anything in it.
            QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
            target = path("locked/report.txt");
            reason = QStringLiteral("Permission denied");
            break;
        case SaveFault::ReadOnlyFileByMode:
            if (runningAsRoot())
                QSKIP("running as root: file modes do not stop root (the kernel file row stands "
                      "in)");
            // The current file becomes read-only and Save is used on it; reason stays empty, so
            // only the file name is checked.
            QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
            target = existing;
            viaSave = true;
            break;
        case SaveFault::KernelFolderProc:
        case SaveFault::KernelFolderSys: {
            const QString folder = fault == SaveFault::KernelFolderProc ? QStringLiteral("/proc")
                                                                        : QStringLiteral("/sys");
            if (!QFileInfo(folder).isDir())
                QSKIP("this system has no kernel folder here");
            // A new name inside the kernel folder; its file entries are compared before and after
            // further down.
            target = folder + QStringLiteral("/zelk-report.txt");
            break;
        }
        case SaveFault::KernelFile:
            if (!QFileInfo::exists(QStringLiteral("/proc/version")))
                QSKIP("this system has no /proc/version");
            target = QStringLiteral("/proc/version");
            break;
        case SaveFault::OntoAPipe:
            target = path("pipe");
            // mkfifo returns 0 on success; the pipe has no reader, and opening it to write would
            // wait for one.
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            reason = QStringLiteral("It is not a regular file.");
            break;
        case SaveFault::FailsPartWaySave:
            target = existing;
            viaSave = true;
            partWay = true;
            break;
        case SaveFault::FailsPartWaySaveAs:
            target = path("new.txt");
            partWay = true;
            break;
        }
        // 65536 'x' characters, far more than the 4096-byte cap set below, so the write runs past
        // the limit part way through.
        if (partWay)
            editor->insertAtCaret(QString(64 * 1024, QLatin1Char('x')));

        const Snapshot before = Snapshot::of(*editor, *rtf);
        const QStringList filesBefore = listing(dir->path());
        const QByteArray targetBefore = readBytes(target);
        // Recorded so the check can tell a target left in place from one made or removed by the
        // save.
        const bool targetExisted = QFileInfo::exists(target);
        const bool inKernel = target.startsWith(QStringLiteral("/proc/")) ||
                              target.startsWith(QStringLiteral("/sys/"));
        const QString targetFolder = QFileInfo(target).path();
        // Kernel folders lie outside the temporary folder's listing, so their file entries are
        // recorded on their own.
        const QStringList kernelBefore =
            inKernel ? QDir(targetFolder).entryList(QDir::Files | QDir::Hidden) : QStringList();

        if (!viaSave) {
            // The name and filter are queued before the action, so the Save As dialog takes them
            // in turn.
            platform->fileNames.enqueue(target);
            platform->saveFilters.enqueue(1); // "All Files": the name exactly as typed
        }
        guard.arm("saving to " + target.toStdString());
        {
            // The limit lives only in this block, so the size cap and the signal handler are
            // restored before the checks and the later good save.
            std::optional<FileSizeLimit> limit;
            if (partWay) {
                limit.emplace(4096);
                QVERIFY(limit->ok());
            }
            if (viaSave)
                editor->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
            else
                editor->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        }
        guard.disarm();

        expectOneMessageNaming(target, reason);
        // The editor keeps its text, title and name and still counts as modified, since nothing
        // was saved.
        QCOMPARE(Snapshot::of(*editor, *rtf), before);
        QVERIFY(editor->isVisible());
        // The original file is intact even in the row that saves onto it part way.
        QCOMPARE(readBytes(existing), existingBytes);
        // The same entries as before means no temporary or partial file was left behind.
        QCOMPARE(listing(dir->path()), filesBefore);
        QCOMPARE(QFileInfo::exists(target), targetExisted);
        if (targetExisted)
            QCOMPARE(readBytes(target), targetBefore);
        // Saving must not have replaced the pipe with a regular file.
        if (fault == SaveFault::OntoAPipe)
            QVERIFY2(isPipe(target), "the pipe was replaced");
        if (inKernel)
            QCOMPARE(QDir(targetFolder).entryList(QDir::Files | QDir::Hidden), kernelBefore);

        // The window still works: the same document saves somewhere sound.
        const QString good = path("good.txt");
        platform->fileNames.enqueue(good);
        editor->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(editor->currentFileName(), good);
        QVERIFY(!editor->isModified());
        // The expected bytes are the file format's own encoding of the text held before the fault.
        const QByteArray utf8 = before.text.toUtf8();
        QCOMPARE(readBytes(good), QByteArray::fromStdString(textfile::Encode(
                                      std::string_view(utf8.constData(), utf8.size()))));
    }

    void aFailedOpenIsNamedAndChangesNothing_data() {
        QTest::addColumn<OpenFault>("fault");
        QTest::newRow("missing") << OpenFault::Missing;
        QTest::newRow("a_folder") << OpenFault::Folder;
        QTest::newRow("unreadable_by_mode") << OpenFault::UnreadableByMode;
        QTest::newRow("unreadable_kernel_file") << OpenFault::UnreadableKernelFile;
        QTest::newRow("a_pipe_with_no_writer") << OpenFault::Pipe;
        QTest::newRow("an_endless_device") << OpenFault::Device;
        QTest::newRow("over_64_MiB") << OpenFault::OverTheLimit;
    }

    // Each row sets up a source that cannot be opened, answers No to saving the typed text, opens
    // it and checks the single message and the unchanged editor and file.
    void aFailedOpenIsNamedAndChangesNothing() {
        QFETCH(OpenFault, fault);
        QString source;
        QString reason;
        switch (fault) {
        case OpenFault::Missing:
            source = path("missing.txt");
            reason = QStringLiteral("No such file or directory");
            break;
        case OpenFault::Folder:
            // The row's own temporary folder serves as the folder to open.
            source = dir->path();
            reason = QStringLiteral("It is a folder, not a file.");
            break;
        case OpenFault::UnreadableByMode:
            if (runningAsRoot())
                QSKIP("running as root: file modes do not stop root (the kernel file row stands "
                      "in)");
            source = path("secret.txt");
            writeBytes(source, "secret\r\n");
            // Leaves the owner write access only, so the read is refused.
            QVERIFY(QFile::setPermissions(source, QFile::WriteOwner));
            reason = QStringLiteral("Permission denied");
            break;
        case OpenFault::UnreadableKernelFile:
            source = writeOnlySystemFile();
            if (source.isEmpty())
                QSKIP("this system has no write-only kernel attribute under /sys/bus");
            reason = QStringLiteral("Permission denied");
            break;
        case OpenFault::Pipe:
            source = path("pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
            reason = QStringLiteral("It is not a regular file.");
            break;
        case OpenFault::Device:
            // Reading /dev/zero never reaches an end, so it has to be refused as not a regular
            // file.
            source = QStringLiteral("/dev/zero");
            reason = QStringLiteral("It is not a regular file.");
            break;
        case OpenFault::OverTheLimit: {
            source = path("huge.txt");
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte past the limit: 67108865 bytes.
            QVERIFY(file.resize(64 * kMiB + 1)); // sparse: nothing is written
            reason = QStringLiteral("The file is larger than 64 MiB.");
            break;
        }
        }
        const Snapshot before = Snapshot::of(*editor, *rtf);
        // The typed text makes the editor ask before opening; No discards it without a save
        // dialog.
        platform->answers.enqueue(Platform::Answer::No); // don't save the typed text
        platform->fileNames.enqueue(source);
        guard.arm("opening " + source.toStdString());
        editor->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        guard.disarm();
        expectOneMessageNaming(source, reason);
        // After the refusal the typed text is still there and the document is still modified.
        QCOMPARE(Snapshot::of(*editor, *rtf), before);
        QCOMPARE(readBytes(existing), existingBytes);
    }

    // What is not text still opens as a plain-text document, character for
    // character as the file format decodes it.
    void aBinaryFileOpensAsPlainText_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length keeps the bytes after the embedded NULs.
        QTest::newRow("nul_bytes_in_utf8") << QByteArray("abc\0def\r\nline two\0\0\r\n", 22);
        QByteArray everyByte;
        for (int i = 0; i < 256; ++i)
            everyByte.append(char(i));
        // All 256 byte values four times over, 1024 bytes.
        QTest::newRow("every_byte_value") << everyByte.repeated(4);
        QTest::newRow("only_nul_bytes") << QByteArray(4096, '\0');
    }

    void aBinaryFileOpensAsPlainText() {
        QFETCH(QByteArray, bytes);
        const QString source = path("binary.bin");
        writeBytes(source, bytes);
        // No answers the question about the text typed in init.
        platform->answers.enqueue(Platform::Answer::No);
        platform->fileNames.enqueue(source);
        guard.arm("opening a binary file");
        editor->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        guard.disarm();
        // A binary file must open with no message of any kind.
        QVERIFY2(platform->messageTexts().isEmpty(),
                 qPrintable(platform->messageTexts().join('|')));
        QCOMPARE(editor->currentFileName(), source);
        QVERIFY(!editor->isModified());
        // The expected text is what the file format's decoder makes of the same bytes.
        const std::string decoded =
            textfile::Decode(std::string_view(bytes.constData(), bytes.size()));
        // The raw text: the plain one shows a no-break space as a blank.
        QString shown = rtf->document()->toRawText();
        // Raw text marks paragraph breaks with U+2029; turning them back into newlines makes it
        // comparable with the decoded text.
        shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QCOMPARE(shown, QString::fromStdString(decoded));
        // Opening leaves the file on disk byte for byte.
        QCOMPARE(readBytes(source), bytes);
    }

    // The platform's own limits: exactly 64 MiB is read, a byte more is
    // refused, and the kernel's files, which report no size, are read to
    // their end or up to the limit.
    void readLimits_data() {
        // kind names either a sparse file to make or a kernel file to read as it stands.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("exactly_64_MiB") << "sparse64" << true;
        QTest::newRow("64_MiB_and_a_byte") << "sparse64+1" << false;
        QTest::newRow("kernel_file_reporting_no_size") << "/proc/self/status" << true;
        QTest::newRow("kernel_file_without_end") << "/proc/self/pagemap" << false;
    }

    void readLimits() {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QString source = kind;
        qint64 size = -1;
        if (kind.startsWith(QStringLiteral("sparse"))) {
            // sparse64 gives 67108864 bytes, exactly the limit, and sparse64+1 gives 67108865.
            size = 64 * kMiB + (kind.endsWith(QStringLiteral("+1")) ? 1 : 0);
            source = path("sparse.txt");
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        } else if (!QFileInfo::exists(source)) {
            QSKIP("this system does not have that kernel file");
        }
        // Reads directly through a fresh QtPlatform, without the editor.
        QtPlatform qt;
        QString error;
        guard.arm("reading " + source.toStdString());
        const std::optional<QByteArray> bytes = qt.readFile(source, error);
        guard.disarm();
        QCOMPARE(bytes.has_value(), read);
        if (read) {
            QVERIFY(error.isEmpty());
            // Only the sparse rows have a known size; the kernel file's content is checked
            // instead.
            if (size >= 0)
                QCOMPARE(bytes->size(), size);
            else
                QVERIFY(bytes->contains("Name:"));
        } else {
            // A refused read reports the same reason the editor shows for a file over the limit.
            QCOMPARE(error, QStringLiteral("The file is larger than 64 MiB."));
        }
    }
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
