// A seeded random walk through the whole program, as a careless operator
// would take it: menu entries opened from the list, random texts typed into
// random fields (empty, blanks, exponents, the other decimal separator,
// non-ASCII, now and then 100,000 characters), every button pressed, screens
// closed and reopened, the report printed, every editor command used, and
// every question answered at random.
//
// After each action: nothing took longer than the bound, no modal dialog is
// left open, the job record changed only in the groups of screens that were
// loaded or closed by that action, and the menu is still usable.
//
// ZELK_MONKEY_ACTIONS sets the number of actions (default 20000) and
// ZELK_MONKEY_SEED the seed (default: a fresh one, printed at the start and
// with any failure, so a failing walk can be replayed).
#include "app/main_menu.h"
#include "app/program.h"
#include "core/job_file.h"
#include "editor/text_editor.h"
#include "hang_guard.h"
#include "ui_support.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string_view>

using namespace zelk;
using namespace zelk::test;

namespace {

// This is the walk length when ZELK_MONKEY_ACTIONS is absent. It is also the length a run must
// reach before the coverage checks at the end of randomWalk apply.
constexpr int kDefaultActions = 20000;
// One bound serves two purposes: it arms the hang guard, and it is the elapsed-time limit checked
// after each action (60 s is 60000 ms).
constexpr std::chrono::seconds kActionBound(60);
// This is the exact length in UTF-16 units of every text that TextSource::huge() returns.
constexpr int kHugeText = 100000;
// The editor's document is emptied (as the operator would select all and
// delete) once it grows past this, so actions stay quick.
constexpr int kDocumentCeiling = 150000;

using Rng = std::mt19937_64;

// Each entry pairs a printable name with a pointer to a string member of JobRecord, so snapshots
// can read and compare every text field by table index.
struct RecordField {
    const char* name;
    std::string JobRecord::*member;
};

// The macro stringises the member's name, so an entry's reported name and the member it reads
// always match.
#define ZELK_FIELD(f)                                                                              \
    { #f, &JobRecord::f }
// Order matters: RecordSnapshot::texts is filled in this order, and changedFrom reports
// kRecordFields[i].name for index i. Each name's prefix decides its group through groupOfField,
// for example "multiLastTank" to multi and "appWind" to info.
const RecordField kRecordFields[] = {
    ZELK_FIELD(infoCompany),
    ZELK_FIELD(infoAddress1),
    ZELK_FIELD(infoAddress2),
    ZELK_FIELD(infoCity),
    ZELK_FIELD(infoStateZip),
    ZELK_FIELD(infoPhone),
    ZELK_FIELD(infoDate),
    ZELK_FIELD(infoApplicator),
    ZELK_FIELD(infoLicenseNo),
    ZELK_FIELD(infoProduct),
    ZELK_FIELD(infoNotes),
    ZELK_FIELD(nozzleVariation),
    ZELK_FIELD(nozzleCatchTime),
    ZELK_FIELD(nozzlePressure),
    ZELK_FIELD(nozzleAverage),
    ZELK_FIELD(nozzleMinimum),
    ZELK_FIELD(nozzleMaximum),
    ZELK_FIELD(nozzleFlow),
    ZELK_FIELD(speedDistance),
    ZELK_FIELD(speedTime),
    ZELK_FIELD(speedKmh),
    ZELK_FIELD(rateFlow),
    ZELK_FIELD(rateSpeed),
    ZELK_FIELD(rateSpacing),
    ZELK_FIELD(mixProductRate),
    ZELK_FIELD(mixSprayerRate),
    ZELK_FIELD(mixArea),
    ZELK_FIELD(mixProductPerLiter),
    ZELK_FIELD(mixWater),
    ZELK_FIELD(mixProductMl),
    ZELK_FIELD(mixProductLiters),
    ZELK_FIELD(multiTanks),
    ZELK_FIELD(multiCapacity),
    ZELK_FIELD(multiWaterTotal),
    ZELK_FIELD(multiWaterPerTank),
    ZELK_FIELD(multiMlPerLiter),
    ZELK_FIELD(multiProductMlPerTank),
    ZELK_FIELD(multiProductLitersPerTank),
    ZELK_FIELD(multiLastTank),
    ZELK_FIELD(multiLastWater),
    ZELK_FIELD(multiLastProductMl),
    ZELK_FIELD(multiLastProductLiters),
    ZELK_FIELD(selRate),
    ZELK_FIELD(selSpeed),
    ZELK_FIELD(selSpacing),
    ZELK_FIELD(selFlow),
    ZELK_FIELD(selMaxFlow),
    ZELK_FIELD(selMinFlow),
    ZELK_FIELD(appSprayer),
    ZELK_FIELD(appInspectionDate),
    ZELK_FIELD(appSite),
    ZELK_FIELD(appRegistration),
    ZELK_FIELD(appStartTime),
    ZELK_FIELD(appFinishTime),
    ZELK_FIELD(appWind),
    ZELK_FIELD(appTemperature),
    ZELK_FIELD(appHumidity),
    ZELK_FIELD(appDeltaT),
    ZELK_FIELD(appConditions),
    ZELK_FIELD(rateCalibratedRate),
    ZELK_FIELD(nozzleLow),
    ZELK_FIELD(nozzleHigh),
    ZELK_FIELD(nozzleSize),
    ZELK_FIELD(nozzleWear),
    ZELK_FIELD(selRecommended),
    ZELK_FIELD(selDensity),
};
#undef ZELK_FIELD

// The record group each contributing screen empties at load and fills at close.
const std::map<QString, std::string> kGroupOfScreen = {
    {QStringLiteral("FrmInfo"), "info"},     {QStringLiteral("Nozzle"), "nozzle"},
    {QStringLiteral("speedCalc"), "speed"},  {QStringLiteral("Rate"), "rate"},
    {QStringLiteral("Calibrate"), "mix"},    {QStringLiteral("Multtank"), "multi"},
    {QStringLiteral("Nozzleoutput"), "sel"},
};

// The application record is the information screen's too.
std::string groupOfField(std::string_view field) {
    // The "app" prefix is tested first because no screen's group is named app; these fields count
    // as the information screen's.
    if (field.starts_with("app"))
        return "info";
    // No group name is a prefix of another, so at most one group matches. For example, "mixWater"
    // matches mix and never multi.
    for (const auto& [screen, group] : kGroupOfScreen)
        if (field.starts_with(group))
            return group;
    // Every name in kRecordFields, and "nozzleCatch", matches one of the prefixes above. An empty
    // group is never in recordProblem's allowed set.
    return {};
}

// A snapshot is a copy of the record's texts in kRecordFields order, plus its 18 catch values,
// taken before and after each action.
struct RecordSnapshot {
    std::vector<std::string> texts;
    std::array<std::int16_t, 18> nozzleCatch{};

    // Each text is read through its member pointer, so texts[i] always belongs to
    // kRecordFields[i].
    static RecordSnapshot of(const JobRecord& record) {
        RecordSnapshot s;
        for (const RecordField& f : kRecordFields)
            s.texts.push_back(record.*f.member);
        s.nozzleCatch = record.nozzleCatch;
        return s;
    }

    // The names of the fields that differ.
    std::vector<std::string> changedFrom(const RecordSnapshot& before) const {
        std::vector<std::string> changed;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] != before.texts[i])
                changed.emplace_back(kRecordFields[i].name);
        if (nozzleCatch != before.nozzleCatch)
            changed.emplace_back("nozzleCatch");
        return changed;
    }

