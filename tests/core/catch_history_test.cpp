// The catch test history: each nozzle's flow across dated tests, its change
// since the oldest, the nozzles rising past the wear limit, and the newest
// test against a new nozzle.
#include "core/catch_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zelk {
namespace {

// A test of catches (ml) for nozzles 1, 2, ... in the given catch time.
HistoryTest Dated(const char* date, const char* seconds, const std::vector<const char*>& catches,
                  const char* pressure = "3") {
    // The name is built from the date, so tests with different dates get different names; catches
    // start as empty texts, and only the ones given are filled.
    HistoryTest test{date,    std::string("Sprayer ") + date, HistorySource::CatchTest, {}, seconds,
                     pressure};
    // Entry i is nozzle i + 1, so a list of three fills nozzles 1 to 3 and leaves every later
    // nozzle empty.
    for (std::size_t i = 0; i < catches.size(); ++i)
        test.catches[i] = catches[i];
    return test;
}

// A file entry with only a date, a name and a source, and no catches, catch time or pressure; it
// stands for job files that are not catch tests.
HistoryTest Listed(const char* date, HistorySource source) {
    HistoryTest test;
    test.date = date;
    test.name = "job.zelk";
    test.source = source;
    return test;
}

// "1.20||1.32 +10.0": the row's texts test by test, then its change.
std::string RowText(const HistoryRow& row) {
    std::string text;
    // An empty flow text still gets its separator, so three tests with flows only in the first
    // read "1.20||".
    for (std::size_t t = 0; t < row.flowTexts.size(); ++t)
        text += (t > 0 ? "|" : "") + row.flowTexts[t];
    // The change follows after one space only when it is non-empty, so a nozzle with a single flow
    // reads just "1.20".
    return row.change.empty() ? text : text + " " + row.change;
}

CatchHistory Build(const std::vector<HistoryTest>& tests, const HistorySettings& settings,
                   char separator) {
    // A failed build records a test failure and returns an empty history, so the caller's checks
    // fail instead of std::get throwing bad_variant_access.
    const Outcome<CatchHistory> outcome = BuildCatchHistory(tests, settings, separator);
    EXPECT_TRUE(std::holds_alternative<CatchHistory>(outcome));
    return std::holds_alternative<CatchHistory>(outcome) ? std::get<CatchHistory>(outcome)
                                                         : CatchHistory{};
}

// Passed as the nozzle size in HistorySettings and WearEntries; with it, the cases at 3 bar expect
// a new-nozzle flow of 1.2.
constexpr std::size_t kSize03 = 4; // 1.2 l/min at 3 bar: 600 ml in 30 s

// Nozzle 4 and 11 wear open, nozzle 7 clogs, nozzle 1 barely moves.
std::vector<HistoryTest> Worn(const char* newestPressure = "3") {
    // Each 30 s catch gives ml / 500 l/min: 600 → 1.20, 610 → 1.22 (+1.7 %), 700 → 1.40 (+16.7 %),
    // 530 → 1.06 (-11.7 %), 690 → 1.38 (+15.0 %), at indexes 0, 3, 6 and 10. The pressure argument
    // changes only the newest test.
    return {Dated("12.03.2026", "30", {"600", "", "", "600", "", "", "600", "", "", "", "600"}),
            Dated("now", "30", {"610", "", "", "700", "", "", "530", "", "", "", "690"},
                  newestPressure)};
}

struct HistoryCase {
    const char* name;
    std::vector<HistoryTest> tests;
    // The wear limit text and an optional nozzle size, in that order, as in {"10", kSize03}.
    HistorySettings settings;
    char separator;
    std::vector<std::pair<int, const char*>> rows; // the nozzles with a flow, as RowText
    // One expected note per test, in test order, compared with history.tests[t].note.
    std::vector<const char*> notes;
    // Set only when a nozzle size is given and the newest catch test has a pressure.
    std::optional<double> newNozzleFlow;
    const char* summary;
};

class CatchHistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(CatchHistoryTest, FlowsChangesAndSummary) {
    const HistoryCase& row = GetParam();
    const CatchHistory history = Build(row.tests, row.settings, row.separator);

