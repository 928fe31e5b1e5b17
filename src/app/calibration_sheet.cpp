/*
 * Lays out and paints a one-page calibration sheet for a job, then makes it into a PDF and saves
 * it. The sheet has a title line, the record's filled-in sections in two columns, the catch test
 * chart rebuilt from the entries the catch test screen kept, and the remaining sections. LaySheet
 * measures and draws in the same pass, switched by its draw flag. PaintCalibrationSheet measures
 * the sheet at shrinking body sizes until it fits, then draws it. CalibrationSheetPdf paints onto
 * a QPdfWriter in a scratch folder and returns the file's bytes. ExportCalibrationSheet asks for a
 * path, writes those bytes through Platform, and shows a warning when either step fails.
 */
#include "app/calibration_sheet.h"

#include "core/catch_chart.h"
#include "core/catch_test.h"
#include "core/report.h"
#include "kit/core_text.h"
#include "kit/platform.h"
#include "screens/catch_chart_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zelk {

namespace {

// A heading and its printed lines; sections with no lines are never laid out.
struct Section {
    QString heading;
    QStringList lines;
};

// A record line as the report prints it, in the program's language.
QString LineOf(const std::string& stored) {
    // Trimmed, so a line of only spaces counts as not entered.
    return QString::fromStdString(TranslateRecordLine(stored, ui::TranslateCore)).trimmed();
}

// A section of the record's report lines, or nothing when none was entered.
std::optional<Section> SectionOf(const QString& heading,
                                 std::initializer_list<const std::string*> fields) {
    Section section{heading, {}};
    // A field counts only when its printed line is non-empty.
    for (const std::string* field : fields)
        if (!LineOf(*field).isEmpty())
            section.lines << LineOf(*field);
    if (section.lines.isEmpty())
        return std::nullopt;
    return section;
}

// The chart the catch test screen last drew, from the entries it kept, with
// the wear check when a size was chosen; nothing when it drew none.
std::optional<CatchChartModel> CatchChartOfJob(const Job& job) {
    // The catch test screen's kept entries are stored under "Nozzle".
    const auto screen = job.screens.find("Nozzle");
    if (screen == job.screens.end())
        return std::nullopt;
    const auto& fields = screen->second.fields;
    // A missing key reads as an empty string.
    const auto value = [&fields](const std::string& key) {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    // Without a kept catch time, the screen never drew a chart.
    if (!fields.contains("catchChart.catchTime"))
        return std::nullopt;
    CatchEntries entries{value("catchChart.variation"),
                         value("catchChart.catchTime"),
                         value("catchChart.pressure"),
                         {}};
    // Keys are numbered from 1: "catchChart.nozzle1" fills nozzles[0].
    for (int i = 0; i < kNozzleCount; ++i)
        entries.nozzles[i] = value("catchChart.nozzle" + std::to_string(i + 1));
    const char separator = ui::CoreDecimalSeparator();
    const CatchOutcome outcome = EvaluateCatchTest(entries, separator);
    const auto* results = std::get_if<CatchResults>(&outcome);
    // Entries that fail evaluation give no chart.
    if (!results)
        return std::nullopt;
    const std::string limit = value("wearLimit");
    std::optional<WearEntries> wear;
    // The stored size is 1-based and toInt gives 0 on failure, so "3" selects index 2, and an
    // empty or out-of-range value drops the wear check.
    const int size = QString::fromStdString(value("nozzleSize")).toInt();
    if (size > 0 && std::size_t(size) <= kNozzleSizeCount)
        wear = WearEntries{std::size_t(size - 1), limit, entries.catchTime, entries.pressure};
    Outcome<CatchChartModel> chart = ChartOfCatchTest(*results, wear, separator);
    // If the wear check's entries are in error, the chart is built again without it, so the bars
    // still print.
    if (std::holds_alternative<EntryError>(chart))
        chart = ChartOfCatchTest(*results, std::nullopt, separator);
    if (const auto* model = std::get_if<CatchChartModel>(&chart))
        return *model;
    return std::nullopt;
}

// Sections laid into two columns, each into the shorter one; returns the
// height used. Draws only when asked, so the same pass measures.
int LayColumns(QPainter& painter, const std::vector<Section>& sections, const QRect& area,
               const QFont& body, const QFont& heading, bool draw) {
    const int gap = 16;
    // Two columns of equal width with a 16-pixel gap between them.
    const int columnWidth = (area.width() - gap) / 2;
    int heights[2] = {0, 0};
    const QFontMetrics bodyMetrics(body, painter.device());
    const QFontMetrics headingMetrics(heading, painter.device());
    for (const Section& section : sections) {
        // Each section goes to the shorter column, ties to the left: heights 100, 60 and 30 go
        // left, right, right, giving 100 and 90.
        const int column = heights[1] < heights[0] ? 1 : 0;
        const int x = area.left() + column * (columnWidth + gap);
        int y = area.top() + heights[column];
        if (draw) {
            painter.setFont(heading);
            painter.drawText(QRect(x, y, columnWidth, headingMetrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, section.heading);
        }
        y += headingMetrics.height() + 2;
        for (const QString& line : section.lines) {
            const QRect bounds =
                bodyMetrics.boundingRect(QRect(x, y, columnWidth, 10000), Qt::TextWordWrap, line);
            if (draw) {
                painter.setFont(body);
                painter.drawText(QRect(x, y, columnWidth, bounds.height()), Qt::TextWordWrap, line);
            }
            y += bounds.height();
        }
        // Heights are kept relative to the area's top, with half a body line below each section.
        heights[column] = y + bodyMetrics.height() / 2 - area.top();
    }
    // The taller column's height, which the caller adds to y.
    return std::max(heights[0], heights[1]);
}

// The whole sheet at a body size; returns the height it takes.
int LaySheet(QPainter& painter, const QRect& page, const Job& job, const QDateTime& made,
             double pointSize, bool draw) {
    const JobRecord& r = job.record;
    QFont body = QApplication::font();
    body.setPointSizeF(pointSize);
    QFont heading = body;
    heading.setBold(true);
    // At 10 points, headings are 11.5 and the title is 18.
    heading.setPointSizeF(pointSize * 1.15);
    QFont title = body;
    title.setBold(true);
    title.setPointSizeF(pointSize * 1.8);
    const QFontMetrics titleMetrics(title, painter.device());
    const QFontMetrics bodyMetrics(body, painter.device());

    // y advances in both modes, so the measured height matches the drawn one.
    int y = page.top();
    if (draw) {
        painter.setPen(Qt::black);
        painter.setFont(title);
        painter.drawText(
            QRect(page.left(), y, page.width(), titleMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("zelk::CalibrationSheet", "Calibration Sheet"));
        painter.setFont(body);
        // The date made goes on the same line as the title, right-aligned.
        painter.drawText(QRect(page.left(), y, page.width(), titleMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("zelk::CalibrationSheet", "Made %1")
                             .arg(QLocale::system().toString(made, QLocale::ShortFormat)));
    }
    y += titleMetrics.height() + 4;
    if (draw)
        painter.drawLine(page.left(), y, page.right(), y);
    y += 8;

    std::vector<Section> top;
    for (auto section :
         {SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Company"),
                    {&r.infoCompany, &r.infoAddress1, &r.infoAddress2, &r.infoCity, &r.infoStateZip,
                     &r.infoPhone, &r.infoDate, &r.infoApplicator, &r.infoLicenseNo,
                     &r.infoProduct}),
          SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Application Record"),
                    {&r.appSprayer, &r.appInspectionDate, &r.appSite, &r.appRegistration,
                     &r.appStartTime, &r.appFinishTime, &r.appWind, &r.appTemperature,
                     &r.appHumidity, &r.appDeltaT, &r.appConditions})})
        if (section)
            top.push_back(*section);
    // LayColumns does not clip to this area; sheets that run past the page are handled by the size
    // search in PaintCalibrationSheet.
    y += LayColumns(painter, top, QRect(page.left(), y, page.width(), page.bottom() - y), body,
                    heading, draw);

    // The catch test: its chart as the screen draws it, then its lines.
    const std::optional<CatchChartModel> chart = CatchChartOfJob(job);
    std::vector<Section> catchLines;
    QStringList nozzles;
    // Only nozzles with a non-zero catch are listed, numbered from 1, all joined into one line.
    for (std::size_t k = 0; k < r.nozzleCatch.size(); ++k)
        if (r.nozzleCatch[k] != 0)
            nozzles << QCoreApplication::translate("zelk::CalibrationSheet", "%1: %2 ml")
                           .arg(k + 1)
                           .arg(r.nozzleCatch[k]);
    if (auto settings =
            SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Catch Test"),
                      {&r.nozzleVariation, &r.nozzleCatchTime, &r.nozzlePressure}))
        catchLines.push_back(*settings);
    if (auto output =
            SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Nozzle Output"),
                      {&r.nozzleAverage, &r.nozzleMinimum, &r.nozzleMaximum, &r.nozzleFlow,
                       &r.nozzleLow, &r.nozzleHigh, &r.nozzleSize, &r.nozzleWear}))
        catchLines.push_back(*output);
    if (!nozzles.isEmpty())
        catchLines.push_back(
            {QCoreApplication::translate("zelk::CalibrationSheet", "Caught per Nozzle"),
             {nozzles.join(QStringLiteral(", "))}});
    // A chart without bars takes no space.
    if (chart && !chart->bars.empty()) {
        // The chart is 15 body lines tall, so it shrinks with the text.
        const int chartHeight = bodyMetrics.height() * 15;
        if (draw) {
            // A fixed black-on-white palette, so the sheet does not follow the screen's colour
            // scheme.
            QPalette palette;
            palette.setColor(QPalette::Base, Qt::white);
            palette.setColor(QPalette::Text, Qt::black);
            palette.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
            palette.setColor(QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
            palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
            PaintCatchChart(painter, QRect(page.left(), y, page.width(), chartHeight), *chart, body,
                            palette);
        }
        y += chartHeight + 8;
    }
    y += LayColumns(painter, catchLines, QRect(page.left(), y, page.width(), page.bottom() - y),
                    body, heading, draw);

    std::vector<Section> rest;
    const QString tanks =
        r.multiTanks.empty() ? QString()
                             : QCoreApplication::translate("zelk::CalibrationSheet", "Tank 1 to %1")
                                   .arg(LineOf(r.multiTanks));
    const QString lastTank = r.multiLastTank.empty()
                                 ? QString()
                                 : QCoreApplication::translate("zelk::CalibrationSheet", "Tank %1")
                                       .arg(LineOf(r.multiLastTank));
    // Kept as std::string so SectionOf can take their addresses alongside the record's fields.
    const std::string tanksLine = tanks.toStdString(), lastTankLine = lastTank.toStdString();
    for (auto section :
         {SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Speed"),
                    {&r.speedDistance, &r.speedTime, &r.speedKmh}),
          SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Application Rate"),
                    {&r.rateFlow, &r.rateSpeed, &r.rateSpacing, &r.rateCalibratedRate}),
          SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Nozzle Recommendation"),
                    {&r.selRate, &r.selSpeed, &r.selSpacing, &r.selFlow, &r.selMaxFlow,
                     &r.selMinFlow, &r.selRecommended, &r.selDensity}),
          SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Tank Mix"),
                    {&r.mixProductRate, &r.mixSprayerRate, &r.mixArea, &r.mixProductPerLiter,
                     &r.mixWater, &r.mixProductMl, &r.mixProductLiters}),
          SectionOf(QCoreApplication::translate("zelk::CalibrationSheet", "Loads"),
                    {&tanksLine, &r.multiCapacity, &r.multiWaterTotal, &r.multiWaterPerTank,
                     &r.multiMlPerLiter, &r.multiProductMlPerTank, &r.multiProductLitersPerTank,
                     &lastTankLine, &r.multiLastWater, &r.multiLastProductMl,
                     &r.multiLastProductLiters})})
        if (section)
            rest.push_back(*section);
    y += LayColumns(painter, rest, QRect(page.left(), y, page.width(), page.bottom() - y), body,
                    heading, draw);
    // The height used from the page's top.
    return y - page.top();
}

} // namespace

