/*
 * Builds one nozzle's flow history across a sprayer's tests. HistoryTestOfJob takes a test's texts
 * from a job's Nozzle screen, or from the record's stored catches when that screen has no catch
 * time field. BuildCatchHistory turns each test's catches and catch time into l/min flows, one
 * column per test and one row per nozzle. It then measures each nozzle's change from its first
 * flow to its last, and, with a size chosen, classes the newest test's flows against a new nozzle.
 * The summary joins the rising sentence and the wear sentence.
 */
#include "core/catch_history.h"

#include "core/nozzle_chart.h"
#include "core/numeric.h"
#include "core/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelk {

namespace {

// A real catch test gets an empty note, which BuildCatchHistory may replace later when the test
// yields no flow.
std::string NoteOf(const HistoryTest& test) {
    switch (test.source) {
    case HistorySource::NoCatchTest:
        return ZELK_TR_NOOP("Core", "no catch test");
    case HistorySource::Unreadable:
        return ZELK_TR_NOOP("Core", "unreadable");
    case HistorySource::CatchTest:
        break;
    }
    return {};
}

// Whether any nozzle text reads as a catch, for telling a test without a
// usable catch time from one without catches.
bool HasCatch(const NozzleTexts& catches, char decimalSeparator) {
    // Called only for a test that yielded no flow. It separates a test whose catches read but
    // whose catch time does not from a test with nothing caught.
    return std::any_of(catches.begin(), catches.end(), [&](const std::string& text) {
        return CaughtMillilitres(text, decimalSeparator).has_value();
    });
}

// The newest test's flows against a new nozzle, worded by the wear check.
std::string WearPart(CatchHistory& history, std::size_t newest, double limit,
                     const Translate& language) {
    // newNozzleFlow is set only when a size is chosen and the newest test's pressure reads above
    // 0.
    if (!history.newNozzleFlow)
        return language(
            "Core",
            ZELK_TR_NOOP("Core", "No pressure in the newest test to compare with a new nozzle."));
    CatchChartModel model;
    model.wearChecked = true;
    // Writes row.wear into the history itself, which is why history is taken by non-const
    // reference. Rows with no flow in the newest test keep their wear. The temporary model carries
    // only the nozzle and wear, so that WearSummary's wording can be reused.
    for (HistoryRow& row : history.rows) {
        const std::optional<double>& flow = row.flows[newest];
        if (!flow)
            continue;
        row.wear = ClassifyWear(*flow, *history.newNozzleFlow, limit);
        CatchBar bar;
        bar.nozzle = row.nozzle;
        bar.wear = row.wear;
        model.bars.push_back(bar);
    }
    return WearSummary(model, language);
}

std::string RisingPart(const CatchHistory& history, std::size_t oldest, const Translate& language) {
    std::string list;
    for (const HistoryRow& row : history.rows) {
        if (!row.rising)
            continue;
        if (!list.empty())
            list += ", ";
        list += std::to_string(row.nozzle);
    }
    // The date named is that of the oldest test with any flow, not the first test given.
    const std::string& date = history.tests[oldest].date;
    if (list.empty())
        return Fill(language("Core", ZELK_TR_NOOP("Core", "No nozzle rising since %1.")), {date});
    return Fill(language("Core", ZELK_TR_NOOP("Core", "Rising since %1: %2.")), {date, list});
}

} // namespace

NozzleTexts CatchTextsOfRecord(const std::array<std::int16_t, kNozzleCount>& catches) {
    NozzleTexts texts;
    // A stored 0 means nothing caught and gets an empty text, which CaughtMillilitres rejects like
    // any unreadable catch.
    for (std::size_t i = 0; i < catches.size(); ++i)
        if (catches[i] != 0)
            texts[i] = numeric::FormatInt16(catches[i]);
    return texts;
}

HistoryTest HistoryTestOfJob(const Job& job, std::string date, std::string name) {
    HistoryTest test;
    test.date = std::move(date);
    test.name = std::move(name);
    const auto screen = job.screens.find("Nozzle");
    const auto field = [&screen, &job](const std::string& key) {
        if (screen == job.screens.end())
            return std::string();
        const auto it = screen->second.fields.find(key);
        return it == screen->second.fields.end() ? std::string() : it->second;
    };
    // The Nozzle screen's chart fields are preferred whenever the catch time key exists. A missing
    // key reads as an empty text.
    if (screen != job.screens.end() && screen->second.fields.contains("catchChart.catchTime")) {
        for (std::size_t i = 0; i < kNozzleCount; ++i)
            test.catches[i] = field("catchChart.nozzle" + std::to_string(i + 1));
        test.catchTime = field("catchChart.catchTime");
        test.pressure = field("catchChart.pressure");
        return test;
    }
    const auto& caught = job.record.nozzleCatch;
    // When the screen lacks the chart fields and every stored catch is 0, the test counts as
    // having no catch test. Otherwise the record's catches are used, with the catch time and
    // pressure from the Text17 fields.
    if (std::all_of(caught.begin(), caught.end(), [](std::int16_t ml) { return ml == 0; })) {
        test.source = HistorySource::NoCatchTest;
        return test;
    }
    test.catches = CatchTextsOfRecord(caught);
    test.catchTime = field("Text17(0)");
    test.pressure = field("Text17(1)");
    return test;
}