    // Empty as a load leaves it: the information screen's load keeps the
    // licence number and the notes of an earlier visit.
    bool groupEmptyAfterLoad(const std::string& group) const {
        // A group counts as empty when each of its text fields is empty, apart from the two
        // information fields that a load keeps.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string_view name = kRecordFields[i].name;
            if (name == "infoLicenseNo" || name == "infoNotes")
                continue;
            if (groupOfField(name) == group && !texts[i].empty())
                return false;
        }
        // The nozzle group also has the catch array, which must hold only zeros.
        if (group == "nozzle")
            return std::all_of(nozzleCatch.begin(), nozzleCatch.end(),
                               [](std::int16_t v) { return v == 0; });
        // Other groups have no field besides their texts.
        return true;
    }
};

// Texts an operator might type or paste.
class TextSource {
public:
    // The source draws from the test's own generator by reference. Its draws interleave with the
    // walk's, so a replay repeats them only if every call happens in the same order.
    explicit TextSource(Rng& rng) : rng_(rng) {}

    // The split over pick(200) is 0 for huge, 1 to 89 for a listed text (89 in 200), 90 to 149 for
    // a number (60 in 200), and 150 to 199 for junk of 1 to 20 characters.
    QString any() {
        // One text in 200 is huge: enough for a few dozen in a walk.
        const int kind = pick(200);
        if (kind < 1)
            return huge();
        if (kind < 90)
            return listed();
        if (kind < 150)
            return number();
        return junk(1 + pick(20));
    }

    // Short enough to be typed key by key.
    bool typeable(const QString& text) const { return text.size() <= 16; }

    // One piece is repeated past the length and then cut. For "1E+40 " (6 units), 100000 / 6 + 1 =
    // 16667 copies give 100002 units, and left() keeps 100000.
    QString huge() {
        static const QStringList pieces = {QStringLiteral("1"), QStringLiteral("9"),
                                           QStringLiteral("1E+40 "), QStringLiteral("x"),
                                           QString::fromUtf8("\u00fc\u65e5 ")};
        const QString piece = pieces.at(pick(int(pieces.size())));
        // Sizes count UTF-16 units, so the three-unit non-ASCII piece is cut in the same way.
        return piece.repeated(kHugeText / piece.size() + 1).left(kHugeText);
    }

    // Texts are chosen uniformly from a fixed list of edge cases: empty and blank texts, signed
    // zeros, out-of-range exponents, both decimal separators, integer limits, other number
    // notations, spacing and control characters, and non-ASCII digits and letters.
    QString listed() {
        static const QStringList texts = {
            QString(),
            QStringLiteral(" "),
            QStringLiteral("   "),
            QStringLiteral("0"),
            QStringLiteral("0.0"),
            QStringLiteral("0,0"),
            QStringLiteral("-0"),
            QStringLiteral("1E+40"),
            QStringLiteral("-1E+40"),
            QStringLiteral("1e-40"),
            QStringLiteral("1E+308"),
            QStringLiteral("1E309"),
            QStringLiteral("4.9E-324"),
            QStringLiteral("2.5"),
            QStringLiteral("2,5"),
            QStringLiteral("1,234.5"),
            QStringLiteral("1.234,5"),
            QStringLiteral(".5"),
            QStringLiteral("5."),
            QStringLiteral("+7"),
            QStringLiteral("-3"),
            QStringLiteral("32767"),
            QStringLiteral("32768"),
            QStringLiteral("-32769"),
            QStringLiteral("65536"),
            QStringLiteral("1D3"),
            QStringLiteral("&H1F"),
            QStringLiteral("0x1F"),
            QStringLiteral("NaN"),
            QStringLiteral("inf"),
            QStringLiteral("-Infinity"),
            QStringLiteral("1e"),
            QStringLiteral("e5"),
            QStringLiteral("--1"),
            QStringLiteral("1..2"),
            QStringLiteral(" 12"),
            QStringLiteral("12 "),
            QStringLiteral("\t8"),
            QStringLiteral("3\n4"),
            QStringLiteral("99999999999999999999"),
            QStringLiteral("0.001"),
            QStringLiteral("50"),
            QStringLiteral("15"),
            QStringLiteral("100"),
            QStringLiteral("3"),
            QString::fromUtf8("\u0661\u0662\u0663"),
            QString::fromUtf8("\uff11\uff12"),
            QString::fromUtf8("Z\u00fcrich"),
            QString::fromUtf8("\u65e5\u672c"),
            QString::fromUtf8("\U0001F69C"),
            QString::fromUtf8("1\u00a0000"),
            QString::fromUtf8("\u202e12"),
            QString::fromUtf8("e\u0301"),
            QString::fromUtf8("\u200b"),
        };
        return texts.at(pick(int(texts.size())));
    }

    // One of four kinds is drawn uniformly; default is the fourth, a whole number from 0 to 99.
    QString number() {
        QString text;
        switch (pick(4)) {
        case 0:
            // pick(200001) - 100000 spans -100000 to 100000 inclusive.
            text = QString::number(pick(200001) - 100000);
            break;
        case 1:
            // A value in [-1000, 1000) is written with 0 to 5 decimals.
            text = QString::number(std::uniform_real_distribution<double>(-1000, 1000)(rng_), 'f',
                                   pick(6));
            break;
        case 2:
            // Three mantissa digits are written with Qt's 'E' format, and the exponent "E+00" is
            // swapped for one from 0 to 399. For example, 7.123 becomes "7.123E+257". A value
            // below 1, such as 0.5 written "5.000E-01", has no "E+00" and stays as it is.
            text = QString::number(std::uniform_real_distribution<double>(0, 10)(rng_), 'E', 3)
                       .replace(QStringLiteral("E+00"),
                                QStringLiteral("E+") + QString::number(pick(400)));
            break;
        default:
            text = QString::number(pick(100));
            break;
        }
        // One number in four has its point turned into a comma, the other decimal separator.
        if (pick(4) == 0)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }

    // Each character is drawn uniformly from the pool. Point, comma and space each appear twice in
    // it, so they come up more often.
    QString junk(int length) {
        static const QString pool =
            QString::fromUtf8("0123456789.,.,-+eE  abcXYZ\u00fc\u00e9\u65e5\u00a0\u200b\u0301\t");
        QString text;
        for (int i = 0; i < length; ++i)
            text += pool.at(pick(int(pool.size())));
        // One junk text in ten ends with a character outside the basic plane, two UTF-16 units
        // long. This exercises surrogate handling in typeKeys and in the fields.
        if (pick(10) == 0)
            text += QString::fromUtf8("\U0001F69C");
        return text;
    }

