#include "core/report.h"

#include "core/application_record.h"
#include "core/catch_chart.h"
#include "core/info.h"
#include "core/nozzle_selection.h"
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelk {
namespace {

constexpr const char* kPrefix = "   ";
constexpr const char* kNozzlePrefix = "    ";
constexpr const char* kReport = "Report";

// The units of the stored lines that are words; the others (ml, l/min, bar,
// km/h, L/ha, kg/L, %, °C) read the same in every language.
constexpr const char* kWordUnits[] = {
    ZELK_TR_NOOP("Report", " Liters"),      ZELK_TR_NOOP("Report", " Seconds"),
    ZELK_TR_NOOP("Report", " Centimeters"), ZELK_TR_NOOP("Report", " Hectars"),
    ZELK_TR_NOOP("Report", " Millileters"), ZELK_TR_NOOP("Report", " Milliliters")};

// Builds the report in one language: its headings, and each stored line with
// its label and unit word in that language. The record keeps its lines in
// English ("Label - value unit"), so a line is translated by its parts: the
// label up to the first " - " or ":  ", the unit word at its end, or, for a
// line of neither (a finding), the whole line.
class Writer {
public:
    explicit Writer(const Translate& translate) : translate_(translate) {}

    std::string text(std::string_view source) const { return translate_(kReport, source); }
    std::string heading(std::string_view indent, std::string_view source) const {
        return std::string(indent).append(text(source)).append("\n");
    }
    std::string notEntered() const {
        return heading("      ", ZELK_TR_NOOP("Report", "Not Entered"));
    }

    std::string line(const std::string& stored) const {
        std::string_view rest(stored);
        const bool feed = !rest.empty() && rest.back() == '\n';
        if (feed)
            rest.remove_suffix(1);
        std::string out;
        std::size_t cut = std::string_view::npos;
        for (std::string_view separator : {" - ", ":  "}) {
            const std::size_t at = rest.find(separator);
            if (at != std::string_view::npos && (cut == std::string_view::npos || at < cut))
                cut = at + separator.size();
        }
        std::string unit;
        if (cut != std::string_view::npos) {
            out = translate_(kReport, rest.substr(0, cut));
            rest.remove_prefix(cut);
            for (std::string_view word : kWordUnits) {
                if (rest.size() > word.size() && rest.ends_with(word)) {
                    unit = translate_(kReport, word);
                    rest.remove_suffix(word.size());
                    break;
                }
            }
            out.append(value(stored.substr(0, cut), rest)).append(unit);
        } else {
            out = finding(rest);
        }
        if (feed)
            out.push_back('\n');
        return out;
    }

private:
    // The values the calculations compose in English: a wind, a nozzle size.
    std::string value(std::string_view label, std::string_view shown) const {
        if (label == kStateLabel)
            return stateAndZip(shown);
        if (label == kWindLabel)
            return wind(shown);
        if (label == kNozzleSizeLabel || label == kRecommendedNozzleLabel)
            return nozzle(shown);
        return std::string(shown);
    }

    // "OH  Zip Code - 44101": the second label of the line.
    std::string stateAndZip(std::string_view shown) const {
        const std::size_t at = shown.rfind(kZipCodeLabel);
        if (at == std::string_view::npos)
            return std::string(shown);
        return std::string(shown.substr(0, at))
            .append(translate_(kReport, kZipCodeLabel))
            .append(shown.substr(at + kZipCodeLabel.size()));
    }

    // "8 km/h from NW", "from NW", "Calm", "8 km/h, Calm", "8 km/h".
    std::string wind(std::string_view shown) const {
        constexpr std::string_view calm = ", Calm";
        if (shown == kCalm)
            return translate_("Wind", kCalm);
        if (shown.ends_with(calm)) {
            shown.remove_suffix(calm.size());
            return std::string(shown).append(", ").append(translate_("Wind", kCalm));
        }
        if (shown.starts_with("from "))
            return Fill(translate_(kReport, ZELK_TR_NOOP("Report", "from %1")),
                        {translate_("Wind", shown.substr(5))});
        const std::size_t from = shown.find(" from ");
        if (from == std::string_view::npos)
            return std::string(shown);
        return Fill(translate_(kReport, ZELK_TR_NOOP("Report", "%1 from %2")),
                    {shown.substr(0, from), translate_("Wind", shown.substr(from + 6))});
    }

    // "03 blue", "03 blue at 2.10 bar", or a sentence of the nozzle chart.
    std::string nozzle(std::string_view shown) const {
        constexpr auto npos = std::string_view::npos;
        const std::size_t space = shown.find(' ');
        if (space == npos)
            return std::string(shown);
        const std::string_view name = shown.substr(0, space);
        const std::string_view rest = shown.substr(space + 1);
        const std::size_t at = rest.find(" at ");
        if (at == npos) {
            if (rest.find(' ') == npos)
                return std::string(name).append(" ").append(translate_("Core", rest));
            return translate_("Core", shown);
        }
        const std::string_view colour = rest.substr(0, at);
        std::string_view pressure = rest.substr(at + 4);
        if (colour.find(' ') != npos || !pressure.ends_with(" bar"))
            return translate_("Core", shown);
        pressure.remove_suffix(4);
        return Fill(translate_(kReport, ZELK_TR_NOOP("Report", "%1 %2 at %3 bar")),
                    {name, translate_("Core", colour), pressure});
    }

    // A line of findings, whole, or sentence by sentence as "Worn, replace:
    // 4, 11." and its like; the blanks between the sentences stay as they are.
    std::string finding(std::string_view line) const {
        std::string whole = translate_("Core", line);
        if (whole != line)
            return whole;
        std::string out;
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t end = line.find(". ", start);
            end = end == std::string_view::npos ? line.size() : end + 1;
            out += sentence(line.substr(start, end - start));
            if (end < line.size())
                out += line[end];
            start = end + 1;
        }
        return out;
    }

    std::string sentence(std::string_view text) const {
        static constexpr const char* kListed[] = {ZELK_TR_NOOP("Core", "Worn, replace: %1."),
                                                  ZELK_TR_NOOP("Core", "Check for blockage: %1.")};
        for (std::string_view pattern : kListed) {
            const std::string_view head = pattern.substr(0, pattern.find("%1"));
            if (text.starts_with(head) && text.ends_with('.'))
                return Fill(translate_("Core", pattern),
                            {text.substr(head.size(), text.size() - head.size() - 1)});
        }
        return translate_("Core", text);
    }

    const Translate& translate_;
};

// Stored lines bring their own line feed, so a prefixed line is complete.
void AppendEach(std::string& out, const Writer& w, const char* prefix,
                std::initializer_list<const std::string*> fields) {
    for (const std::string* field : fields) {
        if (!field->empty())
            out.append(prefix).append(w.line(*field));
    }
}

void AppendCompany(std::string& out, const Writer& w, const JobRecord& r) {
    out += w.heading("  ", ZELK_TR_NOOP("Report", "Company Information"));
    if (r.infoCompany.empty())
        out += w.notEntered();
    else
        out.append(kPrefix).append(w.line(r.infoCompany));
    AppendEach(out, w, kPrefix, {&r.infoAddress1, &r.infoAddress2, &r.infoCity, &r.infoStateZip});
    if (!r.infoPhone.empty())
        out.append("\n").append(kPrefix).append(w.line(r.infoPhone));
    if (!r.infoDate.empty())
        out.append(kPrefix).append(w.line(r.infoDate)).append("\n");
    AppendEach(out, w, kPrefix, {&r.infoApplicator, &r.infoLicenseNo, &r.infoProduct});
}

// Printed only when something of it was entered, so that a report without it
// is the same as ever.
void AppendApplicationRecord(std::string& out, const Writer& w, const JobRecord& r) {
    const std::array<const std::string*, 11> fields = {
        &r.appSprayer,   &r.appInspectionDate, &r.appSite,      &r.appRegistration,
        &r.appStartTime, &r.appFinishTime,     &r.appWind,      &r.appTemperature,
        &r.appHumidity,  &r.appDeltaT,         &r.appConditions};
    if (std::all_of(fields.begin(), fields.end(), [](const std::string* f) { return f->empty(); }))
        return;
    out += "\n" + w.heading("  ", ZELK_TR_NOOP("Report", "Application Record"));
    for (const std::string* field : fields)
        if (!field->empty())
            out.append(kPrefix).append(w.line(*field));
}

void AppendNozzle(std::string& out, const Writer& w, const JobRecord& r) {
    constexpr const char* kHeading = ZELK_TR_NOOP("Report", "Nozzle Uniformity Screen Results");
    // The variation is the group's key line: without it nothing else of the group is shown.
    if (r.nozzleVariation.empty()) {
        out += "\n" + w.heading("  ", kHeading);
        out += w.notEntered();
        return;
    }
    out += "\n" + w.heading("   ", kHeading) + "\n";
    out.append(kPrefix).append(w.line(r.nozzleVariation));
    AppendEach(out, w, kNozzlePrefix, {&r.nozzleCatchTime, &r.nozzlePressure});

    out += "\n" + w.heading("   ", ZELK_TR_NOOP("Report", "Nozzle Catch Test Results")) + "\n";
    const std::string nozzle = w.text(ZELK_TR_NOOP("Report", "Nozzle"));
    for (std::size_t k = 0; k < r.nozzleCatch.size(); ++k) {
        const std::int16_t volume = r.nozzleCatch[k];
        if (volume == 0)
            continue;
        out.append("    ")
            .append(nozzle)
            .append(" ")
            .append(std::to_string(k + 1))
            .append(" - ")
            .append(std::to_string(volume))
            .append(" ml\n");
    }
    if (!r.nozzleCatchTime.empty())
        out += "\n";

    if (!r.nozzleAverage.empty())
        out += w.heading("   ", ZELK_TR_NOOP("Report", "Nozzle Output"));
    // The findings close the section, indented as the output lines they follow.
    AppendEach(out, w, kNozzlePrefix,
               {&r.nozzleAverage, &r.nozzleMinimum, &r.nozzleMaximum, &r.nozzleFlow, &r.nozzleLow,
                &r.nozzleHigh, &r.nozzleSize, &r.nozzleWear});
}

void AppendKeyed(std::string& out, const Writer& w, const char* header, const std::string& key,
                 std::initializer_list<const std::string*> following) {
    out.append("\n").append(w.heading("  ", header));
    if (key.empty())
        out += w.notEntered();
    else
        out.append("\n").append(kPrefix).append(w.line(key));
    AppendEach(out, w, kPrefix, following);
}

void AppendMultipleTanks(std::string& out, const Writer& w, const JobRecord& r) {
    out +=
        "\n" + w.heading("  ", ZELK_TR_NOOP("Report", "Results from Multiple Tank Mixing Screen"));
    const std::string tank = w.text(ZELK_TR_NOOP("Report", "Tank"));
    // The tank numbers are stored bare, without a line feed of their own.
    if (r.multiTanks.empty())
        out += w.notEntered();
    else
        out.append("\n   ")
            .append(w.text(ZELK_TR_NOOP("Report", "Tank 1 to")))
            .append(" ")
            .append(r.multiTanks)
            .append("\n");
    AppendEach(out, w, kPrefix,
               {&r.multiCapacity, &r.multiWaterTotal, &r.multiWaterPerTank, &r.multiMlPerLiter,
                &r.multiProductMlPerTank, &r.multiProductLitersPerTank});
    // A job of full loads only has no last tank, and prints no group for it.
    if (r.multiLastTank.empty())
        return;
    out.append("\n   ").append(tank).append(" ").append(r.multiLastTank).append("\n");
    // The amount per litre is the same for every load, so the last load repeats it.
    AppendEach(
        out, w, kPrefix,
        {&r.multiLastWater, &r.multiMlPerLiter, &r.multiLastProductMl, &r.multiLastProductLiters});
}

void AppendNotes(std::string& out, const Writer& w, const JobRecord& r) {
    out += "\n" + w.heading("  ", ZELK_TR_NOOP("Report", "Notes from Information Screen"));
    if (r.infoNotes.empty())
        out += w.notEntered();
    else
        out.append("\n").append(w.line(r.infoNotes));
}

} // namespace

