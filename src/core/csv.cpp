/*
 * Turns catch test results and a catch history into spreadsheet text. AppendRow writes one row:
 * fields joined by the separator, each passed through CsvField, ended by CRLF. WriteCsv puts the
 * header row before the data rows. CatchTestCsv walks the 18 nozzles and the chart's bars together
 * in one pass. HistoryCsv gives each test one column and leaves out nozzles without a flow. Both
 * builders choose the field separator from the decimal separator through CsvSeparator, so a number
 * like "2,5" needs no quotes where the decimal separator is a comma.
 */
#include "core/csv.h"

#include "core/nozzle_chart.h"

#include <optional>

namespace zelk {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The separator goes only between fields, never after the last one. For example, {"1", "2,5"} with
// ',' becomes 1,"2,5" followed by CRLF.
void AppendRow(std::string& out, const CsvRow& row, char separator) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            out += separator;
        out += CsvField(row[i], separator);
    }
    out += kLineEnd;
}

// The evaluation refuses a negative variation, so no nozzle is both.
std::string MarkText(bool low, bool high) {
    if (low)
        return "Low";
    if (high)
        return "High";
    return {};
}

std::string WearText(Wear wear) {
    switch (wear) {
    case Wear::Fine:
        return "Fine";
    case Wear::Worn:
        return "Worn";
    case Wear::Check:
        return "Check";
    case Wear::NotChecked:
        break;
    }
    return {};
}

} // namespace

char CsvSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

std::string CsvField(std::string_view text, char separator) {
    // The field is quoted as soon as it holds any one of the four characters. For example, a"b
    // becomes "a""b" and 12 stays 12.
    const bool quoted =
        text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos;
    if (!quoted)
        return std::string(text);
    std::string field;
    // The two extra places are for the enclosing quotes; each doubled quote can still make the
    // string grow.
    field.reserve(text.size() + 2);
    field += '"';
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string WriteCsv(const CsvRow& header, const std::vector<CsvRow>& rows, char separator) {
    std::string out;
    AppendRow(out, header, separator);
    for (const CsvRow& row : rows)
        AppendRow(out, row, separator);
    return out;
}

std::string CatchTestCsv(const CatchResults& results, const CatchChartModel& chart,
                         std::string_view catchTime, char decimalSeparator) {
    const std::optional<double> seconds = CatchSeconds(catchTime, decimalSeparator);
    std::vector<CsvRow> rows;
    rows.reserve(kNozzleCount);
    // The iterator only moves forward, so the whole table takes one pass over the bars rather than
    // one search per nozzle.
    auto bar = chart.bars.begin();
    for (std::size_t i = 0; i < kNozzleCount; ++i) {
        const int nozzle = static_cast<int>(i) + 1;
        CsvRow row{std::to_string(nozzle), results.nozzles[i]};
        // The chart's bars are in nozzle order, one for each nozzle that caught.
        while (bar != chart.bars.end() && bar->nozzle < nozzle)
            ++bar;
        if (bar != chart.bars.end() && bar->nozzle == nozzle) {
            // A flow is computed only when the catch time gave seconds; otherwise the flow field
            // stays empty while deviation, mark and wear are still filled.
            const std::optional<double> flow =
                seconds ? NozzleFlow(results.nozzles[i], *seconds, decimalSeparator) : std::nullopt;
            row.push_back(flow ? FormatTwoDecimals(*flow, decimalSeparator) : std::string());
            row.push_back(SignedOneDecimal(bar->deviationPercent, decimalSeparator));
            row.push_back(MarkText(results.low[i], results.high[i]));
            row.push_back(WearText(bar->wear));
        } else {
            // This pads the row with empty texts up to the header's six columns and keeps the
            // nozzle number and the catch.
            row.resize(6);
        }
        rows.push_back(std::move(row));
    }
    return WriteCsv({"Nozzle", "Catch (ml)", "Flow (l/min)", "Deviation (%)", "Mark", "Wear"}, rows,
                    CsvSeparator(decimalSeparator));
}

std::string HistoryCsv(const CatchHistory& history, char decimalSeparator) {
    CsvRow header{"Nozzle"};
    // The two extra places are for the "Nozzle" and "Change (%)" columns around the date columns.
    header.reserve(history.tests.size() + 2);
    for (const HistoryColumn& test : history.tests)
        header.push_back(test.date);
    header.emplace_back("Change (%)");
    std::vector<CsvRow> rows;
    for (const HistoryRow& nozzle : history.rows) {
        // A row is written only when some test has a flow for this nozzle. flowTexts has one text
        // per test, so a written row has as many fields as the header.
        bool any = false;
        for (const std::optional<double>& flow : nozzle.flows)
            any = any || flow.has_value();
        if (!any)
            continue;
        CsvRow row{std::to_string(nozzle.nozzle)};
        row.reserve(header.size());
        row.insert(row.end(), nozzle.flowTexts.begin(), nozzle.flowTexts.end());
        // This is empty while fewer than two tests have a flow.
        row.push_back(nozzle.change);
        rows.push_back(std::move(row));
    }
    return WriteCsv(header, rows, CsvSeparator(decimalSeparator));
}

} // namespace zelk