    // The result is uniform in 0 to n - 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    Rng& rng_;
};

// Scripted answers drawn at random; what was asked is counted.
class MonkeyPlatform : public ScriptedPlatform {
public:
    // The constructor fills the scripted file store with the texts and job files that the open and
    // save answers below can name.
    MonkeyPlatform(Rng& rng, TextSource& texts) : rng_(rng), texts_(texts) {
        files.insert(QStringLiteral("/jobs/report.txt"),
                     "  Company Information\r\n      Not Entered\r\n\r\n  km/h - 12\r\n");
        // Every byte value from 0 to 255 appears once, and the block is repeated eight times to
        // make 2048 bytes.
        QByteArray everyByte;
        for (int i = 0; i < 256; ++i)
            everyByte.append(char(i));
        files.insert(QStringLiteral("/jobs/binary.bin"), everyByte.repeated(8));
        // The length is given explicitly because the embedded NULs would otherwise end the byte
        // array at the first one.
        files.insert(QStringLiteral("/jobs/nul.txt"), QByteArray("a\0b\r\n\0\0\r\n", 9));
        files.insert(QStringLiteral("/jobs/old.txt"), "Caf\xe9 \x80 \x93quoted\x94\r\n");
        files.insert(QStringLiteral("/jobs/empty.txt"), QByteArray());
        files.insert(QStringLiteral("/jobs/long.txt"),
                     QByteArray("Results from Speed Calculator Screen\r\n").repeated(2000));
        failingWrites << QStringLiteral("/full/report.txt");
        // Job files the walk cannot open: each refused for its own reason.
        files.insert(QStringLiteral("/jobs/truncated.zelkjob"),
                     "{\"format\": \"zelk-job\", \"version\": 1, \"infoCompany\": \"Comp");
        files.insert(QStringLiteral("/jobs/newer.zelkjob"),
                     "{\"format\": \"zelk-job\", \"version\": 2}");
        // This job file holds the text report's bytes, taken from the store already filled above.
        files.insert(QStringLiteral("/jobs/not-a-job.zelkjob"), files.value("/jobs/report.txt"));
        files.insert(QStringLiteral("/jobs/number-field.zelkjob"),
                     "{\"format\": \"zelk-job\", \"version\": 1, \"screens\": "
                     "{\"speedCalc\": {\"open\": true, \"fields\": {\"Text1\": 50}}}}");
        files.insert(QStringLiteral("/jobs/big-catch.zelkjob"),
                     "{\"format\": \"zelk-job\", \"version\": 1, \"nozzleCatch\": [40000]}");
        failingWrites << QStringLiteral("/full/job.zelkjob");
    }

    // QStringList::value(0) gives an empty string on an empty list, so a dialog with no filters is
    // treated as not for jobs.
    static bool forJobs(const QStringList& filters) {
        return filters.value(0).contains(QLatin1String("*.zelkjob"));
    }

    // This counts each kind of question asked over the whole walk; the counts are printed in the
    // summary.
    std::map<QString, int> asked;

    // Each override queues one answer drawn at random, then lets ScriptedPlatform answer the
    // question.
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& title) override {
        ++asked[QStringLiteral("yes/no/cancel")];
        // Yes, No and Cancel are drawn uniformly.
        answers.enqueue(std::array{Answer::Yes, Answer::No, Answer::Cancel}[pick(3)]);
        return ScriptedPlatform::askYesNoCancel(parent, text, title);
    }

    QString prompt(QWidget* parent, const QString& label, const QString& title) override {
        ++asked[QStringLiteral("prompt")];
        static const QStringList words = {QStringLiteral("Not Entered"), QStringLiteral("km/h"),
                                          QStringLiteral("RESULTS"), QStringLiteral("\n")};
        // Half the answers come from four fixed words, two of which occur in /jobs/report.txt. The
        // other half come from TextSource::any().
        promptAnswers.enqueue(pick(2) ? words.at(pick(int(words.size()))) : texts_.any());
        return ScriptedPlatform::prompt(parent, label, title);
    }

    std::optional<QString> openFileName(QWidget* parent, const QStringList& filters) override {
        ++asked[QStringLiteral("open")];
        if (forJobs(filters)) {
            // The jobs the walk saved, the damaged ones, one that is not there.
            static const QStringList jobs = {QStringLiteral("/jobs/a.zelkjob"),
                                             QStringLiteral("/jobs/b.zelkjob"),
                                             QStringLiteral("/jobs/truncated.zelkjob"),
                                             QStringLiteral("/jobs/newer.zelkjob"),
                                             QStringLiteral("/jobs/not-a-job.zelkjob"),
                                             QStringLiteral("/jobs/number-field.zelkjob"),
                                             QStringLiteral("/jobs/big-catch.zelkjob"),
                                             QStringLiteral("/jobs/missing.zelkjob")};
            // One open in six is cancelled. Otherwise one of eight paths is drawn uniformly,
            // including the two that job saves may write and one that is never created.
            fileNames.enqueue(pick(6) == 0 ? std::nullopt
                                           : std::optional(jobs.at(pick(int(jobs.size())))));
            return ScriptedPlatform::openFileName(parent, filters);
        }
        static const QStringList choices = {
            QStringLiteral("/jobs/report.txt"),  QStringLiteral("/jobs/binary.bin"),
            QStringLiteral("/jobs/nul.txt"),     QStringLiteral("/jobs/old.txt"),
            QStringLiteral("/jobs/empty.txt"),   QStringLiteral("/jobs/long.txt"),
            QStringLiteral("/jobs/missing.txt"), QStringLiteral("/jobs/saved.txt")};
        // One open in five is cancelled. /jobs/saved.txt exists only after a text save has chosen
        // it.
        fileNames.enqueue(pick(5) == 0 ? std::nullopt
                                       : std::optional(choices.at(pick(int(choices.size())))));
        return ScriptedPlatform::openFileName(parent, filters);
    }

    std::optional<QString> saveFileName(QWidget* parent, const QString& preset,
                                        const QStringList& filters) override {
        ++asked[QStringLiteral("save")];
        if (forJobs(filters)) {
            static const QStringList jobs = {QStringLiteral("/jobs/a.zelkjob"),
                                             QStringLiteral("/jobs/b.zelkjob"),
                                             QStringLiteral("/full/job.zelkjob")};
            // One job save in five is cancelled; the /full path is listed in failingWrites.
            fileNames.enqueue(pick(5) == 0 ? std::nullopt
                                           : std::optional(jobs.at(pick(int(jobs.size())))));
            return ScriptedPlatform::saveFileName(parent, preset, filters);
        }
        static const QStringList choices = {QStringLiteral("/jobs/saved.txt"),
                                            QStringLiteral("/jobs/report.txt"),
                                            QStringLiteral("/full/report.txt")};
        // One text save in four is cancelled.
        fileNames.enqueue(pick(4) == 0 ? std::nullopt
                                       : std::optional(choices.at(pick(int(choices.size())))));
        return ScriptedPlatform::saveFileName(parent, preset, filters);
    }

    std::optional<QColor> color(QWidget* parent, const QColor& initial) override {
        ++asked[QStringLiteral("colour")];
        // One colour choice in three is cancelled; otherwise each channel is drawn from 0 to 255.
        colors.enqueue(pick(3) == 0
                           ? std::nullopt
                           : std::optional(QColor::fromRgb(pick(256), pick(256), pick(256))));
        return ScriptedPlatform::color(parent, initial);
    }

    std::optional<QFont> font(QWidget* parent, const QFont& initial) override {
        ++asked[QStringLiteral("font")];
        std::optional<QFont> chosen;
        // The draw is 0 for cancel (1 in 5), 1 for a font sized in pixels (1 in 5), and 2 to 4 for
        // a listed family with a point size (3 in 5).
        switch (pick(5)) {
        case 0:
            break;
        case 1: {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(1 + pick(60)); // a size in pixels has no point size
            chosen = f;
            break;
        }
        default: {
            // What the real dialog can return: a family it lists and a size
            // its size field takes (1 to 512).
            static const QStringList families = QFontDatabase::families();
            // If the font database lists no family, a fixed one is used.
            QFont f(families.isEmpty() ? QStringLiteral("DejaVu Serif")
                                       : families.at(pick(int(families.size()))));
            // One of six point sizes is drawn uniformly, from the smallest to the largest the size
            // field takes.
            f.setPointSizeF(std::array{1.0, 8.0, 12.0, 36.0, 200.0, 512.0}[pick(6)]);
            f.setBold(pick(2));
            f.setItalic(pick(2));
            chosen = f;
            break;
        }
        }
        fonts.enqueue(chosen);
        return ScriptedPlatform::font(parent, initial);
    }

    bool print(QWidget* parent, QTextDocument& document) override {
        ++asked[QStringLiteral("print")];
        // pick(2) becomes a bool, so half the print requests succeed.
        printAnswers.enqueue(pick(2));
        return ScriptedPlatform::print(parent, document);
    }