    std::vector<std::pair<int, std::string>> rows;
    for (const HistoryRow& nozzle : history.rows) {
        // One flow and one text per input test, including tests without a catch; the indexing
        // below relies on both sizes.
        ASSERT_EQ(nozzle.flows.size(), row.tests.size());
        ASSERT_EQ(nozzle.flowTexts.size(), row.tests.size());
        for (std::size_t t = 0; t < row.tests.size(); ++t)
            EXPECT_EQ(nozzle.flows[t].has_value(), !nozzle.flowTexts[t].empty());
        bool any = false;
        for (const auto& flow : nozzle.flows)
            any = any || flow.has_value();
        // Nozzles with no flow in any test are left out of the comparison, so a case's rows list
        // only the nozzles that were caught somewhere.
        if (any)
            rows.emplace_back(nozzle.nozzle, RowText(nozzle));
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>(row.rows.begin(), row.rows.end())));

    // The history keeps every input test in its input order, also the files that are unreadable or
    // have no catch.
    ASSERT_EQ(history.tests.size(), row.tests.size());
    for (std::size_t t = 0; t < row.tests.size(); ++t) {
        EXPECT_EQ(history.tests[t].date, row.tests[t].date);
        EXPECT_EQ(history.tests[t].name, row.tests[t].name);
        EXPECT_EQ(history.tests[t].note, row.notes[t]) << "test " << t;
    }
    // The presence must match before the values are compared, since dereferencing an empty
    // optional is undefined.
    ASSERT_EQ(history.newNozzleFlow.has_value(), row.newNozzleFlow.has_value());
    if (row.newNozzleFlow) {
        // The flow is computed, not parsed, so it is compared within a tolerance:
        // 0.7589466384404111 equals 1.2 × √(1.2 / 3).
        EXPECT_NEAR(*history.newNozzleFlow, *row.newNozzleFlow, 1e-12);
    }
    EXPECT_EQ(history.summary, row.summary);
}

