// The CSV writer and the two exports: quoting, line ends, the separator each
// locale's spreadsheets expect, and the rows of the catch test and history.
#include "core/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace zelk {
namespace {

// One row of the field table: the test's name, the text to write, the separator in force, and the
// exact field CsvField must return.
struct FieldCase {
    const char* name;
    const char* text;
    char separator;
    const char* field;
};

class CsvFieldTest : public testing::TestWithParam<FieldCase> {};

// The rows show the rule: a field is quoted only when it holds the current separator, a double
// quote or a line break (CR or LF). The other separator, blanks and non-ASCII letters pass
// untouched.
TEST_P(CsvFieldTest, QuotesOnlyWhatMustBe) {
    const FieldCase& row = GetParam();
    EXPECT_EQ(CsvField(row.text, row.separator), row.field);
}

// In "QuotesDoubled" each inner quote becomes two and then the whole field is wrapped in quotes,
// so "LoneQuote" turns one quote into four.
const FieldCase kFieldCases[] = {
    {"Plain", "Nozzle", ',', "Nozzle"},
    {"Empty", "", ',', ""},
    {"CommaUnderComma", "Zelk, north field", ',', "\"Zelk, north field\""},
    {"CommaUnderSemicolon", "1,25", ';', "1,25"},
    {"SemicolonUnderSemicolon", "a;b", ';', "\"a;b\""},
    {"SemicolonUnderComma", "a;b", ',', "a;b"},
    {"QuotesDoubled", "the \"big\" boom", ';', "\"the \"\"big\"\" boom\""},
    {"LoneQuote", "\"", ',', "\"\"\"\""},
    {"LineFeed", "line one\nline two", ',', "\"line one\nline two\""},
    {"CarriageReturn", "a\rb", ';', "\"a\rb\""},
    {"CrLf", "a\r\nb", ',', "\"a\r\nb\""},
    {"BlanksKept", " 12 ", ',', " 12 "},
    {"Utf8AsGiven", "Müller Feldspritze", ';', "Müller Feldspritze"},
};
// The generator names each instance after the row's name member, so those names must be unique and
// made of characters gtest allows in a test name.
INSTANTIATE_TEST_SUITE_P(Csv, CsvFieldTest, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A comma as decimal separator would clash with comma-separated fields, so such locales get ';'. A
// point leaves ',' free.
TEST(Csv, SeparatorFollowsTheDecimalSeparator) {
    EXPECT_EQ(CsvSeparator(','), ';');
    EXPECT_EQ(CsvSeparator('.'), ',');
}

TEST(Csv, HeaderAndRowsEndInCrLf) {
    // Every record, the header included, ends in CR LF. A line feed inside a quoted field stays a
    // bare LF.
    EXPECT_EQ(WriteCsv({"Name", "Note"}, {{"a", "x,y"}, {"b", "say \"so\"\nthen"}}, ','),
              "Name,Note\r\n"
              "a,\"x,y\"\r\n"
              "b,\"say \"\"so\"\"\nthen\"\r\n");
    // Under ';' the comma in "x,y" stays bare while "b;c" is quoted, and an empty last field still
    // leaves its separator before the line end.
    EXPECT_EQ(WriteCsv({"Name", "Note"}, {{"a", "x,y"}, {"b;c", ""}}, ';'), "Name;Note\r\n"
                                                                            "a;x,y\r\n"
                                                                            "\"b;c\";\r\n");
    // With no rows only the header line is written.
    EXPECT_EQ(WriteCsv({"Only"}, {}, ','), "Only\r\n");
}

constexpr std::size_t kSize03 = 4; // 1.2 l/min at 3 bar

// The evaluation of catches for nozzles 1, 2, ... (variation 10, 30 s,
// 3 bar) and its chart with the wear check against size 03, limit 10.
std::string ExportCatchTest(const std::vector<std::string>& catches, char separator) {
    // The members are the variation, the time, the pressure and the nozzle catches, in that order,
    // matching the comment above.
    CatchEntries entries{"10", "30", "3", {}};
    // Only the first catches.size() nozzles get entries and the rest keep empty text, so a caller
    // must pass no more catches than there are nozzles.
    for (std::size_t i = 0; i < catches.size(); ++i)
        entries.nozzles[i] = catches[i];
    const CatchOutcome evaluated = EvaluateCatchTest(entries, separator);
    // Returning a marker text instead of asserting makes a failed step show up as a mismatch in
    // the caller's EXPECT_EQ.
    if (!std::holds_alternative<CatchResults>(evaluated))
        return "not evaluated";
    const CatchResults& results = std::get<CatchResults>(evaluated);
    const Outcome<CatchChartModel> chart =
        ChartOfCatchTest(results, WearEntries{kSize03, "10", "30", "3"}, separator);
    if (!std::holds_alternative<CatchChartModel>(chart))
        return "not charted";
    return CatchTestCsv(results, std::get<CatchChartModel>(chart), "30", separator);
}

// The nozzles from the first to 18 caught nothing: their number, the "0"
// the evaluation wrote, and empty fields.
std::string EmptyNozzles(int first, char separator) {
    std::string rows;
    // Each row has six fields, so after the "0" four separators close the empty ones: first = 5
    // under ',' gives "5,0,,,,\r\n".
    for (int nozzle = first; nozzle <= 18; ++nozzle)
        rows += std::to_string(nozzle) + separator + "0" + std::string(4, separator) + "\r\n";
    return rows;
}

// Flow is the catch over 30 s in l/min, so 670 ml gives 1.34. Deviation is (670 − 610) ÷ 610 =
// +9.8 %, and 520 lies below the band and is marked Low. Nozzles 5 to 18 come from EmptyNozzles
// with ','.
TEST(Csv, CatchTestUnderAPoint) {
    // Average 610, band 549 to 671; a new 03 gives 600 ml in 30 s.
    EXPECT_EQ(ExportCatchTest({"670", "650", "520", "600"}, '.'),
              "Nozzle,Catch (ml),Flow (l/min),Deviation (%),Mark,Wear\r\n"
              "1,670,1.34,+9.8,,Worn\r\n"
              "2,650,1.30,+6.6,,Fine\r\n"
              "3,520,1.04,-14.8,Low,Check\r\n"
              "4,600,1.20,-1.6,,Fine\r\n" +
                  EmptyNozzles(5, ','));
}

// The empty fifth entry is left out of the average: (670 + 650.5 + 520 + 600 + 700) ÷ 5 = 628.1.
// It still gets its row with "0" and empty fields, and "650,5" is echoed as entered.
TEST(Csv, CatchTestUnderAComma) {
    // Average 628,1, band 565,29 to 690,91.
    EXPECT_EQ(ExportCatchTest({"670", "650,5", "520", "600", "", "700"}, ','),
              "Nozzle;Catch (ml);Flow (l/min);Deviation (%);Mark;Wear\r\n"
              "1;670;1,34;+6,7;;Worn\r\n"
              "2;650,5;1,30;+3,6;;Fine\r\n"
              "3;520;1,04;-17,2;Low;Check\r\n"
              "4;600;1,20;-4,5;;Fine\r\n"
              "5;0;;;;\r\n"
              "6;700;1,40;+11,4;High;Worn\r\n" +
                  EmptyNozzles(7, ';'));
}

TEST(Csv, CatchTestWithoutTheWearCheck) {
    // Average 550, band 522.5 to 577.5.
    CatchEntries entries{"5", "30", "3", {}};
    entries.nozzles[0] = "600";
    entries.nozzles[1] = "500";
    const CatchOutcome evaluated = EvaluateCatchTest(entries, '.');
    ASSERT_TRUE(std::holds_alternative<CatchResults>(evaluated));
    const CatchResults& results = std::get<CatchResults>(evaluated);
    // Passing no wear entries leaves the Wear column empty in every row while Mark is still
    // filled.
    const Outcome<CatchChartModel> chart = ChartOfCatchTest(results, std::nullopt, '.');
    ASSERT_TRUE(std::holds_alternative<CatchChartModel>(chart));
    const std::string csv = CatchTestCsv(results, std::get<CatchChartModel>(chart), "30", '.');
    // The cut before "\r\n3," keeps the header and two rows, without the second row's line end.
    // 600 lies above 577.5, so it is High.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n3,")),
              "Nozzle,Catch (ml),Flow (l/min),Deviation (%),Mark,Wear\r\n"
              "1,600,1.20,+9.1,High,\r\n"
              "2,500,1.00,-9.1,Low,");
}

struct HistoryExportCase {
    const char* name;
    char separator;
    const char* csv;
};

class HistoryCsvTest : public testing::TestWithParam<HistoryExportCase> {};

TEST_P(HistoryCsvTest, OneColumnPerTestAndTheChange) {
    const HistoryExportCase& row = GetParam();
    // The unreadable second test gives an empty column. Nozzle 3 is empty in every test and gets
    // no row, and nozzle 2, which has a value only in the last test, gets no change.
    const std::vector<HistoryTest> tests{
        {"12.03.2026", "Zelk, north", HistorySource::CatchTest, {"600", "", "", "600"}, "30", "3"},
        {"20.03.2026", "old.zelk", HistorySource::Unreadable, {}, "", ""},
        {"now", "current", HistorySource::CatchTest, {"610", "600", "", "540"}, "30", "3"}};
    const Outcome<CatchHistory> history =
        BuildCatchHistory(tests, {"10", std::nullopt}, row.separator);
    ASSERT_TRUE(std::holds_alternative<CatchHistory>(history));
    EXPECT_EQ(HistoryCsv(std::get<CatchHistory>(history), row.separator), row.csv);
}

// Change compares the first and last flows: 1.20 to 1.22 is +1.7 % and 1.20 to 1.08 is −10.0 %.
// Both rows for a separator differ only in the decimal and field separators.
const HistoryExportCase kHistoryExportCases[] = {
    {"Point", '.',
     "Nozzle,12.03.2026,20.03.2026,now,Change (%)\r\n"
     "1,1.20,,1.22,+1.7\r\n"
     "2,,,1.20,\r\n"
     "4,1.20,,1.08,-10.0\r\n"},
    {"Comma", ',',
     "Nozzle;12.03.2026;20.03.2026;now;Change (%)\r\n"
     "1;1,20;;1,22;+1,7\r\n"
     "2;;;1,20;\r\n"
     "4;1,20;;1,08;-10,0\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Csv, HistoryCsvTest, testing::ValuesIn(kHistoryExportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, HistoryDatesAreQuotedWhenTheyHoldTheSeparator) {
    const std::vector<HistoryTest> tests{
        {"3/12/2026, 09:30", "a", HistorySource::CatchTest, {"600"}, "30", "3"},
        {"now", "b", HistorySource::CatchTest, {"600"}, "30", "3"}};
    const Outcome<CatchHistory> history = BuildCatchHistory(tests, {"10", std::nullopt}, '.');
    ASSERT_TRUE(std::holds_alternative<CatchHistory>(history));
    // The first date heading holds ',' and is quoted. A change of zero is written "0.0" with no
    // sign.
    EXPECT_EQ(HistoryCsv(std::get<CatchHistory>(history), '.'),
              "Nozzle,\"3/12/2026, 09:30\",now,Change (%)\r\n"
              "1,1.20,1.20,0.0\r\n");
}

} // namespace
} // namespace zelk
