// A sprayer's catch tests side by side: the current screen's test and job
// files the operator adds, each nozzle's flow in every test as a chart and a
// table, the change since the oldest test and the nozzles that wear. It
// reads job files itself (through the core) and computes nothing of its own.
#pragma once

#include "core/catch_history.h"
#include "kit/screen_window.h"

#include <QDateTime>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;

namespace zelk {

class HistoryChartView;

// Not a calculator screen: it is no part of the job and is not kept in its file.
class CatchHistoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit CatchHistoryWindow(Services& services);

    // The catch test screen's own test (nothing while it has none) and its
    // wear limit and size; the current test is the newest, dated "now".
    void setCurrent(std::optional<HistoryTest> current, HistorySettings settings);

    // Each file read and listed; one that cannot be read is listed as such.
    void addJobFiles(const QStringList& paths);

    const CatchHistory& history() const;

public slots:
    void addJobs();
    // Takes the selected tests out.
    void removeSelected();
    void exportHistory();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct JobTest {
        QString path;
        QDateTime saved; // invalid for a file that cannot be read
        HistoryTest test;
    };
    // The tests oldest first, the list, the chart, the table and the summary.
    void rebuild();
    void showTable();

    Services& services_;
    std::vector<JobTest> files_;
    std::optional<HistoryTest> current_;
    HistorySettings settings_{"10", std::nullopt};
    // What each row of the list stands for: an index into files_, or the
    // current test (-1).
    std::vector<int> listed_;

    QListWidget* list_ = nullptr;       // historyTests
    HistoryChartView* chart_ = nullptr; // historyChart
    QTableWidget* table_ = nullptr;     // historyTable
    QLabel* summary_ = nullptr;         // historySummary
};

} // namespace zelk