// With limit 10, nozzles 4 (+16.7) and 11 (+15.0) are rising, nozzle 1 (+1.7) is not, and nozzle 7
// falls. Against a new 1.2, 1.40 and 1.38 are worn and 1.06 is a blockage. At 1.2 bar all four
// exceed 0.759 by over 10 %. In the gaps case "abc" gives no flow and no error; nozzle 1 runs 600
// → 654 (+9.0) and nozzle 2 runs 600 → 570 (-5.0). When no nozzle has two flows there is no change
// and no rising part. With no tests the summary is empty.
const HistoryCase kHistoryCases[] = {
    {"RoseFellAndSteady",
     Worn(),
     {"10", std::nullopt},
     '.',
     {{1, "1.20|1.22 +1.7"},
      {4, "1.20|1.40 +16.7"},
      {7, "1.20|1.06 -11.7"},
      {11, "1.20|1.38 +15.0"}},
     {"", ""},
     std::nullopt,
     "Rising since 12.03.2026: 4, 11."},
    // A wider limit lets nozzle 11 pass.
    {"WiderLimit",
     Worn(),
     {"15,5", std::nullopt},
     ',',
     {{1, "1,20|1,22 +1,7"},
      {4, "1,20|1,40 +16,7"},
      {7, "1,20|1,06 -11,7"},
      {11, "1,20|1,38 +15,0"}},
     {"", ""},
     std::nullopt,
     "Rising since 12.03.2026: 4."},
    {"WearAgainstSize03",
     Worn(),
     {"10", kSize03},
     '.',
     {{1, "1.20|1.22 +1.7"},
      {4, "1.20|1.40 +16.7"},
      {7, "1.20|1.06 -11.7"},
      {11, "1.20|1.38 +15.0"}},
     {"", ""},
     1.2,
     "Rising since 12.03.2026: 4, 11. Worn, replace: 4, 11. Check for blockage: 7."},
    // At 1.2 bar a new 03 gives about 0.76 l/min: every nozzle is worn.
    {"NewNozzleAtTheNewestPressure",
     Worn("1,2"),
     {"10", kSize03},
     ',',
     {{1, "1,20|1,22 +1,7"},
      {4, "1,20|1,40 +16,7"},
      {7, "1,20|1,06 -11,7"},
      {11, "1,20|1,38 +15,0"}},
     {"", ""},
     0.7589466384404111,
     "Rising since 12.03.2026: 4, 11. Worn, replace: 1, 4, 7, 11."},
    {"NoPressureInTheNewest",
     Worn(""),
     {"10", kSize03},
     '.',
     {{1, "1.20|1.22 +1.7"},
      {4, "1.20|1.40 +16.7"},
      {7, "1.20|1.06 -11.7"},
      {11, "1.20|1.38 +15.0"}},
     {"", ""},
     std::nullopt,
     "Rising since 12.03.2026: 4, 11. No pressure in the newest test to compare with a new "
     "nozzle."},
    // The same flow from twice the catch in twice the time.
    {"DifferentCatchTimes",
     {Dated("01.04.2026", "30", {"600", "600"}), Dated("02.05.2026", "60", {"1200", "1500"})},
     {"10", std::nullopt},
     '.',
     {{1, "1.20|1.20 0.0"}, {2, "1.20|1.50 +25.0"}},
     {"", ""},
     std::nullopt,
     "Rising since 01.04.2026: 2."},
    // Each nozzle's change runs from its own first test to its own last;
    // files without a catch test keep their column and draw nothing.
    {"GapsAndFilesWithoutACatch",
     {Dated("10.01.2026", "30", {"600", ""}), Listed("20.01.2026", HistorySource::NoCatchTest),
      Listed("broken.zelk", HistorySource::Unreadable),
      Dated("11.02.2026", "30", {"630", "600", "abc"}),
      Dated("now", "30", {"654", "570", "", "", "600"})},
     {"10", std::nullopt},
     '.',
     {{1, "1.20|||1.26|1.31 +9.0"}, {2, "|||1.20|1.14 -5.0"}, {5, "||||1.20"}},
     {"", "no catch test", "unreadable", "", ""},
     std::nullopt,
     "No nozzle rising since 10.01.2026."},
    // The newest test has no catch: the wear check takes the newest that has.
    {"NewestWithoutACatch",
     {Dated("10.01.2026", "30", {"600", "700"}), Dated("11.02.2026", "30", {"", "", ""}),
      Dated("now", "0", {"600"})},
     {"10", kSize03},
     '.',
     {{1, "1.20||"}, {2, "1.40||"}},
     {"", "no catch test", "no catch time"},
     1.2,
     "Worn, replace: 2."},
    {"OneTestAsNew",
     {Dated("now", "30", {"600", "610", "590"})},
     {"10", kSize03},
     '.',
     {{1, "1.20"}, {2, "1.22"}, {3, "1.18"}},
     {""},
     1.2,
     "Every nozzle is within the wear limit of a new one."},
    {"NoTests", {}, {"10", kSize03}, '.', {}, {}, std::nullopt, ""},
};
// Each case runs under its own name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(History, CatchHistoryTest, testing::ValuesIn(kHistoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The newest column is the screen's own test: its flows are the ones the
// catch test's wear check compares, nozzle by nozzle, and so is its wear.
class NewestColumnTest : public testing::TestWithParam<char> {};