// Letter where the system locale uses US units, A4 everywhere else.
QPageSize::PageSizeId SheetPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

void PaintCalibrationSheet(QPainter& painter, const QRect& page, const Job& job,
                           const QDateTime& made) {
    // The largest body size, down to a small one, at which the whole sheet fits its page.
    double pointSize = 10;
    // Measures at 10, 9.5 and so on down to 6.5; at 6 it stops measuring and draws even if the
    // sheet is too tall.
    while (pointSize > 6 && LaySheet(painter, page, job, made, pointSize, false) > page.height())
        pointSize -= 0.5;
    LaySheet(painter, page, job, made, pointSize, true);
}

QByteArray CalibrationSheetPdf(const Job& job, const QDateTime& made, QString& error) {
    // The scratch folder and its PDF are removed when this function returns, after the bytes have
    // been read.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(SheetPageSize()));
        // Margins of 15 mm on every side.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Screen pixels: the charts keep the proportions they have on screen.
        writer.setResolution(96);
        writer.setTitle(QCoreApplication::translate("zelk::CalibrationSheet", "Calibration Sheet"));
        writer.setCreator(QStringLiteral("Zelk Sprayer Calibration Tool"));
        QPainter painter;
        // Either failure sets the error and returns empty bytes, which the caller treats as a
        // failure.
        if (!scratch.isValid() || !painter.begin(&writer)) {
            error =
                QCoreApplication::translate("zelk::CalibrationSheet", "the PDF could not be made");
            return {};
        }
        // The painter's origin is the top-left of the printable area, inside the margins, so the
        // rectangle is shifted to start at 0,0.
        PaintCalibrationSheet(painter,
                              writer.pageLayout().paintRectPixels(96).translated(
                                  -writer.pageLayout().paintRectPixels(96).topLeft()),
                              job, made);
        painter.end();
    }
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly)) {
        error =
            QCoreApplication::translate("zelk::CalibrationSheet", "the PDF could not be made: %1")
                .arg(pdf.errorString());
        return {};
    }
    // An empty result always comes with an error set.
    return pdf.readAll();
}

void ExportCalibrationSheet(QWidget* parent, Platform& platform, const Job& job) {
    const std::optional<QString> path = platform.saveFileName(
        parent, QString(),
        {QCoreApplication::translate("zelk::CalibrationSheet", "PDF Files (*.pdf)"),
         QCoreApplication::translate("zelk::CalibrationSheet", "All Files (*)")});
    // A cancelled dialog returns with no message.
    if (!path)
        return;
    QString error;
    const QByteArray pdf = CalibrationSheetPdf(job, QDateTime::currentDateTime(), error);
    // An empty PDF or a failed write gives a single warning naming the path and the error.
    if (pdf.isEmpty() || !platform.writeFile(*path, pdf, error))
        platform.message(
            parent,
            QCoreApplication::translate("zelk::CalibrationSheet",
                                        "The file %1 could not be saved: %2")
                .arg(QDir::toNativeSeparators(*path), error),
            QCoreApplication::translate("zelk::CalibrationSheet", "Export Calibration Sheet"),
            Platform::Icon::Warning);
}

} // namespace zelk