private:
    // The platform draws from the same generator as the test and the text source.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Rng& rng_;
    TextSource& texts_;
};

// A missing or unparsable variable gives a fresh seed built from two random_device draws. The
// first is multiplied by 2^32 and the second added, which fills the upper and lower halves.
quint64 seedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("ZELK_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : std::random_device{}() * 4294967296ULL + std::random_device{}();
}

// A missing, unparsable, zero or negative value falls back to the default length.
int actionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ZELK_MONKEY_ACTIONS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

// This dynamic property is set on every window before each action. A registry window without it
// was created by that action.
const char* kSeenProperty = "zelkMonkeySeen";

// The offscreen platform says, for every window shown, that it lacks two
// window calls; over a walk that floods the log and hides the figures.
QtMessageHandler qtestHandler = nullptr;
// Only these two exact texts are dropped; everything else goes to the handler saved in
// initTestCase.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
        message == QLatin1String("This plugin does not support raise()"))
        return;
    qtestHandler(type, context, message);
}

// Key by key, as typed: QTest's own key clicks take printable ASCII only,
// so other characters (a surrogate pair as one) come as key events carrying
// the text.
void typeKeys(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Newline and tab are sent as the Return and Tab keys, not as text.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            QTest::keyClick(widget, c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_Tab);
            continue;
        }
        // Printable ASCII, 0x20 to 0x7E, goes through QTest's character key click.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        // A high surrogate with a unit after it is sent as one two-unit text, and i is moved past
        // the pair. In "1" followed by a two-unit character, the 1 is clicked and the pair goes as
        // one event. A high surrogate at the very end is sent alone.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace

// The walk's state lives across all actions. One generator feeds the test, the text source and the
// platform, so a seed fixes the whole walk. The per-step flags and snapshots are reset at the top
// of each loop iteration.
class MonkeyTest : public QObject {
    Q_OBJECT

    quint64 seed = 0;
    // Any extra, missing or reordered draw from this generator changes every later action of a
    // replay.
    Rng rng;
    std::unique_ptr<TextSource> texts;
    std::unique_ptr<MonkeyPlatform> platform;
    // The program is built on *platform, which draws from *texts and rng. cleanupTestCase resets
    // the program before the platform.
    std::unique_ptr<Program> program;
    // This is set only when closing the menu window removed the MainMenu from the registry.
    // restartMenu clears it, and menuProblem skips its checks while it is set.
    bool menuClosed = false;
    bool jobCommandRan = false;      // by the action of this step
    bool jobStateChanged = false;    // the job was saved, replaced or marked in this step
    HangGuard* guard = nullptr;      // while the walk runs
    QString step;                    // "seed S, action N" of the action running
    std::map<QString, int> done;     // actions by kind
    std::map<QString, qint64> spent; // milliseconds by kind
    std::deque<QString> recent;      // the last actions, for the failure message
    // What the walk could have used and what it did use: entries, buttons,
    // commands; and every window it reached.
    std::set<QString> offered;
    std::set<QString> used;
    // reachableWindows fills this as a side effect, so every window an action could have picked
    // counts as reached.
    std::set<QString> visited;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Returns null for an empty list; every caller that can meet one checks for it.
    template <class T> T* pickFrom(const QList<T*>& items) {
        return items.isEmpty() ? nullptr : items.at(pick(int(items.size())));
    }

    ScreenRegistry& screens() { return program->screens(); }

    // Names the action about to run, for the hang detector's message.
    const QString& about(const QString& what) {
        if (guard)
            guard->describe((step + QStringLiteral(": ") + what).toStdString());
        return what;
    }