// Evaluates and charts one catch test, then puts its evaluated texts in as the newest history test
// after an older one. It checks that the newest column's flows and wear equal the chart's bar by
// bar, under both separators.
TEST_P(NewestColumnTest, EqualsTheCatchTestsOwnFlows) {
    const char separator = GetParam();
    // The decimal catch is written with the separator under test, so it reads as a number in both
    // runs.
    const std::string decimal = std::string("650") + separator + "5";
    CatchEntries entries{"10", "30", "3", {}};
    // Nozzle 4 is empty and nozzle 6 is "0": whichever nozzles the chart leaves without a bar, the
    // history must also leave without a newest flow, as checked at the end.
    const std::vector<std::string> catches{"670", decimal, "520", "", "600", "0", "597"};
    for (std::size_t i = 0; i < catches.size(); ++i)
        entries.nozzles[i] = catches[i];
    const CatchOutcome evaluated = EvaluateCatchTest(entries, separator);
    ASSERT_TRUE(std::holds_alternative<CatchResults>(evaluated));
    const CatchResults& results = std::get<CatchResults>(evaluated);
    const Outcome<CatchChartModel> charted =
        ChartOfCatchTest(results, WearEntries{kSize03, "10", "30", "3"}, separator);
    ASSERT_TRUE(std::holds_alternative<CatchChartModel>(charted));
    const CatchChartModel& chart = std::get<CatchChartModel>(charted);

    // It takes the evaluated texts rather than the typed entries, with the chart's 30 s catch time
    // and 3 bar pressure.
    HistoryTest current{"now", "current", HistorySource::CatchTest, results.nozzles, "30", "3"};
    // 400 ml in 20 s is 1.20 l/min, the same flow the Worn tests start from.
    const CatchHistory history = Build({Dated("12.03.2026", "20", {"400", "400", "400"}), current},
                                       {"10", kSize03}, separator);

    std::vector<int> withFlow;
    for (const HistoryRow& row : history.rows)
        if (row.flows.back())
            withFlow.push_back(row.nozzle);
    std::vector<int> bars;
    for (const CatchBar& bar : chart.bars) {
        bars.push_back(bar.nozzle);
        // Rows are looked up by nozzle − 1, which takes the history to hold one row per nozzle, in
        // order from nozzle 1.
        const HistoryRow& row = history.rows[std::size_t(bar.nozzle - 1)];
        ASSERT_TRUE(row.flows.back().has_value()) << "nozzle " << bar.nozzle;
        // Exact equality: the history must compute the flow the same way CatchFlow does, not round
        // it first.
        EXPECT_EQ(*row.flows.back(), CatchFlow(bar.millilitres, 30.0)) << "nozzle " << bar.nozzle;
        EXPECT_EQ(row.wear, bar.wear) << "nozzle " << bar.nozzle;
    }
    EXPECT_EQ(withFlow, bars);
    const std::string wear = WearSummary(chart);
    // A non-empty wear text keeps the suffix check from passing trivially.
    ASSERT_FALSE(wear.empty());
    // The history summary ends with the chart's wear summary, after any rising part.
    EXPECT_EQ(history.summary.substr(history.summary.size() - wear.size()), wear);
}

