// Comma-separated values a spreadsheet opens (RFC 4180): a header row, CRLF
// line ends, and a field quoted when it holds the separator, a quote, a CR
// or an LF, its quotes doubled. Where the decimal separator is a comma the
// fields are separated by ";", as spreadsheets there expect; elsewhere by
// ",". Numbers arrive as texts already written with the decimal separator.
// The text is UTF-8 as given; the caller writes it to the file.
#pragma once

#include "core/catch_chart.h"
#include "core/catch_history.h"
#include "core/catch_test.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using CsvRow = std::vector<std::string>;

// ";" when the decimal separator is a comma, "," otherwise.
char CsvSeparator(char decimalSeparator);

// One field, quoted when it must be.
std::string CsvField(std::string_view text, char separator);

// The header and the rows, each row ended by CRLF; the builders below give
// every row as many fields as the header.
std::string WriteCsv(const CsvRow& header, const std::vector<CsvRow>& rows, char separator);

// The catch test: one row per nozzle of the evaluation, all 18, with the
// columns "Nozzle", "Catch (ml)", "Flow (l/min)", "Deviation (%)", "Mark",
// "Wear". The catch is the nozzle's text as evaluated; a nozzle that caught
// nothing has only its number and catch, the other fields empty. The flow has two decimals, the
// deviation from the average one decimal with its sign; the mark is "Low",
// "High" or empty; the wear "Fine", "Worn", "Check" or, unchecked, empty.
// chart is the chart of the same results; catchTime is the one evaluated.
std::string CatchTestCsv(const CatchResults& results, const CatchChartModel& chart,
                         std::string_view catchTime, char decimalSeparator);

// The history: "Nozzle", one column per test headed by its date, "Change (%)";
// one row per nozzle that has a flow in any test, the table's texts.
std::string HistoryCsv(const CatchHistory& history, char decimalSeparator);

} // namespace zelk