    // Every window of the program, in a stable order (the registry's own
    // order may differ between runs, and a replay must take the same walk).
    QList<QWidget*> sortedWindows() {
        QList<QWidget*> windows;
        for (QWidget* w : screens().windows())
            windows << w;
        std::sort(windows.begin(), windows.end(),
                  [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        return windows;
    }

    // The windows an operator can reach: shown and not minimised.
    QList<QWidget*> reachableWindows() {
        QList<QWidget*> windows;
        for (QWidget* w : sortedWindows())
            if (w->isVisible() && !w->isMinimized()) {
                windows << w;
                visited.insert(w->objectName());
            }
        return windows;
    }

    // A child counts only if it would be visible while its window is shown, and only if it is
    // enabled.
    template <class T> QList<T*> reachable(QWidget* window) {
        QList<T*> found;
        for (T* w : window->findChildren<T*>())
            if (w->isVisibleTo(window) && w->isEnabled())
                found << w;
        return found;
    }

    // The editor is found in the registry even when hidden; this returns it only when the operator
    // could reach it.
    TextEditor* reachableEditor() {
        TextEditor* editor = screens().find<TextEditor>();
        return editor && editor->isVisible() && !editor->isMinimized() ? editor : nullptr;
    }

    // ---- the actions; each returns what it did ------------------------------

    QString openMenuEntry() {
        auto* menu = screens().find<MainMenu>();
        auto* list = menu ? child<QListWidget>(menu, "List1") : nullptr;
        if (!list || !menu->isVisible() || menu->isMinimized())
            return {};
        // Every row is offered on each visit, so the final coverage check expects every entry to
        // have been opened at some point.
        for (int row = 0; row < list->count(); ++row)
            offered.insert(QStringLiteral("menu entry %1").arg(row));
        // Clicking may delete the list, for example when it opens a screen that replaces the menu.
        // The QPointer turns the later currentRow() read into a skip.
        QPointer<QListWidget> guard = list;
        QString what;
        // Two steps in three click a row; one in three press a key.
        if (pick(3) > 0) {
            const int row = pick(list->count());
            what = about(QStringLiteral("click menu entry %1").arg(row));
            QListWidgetItem* item = list->item(row);
            // Scrolling first keeps the item's rectangle inside the viewport, so the click lands
            // on it.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
        } else {
            // The letter keys move the current row through the list view's keyboard search by
            // first letter.
            static const std::array keys = {Qt::Key_Down,     Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                            Qt::Key_PageDown, Qt::Key_S,  Qt::Key_P,    Qt::Key_N};
            const Qt::Key key = keys[std::size_t(pick(int(keys.size())))];
            what = about(QStringLiteral("menu key %1").arg(QKeySequence(key).toString()));
            list->setFocus();
            QTest::keyClick(list, key);
        }
        // What opened is the entry now current.
        if (guard && guard->currentRow() >= 0)
            used.insert(QStringLiteral("menu entry %1").arg(guard->currentRow()));
        return what;
    }

    QString menuBarCommand() {
        auto* menu = screens().find<MainMenu>();
        if (!menu || !menu->isVisible())
            return {};
        // The four names match the pick(4) below.
        static const char* names[] = {"Contact", "Zelk", "Licensetxt", "userGuideCommand"};
        for (const char* n : names)
            offered.insert(QStringLiteral("menu bar %1").arg(QLatin1String(n)));
        const char* name = names[pick(4)];
        // An action missing from the menu gives an empty result, and act() draws again.
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            return {};
        const QString what = about(QStringLiteral("menu bar %1").arg(QLatin1String(name)));
        // Use is recorded before triggering, because the command may close or replace the menu.
        used.insert(what);
        action->trigger();
        return what;
    }

    // A Job menu command. Open, New and a save asked for before them replace
    // the job, so the record may change as a whole: jobCommandRan lets the
    // step's record check give way to the job check.
    QString jobCommand() {
        auto* menu = screens().find<MainMenu>();
        if (!menu || !menu->isVisible())
            return {};
        static const char* names[] = {"mnuNewJob", "mnuOpenJob", "mnuSaveJob", "mnuSaveJobAs"};
        for (const char* n : names)
            offered.insert(QStringLiteral("job menu %1").arg(QLatin1String(n)));
        const char* name = names[pick(4)];
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            return {};
        const QString what = about(QStringLiteral("job menu %1").arg(QLatin1String(name)));
        used.insert(what);
        // The flag is set before triggering. Even if the command is cancelled in its dialog, this
        // step is checked by jobProblem, not recordProblem.
        jobCommandRan = true;
        action->trigger();
        return what;
    }

    QString typeIntoField() {
        QWidget* window = pickFrom(reachableWindows());
        if (!window)
            return {};
        QList<QWidget*> fields;
        // Read-only line edits are skipped. Plain and rich text boxes are kept whatever their
        // read-only state.
        for (QLineEdit* f : reachable<QLineEdit>(window))
            if (!f->isReadOnly())
                fields << f;
        for (QPlainTextEdit* f : reachable<QPlainTextEdit>(window))
            fields << f;
        for (QTextEdit* f : reachable<QTextEdit>(window))
            fields << f;
        QWidget* field = pickFrom(fields);
        if (!field)
            return {};
        const QString text = texts->any();
        // Two steps in three replace the whole contents; otherwise the text is added.
        const bool replace = pick(3) > 0;
        // Texts of 16 units or fewer are typed key by key; longer ones are inserted in one go.
        const bool byKeys = texts->typeable(text);
        // The text itself is quoted in the description only up to 24 units, so huge texts do not
        // flood the failure message.
        const QString what =
            about(QStringLiteral("type %1 chars into %2/%3%4")
                      .arg(text.size())
                      .arg(window->objectName(), field->objectName(),
                           text.size() <= 24 ? QStringLiteral(" \"%1\"").arg(text) : QString()));
        field->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            if (replace)
                line->selectAll();
            else
                line->end(false);
            if (byKeys)
                typeKeys(line, text);
            else
                line->insert(text); // as a paste would
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
            // Without a replace, the text goes in at the box's current cursor, wherever an earlier
            // action left it.
            if (replace)
                plain->selectAll();
            if (byKeys)
                typeKeys(plain, text);
            else
                plain->insertPlainText(text);
        } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
            // A rich text box never has its contents selected first, so its text goes in at the
            // cursor.
            if (byKeys) {
                typeKeys(rich, text);
            } else {
                // Pasted with the box's own key, as the operator would: a
                // call the operator cannot make would pass the editor's checks.
                QApplication::clipboard()->setText(text);
                QTest::keyClick(rich, Qt::Key_V, Qt::ControlModifier);
            }
        }
        return what;
    }

    QString pressButton() {
        QWidget* window = pickFrom(reachableWindows());
        if (!window)
            return {};
        const QList<QPushButton*> buttons = reachable<QPushButton>(window);
        // All buttons of the window are offered before one is picked, so a window seen once puts
        // every button in the coverage check.
        for (QPushButton* b : buttons)
            offered.insert(
                QStringLiteral("button %1/%2").arg(window->objectName(), b->objectName()));
        QPushButton* button = pickFrom(buttons);
        if (!button)
            return {};
        const QString name = window->objectName() + '/' + button->objectName();
        used.insert(QStringLiteral("button ") + name);
        const QString what = about(QStringLiteral("press %1").arg(name));
        QTest::mouseClick(button, Qt::LeftButton);
        return what;
    }

    // This action applies only while frmArea is reachable and has its DropShape box.
    QString chooseShape() {
        QWidget* window = nullptr;
        for (QWidget* w : reachableWindows())
            if (w->objectName() == QLatin1String("frmArea"))
                window = w;
        auto* combo = window ? child<QComboBox>(window, "DropShape") : nullptr;
        if (!combo)
            return {};
        static const std::array keys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[std::size_t(pick(int(keys.size())))];
        about(QStringLiteral("shape key %1").arg(QKeySequence(key).toString()));
        combo->setFocus();
        QTest::keyClick(combo, key);
        // The description includes the index after the key, so the log shows what the key did.
        return QStringLiteral("shape key %1 (now %2)")
            .arg(QKeySequence(key).toString())
            .arg(combo->currentIndex());
    }

