// The catch test chart: the bars drawn from an evaluation, their deviation,
// and the wear check against a new nozzle of the chosen size.
#include "core/catch_chart.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include <string>
#include <variant>
#include <vector>

namespace zelk {
namespace {

// The evaluation's results for these catches (ml, nozzles 1, 2, ...), at
// the given variation and catch time, pressure 3.
CatchResults Evaluate(const std::vector<const char*>& catches, const char* variation = "10",
                      const char* time = "30") {
    // The entries are variation, catch time, a fixed pressure of 3 bar and the per-nozzle catches.
    // Nozzle slots past the given catches stay empty, and an empty catch draws no bar.
    CatchEntries entries{variation, time, "3", {}};
    for (std::size_t i = 0; i < catches.size(); ++i)
        entries.nozzles[i] = catches[i];
    // A point separator is used, so the summary texts can later be read back with std::stod.
    const CatchOutcome outcome = EvaluateCatchTest(entries, '.');
    // A refused evaluation fails the calling test here but still returns empty results, so the
    // caller runs on and reports its own mismatches.
    EXPECT_TRUE(std::holds_alternative<CatchResults>(outcome));
    return std::holds_alternative<CatchResults>(outcome) ? std::get<CatchResults>(outcome)
                                                         : CatchResults{};
}

// One ClassifyWear case: a measured flow against a new nozzle's flow, both in l/min, and the
// allowed deviation in per cent.
struct WearRow {
    const char* name;
    double flow;    // l/min
    double newFlow; // l/min
    double limit;   // per cent
    Wear wear;
};

class ClassifyWearTest : public testing::TestWithParam<WearRow> {};

// Worn means more than the limit above the new flow, Check means more than the limit below it, and
// Fine is anything between, both limits included. For example, 1.34 l/min is 11.7 % above 1.2, so
// it is Worn at a 10 % limit.
TEST_P(ClassifyWearTest, ComparesWithANewNozzle) {
    const WearRow& row = GetParam();
    EXPECT_EQ(ClassifyWear(row.flow, row.newFlow, row.limit), row.wear);
}

const WearRow kWearRows[] = {
    // Size 03 at 3 bar gives 1.2 l/min new; the worked example's catches in 30 s.
    {"Catch670IsWorn", CatchFlow(670, 30), 1.2, 10, Wear::Worn},
    {"Catch650IsFine", CatchFlow(650, 30), 1.2, 10, Wear::Fine},
    {"Catch520IsToCheck", CatchFlow(520, 30), 1.2, 10, Wear::Check},
    // On the limit is still fine; just past it is not.
    {"OnTheLimitAbove", 2.5, 2.0, 25, Wear::Fine},
    {"OnTheLimitBelow", 1.5, 2.0, 25, Wear::Fine},
    {"PastTheLimitAbove", 2.5, 2.0, 24.9, Wear::Worn},
    {"PastTheLimitBelow", 1.5, 2.0, 24.9, Wear::Check},
    {"AsNew", 1.2, 1.2, 10, Wear::Fine},
};
INSTANTIATE_TEST_SUITE_P(Chart, ClassifyWearTest, testing::ValuesIn(kWearRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlowRow {
    const char* name;
    double millilitres;
    double seconds;
    double flow;
};

class CatchFlowTest : public testing::TestWithParam<FlowRow> {};

// A catch of 670 ml in 30 s is 670 / 30 × 60 / 1000 = 1.34 l/min. The tolerance allows only
// floating-point noise.
TEST_P(CatchFlowTest, MillilitresPerCatchAsLitresPerMinute) {
    const FlowRow& row = GetParam();
    EXPECT_NEAR(CatchFlow(row.millilitres, row.seconds), row.flow, 1e-12);
}

const FlowRow kFlowRows[] = {
    {"Catch670In30s", 670, 30, 1.34},
    {"Catch520In30s", 520, 30, 1.04},
    {"Catch600In60s", 600, 60, 0.6},
    {"Catch100In20s", 100, 20, 0.3},
};
INSTANTIATE_TEST_SUITE_P(Chart, CatchFlowTest, testing::ValuesIn(kFlowRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeviationRow {
    const char* name;
    double percent;
    const char* text;
};

class DeviationTextTest : public testing::TestWithParam<DeviationRow> {};

// The per cent is rounded to a whole number with halves going to the even neighbour, and a plus
// sign is added above zero. Anything that rounds to 0 shows as 0 % with no sign, so -0.4 never
// gives -0 %.
TEST_P(DeviationTextTest, WholePerCentWithItsSign) {
    const DeviationRow& row = GetParam();
    EXPECT_EQ(DeviationText(row.percent), row.text);
}

const DeviationRow kDeviationRows[] = {
    {"Above", 12.4, "+12 %"},          {"Below", -3.2, "-3 %"},
    {"NearZeroAbove", 0.4, "0 %"},     {"NearZeroBelow", -0.4, "0 %"},
    {"HalfToEvenDown", 12.5, "+12 %"}, {"HalfToEvenUp", 13.5, "+14 %"},
};
INSTANTIATE_TEST_SUITE_P(Chart, DeviationTextTest, testing::ValuesIn(kDeviationRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The mark lists hold nozzle numbers in bar order. When the wear check runs, it uses size index 4,
// a 10 % limit, 30 s and 3 bar.
struct ChartRow {
    const char* name;
    std::vector<const char*> catches; // ml, nozzles 1, 2, ...
    bool checkWear;                   // size 03, limit 10, 30 s, 3 bar
    std::vector<int> bars;            // the nozzles drawn
    std::vector<const char*> deviations;
    std::vector<int> low, high, worn, check;
    const char* summary;
    const char* description;
};

class ChartOfCatchTestTest : public testing::TestWithParam<ChartRow> {};

// Collects the nozzle numbers of the bars the predicate picks, in bar order, so each mark list can
// be compared with a plain vector.
template <class Pick> std::vector<int> Nozzles(const CatchChartModel& model, Pick&& pick) {
    std::vector<int> nozzles;
    for (const CatchBar& bar : model.bars)
        if (pick(bar))
            nozzles.push_back(bar.nozzle);
    return nozzles;
}

TEST_P(ChartOfCatchTestTest, DrawsTheBarsBandAndMarks) {
    const ChartRow& row = GetParam();
    const CatchResults results = Evaluate(row.catches);
    // Size index 4 is the 03 nozzle, the index StoreCatchFindings writes as "03 blue".
    const std::optional<WearEntries> wear =
        row.checkWear ? std::optional<WearEntries>(WearEntries{4, "10", "30", "3"}) : std::nullopt;
    const auto outcome = ChartOfCatchTest(results, wear, '.');
    ASSERT_TRUE(std::holds_alternative<CatchChartModel>(outcome))
        << std::get<EntryError>(outcome).prompt;
    const CatchChartModel& model = std::get<CatchChartModel>(outcome);

    // The model's numbers must equal the evaluation's summary texts read back as doubles.
    EXPECT_DOUBLE_EQ(model.average, std::stod(results.summary.average));
    EXPECT_DOUBLE_EQ(model.minimum, std::stod(results.summary.minimum));
    EXPECT_DOUBLE_EQ(model.maximum, std::stod(results.summary.maximum));
    EXPECT_EQ(Nozzles(model, [](const CatchBar&) { return true; }), row.bars);
    std::vector<std::string> deviations;
    for (const CatchBar& bar : model.bars)
        deviations.push_back(bar.deviation);
    EXPECT_EQ(deviations, std::vector<std::string>(row.deviations.begin(), row.deviations.end()));
    EXPECT_EQ(Nozzles(model, [](const CatchBar& b) { return b.low; }), row.low);
    EXPECT_EQ(Nozzles(model, [](const CatchBar& b) { return b.high; }), row.high);
    EXPECT_EQ(Nozzles(model, [](const CatchBar& b) { return b.wear == Wear::Worn; }), row.worn);
    EXPECT_EQ(Nozzles(model, [](const CatchBar& b) { return b.wear == Wear::Check; }), row.check);
    // wearChecked follows whether wear entries were passed. Both texts are compared too, so a case
    // without a wear check must show an empty wear summary.
    EXPECT_EQ(model.wearChecked, row.checkWear);
    EXPECT_EQ(WearSummary(model), row.summary);
    EXPECT_EQ(ChartDescription(model), row.description);
}

const ChartRow kChartRows[] = {
    // The catch test's worked example: average 502, band 451.8 to 552.2.
    {"WorkedExample",
     {"500", "520", "480", "450", "560"},
     false,
     {1, 2, 3, 4, 5},
     {"0 %", "+4 %", "-4 %", "-10 %", "+12 %"},
     {4},
     {5},
     {},
     {},
     "",
     "Outside the allowed band: 4 (low), 5 (high)."},
    // Empty and zero nozzles get no bar; the others keep their numbers.
    {"GapsKeepTheNumbers",
     {"500", "", "500", "0", "500"},
     false,
     {1, 3, 5},
     {"0 %", "0 %", "0 %"},
     {},
     {},
     {},
     {},
     "",
     "Every nozzle is inside the allowed band."},
    // Size 03 at 3 bar, 30 s: new 1.2 l/min, that is 600 ml a catch.
    {"WearAgainstSize03",
     {"670", "650", "520", "600"},
     true,
     {1, 2, 3, 4},
     {"+10 %", "+7 %", "-15 %", "-2 %"},
     {3},
     {},
     {1},
     {3},
     "Worn, replace: 1. Check for blockage: 3.",
     "Outside the allowed band: 3 (low). Worn, replace: 1. Check for blockage: 3."},
    {"WornAndBlockedAlongTheBoom",
     {"600", "600", "600", "665", "600", "600", "520", "600", "600", "600", "680"},
     true,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     {"-1 %", "-1 %", "-1 %", "+10 %", "-1 %", "-1 %", "-14 %", "-1 %", "-1 %", "-1 %", "+12 %"},
     {7},
     {11},
     {4, 11},
     {7},
     "Worn, replace: 4, 11. Check for blockage: 7.",
     "Outside the allowed band: 7 (low), 11 (high). Worn, replace: 4, 11. Check for blockage: "
     "7."},
    {"AllAsNew",
     {"600", "610", "590"},
     true,
     {1, 2, 3},
     {"0 %", "+2 %", "-2 %"},
     {},
     {},
     {},
     {},
     "Every nozzle is within the wear limit of a new one.",
     "Every nozzle is inside the allowed band. Every nozzle is within the wear limit of a new "
     "one."},
};
INSTANTIATE_TEST_SUITE_P(Chart, ChartOfCatchTestTest, testing::ValuesIn(kChartRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct WearErrorRow {
    const char* name;
    const char* limit;
    const char* time;
    const char* pressure;
    const char* input;
    const char* prompt;
};

class WearErrorTest : public testing::TestWithParam<WearErrorRow> {};

TEST_P(WearErrorTest, NamesTheEntry) {
    const WearErrorRow& row = GetParam();
    // The evaluation refuses a negative catch time itself; the wear check
    // guards its own copy of the entries all the same.
    const auto outcome = ChartOfCatchTest(Evaluate({"600", "610"}),
                                          WearEntries{4, row.limit, row.time, row.pressure}, '.');
    // A refused entry gives an EntryError titled Error that names the wear entry, not a chart.
    ASSERT_TRUE(std::holds_alternative<EntryError>(outcome));
    const EntryError& error = std::get<EntryError>(outcome);
    EXPECT_EQ(error.input, row.input);
    EXPECT_EQ(error.prompt, row.prompt);
    EXPECT_EQ(error.title, "Error");
}

// Every refused limit, whether empty, zero, negative or not a number, gets this same prompt.
constexpr const char* kLimitPrompt = "Wear limit (%): enter a number above 0.";
const WearErrorRow kWearErrorRows[] = {
    {"LimitEmpty", "", "30", "3", "wear limit", kLimitPrompt},
    {"LimitZero", "0", "30", "3", "wear limit", kLimitPrompt},
    {"LimitNegative", "-5", "30", "3", "wear limit", kLimitPrompt},
    {"LimitLetters", "ten", "30", "3", "wear limit", kLimitPrompt},
    {"TimeNegative", "10", "-30", "3", "catch time",
     "Enter a catch time above 0 seconds to compare with a new nozzle."},
    {"PressureNegative", "10", "30", "-3", "pressure",
     "Enter a pressure above 0 bar to compare with a new nozzle."},
};
INSTANTIATE_TEST_SUITE_P(Chart, WearErrorTest, testing::ValuesIn(kWearErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Turns one-based nozzle numbers into marks indexed from zero, so the order the numbers are given
// in does not matter.
NozzleMarks Marks(std::initializer_list<int> nozzles) {
    NozzleMarks marks{};
    for (int nozzle : nozzles)
        marks[std::size_t(nozzle - 1)] = true;
    return marks;
}

struct NumbersRow {
    const char* name;
    NozzleMarks marks;
    const char* line;
};

class NozzleNumbersTest : public testing::TestWithParam<NumbersRow> {};

// The line lists the marked nozzles in ascending order, joined by comma and space, and is empty
// when none is marked.
TEST_P(NozzleNumbersTest, ListsTheMarkedNozzlesInOrder) {
    EXPECT_EQ(NozzleNumbersLine(GetParam().marks), GetParam().line);
}

const NumbersRow kNumbersRows[] = {
    {"none", {}, ""},
    {"first", Marks({1}), "1"},
    {"last", Marks({18}), "18"},
    {"several_in_nozzle_order", Marks({11, 4, 8}), "4, 8, 11"},
};

INSTANTIATE_TEST_SUITE_P(Findings, NozzleNumbersTest, testing::ValuesIn(kNumbersRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One findings case: the low and high marks, the chosen size index or none, and the wear summary,
// followed by the four record lines expected.
struct FindingsRow {
    const char* name;
    CatchFindings findings;
    const char* low;
    const char* high;
    const char* size;
    const char* wear;
};

class CatchFindingsTest : public testing::TestWithParam<FindingsRow> {};

// Each stored line gets its label and a trailing newline. The wear summary is stored only when a
// size is chosen, while a size alone stores no wear line.
TEST_P(CatchFindingsTest, StoresWhatTheScreenShows) {
    const FindingsRow& row = GetParam();
    JobRecord record;
    StoreCatchFindings(record, row.findings);
    EXPECT_EQ(record.nozzleLow, row.low);
    EXPECT_EQ(record.nozzleHigh, row.high);
    EXPECT_EQ(record.nozzleSize, row.size);
    EXPECT_EQ(record.nozzleWear, row.wear);
}

const FindingsRow kFindingsRows[] = {
    {"nothing_shown", {}, "", "", "", ""},
    {"low_alone", {Marks({8}), {}, std::nullopt, ""}, "Nozzles Low - 8\n", "", "", ""},
    {"high_alone", {{}, Marks({5, 12}), std::nullopt, ""}, "", "Nozzles High - 5, 12\n", "", ""},
    {"size_without_wear_line", {{}, {}, 4, ""}, "", "", "Nozzle Size - 03 blue\n", ""},
    {"wear_needs_a_size", {{}, {}, std::nullopt, "Worn, replace: 4."}, "", "", "", ""},
    {"all",
     {Marks({4}), Marks({5}), 3, "Worn, replace: 5. Check for blockage: 4."},
     "Nozzles Low - 4\n",
     "Nozzles High - 5\n",
     "Nozzle Size - 025 lilac\n",
     "Worn, replace: 5. Check for blockage: 4.\n"},
};

INSTANTIATE_TEST_SUITE_P(Findings, CatchFindingsTest, testing::ValuesIn(kFindingsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// With variation 5 around the average of 550, the band is 522.5 to 577.5, so nozzle 1 is low and
// nozzle 2 is high.
TEST(CatchFindings, TheWearSummaryShownIsStoredAsItStands) {
    // Nozzle 1 flows like a new 025 at 3 bar (1 l/min), nozzle 2 a fifth more.
    const CatchResults results = Evaluate({"500", "600"}, "5");
    const auto model = ChartOfCatchTest(results, WearEntries{3, "10", "30", "3"}, '.');
    ASSERT_TRUE(std::holds_alternative<CatchChartModel>(model));
    const std::string shown = WearSummary(std::get<CatchChartModel>(model));
    ASSERT_FALSE(shown.empty());
    JobRecord record;
    // The findings come straight from the evaluation's marks and the summary the chart gave, and
    // the summary is stored unchanged apart from the added newline.
    StoreCatchFindings(record, {results.low, results.high, 3, shown});
    EXPECT_EQ(record.nozzleWear, shown + "\n");
    EXPECT_EQ(record.nozzleLow, "Nozzles Low - 1\n");
    EXPECT_EQ(record.nozzleHigh, "Nozzles High - 2\n");
}

// Empty findings write nothing, so lines stored earlier are kept rather than cleared.
TEST(CatchFindings, NothingShownKeepsWhatTheFieldsHeld) {
    JobRecord record;
    record.nozzleLow = "Nozzles Low - 3\n";
    record.nozzleWear = "Worn, replace: 3.\n";
    StoreCatchFindings(record, {});
    EXPECT_EQ(record.nozzleLow, "Nozzles Low - 3\n");
    EXPECT_EQ(record.nozzleWear, "Worn, replace: 3.\n");
}

} // namespace
} // namespace zelk
