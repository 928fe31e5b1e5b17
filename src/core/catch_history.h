// A sprayer's catch tests side by side: each nozzle's flow in every test,
// oldest to newest, the change from its first test to its last, the nozzles
// that rose past the wear limit, and the newest test against a new nozzle of
// the chosen size. The history window's chart, table and summary line and the
// history export read this and compute nothing of their own.
//
// A nozzle's flow is the one the catch test's wear check compares with a new
// nozzle (NozzleFlow in catch_chart.h), so the newest column of a history
// whose newest test is the screen's own shows the screen's flows exactly.
#pragma once

#include "core/catch_chart.h"
#include "core/catch_test.h"
#include "core/job.h"
#include "core/outcome.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelk {

// How a test came to the history. A job file without a catch test and a
// file that cannot be read are listed all the same, and draw nothing.
enum class HistorySource { CatchTest, NoCatchTest, Unreadable };

// One test as the caller found it, in the order oldest to newest.
struct HistoryTest {
    std::string date; // its label: the job's saved time, "now" for the screen's own
    std::string name; // the sprayer and the file name, as the window lists it
    HistorySource source = HistorySource::CatchTest;
    NozzleTexts catches;   // millilitres per nozzle; empty, 0 or unreadable: no catch
    std::string catchTime; // seconds
    std::string pressure;  // bar; only the newest test's is used, for the new nozzle
};

// The job record keeps whole millilitres with 0 for a nozzle without a catch:
// the catch texts of those, "" for each 0.
NozzleTexts CatchTextsOfRecord(const std::array<std::int16_t, kNozzleCount>& catches);

// A job's catch test as the history takes it: the entries its catch test
// screen last evaluated (kept with the screen's texts), or else the record's
// whole millilitres with the catch time and pressure the screen shows;
// NoCatchTest when neither holds a catch.
HistoryTest HistoryTestOfJob(const Job& job, std::string date, std::string name);

// The sprayer of a record's application record without its label: "Boom 2"
// of "Sprayer - Boom 2"; empty when none was entered.
std::string SprayerOfRecord(const JobRecord& record);

// The history's settings, as the catch test screen shows them.
struct HistorySettings {
    std::string limit;               // the wear limit, per cent
    std::optional<std::size_t> size; // index into kNozzleSizes; nothing when none is chosen
};

// One test's column. note says why it has no flow: "no catch test",
// "unreadable", "no catch time" (catches without a usable time); empty when
// it has at least one flow.
struct HistoryColumn {
    std::string date;
    std::string name;
    std::string note;
    bool operator==(const HistoryColumn&) const = default;
};

// One nozzle's row. flows and flowTexts hold one element per test, in the
// order the tests were given; a test without a catch for the nozzle has
// nothing there and an empty text.
struct HistoryRow {
    int nozzle = 0;                           // 1 to 18
    std::vector<std::optional<double>> flows; // l/min
    std::vector<std::string> flowTexts;       // "1.23", two decimals
    // From the oldest test with a flow for the nozzle to the newest; nothing
    // while fewer than two tests have one.
    std::optional<double> changePercent;
    std::string change;           // "+12.5", "-3.0", "0.0"; empty with no change
    bool rising = false;          // changePercent above the wear limit
    Wear wear = Wear::NotChecked; // the newest test's flow against a new nozzle
};

struct CatchHistory {
    std::vector<HistoryColumn> tests;
    std::array<HistoryRow, kNozzleCount> rows; // nozzle k is element k - 1
    // The flow of a new nozzle of the chosen size at the newest test's
    // pressure; nothing when no size is chosen or that pressure is no number
    // above 0.
    std::optional<double> newNozzleFlow;
    double highestFlow = 0; // l/min, the largest flow and the new nozzle's, for a chart's scale
    // "Rising since 12.03.2026: 4, 11." (the date of the oldest test with a
    // flow), then the wear check's own words for the newest test when a size
    // is chosen. Empty when no test has a flow.
    std::string summary;
};

// The history of the tests, oldest first. Linear in tests × nozzles. Fails
// only on a wear limit that is not a number above 0, with the catch test's
// own error for it.
Outcome<CatchHistory> BuildCatchHistory(std::span<const HistoryTest> tests,
                                        const HistorySettings& settings, char decimalSeparator,
                                        const Translate& language = Untranslated);

// A finite signed per cent with one decimal, rounded half to even: "+12.5",
// "-3.0", and "0.0" for whatever rounds to zero.
std::string SignedOneDecimal(double percent, char decimalSeparator);

} // namespace zelk