INSTANTIATE_TEST_SUITE_P(History, NewestColumnTest, testing::Values('.', ','),
                         [](const auto& info) {
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

struct LimitCase {
    const char* name;
    const char* limit;
};

class WearLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(WearLimitTest, IsTheCatchTestsOwnError) {
    // The limit is read with '.', so "7,5" is refused here, while "15,5" passes with ',' in the
    // cases above.
    const Outcome<CatchHistory> outcome =
        BuildCatchHistory(Worn(), {GetParam().limit, std::nullopt}, '.');
    ASSERT_TRUE(std::holds_alternative<EntryError>(outcome));
    // A bad limit yields exactly the error ReadWearLimit gives for the same text, reported for the
    // "wear limit" input.
    EXPECT_EQ(std::get<EntryError>(outcome),
              std::get<EntryError>(ReadWearLimit(GetParam().limit, '.')));
    EXPECT_EQ(std::get<EntryError>(outcome).input, "wear limit");
}

const LimitCase kLimitCases[] = {{"Empty", ""},
                                 {"Zero", "0"},
                                 {"Negative", "-5"},
                                 {"Letters", "ten"},
                                 {"OtherSeparator", "7,5"}};
INSTANTIATE_TEST_SUITE_P(History, WearLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatchHistory, ManyTestsKeepTheirOrder) {
    // Nozzle 1 gains a millilitre a test: 600 to 1599 ml in 30 s.
    std::vector<HistoryTest> tests;
    // Every test has the same date "d", so only the input order can keep the columns apart.
    for (int t = 0; t < 1000; ++t)
        tests.push_back(Dated("d", "30", {std::to_string(600 + t).c_str()}));
    // Flows are (600 + t) / 500: test 500 gives 1100 / 500 = 2.20, and the last gives 1599 / 500 =
    // 3.198, shown as "3.20".
    const CatchHistory history = Build(tests, {"10", std::nullopt}, '.');
    const HistoryRow& row = history.rows[0];
    ASSERT_EQ(row.flowTexts.size(), 1000U);
    EXPECT_EQ(row.flowTexts.front(), "1.20");
    EXPECT_EQ(row.flowTexts[500], "2.20");
    EXPECT_EQ(row.flowTexts.back(), "3.20");
    // (1599 − 600) / 600 = 166.5 %.
    EXPECT_EQ(row.change, "+166.5");
    // The highest flow is the unrounded 3.198, not its shown text, so it is compared as a double.
    EXPECT_DOUBLE_EQ(history.highestFlow, 3.198);
    EXPECT_EQ(history.summary, "Rising since d: 1.");
}

TEST(CatchHistory, RecordCatchesAsTexts) {
    // Zeros stay empty texts in the expected result, while a negative and the 16-bit maximum in
    // nozzle 18 are written out as numbers.
    std::array<std::int16_t, kNozzleCount> catches{};
    catches[0] = 600;
    catches[2] = -5;
    catches[17] = 32767;
    NozzleTexts expected;
    expected[0] = "600";
    expected[2] = "-5";
    expected[17] = "32767";
    EXPECT_EQ(CatchTextsOfRecord(catches), expected);
}

// Which of a job's texts make its test: the evaluated entries before the
// record, the record's whole millilitres without them, nothing without either.
struct JobCase {
    const char* name;
    bool drawn;    // the screen kept the entries of a chart it drew
    bool inRecord; // the record holds catches
    // The source the job's test is expected to get.
    HistorySource source;
    // Expected text of nozzle 1 and of the catch time, taken from whichever of the chart entries
    // or the record wins.
    const char* nozzle1;
    const char* catchTime;
};

class HistoryTestOfJobTest : public testing::TestWithParam<JobCase> {};

TEST_P(HistoryTestOfJobTest, TakesTheTestTheJobShows) {
    const JobCase& row = GetParam();
    Job job;
    // SprayerOfRecord is expected to turn this line into "Boom 2", without the "Sprayer - " label
    // and the newline.
    job.record.appSprayer = "Sprayer - Boom 2\n";
    if (row.inRecord) {
        job.record.nozzleCatch[0] = 600;
        // Text17(0) and Text17(1) are the screen fields holding catch time and pressure, read with
        // the record's whole millilitres.
        job.screens["Nozzle"].fields["Text17(0)"] = "30";
        job.screens["Nozzle"].fields["Text17(1)"] = "3";
    }
    if (row.drawn) {
        auto& fields = job.screens["Nozzle"].fields;
        // The chart's entries are kept as typed: a comma pressure next to a point decimal catch
        // both come back unchanged.
        fields["catchChart.catchTime"] = "20";
        fields["catchChart.pressure"] = "2,5";
        fields["catchChart.nozzle1"] = "612.5";
        fields["catchChart.nozzle18"] = "590";
    }
    const HistoryTest test = HistoryTestOfJob(job, "12.03.2026", "Boom 2 - a.zelkjob");
    EXPECT_EQ(test.source, row.source);
    EXPECT_EQ(test.date, "12.03.2026");
    EXPECT_EQ(test.name, "Boom 2 - a.zelkjob");
    EXPECT_EQ(test.catches[0], row.nozzle1);
    EXPECT_EQ(test.catchTime, row.catchTime);
    if (row.drawn) {
        EXPECT_EQ(test.catches[17], "590");
        EXPECT_EQ(test.pressure, "2,5");
    }
    EXPECT_EQ(SprayerOfRecord(job.record), "Boom 2");
}

const JobCase kJobCases[] = {
    {"DrawnEntries", true, false, HistorySource::CatchTest, "612.5", "20"},
    {"DrawnBeforeRecord", true, true, HistorySource::CatchTest, "612.5", "20"},
    {"RecordOnly", false, true, HistorySource::CatchTest, "600", "30"},
    {"Neither", false, false, HistorySource::NoCatchTest, "", ""},
};
INSTANTIATE_TEST_SUITE_P(History, HistoryTestOfJobTest, testing::ValuesIn(kJobCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignedCase {
    const char* name;
    double percent;
    char separator;
    const char* text;
};

class SignedOneDecimalTest : public testing::TestWithParam<SignedCase> {};

TEST_P(SignedOneDecimalTest, WritesTheSign) {
    const SignedCase& row = GetParam();
    EXPECT_EQ(SignedOneDecimal(row.percent, row.separator), row.text);
}

const SignedCase kSignedCases[] = {
    {"Rise", 12.5, '.', "+12.5"},      {"Fall", -3.0, '.', "-3.0"},
    {"Zero", 0.0, '.', "0.0"},         {"SmallFallIsZero", -0.04, '.', "0.0"},
    {"HalfToEven", 0.25, '.', "+0.2"}, {"Large", 1234.56, '.', "+1234.6"},
    {"Comma", -16.66, ',', "-16,7"},   {"CommaZero", 0.0, ',', "0,0"},
};
INSTANTIATE_TEST_SUITE_P(History, SignedOneDecimalTest, testing::ValuesIn(kSignedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelk
