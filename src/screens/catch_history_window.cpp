/*
 * Gathers catch tests from job files the operator adds, plus the catch test screen's current test,
 * and shows them as a list, a chart, a table of flow per nozzle and a summary. addJobFiles reads
 * each file through the platform and the core's job reader, and a file that fails either step is
 * kept as an unreadable entry. removeSelected maps list rows back to tests through listed_. Every
 * change ends in rebuild, which orders, dates and lists the tests, passes them to
 * BuildCatchHistory and gives the result to the chart. showTable and exportHistory then read the
 * history back from the chart, so the chart holds its only copy.
 */
#include "screens/catch_history_window.h"

#include "kit/core_text.h"

#include "core/csv.h"
#include "core/job_file.h"
#include "kit/platform.h"
#include "screens/history_chart_view.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace zelk {

namespace {

// Filters for the open dialog, job files first so they are the ones offered by default.
QStringList JobFilters() {
    return {CatchHistoryWindow::tr("Job Files (*.zelkjob)"),
            CatchHistoryWindow::tr("All Files (*)")};
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Not auto-default, so a button that has the focus does not become the one that Return
    // presses.
    button->setAutoDefault(false);
    return button;
}

QString Qs(const std::string& s) {
    return QString::fromStdString(s);
}

// "Boom 2 - a.zelkjob", or the file name alone when no sprayer was entered.
std::string TestName(const std::string& sprayer, const QString& fileName) {
    return sprayer.empty() ? fileName.toStdString() : sprayer + " - " + fileName.toStdString();
}

} // namespace