    // The window list comes from reachableWindows, so only shown, non-minimised windows can be
    // closed.
    QString closeWindow() {
        QList<QWidget*> windows = reachableWindows();
        // The menu closes now and then only: most of the walk needs it.
        if (pick(8) > 0)
            windows.removeIf([](QWidget* w) { return w->objectName() == "SprayMenu"; });
        QWidget* window = pickFrom(windows);
        if (!window)
            return {};
        const QString name = window->objectName();
        about(QStringLiteral("close %1").arg(name));
        window->close();
        // The menu counts as closed only if no MainMenu is left in the registry. A close that only
        // hides it leaves the flag clear, and menuProblem then reports the menu as hidden.
        if (name == QLatin1String("SprayMenu") && !screens().find<MainMenu>())
            menuClosed = true;
        return QStringLiteral("close %1").arg(name);
    }

    // This does nothing unless the menu was closed, so act() falls through to another draw.
    QString restartMenu() {
        if (!menuClosed)
            return {};
        about(QStringLiteral("start the menu again"));
        program->start();
        menuClosed = false;
        return QStringLiteral("start the menu again");
    }

    // Half the commands come from the toolbar and half from the menu bar.
    QString editorCommand() {
        TextEditor* editor = reachableEditor();
        if (!editor)
            return {};
        if (pick(2)) {
            auto* bar = child<QToolBar>(editor, "Toolbar1");
            QList<QAction*> buttons;
            // Separators are skipped, so only real buttons are offered and picked.
            for (QAction* a : bar->actions())
                if (!a->isSeparator()) {
                    buttons << a;
                    offered.insert(QStringLiteral("toolbar ") + a->objectName());
                }
            QAction* button = pickFrom(buttons);
            const QString name = button->objectName();
            used.insert(QStringLiteral("toolbar ") + name);
            about(QStringLiteral("toolbar %1").arg(name));
            QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
            return QStringLiteral("toolbar %1").arg(name);
        }
        QList<QAction*> menus = editor->menuBar()->actions();
        QMenu* menu = pickFrom(menus)->menu();
        // Opening the menu sets which items are enabled; a disabled one does nothing.
        emit menu->aboutToShow();
        // Every item of the opened menu is offered, including disabled ones.
        for (QAction* a : menu->actions())
            offered.insert(QStringLiteral("menu item ") + a->objectName());
        QAction* item = pickFrom(menu->actions());
        const QString name = item->objectName();
        // Enabled state is read after aboutToShow, as the menu sets it there.
        const bool enabled = item->isEnabled();
        // A disabled item is still triggered but does not count as used, and its description says
        // "(disabled)".
        if (enabled)
            used.insert(QStringLiteral("menu item ") + name);
        about(QStringLiteral("menu %1").arg(name));
        item->trigger();
        // Redo is enabled only straight after an undo, which a random walk
        // seldom follows with it; so an undo is sometimes redone at once.
        QString redone;
        if (enabled && name == QLatin1String("undoItem") && pick(2)) {
            auto* redo = editor->findChild<QAction*>(QStringLiteral("redoItem"));
            if (redo && redo->isEnabled()) {
                used.insert(QStringLiteral("menu item redoItem"));
                redo->trigger();
                redone = QStringLiteral(", redoItem");
            }
        }
        // aboutToHide is emitted to close the pair started by aboutToShow, as a real menu would.
        emit menu->aboutToHide();
        return QStringLiteral("menu %1%2%3")
            .arg(name, enabled ? QString() : QStringLiteral(" (disabled)"), redone);
    }