std::string TranslateRecordLine(const std::string& stored, const Translate& translate) {
    return Writer(translate).line(stored);
}

std::string BuildReport(const JobRecord& r, const Translate& translate) {
    const Writer w(translate);
    std::string out;
    AppendCompany(out, w, r);
    AppendApplicationRecord(out, w, r);
    AppendNozzle(out, w, r);
    AppendKeyed(out, w, ZELK_TR_NOOP("Report", "Results from Speed Calculator Screen"),
                r.speedDistance, {&r.speedTime, &r.speedKmh});
    AppendKeyed(out, w, ZELK_TR_NOOP("Report", "Results from Rate Calculator Screen"), r.rateFlow,
                {&r.rateSpeed, &r.rateSpacing, &r.rateCalibratedRate});
    AppendKeyed(out, w, ZELK_TR_NOOP("Report", "Results from Calibration / Tank Mixing Screen"),
                r.mixProductRate,
                {&r.mixSprayerRate, &r.mixArea, &r.mixProductPerLiter, &r.mixWater, &r.mixProductMl,
                 &r.mixProductLiters});
    AppendMultipleTanks(out, w, r);
    AppendKeyed(out, w, ZELK_TR_NOOP("Report", "Results from Nozzle Selection Screen"), r.selRate,
                {&r.selSpeed, &r.selSpacing, &r.selFlow, &r.selMaxFlow, &r.selMinFlow,
                 &r.selRecommended, &r.selDensity});
    AppendNotes(out, w, r);
    return out;
}

} // namespace zelk
