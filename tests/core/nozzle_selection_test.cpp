// The nozzle selection calculation: worked examples, entry failures, the
// range read back from the shown flow, and the job record group.
#include "core/nozzle_selection.h"

#include "core/job_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace zelk {
namespace {

// The prompt an EntryError carries for each input. Each error row expects the prompt of the field
// it names.
constexpr const char* kRatePrompt = "Please Enter Desired Application Rate";
constexpr const char* kSpeedPrompt = "Please Enter km/h";
constexpr const char* kSpacingPrompt = "Please Enter Nozzle Spacing";

// The comments name the screen text box each value belongs to: three entries and the three results
// shown.
struct ResultRow {
    const char* name;
    const char* rate;    // Text1
    const char* speed;   // Text2
    const char* spacing; // Text3
    char separator;
    const char* flow;  // Text4(0)
    const char* upper; // Text4(1)
    const char* lower; // Text4(2)
};

class NozzleSelectionResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(NozzleSelectionResultTest, ShowsFlowAndRange) {
    const ResultRow& row = GetParam();
    // Flow is rate × speed × spacing ÷ 60000 in l/min, rounded to two decimals with halves going
    // to even. The range ends are the shown flow read back as a single, times 1.05 and 0.95,
    // rounded the same way with trailing zeros dropped. For example, 200 × 6 × 50 ÷ 60000 = 1
    // gives 1.05 and 0.95.
    const auto outcome = NozzleSelection(row.rate, row.speed, row.spacing, row.separator);
    // The streamed message is evaluated only when the assertion fails, so std::get reads an error
    // only when the outcome holds one.
    ASSERT_TRUE(std::holds_alternative<NozzleFlows>(outcome))
        << "error: " << std::get<EntryError>(outcome).prompt;
    const NozzleFlows& flows = std::get<NozzleFlows>(outcome);
    EXPECT_EQ(flows.flow, row.flow);
    ASSERT_TRUE(std::holds_alternative<NozzleRange>(flows.range))
        << "range error: " << std::get<EntryError>(flows.range).prompt;
    const NozzleRange& range = std::get<NozzleRange>(flows.range);
    EXPECT_EQ(range.upper, row.upper);
    EXPECT_EQ(range.lower, row.lower);
}

// In "Comma", 150 × 7.5 × 50 ÷ 60000 = 0.9375 shows as 0,94, and 0.94 × 1.05 = 0.987 gives 0,99.
// "0.0" and "00" pass the entry check that refuses "0" and give zeros throughout. 10000 × 100 ×
// 100000 ÷ 60000 = 1666666.67.
const ResultRow kResultRows[] = {
    // The worked examples.
    {"Rate200Speed6Spacing50", "200", "6", "50", '.', "1", "1.05", "0.95"},
    // 0.875 lies half way and goes to the even 0.88.
    {"HalfWayToEven", "150", "7", "50", '.', "0.88", "0.92", "0.84"},
    // The range comes from 0.67 read in single precision: 0.7035000… → 0.7.
    {"UpperFromShownFlow", "100", "8", "50", '.', "0.67", "0.7", "0.64"},
    {"RateZeroPointZero", "0.0", "6", "50", '.', "0", "0", "0"},
    {"SpeedDoubleZero", "200", "00", "50", '.', "0", "0", "0"},
    {"Comma", "150", "7,5", "50", ',', "0,94", "0,99", "0,89"},
    {"BlanksAndExponent", " 2e2 ", "6 ", " 5E1", '.', "1", "1.05", "0.95"},
    // F = 0.1 in single precision is 0.100000001…, so F × 0.95 = 0.0950000014…
    // rounds up to 0.1 (from the double 0.1 it would round down to 0.09).
    {"LowerEndFromSingleReadBack", "0.1", "60000", "1", '.', "0.1", "0.11", "0.1"},
    // 1666666.67 reads back as 1666666.625, which moves both ends.
    {"LargeFlowReadBack", "10000", "100", "100000", '.', "1666666.67", "1749999.96", "1583333.29"},
};

INSTANTIATE_TEST_SUITE_P(Table, NozzleSelectionResultTest, testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorRow {
    const char* name;
    const char* rate;
    const char* speed;
    const char* spacing;
    const char* field;
    const char* prompt;
};

class NozzleSelectionErrorTest : public testing::TestWithParam<ErrorRow> {};

// Each error carries the field's name, its prompt and the title "Error", and no flow is returned
// alongside it.
TEST_P(NozzleSelectionErrorTest, ReportsFieldBeforeAnyResult) {
    const ErrorRow& row = GetParam();
    const auto outcome = NozzleSelection(row.rate, row.speed, row.spacing, '.');
    ASSERT_TRUE(std::holds_alternative<EntryError>(outcome))
        << "flow: " << std::get<NozzleFlows>(outcome).flow;
    EXPECT_EQ(std::get<EntryError>(outcome), (EntryError{row.field, row.prompt, "Error"}));
}

// Under '.' the text "5,0" is no number and is refused on spacing. Values below zero or beyond
// single precision are refused on the field holding them.
const ErrorRow kErrorRows[] = {
    {"AllEmpty", "", "", "", "rate", kRatePrompt},
    {"RateZero", "0", "6", "50", "rate", kRatePrompt},
    {"RateBlank", " ", "6", "50", "rate", kRatePrompt},
    {"SpeedZero", "200", "0", "50", "speed", kSpeedPrompt},
    {"SpeedLetters", "200", "six", "50", "speed", kSpeedPrompt},
    {"SpacingEmpty", "200", "6", "", "spacing", kSpacingPrompt},
    {"SpacingComma", "200", "6", "5,0", "spacing", kSpacingPrompt},
    // Numeric, but beyond the single precision range.
    {"RateBeyondSingle", "1E+40", "6", "50", "rate", kRatePrompt},
    {"SpeedBeyondSingle", "200", "-1E+40", "50", "speed", kSpeedPrompt},
    {"SpacingBeyondSingle", "200", "6", "1E+40", "spacing", kSpacingPrompt},
    // A negative rate, speed or spacing is refused on its own field.
    {"RateNegative", "-200", "6", "50", "rate", kRatePrompt},
    {"SpeedNegative", "200", "-6", "50", "speed", kSpeedPrompt},
    {"SpacingNegative", "200", "6", "-50", "spacing", kSpacingPrompt},
    // The entry rule runs over all three fields before any conversion.
    {"EntryRuleBeforeRange", "1E+40", "0", "50", "speed", kSpeedPrompt},
};

INSTANTIATE_TEST_SUITE_P(Table, NozzleSelectionErrorTest, testing::ValuesIn(kErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A flow that does not fit a single cannot be read back: Text4(0) is still
// written, the range is not.
TEST(NozzleSelection, FlowTooLargeForTheRangeStopsAfterTheFlow) {
    // 3e38 × 3e38 × 1 ÷ 60000 = 1.5e72, written with an exponent but with no single to read it
    // back, so the range holds an error on the rate field instead.
    const auto outcome = NozzleSelection("3e38", "3e38", "1", '.');
    ASSERT_TRUE(std::holds_alternative<NozzleFlows>(outcome));
    const NozzleFlows& flows = std::get<NozzleFlows>(outcome);
    // Only the exponent suffix is compared, leaving the leading digits unpinned.
    EXPECT_EQ(flows.flow.substr(flows.flow.size() - 4), "E+72") << flows.flow;
    ASSERT_TRUE(std::holds_alternative<EntryError>(flows.range));
    const EntryError& error = std::get<EntryError>(flows.range);
    EXPECT_EQ(error.input, "rate");
    EXPECT_EQ(error.title, "Error");
    EXPECT_FALSE(error.prompt.empty());
}

TEST(NozzleSelection, LargestFlowThatReadsBackHasARange) {
    // 3e38 × 1 × 60000 ÷ 60000 = 3e38 (as read in single precision), still a single.
    const auto outcome = NozzleSelection("3e38", "1", "60000", '.');
    ASSERT_TRUE(std::holds_alternative<NozzleFlows>(outcome));
    EXPECT_TRUE(std::holds_alternative<NozzleRange>(std::get<NozzleFlows>(outcome).range));
}

// Each selection field gets a distinct old text, so a test can tell which lines were cleared,
// rewritten or left alone.
JobRecord FilledGroup() {
    JobRecord record;
    record.selRate = "old rate\n";
    record.selSpeed = "old speed\n";
    record.selSpacing = "old spacing\n";
    record.selFlow = "old flow\n";
    record.selMaxFlow = "old max\n";
    record.selMinFlow = "old min\n";
    record.selRecommended = "old recommendation\n";
    record.selDensity = "old density\n";
    return record;
}

TEST(NozzleSelectionRecord, LoadEmptiesTheGroupAndNothingElse) {
    JobRecord record = FilledGroup();
    record.rateFlow = "l/min per Nozzle - 1\n";
    record.infoCompany = "Company Name - X\n";
    // Clearing reaches only the sel fields. rateFlow and infoCompany stand for the rest of the
    // record.
    ClearNozzleSelection(record);
    for (const std::string* field :
         {&record.selRate, &record.selSpeed, &record.selSpacing, &record.selFlow,
          &record.selMaxFlow, &record.selMinFlow, &record.selRecommended, &record.selDensity})
        EXPECT_EQ(*field, "");
    EXPECT_EQ(record.rateFlow, "l/min per Nozzle - 1\n");
    EXPECT_EQ(record.infoCompany, "Company Name - X\n");
}

TEST(NozzleSelectionRecord, CloseStoresTheSixLinesAsShown) {
    JobRecord record;
    // The six texts are, in order, rate, speed, spacing, flow, upper and lower end. Each line
    // wraps its text in a label and unit and ends in a line feed.
    StoreNozzleSelection(record, {"200", "6", "50", "1", "1.05", "0.95"});
    EXPECT_EQ(record.selRate, "Desired Application Rate (Liters per Hectar) - 200 L/ha\n");
    EXPECT_EQ(record.selSpeed, "Application Speed - 6 km/h\n");
    EXPECT_EQ(record.selSpacing, "Nozzle Spacing - 50 Centimeters\n");
    EXPECT_EQ(record.selFlow, "Liters per Minute (Per Nozzle) - 1 l/min\n");
    EXPECT_EQ(record.selMaxFlow, "Maximum Liters per Minute (Per Nozzle) - 1.05 l/min\n");
    EXPECT_EQ(record.selMinFlow, "Minimum Liters per Minute (Per Nozzle) - 0.95 l/min\n");
}

TEST(NozzleSelectionRecord, CloseStoresLettersUntested) {
    JobRecord record;
    // The text is stored with no check that it is a number.
    StoreNozzleSelection(record, {"lots", "", "", "", "", ""});
    EXPECT_EQ(record.selRate, "Desired Application Rate (Liters per Hectar) - lots L/ha\n");
}

TEST(NozzleSelectionRecord, EmptyFieldsLeaveTheirLinesAlone) {
    JobRecord record = FilledGroup();
    // Only non-empty texts replace their lines, so when no flow was computed the previous result
    // lines stay.
    StoreNozzleSelection(record, {"200", "6", "50", "", "", ""});
    EXPECT_EQ(record.selRate, "Desired Application Rate (Liters per Hectar) - 200 L/ha\n");
    EXPECT_EQ(record.selSpeed, "Application Speed - 6 km/h\n");
    EXPECT_EQ(record.selSpacing, "Nozzle Spacing - 50 Centimeters\n");
    EXPECT_EQ(record.selFlow, "old flow\n");
    EXPECT_EQ(record.selMaxFlow, "old max\n");
    EXPECT_EQ(record.selMinFlow, "old min\n");
}

struct FindingsRow {
    const char* name;
    bool chartShown;
    double flow; // l/min, range 1.5 to 5 bar
    const char* density;
    char separator;
    const char* recommended;
    const char* densityLine;
};

class SelectionFindingsTest : public testing::TestWithParam<FindingsRow> {};

TEST_P(SelectionFindingsTest, StoresWhatThePanelShows) {
    const FindingsRow& row = GetParam();
    std::optional<NozzleChart> chart;
    // ChartForFlow is called only when a chart is shown, for the row's flow over 1.5 to 5 bar.
    // Otherwise the findings get nullopt.
    if (row.chartShown)
        chart = ChartForFlow(row.flow, 1.0, 1.5, 5.0, row.separator);
    JobRecord record;
    // The recommendation takes the chart's size and pressure in the locale's decimal form. A
    // density equal to 1, written "1" or "1,00", adds no density line, while any other density is
    // repeated as entered.
    StoreSelectionFindings(record, chart, row.density, row.separator);
    EXPECT_EQ(record.selRecommended, row.recommended);
    EXPECT_EQ(record.selDensity, row.densityLine);
    EXPECT_EQ(record.selFlow, ""); // the six lines are the other step's
}

// Flows of 10 and 0.1 l/min get a sentence saying no size fits the range and naming 08 or 01 as
// the size to go above or below. The density line still follows the density.
const FindingsRow kFindingsRows[] = {
    {"no_chart_shown", false, 1.0, "1.25", '.', "", ""},
    {"water_is_not_mentioned", true, 1.0, "1", '.', "Recommended Nozzle - 025 lilac at 3.00 bar\n",
     ""},
    {"water_written_otherwise", true, 1.0, "1,00", ',',
     "Recommended Nozzle - 025 lilac at 3,00 bar\n", ""},
    {"denser_liquid", true, 1.0, "1.25", '.', "Recommended Nozzle - 025 lilac at 3.00 bar\n",
     "Liquid Density - 1.25 kg/L\n"},
    {"larger_size_needed", true, 10.0, "1", '.',
     "Recommended Nozzle - No size fits the pressure range: a larger size than 08 is needed.\n",
     ""},
    {"smaller_size_needed", true, 0.1, "0.9", '.',
     "Recommended Nozzle - No size fits the pressure range: a smaller size than 01 is needed.\n",
     "Liquid Density - 0.9 kg/L\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, SelectionFindingsTest, testing::ValuesIn(kFindingsRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NozzleSelectionRecord, NoChartLeavesTheFindingsAlone) {
    JobRecord record = FilledGroup();
    // A missing chart clears nothing: both old findings stay as they were.
    StoreSelectionFindings(record, std::nullopt, "1.25", '.');
    EXPECT_EQ(record.selRecommended, "old recommendation\n");
    EXPECT_EQ(record.selDensity, "old density\n");
}

} // namespace
} // namespace zelk