    QString editorKeys() {
        TextEditor* editor = reachableEditor();
        auto* rtf = editor ? child<QTextEdit>(editor, "rtf") : nullptr;
        if (!rtf)
            return {};
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Right, Qt::ShiftModifier},  {Qt::Key_Up, Qt::ShiftModifier},
            {Qt::Key_Down, Qt::ShiftModifier},   {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier},  {Qt::Key_End, Qt::ShiftModifier},
            {Qt::Key_PageUp, Qt::ShiftModifier}, {Qt::Key_PageDown, Qt::NoModifier},
        };
        QString typed;
        rtf->setFocus();
        // Between one and four keys are pressed, each drawn uniformly from the table.
        for (int n = 1 + pick(4); n > 0; --n) {
            const Key& k = keys[pick(int(std::size(keys)))];
            typed += QKeySequence(k.modifiers | k.key).toString() + ' ';
            // The description is updated before each key, so a hang names the keys pressed so far.
            about(QStringLiteral("editor keys ") + typed);
            QTest::keyClick(rtf, k.key, k.modifiers);
        }
        return QStringLiteral("editor keys %1").arg(typed.trimmed());
    }

    QString selectInEditor() {
        TextEditor* editor = reachableEditor();
        auto* rtf = editor ? child<QTextEdit>(editor, "rtf") : nullptr;
        if (!rtf)
            return {};
        // characterCount() includes the closing paragraph separator, so end is the last valid
        // cursor position. For an empty document the count is 1, end is 0, and both ends of the
        // selection are 0.
        const int end = rtf->document()->characterCount() - 1;
        const int a = pick(end + 1);
        const int b = pick(end + 1);
        about(QStringLiteral("select %1..%2 of %3").arg(a).arg(b).arg(end));
        QTextCursor cursor = rtf->textCursor();
        cursor.setPosition(a);
        // When b is smaller than a, the selection runs backwards.
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        rtf->setTextCursor(cursor);
        return QStringLiteral("select %1..%2 of %3").arg(a).arg(b).arg(end);
    }

    QString resizeWindow() {
        QWidget* window = pickFrom(reachableWindows());
        if (!window)
            return {};
        // The fixed sizes range from a single pixel to larger than most screens.
        static const std::array sizes = {QSize(1, 1), QSize(20, 300), QSize(300, 20),
                                         QSize(640, 480), QSize(3000, 2000)};
        // Half the resizes use a fixed size; the rest use 50 to 1549 by 50 to 1149.
        const QSize size = pick(2) ? sizes[std::size_t(pick(int(sizes.size())))]
                                   : QSize(50 + pick(1500), 50 + pick(1100));
        about(QStringLiteral("resize %1 to %2x%3")
                  .arg(window->objectName())
                  .arg(size.width())
                  .arg(size.height()));
        window->resize(size);
        return QStringLiteral("resize %1 to %2x%3")
            .arg(window->objectName())
            .arg(size.width())
            .arg(size.height());
    }

    QString minimizeOrRestore() {
        // A visible minimised window is always restored first, in name order. This action
        // minimises only when no window is minimised.
        for (QWidget* w : sortedWindows()) {
            if (w->isVisible() && w->isMinimized()) {
                about(QStringLiteral("restore %1").arg(w->objectName()));
                w->showNormal();
                return QStringLiteral("restore %1").arg(w->objectName());
            }
        }
        QWidget* window = pickFrom(reachableWindows());
        if (!window)
            return {};
        about(QStringLiteral("minimise %1").arg(window->objectName()));
        window->showMinimized();
        return QStringLiteral("minimise %1").arg(window->objectName());
    }

    // Keeps the editor's document small enough for quick actions.
    QString emptyABigDocument() {
        // The editor is looked up even if hidden, so a big document is emptied whether or not the
        // operator can see it.
        TextEditor* editor = screens().find<TextEditor>();
        auto* rtf = editor ? child<QTextEdit>(editor, "rtf") : nullptr;
        if (!rtf || rtf->document()->characterCount() < kDocumentCeiling)
            return {};
        about(QStringLiteral("empty the editor's document"));
        rtf->selectAll();
        // textCursor() returns a copy, but that copy works on the shared document, so removing its
        // selection empties the document.
        rtf->textCursor().removeSelectedText();
        return QStringLiteral("empty the editor's document");
    }

    // One action: its kind (for the figures) and what it did (empty: nothing
    // of its kind could be done just then).
    std::pair<const char*, QString> act() {
        // The size check runs before any drawn action and counts as the step's action when it
        // acts.
        if (QString what = emptyABigDocument(); !what.isEmpty())
            return {"empty the document", what};
        // While the menu is closed, one step in four starts it again.
        if (menuClosed && pick(4) == 0)
            return {"restart the menu", restartMenu()};
        struct Choice {
            int weight;
            const char* kind;
            QString (MonkeyTest::*action)();
        };
        // The weights total 104. A roll of 25 passes menu entry (25 - 18 = 7), menu bar (5) and
        // job menu (3), then lands on type because 3 < 30.
        static const Choice choices[] = {
            {18, "menu entry", &MonkeyTest::openMenuEntry},
            {2, "menu bar", &MonkeyTest::menuBarCommand},
            {2, "job menu", &MonkeyTest::jobCommand},
            {30, "type", &MonkeyTest::typeIntoField},
            {20, "button", &MonkeyTest::pressButton},
            {3, "shape", &MonkeyTest::chooseShape},
            {7, "close", &MonkeyTest::closeWindow},
            {12, "editor command", &MonkeyTest::editorCommand},
            {4, "editor keys", &MonkeyTest::editorKeys},
            {3, "select", &MonkeyTest::selectInEditor},
            {2, "resize", &MonkeyTest::resizeWindow},
            {1, "minimise", &MonkeyTest::minimizeOrRestore},
        };
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        // An action that has nothing to act on just then (no editor open, no
        // button in the window) gives way to another draw.
        for (int attempt = 0; attempt < 50; ++attempt) {
            int roll = pick(total);
            for (const Choice& c : choices) {
                if (roll < c.weight) {
                    if (QString what = (this->*c.action)(); !what.isEmpty())
                        return {c.kind, what};
                    // After an empty result, the next attempt draws a fresh roll.
                    break;
                }
                roll -= c.weight;
            }
        }
        return {"none", {}};
    }

    // ---- the checks ---------------------------------------------------------

    QString failure(int index, int count, const QString& what) const {
        // Actions are numbered from 1. The replay line sets ZELK_MONKEY_ACTIONS to the failing
        // action's number, so a replay stops there and is short enough to skip the coverage
        // checks.
        QString message = QStringLiteral("seed %1, action %2 of %3: %4\nthe last actions:\n")
                              .arg(seed)
                              .arg(index + 1)
                              .arg(count)
                              .arg(what);
        for (const QString& line : recent)
            message += QStringLiteral("  ") + line + '\n';
        message += QStringLiteral("replay: ZELK_MONKEY_SEED=%1 ZELK_MONKEY_ACTIONS=%2")
                       .arg(seed)
                       .arg(index + 1);
        return message;
    }

    // What the record may have changed: the groups of the screens loaded or
    // closed by this action; a screen loaded and still open has its group empty.
    std::optional<QString> recordProblem(const RecordSnapshot& before,
                                         const std::vector<QPointer<QWidget>>& windowsBefore,
                                         const std::vector<QString>& namesBefore) {
        const std::vector<QWidget*> now = screens().windows();
        std::set<std::string> allowed;
        std::set<std::string> loadedOpen;
        // A window counts as closed if it was deleted, which nulls its QPointer, or if it left the
        // registry. Names were saved beforehand because a deleted window's name can no longer be
        // read.
        for (std::size_t i = 0; i < windowsBefore.size(); ++i) {
            QWidget* w = windowsBefore[i].data();
            if (!w || std::find(now.begin(), now.end(), w) == now.end())
                if (auto it = kGroupOfScreen.find(namesBefore[i]); it != kGroupOfScreen.end())
                    allowed.insert(it->second);
        }
        // A window without the seen mark was created by this action. Its group may change, and the
        // group must also be empty as a load leaves it.
        for (QWidget* w : now) {
            if (w->property(kSeenProperty).toBool())
                continue;
            if (auto it = kGroupOfScreen.find(w->objectName()); it != kGroupOfScreen.end()) {
                allowed.insert(it->second);
                loadedOpen.insert(it->second);
            }
        }
        const RecordSnapshot after = RecordSnapshot::of(program->jobRecord());
        // For example, if typing into a field changed a speed field while no speed screen loaded
        // or closed, speed is not allowed and the step fails.
        for (const std::string& field : after.changedFrom(before))
            if (!allowed.count(groupOfField(field)))
                return QStringLiteral("the job record field %1 changed without its screen "
                                      "loading or closing")
                    .arg(QString::fromStdString(field));
        for (const std::string& group : loadedOpen)
            if (!after.groupEmptyAfterLoad(group))
                return QStringLiteral("the record group %1 is not empty after its screen loaded")
                    .arg(QString::fromStdString(group));
        return std::nullopt;
    }

    // After a Job command that saved or replaced the job: a job begun by New
    // Job is empty, and one opened or saved is what its file holds.
    std::optional<QString> jobProblem() {
        const JobKeeper& keeper = program->jobKeeper();
        // There is nothing to check unless the job was saved, replaced or marked in this step and
        // is now unmodified.
        if (!jobStateChanged || keeper.isModified())
            return std::nullopt;
        const Job now = keeper.currentJob();
        // A job with no path was begun by New Job and must equal a default Job.
        if (keeper.path().isEmpty())
            return now == Job{} ? std::nullopt
                                : std::optional(QStringLiteral("the new job is not empty"));
        // The file is read back from the scripted store. A path missing from the store reads as an
        // empty text, which ReadJobFile may refuse.
        const auto read = ReadJobFile(platform->files.value(keeper.path()).toStdString());
        if (const auto* refused = std::get_if<JobFileError>(&read))
            return QStringLiteral("the job's file %1 is refused: %2")
                .arg(keeper.path(), QString::fromStdString(refused->reason));
        if (!(std::get<JobFile>(read).job == now))
            return QStringLiteral("the job differs from its file %1").arg(keeper.path());
        return std::nullopt;
    }

    std::optional<QString> menuProblem() {
        if (menuClosed)
            return std::nullopt;
        auto* menu = screens().find<MainMenu>();
        if (!menu)
            return QStringLiteral("the main menu is gone though it was never closed");
        auto* list = child<QListWidget>(menu, "List1");
        // The menu list must be present, enabled and hold exactly 9 entries.
        if (!list || !list->isEnabled() || list->count() != 9)
            return QStringLiteral("List1 is missing, disabled or lost entries");
        if (!menu->isVisible())
            return QStringLiteral("the main menu is hidden");
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        // The handler is installed before anything is shown, so the notices of the whole run are
        // filtered.
        qtestHandler = qInstallMessageHandler(dropOffscreenNotices);
        seed = seedFromEnvironment();
        qInfo("monkey seed %llu (replay with ZELK_MONKEY_SEED=%llu)", seed, seed);
    }

    void randomWalk() {
        // The generator is seeded before the text source and the platform exist, so every draw of
        // the walk follows from the seed.
        rng.seed(seed);
        texts = std::make_unique<TextSource>(rng);
        platform = std::make_unique<MonkeyPlatform>(rng, *texts);
        program = std::make_unique<Program>(*platform);
        program->start();
        QVERIFY(screens().find<MainMenu>());
        // Any job state change in a step sets the flag; it is cleared again at the top of each
        // step.
        connect(&program->jobKeeper(), &JobKeeper::stateChanged, this,
                [this] { jobStateChanged = true; });

        const int count = actionsFromEnvironment();
        // The guard is a local, so the member pointer to it is valid only during this loop.
        HangGuard hangGuard(kActionBound);
        guard = &hangGuard;
        int acted = 0;
        int messages = 0;
        qint64 slowest = 0;
        QString slowestAction;
        std::vector<std::pair<qint64, QString>> slowestFive;
        QElapsedTimer total;
        total.start();
        for (int i = 0; i < count; ++i) {
            // Mark what exists now, so a window created by the action shows as loaded.
            std::vector<QPointer<QWidget>> windowsBefore;
            std::vector<QString> namesBefore;
            for (QWidget* w : screens().windows()) {
                w->setProperty(kSeenProperty, true);
                windowsBefore.emplace_back(w);
                namesBefore.push_back(w->objectName());
            }
            const RecordSnapshot before = RecordSnapshot::of(program->jobRecord());
            platform->shown.clear();
            jobCommandRan = false;
            jobStateChanged = false;

            step = QStringLiteral("seed %1, action %2").arg(seed).arg(i + 1);
            // The guard is armed with "choosing"; about() replaces that once an action is picked.
            hangGuard.arm((step + QStringLiteral(": choosing")).toStdString());
            QElapsedTimer timer;
            timer.start();
            auto [kind, what] = act();
            // Posted events and deferred deletions are delivered before timing stops, so windows
            // closed by the action are gone before the checks, and their cost counts toward the
            // bound.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const qint64 elapsed = timer.elapsed();
            hangGuard.disarm();

            // An empty step still adds to its kind's time, but does not count as done.
            if (what.isEmpty()) {
                what = QStringLiteral("nothing to do (%1)").arg(QLatin1String(kind));
            } else {
                ++acted;
                ++done[QString::fromLatin1(kind)];
            }
            spent[QString::fromLatin1(kind)] += elapsed;
            messages += int(platform->messageTexts().size());
            recent.push_back(what);
            // Only the last 12 descriptions are kept for the failure message.
            if (recent.size() > 12)
                recent.pop_front();
            if (elapsed > slowest) {
                slowest = elapsed;
                slowestAction = what;
            }
            // The five slowest, for a long walk's report.
            if (slowestFive.size() < 5 || elapsed > slowestFive.back().first) {
                slowestFive.emplace_back(elapsed,
                                         QStringLiteral("action %1: %2").arg(i + 1).arg(what));
                std::sort(slowestFive.begin(), slowestFive.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
                if (slowestFive.size() > 5)
                    slowestFive.pop_back();
            }

            // The bound in milliseconds is 60000.
            if (elapsed > std::chrono::milliseconds(kActionBound).count())
                QFAIL(qPrintable(failure(i, count, QStringLiteral("it took %1 ms").arg(elapsed))));
            // Any modal dialog still active after the events were processed fails the step.
            if (QWidget* modal = QApplication::activeModalWidget())
                QFAIL(qPrintable(failure(i, count,
                                         QStringLiteral("a modal dialog was left open: %1 \"%2\"")
                                             .arg(QLatin1String(modal->metaObject()->className()),
                                                  modal->windowTitle()))));
            // After a Job command, the whole record may have been replaced, so the job check
            // stands in for the record check.
            if (jobCommandRan) {
                if (auto problem = jobProblem())
                    QFAIL(qPrintable(failure(i, count, *problem)));
            } else if (auto problem = recordProblem(before, windowsBefore, namesBefore)) {
                QFAIL(qPrintable(failure(i, count, *problem)));
            }
            if (auto problem = menuProblem())
                QFAIL(qPrintable(failure(i, count, *problem)));
        }

        QStringList kinds;
        for (const auto& [kind, n] : done)
            kinds << QStringLiteral("%1 %2 (%3 ms)").arg(kind).arg(n).arg(spent[kind]);
        QStringList questions;
        for (const auto& [kind, n] : platform->asked)
            questions << QStringLiteral("%1 %2").arg(kind).arg(n);
        qInfo("%d actions (%d did something) in %lld ms, slowest %lld ms (%s); %d messages; "
              "%zu of %zu entries, buttons and commands offered were used",
              count, acted, total.elapsed(), slowest, qPrintable(slowestAction), messages,
              used.size(), offered.size());
        QStringList slowList;
        for (const auto& [ms, action] : slowestFive)
            slowList << QStringLiteral("%1 ms (%2)").arg(ms).arg(action);
        qInfo("slowest actions: %s", qPrintable(slowList.join(QStringLiteral("; "))));
        qInfo("actions: %s", qPrintable(kinds.join(QStringLiteral(", "))));
        qInfo("questions answered: %s", qPrintable(questions.join(QStringLiteral(", "))));
        // A whole walk must have reached every window and used everything it
        // was offered; a shorter one (a replay) may stop before that.
        if (count >= kDefaultActions) {
            QStringList unused;
            for (const QString& item : offered)
                if (!used.count(item))
                    unused << item;
            QVERIFY2(unused.isEmpty(), qPrintable("never used: " + unused.join(", ")));
            QStringList missed;
            // Each of these twelve windows must have been reachable at least once during the walk.
            for (const char* name :
                 {"SprayMenu", "FrmInfo", "Nozzle", "speedCalc", "frmArea", "Rate", "Calibrate",
                  "Multtank", "Nozzleoutput", "pressdrop", "frmTxtEditor", "frmLicense"})
                if (!visited.count(QLatin1String(name)))
                    missed << QLatin1String(name);
            QVERIFY2(missed.isEmpty(), qPrintable("never reached: " + missed.join(", ")));
        }
    }

    void cleanupTestCase() {
        // The hang guard was a local of randomWalk, so the pointer is cleared before anything else
        // here.
        guard = nullptr;
        program.reset();
        platform.reset();
        // Deferred deletions are delivered so windows scheduled for deletion by the program's
        // teardown are gone before the check for leftover top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
