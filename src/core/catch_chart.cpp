/*
 * Turns an evaluation's catch texts into the chart model and words it. ChartOfCatchTest makes one
 * bar per nozzle whose catch reads above 0, with its deviation from the evaluation's average. When
 * wear entries are given, it also classes each bar by comparing the bar's catch flow with a new
 * nozzle's flow at the entered pressure. WearSummary and ChartDescription only read a model built
 * this way, relying on its wearChecked flag and the bars' marks. StoreCatchFindings copies what
 * the screen shows into the job record, and NiceAxisStep picks the axis spacing.
 */
#include "core/catch_chart.h"
#include "core/texts.h"

#include "core/numeric.h"

#include <cmath>

namespace zelk {

namespace {

// Zero and negative numbers fail the comparison, and so does NaN, because every comparison with
// NaN is false. isfinite then drops infinities.
std::optional<double> PositiveNumber(std::string_view text, char decimalSeparator) {
    const std::optional<double> value = numeric::ToDouble(text, decimalSeparator);
    if (!value || !(*value > 0.0) || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// "4, 11": the nozzles of the bars that pass.
template <class Pick> std::string NozzleList(const CatchChartModel& model, Pick&& pick) {
    std::string list;
    for (const CatchBar& bar : model.bars) {
        if (!pick(bar))
            continue;
        if (!list.empty())
            list += ", ";
        list += std::to_string(bar.nozzle);
    }
    return list;
}

} // namespace

Wear ClassifyWear(double flowLpm, double newFlowLpm, double limitPercent) {
    // The deviation is a percentage of the new flow, and a deviation exactly at the limit stays
    // Fine because both tests are strict. Example: a flow of 1.32 against a new flow of 1.20 gives
    // +10 %, which is Fine at a 10 % limit. A flow of 1.00 gives -16.7 %, which is Check.
    const double percent = (flowLpm - newFlowLpm) / newFlowLpm * 100.0;
    if (percent > limitPercent)
        return Wear::Worn;
    if (percent < -limitPercent)
        return Wear::Check;
    return Wear::Fine;
}

double CatchFlow(double millilitres, double seconds) {
    // The catch is turned into litres, then scaled from the catch time to one minute. Example: 600
    // ml in 30 s gives 0.6 × 60 ÷ 30 = 1.2 l/min.
    return millilitres / 1000.0 * 60.0 / seconds;
}

std::optional<double> CaughtMillilitres(std::string_view text, char decimalSeparator) {
    // The catch is read in single precision and then widened, so the chart and the wear check both
    // work on the float-rounded catch. The negated comparison rejects 0, negatives and NaN.
    const std::optional<float> caught = numeric::ToSingle(text, decimalSeparator);
    if (!caught || !(*caught > 0.0F))
        return std::nullopt;
    return static_cast<double>(*caught);
}

std::optional<double> CatchSeconds(std::string_view text, char decimalSeparator) {
    // Uses the same rule as the wear limit and the pressure.
    return PositiveNumber(text, decimalSeparator);
}

std::optional<double> NozzleFlow(std::string_view caught, double seconds, char decimalSeparator) {
    const std::optional<double> millilitres = CaughtMillilitres(caught, decimalSeparator);
    if (!millilitres)
        return std::nullopt;
    const double flow = CatchFlow(*millilitres, seconds);
    // The seconds come from the caller, so extreme inputs can still give an infinite flow or one
    // that rounds to 0. Either way the nozzle gets no flow.
    if (!(flow > 0.0) || !std::isfinite(flow))
        return std::nullopt;
    return flow;
}

Outcome<double> ReadWearLimit(std::string_view text, char decimalSeparator) {
    if (const std::optional<double> limit = PositiveNumber(text, decimalSeparator))
        return *limit;
    return EntryError{"wear limit",
                      ZELK_TR_NOOP("Entry", "Wear limit (%): enter a number above 0.")};
}

std::string DeviationText(double percent) {
    // Rounding comes before the zero test so that -0.4 prints "0 %" rather than "-0 %". Halves go
    // to even: 12.5 gives "+12 %" and 13.5 gives "+14 %". std::to_string already supplies the
    // minus sign, so only positive values need a "+".
    const double whole = numeric::RoundHalfEven(percent, 0);
    if (whole == 0.0)
        return "0 %";
    const long long value = std::llround(whole);
    return (value > 0 ? "+" : "") + std::to_string(value) + " %";
}

Outcome<CatchChartModel> ChartOfCatchTest(const CatchResults& results,
                                          const std::optional<WearEntries>& wear,
                                          char decimalSeparator) {
    using numeric::ToDouble;
    CatchChartModel model;
    // The evaluation wrote these texts, so they read back.
    model.average = ToDouble(results.summary.average, decimalSeparator).value_or(0.0);
    model.minimum = ToDouble(results.summary.minimum, decimalSeparator).value_or(0.0);
    model.maximum = ToDouble(results.summary.maximum, decimalSeparator).value_or(0.0);
    model.averageText = results.summary.average;
    model.minimumText = results.summary.minimum;
    model.maximumText = results.summary.maximum;

    double newFlow = 0, limit = 0, seconds = 0;
    // The three wear entries are checked in order: limit, catch time, pressure. The first one that
    // fails returns its error and no model. The values are stored only after all three pass.
    if (wear) {
        const Outcome<double> limitPercent = ReadWearLimit(wear->limit, decimalSeparator);
        if (const auto* error = std::get_if<EntryError>(&limitPercent))
            return *error;
        const std::optional<double> time = CatchSeconds(wear->catchTime, decimalSeparator);
        if (!time)
            return EntryError{
                "catch time",
                ZELK_TR_NOOP("Entry",
                             "Enter a catch time above 0 seconds to compare with a new nozzle.")};
        const std::optional<double> pressure = PositiveNumber(wear->pressure, decimalSeparator);
        if (!pressure)
            return EntryError{
                "pressure",
                ZELK_TR_NOOP("Entry",
                             "Enter a pressure above 0 bar to compare with a new nozzle.")};
        limit = std::get<double>(limitPercent);
        seconds = *time;
        newFlow = FlowAtPressure(kNozzleSizes[wear->size].flowAt3Bar, *pressure);
        model.wearChecked = true;
    }

    // Nozzle i is numbered i + 1. A nozzle whose catch does not read above 0 gets no bar, so the
    // bars can skip numbers, for example 1, 2, 4.
    for (int i = 0; i < kNozzleCount; ++i) {
        const std::optional<double> caught =
            CaughtMillilitres(results.nozzles[std::size_t(i)], decimalSeparator);
        if (!caught)
            continue;
        CatchBar bar;
        bar.nozzle = i + 1;
        bar.millilitres = *caught;
        // Example: with an average of 500 ml, a catch of 560 ml gives (560 - 500) ÷ 500 × 100 =
        // +12 %.
        bar.deviationPercent =
            model.average != 0.0 ? (bar.millilitres - model.average) / model.average * 100.0 : 0.0;
        bar.deviation = DeviationText(bar.deviationPercent);
        bar.low = results.low[std::size_t(i)];
        bar.high = results.high[std::size_t(i)];
        if (wear)
            bar.wear = ClassifyWear(CatchFlow(bar.millilitres, seconds), newFlow, limit);
        model.bars.push_back(std::move(bar));
    }
    return model;
}

std::string WearSummary(const CatchChartModel& model, const Translate& language) {
    // A checked model with no bars also gives an empty text, so a chart with nothing drawn says
    // nothing about wear.
    if (!model.wearChecked || model.bars.empty())
        return {};
    const std::string worn =
        NozzleList(model, [](const CatchBar& b) { return b.wear == Wear::Worn; });
    const std::string check =
        NozzleList(model, [](const CatchBar& b) { return b.wear == Wear::Check; });
    if (worn.empty() && check.empty())
        return language(
            "Core", ZELK_TR_NOOP("Core", "Every nozzle is within the wear limit of a new one."));
    std::string summary;
    // The worn sentence comes first. The blockage sentence follows it, separated by a space.
    if (!worn.empty())
        summary = Fill(language("Core", ZELK_TR_NOOP("Core", "Worn, replace: %1.")), {worn});
    if (!check.empty())
        summary += (summary.empty() ? "" : " ") +
                   Fill(language("Core", ZELK_TR_NOOP("Core", "Check for blockage: %1.")), {check});
    return summary;
}

std::string ChartDescription(const CatchChartModel& model, const Translate& language) {
    if (model.bars.empty())
        return language("Core", ZELK_TR_NOOP("Core", "No catch test drawn."));
    std::string outside;
    for (const CatchBar& bar : model.bars) {
        if (!bar.low && !bar.high)
            continue;
        if (!outside.empty())
            outside += ", ";
        // A bar marked both low and high is listed once, as "(low, high)".
        const char* where = bar.low && bar.high ? ZELK_TR_NOOP("Core", "%1 (low, high)")
                            : bar.low           ? ZELK_TR_NOOP("Core", "%1 (low)")
                                                : ZELK_TR_NOOP("Core", "%1 (high)");
        outside += Fill(language("Core", where), {std::to_string(bar.nozzle)});
    }
    std::string text =
        outside.empty()
            ? language("Core", ZELK_TR_NOOP("Core", "Every nozzle is inside the allowed band."))
            : Fill(language("Core", ZELK_TR_NOOP("Core", "Outside the allowed band: %1.")),
                   {outside});
    // Bars exist at this point, so WearSummary returns text whenever the wear was checked.
    if (model.wearChecked)
        text += " " + WearSummary(model, language);
    return text;
}

std::string NozzleNumbersLine(const NozzleMarks& marks) {
    std::string list;
    // Mark i belongs to nozzle i + 1, the same numbering the bars use.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i])
            continue;
        if (!list.empty())
            list += ", ";
        list += std::to_string(i + 1);
    }
    return list;
}

void StoreCatchFindings(JobRecord& record, const CatchFindings& findings) {
    StoreLine(record.nozzleLow, ZELK_TR_NOOP("Report", "Nozzles Low - "),
              NozzleNumbersLine(findings.low));
    StoreLine(record.nozzleHigh, ZELK_TR_NOOP("Report", "Nozzles High - "),
              NozzleNumbersLine(findings.high));
    // The low and high lines are always stored. The size and wear lines are written only for a
    // size inside kNozzleSizes; otherwise those two fields are left as they were.
    if (!findings.size || *findings.size >= kNozzleSizeCount)
        return;
    const NozzleSize& size = kNozzleSizes[*findings.size];
    StoreLine(record.nozzleSize, kNozzleSizeLabel,
              std::string(size.name) + " " + std::string(size.colour));
    StoreLine(record.nozzleWear, "", findings.wear);
}

double NiceAxisStep(double range, int ticks) {
    const double raw = range / ticks;
    // The step starts from the power of ten at or below range ÷ ticks, then takes the first of 1,
    // 2 or 5 times that power that reaches the raw step. The step is never below the raw step, so
    // the ticks never outnumber the request. Example: range 120 over 5 ticks gives a raw step of
    // 24 and a power of 10; 10 and 20 fall short, so the step is 50. Range 37 over 5 ticks gives
    // 7.4 and a power of 1; none of 1, 2 or 5 reaches it, so the step is 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10.0 * power;
}

} // namespace zelk