// Ends with rebuild, so even a window with no tests starts with its list, chart, table and summary
// in step.
CatchHistoryWindow::CatchHistoryWindow(Services& services) : services_(services) {
    setObjectName(QStringLiteral("catchHistory"));
    setWindowTitle(tr("Catch Test History"));
    setAcceptDrops(true);

    auto* listCaption = MakeLabel(this, QStringLiteral("historyTestsCaption"), tr("Tests"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("historyTests"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAccessibleName(listCaption->text());
    listCaption->setBuddy(list_);
    auto* addButton = MakeButton(this, QStringLiteral("addJobsButton"), tr("Add Jobs…"));
    auto* removeButton = MakeButton(this, QStringLiteral("removeJobButton"), tr("Remove"));
    auto* exportButton = MakeButton(this, QStringLiteral("exportHistoryButton"), tr("Export CSV…"));

    chart_ = new HistoryChartView(this);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("historyTable"));
    table_->setAccessibleName(tr("Flow per nozzle in each test"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Six pixels above the font height, so a row fits its text whatever the font size.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    summary_ = MakeLabel(this, QStringLiteral("historySummary"), QString());
    summary_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    buttons->addWidget(exportButton);

    auto* left = new QVBoxLayout;
    left->addWidget(listCaption);
    left->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    // Stretch 2 to 5 gives the chart most of the width. Below, the top row and the table share the
    // height 3 to 2.
    top->addLayout(left, 2);
    top->addWidget(chart_, 5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(top, 3);
    layout->addWidget(table_, 2);
    layout->addWidget(summary_);
    layout->addLayout(buttons);

    setTabOrder(list_, addButton);
    setTabOrder(addButton, removeButton);
    setTabOrder(removeButton, exportButton);
    setTabOrder(exportButton, table_);
    list_->setFocus();

    connect(addButton, &QPushButton::clicked, this, &CatchHistoryWindow::addJobs);
    connect(removeButton, &QPushButton::clicked, this, &CatchHistoryWindow::removeSelected);
    connect(exportButton, &QPushButton::clicked, this, &CatchHistoryWindow::exportHistory);
    resize(ui::px(13500), ui::px(9000));
    rebuild();
}

const CatchHistory& CatchHistoryWindow::history() const {
    return chart_->history();
}

// Whatever date the caller gave, the current test is dated with the translated "now". Both the
// test and the settings are replaced, and the view is rebuilt.
void CatchHistoryWindow::setCurrent(std::optional<HistoryTest> current, HistorySettings settings) {
    current_ = std::move(current);
    if (current_)
        current_->date = tr("now").toStdString();
    settings_ = std::move(settings);
    rebuild();
}

void CatchHistoryWindow::addJobs() {
    // An empty list, which is what a cancelled dialog gives, leaves everything as it was.
    const QStringList paths = services_.platform.openFileNames(this, JobFilters());
    if (!paths.isEmpty())
        addJobFiles(paths);
}

// A read failure from the platform is wrapped as a JobFileError that carries the platform's error
// text. That way both kinds of failure take the same branch below. Nothing checks for a path
// already listed, so adding one twice lists it twice.
void CatchHistoryWindow::addJobFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        JobTest added{path, {}, {}};
        const QString fileName = QFileInfo(path).fileName();
        QString error;
        const std::optional<QByteArray> bytes = services_.platform.readFile(path, error);
        auto read = bytes ? ReadJobFile(std::string_view(bytes->constData(),
                                                         static_cast<std::size_t>(bytes->size())))
                          : std::variant<JobFileError, JobFile>(JobFileError{error.toStdString()});
        if (const auto* refused = std::get_if<JobFileError>(&read)) {
            // An unreadable entry keeps its reason in the date field. rebuild shows the name and
            // reason in the list, then replaces the date with the name for the chart and table.
            added.test.source = HistorySource::Unreadable;
            added.test.name = fileName.toStdString();
            added.test.date = "cannot be read: " + refused->reason;
        } else {
            const JobFile& file = std::get<JobFile>(read);
            // A saved time that does not parse as ISO leaves the QDateTime invalid. rebuild then
            // sorts that file among the unreadable ones at the front and lists it as "undated".
            added.saved = QDateTime::fromString(Qs(file.saved), Qt::ISODate);
            added.test = HistoryTestOfJob(file.job, std::string(),
                                          TestName(SprayerOfRecord(file.job.record), fileName));
        }
        files_.push_back(std::move(added));
    }
    // One rebuild for the whole batch, not one per file.
    rebuild();
}

// Each selected row maps through listed_ to an index into files_, or to -1 for the current test.
// Indexes are erased highest first so an erase never shifts one still to come. For example, rows
// for files 0 and 2 erase 2 and then 0. The -1 sorts last and only drops current_.
void CatchHistoryWindow::removeSelected() {
    std::vector<int> gone;
    for (const QListWidgetItem* item : list_->selectedItems())
        gone.push_back(listed_[static_cast<std::size_t>(list_->row(item))]);
    std::sort(gone.begin(), gone.end(), std::greater<>());
    for (const int index : gone) {
        if (index < 0)
            current_.reset();
        else
            files_.erase(files_.begin() + index);
    }
    rebuild();
}

void CatchHistoryWindow::rebuild() {
    // Oldest first by the saved time; files that cannot be read before them
    // (they have no time), the current test last.
    std::vector<int> order(files_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // The sort is stable, so entries that compare equal stay in the order they were added. That
    // covers undated files and files saved at the same instant. An invalid time sorts before any
    // valid one.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const JobTest& x = files_[std::size_t(a)];
        const JobTest& y = files_[std::size_t(b)];
        if (x.saved.isValid() != y.saved.isValid())
            return !x.saved.isValid();
        return x.saved < y.saved;
    });
    // Dated by the day; by the minute too where two tests share a day.
    std::map<QDate, int> perDay;
    // Only dated files are counted. With two files saved on the same day at 10:05 and 14:30, both
    // show "dd.MM.yyyy HH:mm", while a file alone on its day shows the date only.
    for (const JobTest& file : files_)
        if (file.saved.isValid())
            ++perDay[file.saved.date()];
    std::vector<HistoryTest> tests;
    listed_.clear();
    list_->clear();
    for (const int index : order) {
        JobTest& file = files_[std::size_t(index)];
        HistoryTest test = file.test;
        QString item;
        if (test.source == HistorySource::Unreadable) {
            item = QStringLiteral("%1 %2").arg(Qs(test.name), Qs(test.date));
            // The test's date becomes the file name, so its column is headed by the name rather
            // than the reason.
            test.date = test.name;
        } else {
            const QString format = file.saved.isValid() && perDay[file.saved.date()] > 1
                                       ? QStringLiteral("dd.MM.yyyy HH:mm")
                                       : QStringLiteral("dd.MM.yyyy");
            test.date = file.saved.isValid() ? file.saved.toString(format).toStdString()
                                             : tr("undated").toStdString();
            item = QStringLiteral("%1  %2").arg(Qs(test.date), Qs(test.name));
            if (test.source == HistorySource::NoCatchTest)
                item += tr(" (no catch test)");
        }
        list_->addItem(item);
        // listed_ grows in step with the list, one index per row, which removeSelected relies on.
        listed_.push_back(index);
        tests.push_back(std::move(test));
    }
    // The current test is always appended last, after every file, whatever the files' times.
    if (current_) {
        list_->addItem(tr("now  %1").arg(Qs(current_->name)));
        listed_.push_back(-1);
        tests.push_back(*current_);
    }

    // On an entry error the chart, table and summary are emptied and the prompt goes in the
    // summary. The early return skips showTable, because the chart no longer has a history that
    // matches.
    Outcome<CatchHistory> outcome =
        BuildCatchHistory(tests, settings_, ui::CoreDecimalSeparator(), ui::TranslateCore);
    if (const auto* error = std::get_if<EntryError>(&outcome)) {
        chart_->setHistory({});
        table_->clear();
        table_->setRowCount(0);
        table_->setColumnCount(0);
        summary_->setText(ui::fromCore("Entry", error->prompt));
        return;
    }
    chart_->setHistory(std::get<CatchHistory>(std::move(outcome)));
    showTable();
}

// One column per test plus a last "Change" column. A test's header puts its note on a second line
// under the date when the note is not empty.
void CatchHistoryWindow::showTable() {
    const CatchHistory& history = chart_->history();
    const int tests = static_cast<int>(history.tests.size());
    table_->clear();
    table_->setColumnCount(tests + 1);
    QStringList headers;
    for (const HistoryColumn& test : history.tests)
        headers << (test.note.empty() ? Qs(test.date)
                                      : QStringLiteral("%1\n%2").arg(
                                            Qs(test.date), ui::fromCore("Core", test.note)));
    headers << tr("Change");
    table_->setHorizontalHeaderLabels(headers);
    for (int t = 0; t < tests; ++t)
        table_->horizontalHeaderItem(t)->setToolTip(Qs(history.tests[std::size_t(t)].name));
    QStringList nozzles;
    std::vector<const HistoryRow*> rows;
    // A nozzle with no flow text in any test gets no row. Rows and vertical labels are collected
    // in the same pass so they stay aligned.
    for (const HistoryRow& row : history.rows)
        if (std::any_of(row.flowTexts.begin(), row.flowTexts.end(),
                        [](const std::string& flow) { return !flow.empty(); })) {
            rows.push_back(&row);
            nozzles << tr("Nozzle %1").arg(row.nozzle);
        }
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setVerticalHeaderLabels(nozzles);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const HistoryRow& row = *rows[std::size_t(r)];
        for (int t = 0; t <= tests; ++t) {
            // The column index equal to the test count is the change column, shown in red when the
            // row is rising.
            const std::string& value = t < tests ? row.flowTexts[std::size_t(t)] : row.change;
            auto* item = new QTableWidgetItem(Qs(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (t == tests && row.rising)
                item->setForeground(Qt::red);
            table_->setItem(r, t, item);
        }
    }
    table_->resizeColumnsToContents();
    summary_->setText(Qs(history.summary));
}

void CatchHistoryWindow::exportHistory() {
    const CatchHistory& history = chart_->history();
    // Export is refused when no column has an empty note, which includes an empty history.
    if (std::none_of(history.tests.begin(), history.tests.end(),
                     [](const HistoryColumn& test) { return test.note.empty(); })) {
        services_.platform.message(
            this, tr("Add a job with a catch test first: there is nothing to export."),
            tr("Export CSV"));
        return;
    }
    const std::optional<QString> path = services_.platform.saveFileName(
        this, QString(), {tr("CSV Files (*.csv)"), tr("All Files (*)")});
    // A cancelled save dialog gives no path and writes nothing.
    if (!path)
        return;
    QString error;
    // The CSV uses the same decimal separator as the screens. When the write fails, the message
    // shows the path with native separators and the platform's error text.
    if (!services_.platform.writeFile(
            *path, QByteArray::fromStdString(HistoryCsv(history, ui::CoreDecimalSeparator())),
            error))
        services_.platform.message(
            this,
            tr("The file %1 could not be saved: %2").arg(QDir::toNativeSeparators(*path), error),
            tr("Export CSV"), Platform::Icon::Warning);
}

void CatchHistoryWindow::closeEvent(QCloseEvent* event) {
    // The window is released from the screen services before the close is accepted.
    services_.screens.release(this);
    event->accept();
}

void CatchHistoryWindow::keyPressEvent(QKeyEvent* event) {
    // Only Escape with no modifiers closes the window. Every other key goes to the base class.
    if (event->key() == Qt::Key_Escape && ui::IsUnmodified(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CatchHistoryWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted if at least one URL is a local file. dropEvent then skips the others.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void CatchHistoryWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    // A drop with no local files is not accepted and adds nothing.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    addJobFiles(paths);
}

} // namespace zelk
