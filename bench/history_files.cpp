// The catch test history of 10, 100 and 1,000 job files made here, each with
// a whole boom's catch test: the files read, the history built and the
// window's chart and table shown and painted. Prints "history_N ms" and
// "history_N_per_file ms" for each count (the median of REPEATS runs).
#include "probe.h"

#include "core/job_file.h"
#include "kit/platform.h"
#include "kit/screen_registry.h"
#include "screens/catch_history_window.h"
#include "screens/history_chart_view.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

using namespace zelk;
using namespace zelk::bench;

namespace {

// Job files a day apart, their catches drifting a little from file to file.
QStringList MakeJobs(const QTemporaryDir& folder, int count) {
    QStringList paths;
    const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    for (int n = 0; n < count; ++n) {
        Job job;
        job.record.appSprayer = "Sprayer - Boom 2\n";
        auto& fields = job.screens["Nozzle"].fields;
        fields["catchChart.catchTime"] = "30";
        fields["catchChart.pressure"] = "3";
        fields["catchChart.variation"] = "10";
        for (int k = 1; k <= 18; ++k)
            fields["catchChart.nozzle" + std::to_string(k)] = std::to_string(590 + (n * k) % 40);
        const QString saved = first.addDays(n).toOffsetFromUtc(0).toString(Qt::ISODate);
        const std::string bytes = WriteJobFile(job, saved.toStdString(), "bench");
        const QString path =
            folder.filePath(QStringLiteral("job-%1.zelkjob").arg(n, 4, 10, QChar('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        paths << path;
    }
    return paths;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::stoi(argv[1])) : 5;
    QtPlatform platform;
    JobRecord record;
    ScreenRegistry registry(record, platform);
    Services services{record, platform, registry};
    for (const int count : {10, 100, 1000}) {
        QTemporaryDir folder;
        const QStringList paths = MakeJobs(folder, count);
        if (paths.size() != count) {
            std::fprintf(stderr, "the job files could not be made in %s\n",
                         qPrintable(folder.path()));
            return 2;
        }
        std::vector<double> runs;
        for (int r = 0; r < repeats; ++r) {
            CatchHistoryWindow window(services);
            window.show();
            const std::int64_t start = monotonicNs();
            window.addJobFiles(paths);
            window.findChild<HistoryChartView*>()->repaint();
            runs.push_back(double(monotonicNs() - start) / 1e6);
            if (window.history().tests.size() != std::size_t(count)) {
                std::fprintf(stderr, "the history holds %zu tests, not %d\n",
                             window.history().tests.size(), count);
                return 2;
            }
        }
        const std::string name = "history_" + std::to_string(count);
        report(name.c_str(), median(runs));
        report((name + "_per_file").c_str(), median(runs) / count);
    }
    return 0;
}