std::string SprayerOfRecord(const JobRecord& record) {
    constexpr std::string_view kLabel = "Sprayer - ";
    std::string_view line = record.appSprayer;
    // Example: "Sprayer - Boom A\r\n" becomes "Boom A". A line without the label keeps its start.
    if (line.starts_with(kLabel))
        line.remove_prefix(kLabel.size());
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return std::string(line);
}

Outcome<CatchHistory> BuildCatchHistory(std::span<const HistoryTest> tests,
                                        const HistorySettings& settings, char decimalSeparator,
                                        const Translate& language) {
    // A bad limit fails the whole history before any column is built.
    const Outcome<double> limitOutcome = ReadWearLimit(settings.limit, decimalSeparator);
    if (const auto* error = std::get_if<EntryError>(&limitOutcome))
        return *error;
    const double limit = std::get<double>(limitOutcome);

    CatchHistory history;
    history.tests.reserve(tests.size());
    // Each row gets one slot per test up front, so flow index t always lines up with column t in
    // history.tests.
    for (std::size_t n = 0; n < kNozzleCount; ++n) {
        HistoryRow& row = history.rows[n];
        row.nozzle = static_cast<int>(n) + 1;
        row.flows.resize(tests.size());
        row.flowTexts.resize(tests.size());
    }

    // The first and the last flow of each nozzle, and the tests with any.
    std::array<std::optional<std::size_t>, kNozzleCount> first{}, last{};
    std::optional<std::size_t> oldest, newest;
    for (std::size_t t = 0; t < tests.size(); ++t) {
        const HistoryTest& test = tests[t];
        HistoryColumn column{test.date, test.name, NoteOf(test)};
        // Only a CatchTest source with a readable catch time yields flows. Otherwise the loop
        // guard skips every nozzle.
        const std::optional<double> seconds = test.source == HistorySource::CatchTest
                                                  ? CatchSeconds(test.catchTime, decimalSeparator)
                                                  : std::nullopt;
        bool any = false;
        for (std::size_t n = 0; seconds && n < kNozzleCount; ++n) {
            const std::optional<double> flow =
                NozzleFlow(test.catches[n], *seconds, decimalSeparator);
            if (!flow)
                continue;
            HistoryRow& row = history.rows[n];
            row.flows[t] = flow;
            row.flowTexts[t] = FormatTwoDecimals(*flow, decimalSeparator);
            // The largest flow seen is kept; the new-nozzle flow can raise it further below.
            history.highestFlow = std::max(history.highestFlow, *flow);
            if (!first[n])
                first[n] = t;
            last[n] = t;
            any = true;
        }
        if (any) {
            if (!oldest)
                oldest = t;
            newest = t;
        } else if (column.note.empty()) {
            column.note = HasCatch(test.catches, decimalSeparator)
                              ? ZELK_TR_NOOP("Core", "no catch time")
                              : ZELK_TR_NOOP("Core", "no catch test");
        }
        history.tests.push_back(std::move(column));
    }
    // With no flow in any test, the columns are returned with no changes and no summary.
    if (!newest)
        return history;

    for (std::size_t n = 0; n < kNozzleCount; ++n) {
        // A change needs flows in two different tests. It compares the first flow with the last
        // and ignores any in between. Example: 1.20 rising to 1.35 is +12.5 %, which is rising at
        // a 10 % limit.
        if (!first[n] || *first[n] == *last[n])
            continue;
        HistoryRow& row = history.rows[n];
        const double from = *row.flows[*first[n]];
        const double to = *row.flows[*last[n]];
        const double percent = (to - from) / from * 100.0;
        if (!std::isfinite(percent))
            continue;
        row.changePercent = percent;
        row.change = SignedOneDecimal(percent, decimalSeparator);
        row.rising = percent > limit;
    }

    if (settings.size) {
        const std::optional<double> pressure =
            numeric::ToDouble(tests[*newest].pressure, decimalSeparator);
        // The pressure comes from the newest test that has flows. If the pressure or the size
        // index fails, newNozzleFlow stays empty and WearPart says so.
        if (pressure && *pressure > 0.0 && *settings.size < kNozzleSizeCount) {
            const double flow = FlowAtPressure(kNozzleSizes[*settings.size].flowAt3Bar, *pressure);
            if (flow > 0.0 && std::isfinite(flow)) {
                history.newNozzleFlow = flow;
                history.highestFlow = std::max(history.highestFlow, flow);
            }
        }
    }

    // The rising sentence appears only when at least two tests had flows.
    if (*oldest != *newest)
        history.summary = RisingPart(history, *oldest, language);
    // This runs after newNozzleFlow is settled, because WearPart reads it.
    if (settings.size) {
        const std::string wear = WearPart(history, *newest, limit, language);
        history.summary += (history.summary.empty() ? "" : " ") + wear;
    }
    return history;
}

std::string SignedOneDecimal(double percent, char decimalSeparator) {
    // Rounds to one decimal, half to even. A result of 0 is written as "0" plus the separator plus
    // "0", so -0.04 never prints as "-0.0". The number is formatted with a '.' that is then
    // swapped for the separator, and a positive value gets a "+". Example: 12.46 with ',' gives
    // "+12,5".
    const double rounded = numeric::RoundHalfEven(percent, 1);
    if (rounded == 0.0)
        return std::string("0") + decimalSeparator + "0";
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
    std::string text(buffer, result.ec == std::errc{} ? result.ptr : buffer);
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return rounded > 0.0 ? "+" + text : text;
}

} // namespace zelk
