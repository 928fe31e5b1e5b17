/*
 * Checks the text BuildReport makes from a JobRecord: eight sections in a fixed order, each cut to
 * its heading and "Not Entered" when its key line is empty, with every printed line taken from a
 * field that already holds a whole line ending in a newline. WorkedExampleRecord fills every group
 * as the screens would, and the whole-report tests compare against it byte for byte.
 * BuildReportSectionTest and ApplicationRecordLineTest splice one expected section into the empty
 * report through kEmptySections and the Section enum, so each rule is checked on its own.
 * kTextFields and ExpectSameRecord compare records field by field to show that building leaves the
 * record as it was. The last tests pass a Translate callback, called with a context and one text
 * piece, to BuildReport and TranslateRecordLine, and pin down which pieces are looked up and which
 * stay byte for byte.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zelk {
namespace {

// Ends every line with a newline, the last included, matching a report whose final line also ends
// in one.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return text;
}

TEST(BuildReportTest, EmptyRecordMarksEverySectionNotEntered) {
    // Each empty section is its heading at two spaces and "Not Entered" at six; one blank line
    // separates sections and none follows the last.
    const std::string expected = JoinLines({
        "  Company Information",
        "      Not Entered",
        "",
        "  Nozzle Uniformity Screen Results",
        "      Not Entered",
        "",
        "  Results from Speed Calculator Screen",
        "      Not Entered",
        "",
        "  Results from Rate Calculator Screen",
        "      Not Entered",
        "",
        "  Results from Calibration / Tank Mixing Screen",
        "      Not Entered",
        "",
        "  Results from Multiple Tank Mixing Screen",
        "      Not Entered",
        "",
        "  Results from Nozzle Selection Screen",
        "      Not Entered",
        "",
        "  Notes from Information Screen",
        "      Not Entered",
    });
    // A value-initialised record has every field empty, so all eight sections take their empty
    // form.
    EXPECT_EQ(BuildReport(JobRecord{}), expected);
}

// The record as the screens' close steps leave it after a complete job.
JobRecord WorkedExampleRecord() {
    JobRecord r;
    // Each field stores the line ReportLine composes from a label and a value; the report adds
    // only its own indent, so the label is part of the stored field.
    r.infoCompany = ReportLine("Company Name - ", "Example Turf Care");
    r.infoAddress1 = ReportLine("Address 1 - ", "100 Main Street");
    r.infoCity = ReportLine("City - ", "Springfield");
    r.infoStateZip = "State - OH  Zip Code - 44101\n"; // state and postal code share a line
    r.infoPhone = ReportLine("Phone Number - ", "555-0100");
    r.infoDate = ReportLine("Date - ", "6/12/2010");
    r.infoApplicator = ReportLine("Applicator Name:  ", "Crew 2");
    r.infoProduct = ReportLine("Product to be applied:  ", "Herbicide X");
    r.infoNotes = ReportLine("Notes:  ", "Wind calm");

    // A third argument is a unit put after the value: "10" with " %" prints as "Variation
    // Percentage - 10 %".
    r.nozzleVariation = ReportLine("Variation Percentage - ", "10", " %");
    r.nozzleCatchTime = ReportLine("Catch Time - ", "30", " Seconds");
    r.nozzlePressure = ReportLine("Pressure - ", "3", " bar");
    // Catches are numbers, not lines: the report prints each non-zero one as "Nozzle N - v ml"
    // with N its index plus one, and skips the indexes left at zero, so these three print three
    // lines.
    r.nozzleCatch[0] = 500;
    r.nozzleCatch[1] = 520;
    r.nozzleCatch[2] = 480;
    r.nozzleAverage = ReportLine("Average Output - ", "500", " ml");
    r.nozzleMinimum = ReportLine("Minimin Allowable - ", "450", " ml");
    r.nozzleMaximum = ReportLine("Maximum Allowable - ", "550", " ml");
    r.nozzleFlow = ReportLine("l/min per Nozzle - ", "1", " l/min");

    r.speedDistance = ReportLine("Distance Traveled in Meters - ", "50");
    r.speedTime = ReportLine("Time in Seconds - ", "15");
    r.speedKmh = ReportLine("km/h - ", "12");

    // The rate lines repeat the nozzle flow under the same label; the report prints them at three
    // spaces where the nozzle section uses four.
    r.rateFlow = ReportLine("l/min per Nozzle - ", "1", " l/min");
    r.rateSpeed = ReportLine("km/h - ", "12", " km/h");
    r.rateSpacing = ReportLine("Nozzle Spacing - ", "50", " Centimeters");

    r.mixProductRate =
        ReportLine("Product Label Rate (Millileters per hectar) - ", "2000", " Millileters");
    r.mixSprayerRate =
        ReportLine("Actual Sprayer Calibration rate (Liters per Hectar) - ", "100", " Liters");
    r.mixArea = ReportLine("Area to be Sprayed (in Hectars) - ", "3", " Hectars");
    r.mixProductPerLiter =
        ReportLine("Millileters of Product per Liter of water - ", "20", " Milliliters");
    r.mixWater = ReportLine("Total Water Required - ", "300", " Liters");
    r.mixProductMl =
        ReportLine("Total Product Required (In Millileters) - ", "6000", " Milliliters");
    r.mixProductLiters = ReportLine("Total Product Required (In Liters) - ", "6", " Liters");

    // The tank counts are bare numbers, not lines; the report builds the "Tank 1 to 2" and "Tank
    // 3" headings from them.
    r.multiTanks = "2";
    r.multiCapacity = ReportLine("Sprayer Tank Capacity - ", "120", " Liters");
    r.multiWaterTotal = ReportLine("Total Water required - ", "300", " Liters");
    r.multiWaterPerTank = ReportLine("Total Water per Tank - ", "120", " Liters");
    r.multiMlPerLiter = ReportLine("Milliliters per Liter - ", "20", " Milliliters");
    r.multiProductMlPerTank =
        ReportLine("Milliliters of Product per Tank - ", "2400", " Milliliters");
    r.multiProductLitersPerTank = ReportLine("Liters of Product per Tank - ", "2.4", " Liters");
    r.multiLastTank = "3";
    r.multiLastWater = ReportLine("Total Water per Tank - ", "60", " Liters");
    r.multiLastProductMl = ReportLine("Milliliters of Product per Tank - ", "1200", " Milliliters");
    r.multiLastProductLiters = ReportLine("Liters of Product per Tank - ", "1.2", " Liters");

    r.selRate = ReportLine("Desired Application Rate (Liters per Hectar) - ", "100", " L/ha");
    r.selSpeed = ReportLine("Application Speed - ", "12", " km/h");
    r.selSpacing = ReportLine("Nozzle Spacing - ", "50", " Centimeters");
    r.selFlow = ReportLine("Liters per Minute (Per Nozzle) - ", "1", " l/min");
    r.selMaxFlow = ReportLine("Maximum Liters per Minute (Per Nozzle) - ", "1.05", " l/min");
    r.selMinFlow = ReportLine("Minimum Liters per Minute (Per Nozzle) - ", "0.95", " l/min");
    return r;
}

TEST(BuildReportTest, WorkedExampleGivesEightyLines) {
    // The blank lines come from the report's rules: one before each section heading, one after the
    // state line and after the date line, and the blanks around the catch list and its
    // sub-headings.
    const std::vector<std::string> lines = {
        "  Company Information",
        "   Company Name - Example Turf Care",
        "   Address 1 - 100 Main Street",
        "   City - Springfield",
        "   State - OH  Zip Code - 44101",
        "",
        "   Phone Number - 555-0100",
        "   Date - 6/12/2010",
        "",
        "   Applicator Name:  Crew 2",
        "   Product to be applied:  Herbicide X",
        "",
        "   Nozzle Uniformity Screen Results",
        "",
        "   Variation Percentage - 10 %",
        "    Catch Time - 30 Seconds",
        "    Pressure - 3 bar",
        "",
        "   Nozzle Catch Test Results",
        "",
        "    Nozzle 1 - 500 ml",
        "    Nozzle 2 - 520 ml",
        "    Nozzle 3 - 480 ml",
        "",
        "   Nozzle Output",
        "    Average Output - 500 ml",
        "    Minimin Allowable - 450 ml",
        "    Maximum Allowable - 550 ml",
        "    l/min per Nozzle - 1 l/min",
        "",
        "  Results from Speed Calculator Screen",
        "",
        "   Distance Traveled in Meters - 50",
        "   Time in Seconds - 15",
        "   km/h - 12",
        "",
        "  Results from Rate Calculator Screen",
        "",
        "   l/min per Nozzle - 1 l/min",
        "   km/h - 12 km/h",
        "   Nozzle Spacing - 50 Centimeters",
        "",
        "  Results from Calibration / Tank Mixing Screen",
        "",
        "   Product Label Rate (Millileters per hectar) - 2000 Millileters",
        "   Actual Sprayer Calibration rate (Liters per Hectar) - 100 Liters",
        "   Area to be Sprayed (in Hectars) - 3 Hectars",
        "   Millileters of Product per Liter of water - 20 Milliliters",
        "   Total Water Required - 300 Liters",
        "   Total Product Required (In Millileters) - 6000 Milliliters",
        "   Total Product Required (In Liters) - 6 Liters",
        "",
        "  Results from Multiple Tank Mixing Screen",
        "",
        "   Tank 1 to 2",
        "   Sprayer Tank Capacity - 120 Liters",
        "   Total Water required - 300 Liters",
        "   Total Water per Tank - 120 Liters",
        "   Milliliters per Liter - 20 Milliliters",
        "   Milliliters of Product per Tank - 2400 Milliliters",
        "   Liters of Product per Tank - 2.4 Liters",
        "",
        "   Tank 3",
        "   Total Water per Tank - 60 Liters",
        "   Milliliters per Liter - 20 Milliliters",
        "   Milliliters of Product per Tank - 1200 Milliliters",
        "   Liters of Product per Tank - 1.2 Liters",
        "",
        "  Results from Nozzle Selection Screen",
        "",
        "   Desired Application Rate (Liters per Hectar) - 100 L/ha",
        "   Application Speed - 12 km/h",
        "   Nozzle Spacing - 50 Centimeters",
        "   Liters per Minute (Per Nozzle) - 1 l/min",
        "   Maximum Liters per Minute (Per Nozzle) - 1.05 l/min",
        "   Minimum Liters per Minute (Per Nozzle) - 0.95 l/min",
        "",
        "  Notes from Information Screen",
        "",
        "Notes:  Wind calm",
    };
    // Checks the literal's length first, so a dropped or doubled line fails here before the long
    // text comparison.
    ASSERT_EQ(lines.size(), 80u);
    // Exact comparison: indents, blank lines and the order of labels all count.
    EXPECT_EQ(BuildReport(WorkedExampleRecord()), JoinLines(lines));
}

// The application record of a morning's spraying, as the information screen stores it.
void FillApplicationRecord(JobRecord& r) {
    r.appSprayer = ReportLine("Sprayer - ", "Boom 2");
    r.appInspectionDate = ReportLine("Last Sprayer Inspection - ", "14.03.2026");
    r.appSite = ReportLine("Crop or Site - ", "Fairways 1 to 9");
    r.appRegistration = ReportLine("Product Registration No - ", "12345");
    r.appStartTime = ReportLine("Start Time - ", "06:10");
    r.appFinishTime = ReportLine("Finish Time - ", "07:45");
    r.appWind = ReportLine("Wind - ", "8 km/h from NW");
    r.appTemperature = ReportLine("Air Temperature - ", "18", " °C");
    r.appHumidity = ReportLine("Relative Humidity - ", "65", " %");
    r.appDeltaT = ReportLine("Delta T - ", "4.2", " °C");
    // An empty label makes the conditions text the whole line.
    r.appConditions = ReportLine("", "Conditions suitable for spraying");
}

// The block the report adds for the application fields: a blank line, its heading at two spaces,
// then each filled line at three.
const char* const kApplicationRecordSection = "\n"
                                              "  Application Record\n"
                                              "   Sprayer - Boom 2\n"
                                              "   Last Sprayer Inspection - 14.03.2026\n"
                                              "   Crop or Site - Fairways 1 to 9\n"
                                              "   Product Registration No - 12345\n"
                                              "   Start Time - 06:10\n"
                                              "   Finish Time - 07:45\n"
                                              "   Wind - 8 km/h from NW\n"
                                              "   Air Temperature - 18 °C\n"
                                              "   Relative Humidity - 65 %\n"
                                              "   Delta T - 4.2 °C\n"
                                              "   Conditions suitable for spraying\n";

// The worked example with every line beyond the fixed table: each section
// grows where it should and the rest stays byte for byte.
TEST(BuildReportTest, WorkedExampleWithTheRecordAndTheFindings) {
    JobRecord record = WorkedExampleRecord();
    FillApplicationRecord(record);
    // Each of these lines joins a section already printed: the calibrated rate ends the rate
    // section, the four nozzle findings follow the nozzle flow line, and the recommendation and
    // density follow the minimum flow.
    record.rateCalibratedRate = ReportLine("Calibrated Rate - ", "288", " L/ha");
    record.nozzleLow = ReportLine("Nozzles Low - ", "3");
    record.nozzleHigh = ReportLine("Nozzles High - ", "2");
    record.nozzleSize = ReportLine("Nozzle Size - ", "025 lilac");
    record.nozzleWear = ReportLine("", "Every nozzle is within the wear limit of a new one.");
    record.selRecommended = ReportLine("Recommended Nozzle - ", "025 lilac at 3.00 bar");
    record.selDensity = ReportLine("Liquid Density - ", "1.25", " kg/L");

    // Starting from the report without these lines shows that adding them changes nothing else in
    // the text.
    std::string expected = BuildReport(WorkedExampleRecord());
    // Inserts the added text just after the first whole line equal to line; a failed ASSERT inside
    // the lambda ends only the lambda but still fails the test.
    const auto insertAfter = [&expected](const std::string& line, const std::string& added) {
        const std::size_t at = expected.find(line + "\n");
        ASSERT_NE(at, std::string::npos) << line;
        expected.insert(at + line.size() + 1, added);
    };
    // The application block goes right after the product line and before the blank that opens the
    // nozzle section.
    insertAfter("   Product to be applied:  Herbicide X", kApplicationRecordSection);
    // Four leading spaces match only the nozzle section's flow line, since the rate section's copy
    // of it has three.
    insertAfter("    l/min per Nozzle - 1 l/min",
                "    Nozzles Low - 3\n"
                "    Nozzles High - 2\n"
                "    Nozzle Size - 025 lilac\n"
                "    Every nozzle is within the wear limit of a new one.\n");
    // The rate section's spacing line is also the selection's: find its end instead.
    const std::size_t rateEnd = expected.find("\n  Results from Calibration / Tank Mixing Screen");
    ASSERT_NE(rateEnd, std::string::npos);
    // rateEnd is the newline of the blank line before the next heading, so the calibrated rate
    // lands after the spacing line and before that blank.
    expected.insert(rateEnd, "   Calibrated Rate - 288 L/ha\n");
    insertAfter("   Minimum Liters per Minute (Per Nozzle) - 0.95 l/min",
                "   Recommended Nozzle - 025 lilac at 3.00 bar\n"
                "   Liquid Density - 1.25 kg/L\n");

    EXPECT_EQ(BuildReport(record), expected);
}

// Every text field, so a test can fill or compare the whole record.
constexpr std::array kTextFields = {
    &JobRecord::infoCompany,
    &JobRecord::infoAddress1,
    &JobRecord::infoAddress2,
    &JobRecord::infoCity,
    &JobRecord::infoStateZip,
    &JobRecord::infoPhone,
    &JobRecord::infoDate,
    &JobRecord::infoApplicator,
    &JobRecord::infoLicenseNo,
    &JobRecord::infoProduct,
    &JobRecord::infoNotes,
    &JobRecord::nozzleVariation,
    &JobRecord::nozzleCatchTime,
    &JobRecord::nozzlePressure,
    &JobRecord::nozzleAverage,
    &JobRecord::nozzleMinimum,
    &JobRecord::nozzleMaximum,
    &JobRecord::nozzleFlow,
    &JobRecord::speedDistance,
    &JobRecord::speedTime,
    &JobRecord::speedKmh,
    &JobRecord::rateFlow,
    &JobRecord::rateSpeed,
    &JobRecord::rateSpacing,
    &JobRecord::mixProductRate,
    &JobRecord::mixSprayerRate,
    &JobRecord::mixArea,
    &JobRecord::mixProductPerLiter,
    &JobRecord::mixWater,
    &JobRecord::mixProductMl,
    &JobRecord::mixProductLiters,
    &JobRecord::multiTanks,
    &JobRecord::multiCapacity,
    &JobRecord::multiWaterTotal,
    &JobRecord::multiWaterPerTank,
    &JobRecord::multiMlPerLiter,
    &JobRecord::multiProductMlPerTank,
    &JobRecord::multiProductLitersPerTank,
    &JobRecord::multiLastTank,
    &JobRecord::multiLastWater,
    &JobRecord::multiLastProductMl,
    &JobRecord::multiLastProductLiters,
    &JobRecord::selRate,
    &JobRecord::selSpeed,
    &JobRecord::selSpacing,
    &JobRecord::selFlow,
    &JobRecord::selMaxFlow,
    &JobRecord::selMinFlow,
    &JobRecord::appSprayer,
    &JobRecord::appInspectionDate,
    &JobRecord::appSite,
    &JobRecord::appRegistration,
    &JobRecord::appStartTime,
    &JobRecord::appFinishTime,
    &JobRecord::appWind,
    &JobRecord::appTemperature,
    &JobRecord::appHumidity,
    &JobRecord::appDeltaT,
    &JobRecord::appConditions,
    &JobRecord::rateCalibratedRate,
    &JobRecord::nozzleLow,
    &JobRecord::nozzleHigh,
    &JobRecord::nozzleSize,
    &JobRecord::nozzleWear,
    &JobRecord::selRecommended,
    &JobRecord::selDensity,
};

// Compares each text field through its member pointer, naming its index on failure, then the catch
// array as a whole.
void ExpectSameRecord(const JobRecord& actual, const JobRecord& expected) {
    for (std::size_t i = 0; i < kTextFields.size(); ++i)
        EXPECT_EQ(actual.*kTextFields[i], expected.*kTextFields[i]) << "text field #" << i;
    EXPECT_EQ(actual.nozzleCatch, expected.nozzleCatch);
}

TEST(BuildReportTest, LeavesTheRecordUnchanged) {
    JobRecord record = WorkedExampleRecord();
    // Fields the worked example leaves empty, and a catch at index 17, the highest index these
    // tests use, are set so the check reaches every group.
    record.infoLicenseNo = ReportLine("License No:  ", "A-1");
    record.nozzleCatch[17] = -7;
    record.appSprayer = ReportLine("Sprayer - ", "Boom 2");
    record.rateCalibratedRate = ReportLine("Calibrated Rate - ", "288", " L/ha");
    record.nozzleWear = ReportLine("", "Worn, replace: 2.");
    record.selDensity = ReportLine("Liquid Density - ", "1.25", " kg/L");
    // A copy taken before building, for the field-by-field comparison afterwards.
    const JobRecord before = record;

    const std::string first = BuildReport(record);
    ExpectSameRecord(record, before);
    // A second build of the same record must give the same text, so one call leaves nothing that
    // changes the next.
    EXPECT_EQ(BuildReport(record), first);
}

// The sections of the empty report; each rule case replaces one of them.
const std::array<std::string, 8> kEmptySections = {
    "  Company Information\n      Not Entered\n",
    "\n  Nozzle Uniformity Screen Results\n      Not Entered\n",
    "\n  Results from Speed Calculator Screen\n      Not Entered\n",
    "\n  Results from Rate Calculator Screen\n      Not Entered\n",
    "\n  Results from Calibration / Tank Mixing Screen\n      Not Entered\n",
    "\n  Results from Multiple Tank Mixing Screen\n      Not Entered\n",
    "\n  Results from Nozzle Selection Screen\n      Not Entered\n",
    "\n  Notes from Information Screen\n      Not Entered\n",
};

// Indexes into kEmptySections in report order, naming the section a case replaces.
enum Section { kCompany, kNozzle, kSpeed, kRate, kMix, kMultiTank, kSelection, kNotes };

// One section rule: fill sets a few fields on an empty record, and expected holds that section's
// whole text, starting with the blank line that every section but the company one carries.
struct SectionCase {
    const char* name;
    std::function<void(JobRecord&)> fill;
    Section section;
    std::string expected; // the whole text of that section
};

// The row's name, not a dump of its bytes, when a check fails.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildReportSectionTest : public testing::TestWithParam<SectionCase> {};

TEST_P(BuildReportSectionTest, PrintsTheSectionAndLeavesTheOthersNotEntered) {
    const SectionCase& c = GetParam();
    JobRecord record;
    c.fill(record);

    std::string expected;
    // Builds the empty report with this case's section swapped in, so the seven others must still
    // read Not Entered exactly.
    for (std::size_t i = 0; i < kEmptySections.size(); ++i)
        expected += i == static_cast<std::size_t>(c.section) ? c.expected : kEmptySections[i];
    EXPECT_EQ(BuildReport(record), expected);
}

// Fills every nozzle line but the variation, which the report treats as the group's key; catches
// at indexes 0 and 9 print as nozzles 1 and 10.
void FillNozzleGroupExceptVariation(JobRecord& r) {
    r.nozzleCatchTime = ReportLine("Catch Time - ", "30", " Seconds");
    r.nozzlePressure = ReportLine("Pressure - ", "3", " bar");
    r.nozzleCatch[0] = 500;
    r.nozzleCatch[9] = 510;
    r.nozzleAverage = ReportLine("Average Output - ", "505", " ml");
    r.nozzleMinimum = ReportLine("Minimin Allowable - ", "454.5", " ml");
    r.nozzleMaximum = ReportLine("Maximum Allowable - ", "555.5", " ml");
    r.nozzleFlow = ReportLine("l/min per Nozzle - ", "1.01", " l/min");
}

// Shared by the cases that need the nozzle section printed at all.
const std::string kVariationLine = ReportLine("Variation Percentage - ", "10", " %");

// The cases show that a section prints Not Entered when its key line is empty (company name, speed
// distance, rate flow, mix product rate, selection rate) and then still prints its other filled
// lines, while an empty variation drops every other nozzle line. A phone line opens with a blank
// line before it, and a date line is followed by one.
INSTANTIATE_TEST_SUITE_P(
    SectionRules, BuildReportSectionTest,
    testing::Values(
        SectionCase{"phone_only",
                    [](JobRecord& r) { r.infoPhone = ReportLine("Phone Number - ", "555-0100"); },
                    kCompany,
                    "  Company Information\n"
                    "      Not Entered\n"
                    "\n"
                    "   Phone Number - 555-0100\n"},
        SectionCase{"date_only_is_followed_by_an_empty_line",
                    [](JobRecord& r) { r.infoDate = ReportLine("Date - ", "6/12/2010"); }, kCompany,
                    "  Company Information\n"
                    "      Not Entered\n"
                    "   Date - 6/12/2010\n"
                    "\n"},
        SectionCase{"licence_and_notes_left_from_an_earlier_visit",
                    [](JobRecord& r) {
                        // With the company set no Not Entered appears, and the licence line
                        // follows the company lines.
                        r.infoLicenseNo = ReportLine("License No:  ", "A-1");
                        r.infoCompany = ReportLine("Company Name - ", "Acme");
                    },
                    kCompany,
                    "  Company Information\n"
                    "   Company Name - Acme\n"
                    "   License No:  A-1\n"},
        SectionCase{"state_without_postal_code",
                    [](JobRecord& r) {
                        r.infoCompany = ReportLine("Company Name - ", "Acme");
                        r.infoAddress2 = ReportLine("Address 2 - ", "Unit 4");
                        // State and postal code share one line, so its postal code label stays
                        // even with no code after it.
                        r.infoStateZip = ReportLine("State - ", "OH  Zip Code - ");
                    },
                    kCompany,
                    "  Company Information\n"
                    "   Company Name - Acme\n"
                    "   Address 2 - Unit 4\n"
                    "   State - OH  Zip Code - \n"},
        SectionCase{"nozzle_group_without_variation", FillNozzleGroupExceptVariation, kNozzle,
                    "\n"
                    "  Nozzle Uniformity Screen Results\n"
                    "      Not Entered\n"},
        SectionCase{"variation_only_all_catches_zero",
                    [](JobRecord& r) { r.nozzleVariation = kVariationLine; }, kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"},
        SectionCase{"catch_time_gives_empty_line_after_an_empty_catch_list",
                    [](JobRecord& r) {
                        // A catch time brings the blank line after the catch list, even when the
                        // list is empty.
                        r.nozzleVariation = kVariationLine;
                        r.nozzleCatchTime = ReportLine("Catch Time - ", "30", " Seconds");
                    },
                    kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "    Catch Time - 30 Seconds\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"
                    "\n"},
        SectionCase{"negative_and_extreme_catch_volumes",
                    [](JobRecord& r) {
                        r.nozzleVariation = kVariationLine;
                        // Catches print with their sign, from -32768 up to 32767, and index 17
                        // prints as nozzle 18.
                        r.nozzleCatch[0] = -32768;
                        r.nozzleCatch[4] = -5;
                        r.nozzleCatch[17] = 32767;
                    },
                    kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"
                    "    Nozzle 1 - -32768 ml\n"
                    "    Nozzle 5 - -5 ml\n"
                    "    Nozzle 18 - 32767 ml\n"},
        SectionCase{"output_lines_without_average_have_no_sub_header",
                    [](JobRecord& r) {
                        // Without the average the "Nozzle Output" sub-heading is left out and the
                        // other output lines follow the catch list; with no catch time no blank
                        // line comes between them either.
                        r.nozzleVariation = kVariationLine;
                        r.nozzlePressure = ReportLine("Pressure - ", "3", " bar");
                        r.nozzleCatch[11] = 480;
                        r.nozzleMinimum = ReportLine("Minimin Allowable - ", "450", " ml");
                        r.nozzleFlow = ReportLine("l/min per Nozzle - ", "0.96", " l/min");
                    },
                    kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "    Pressure - 3 bar\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"
                    "    Nozzle 12 - 480 ml\n"
                    "    Minimin Allowable - 450 ml\n"
                    "    l/min per Nozzle - 0.96 l/min\n"},
        SectionCase{"speed_time_without_distance",
                    [](JobRecord& r) { r.speedTime = ReportLine("Time in Seconds - ", "15"); },
                    kSpeed,
                    "\n"
                    "  Results from Speed Calculator Screen\n"
                    "      Not Entered\n"
                    "   Time in Seconds - 15\n"},
        SectionCase{"rate_value_stored_as_typed",
                    [](JobRecord& r) {
                        // The flow is printed exactly as typed even when it is not a number, and
                        // the missing speed line is simply left out.
                        r.rateFlow = ReportLine("l/min per Nozzle - ", "abc", " l/min");
                        r.rateSpacing = ReportLine("Nozzle Spacing - ", "50", " Centimeters");
                    },
                    kRate,
                    "\n"
                    "  Results from Rate Calculator Screen\n"
                    "\n"
                    "   l/min per Nozzle - abc l/min\n"
                    "   Nozzle Spacing - 50 Centimeters\n"},
        SectionCase{"mix_following_fields_without_key",
                    [](JobRecord& r) {
                        // Without the product rate the mix section prints Not Entered, then the
                        // lines that are filled.
                        r.mixWater = ReportLine("Total Water Required - ", "600", " Liters");
                        r.mixProductLiters =
                            ReportLine("Total Product Required (In Liters) - ", "5", " Liters");
                    },
                    kMix,
                    "\n"
                    "  Results from Calibration / Tank Mixing Screen\n"
                    "      Not Entered\n"
                    "   Total Water Required - 600 Liters\n"
                    "   Total Product Required (In Liters) - 5 Liters\n"},
        SectionCase{"last_tank_repeats_the_amount_per_litre",
                    [](JobRecord& r) {
                        // "13" gives the heading "Tank 1 to 13" and the last tank number "14" the
                        // heading of the second block.
                        r.multiTanks = "13";
                        r.multiWaterPerTank =
                            ReportLine("Total Water per Tank - ", "500", " Liters");
                        // One ml-per-litre line serves both blocks: the report prints it under the
                        // full tanks and again under the last one.
                        r.multiMlPerLiter =
                            ReportLine("Milliliters per Liter - ", "2.5", " Milliliters");
                        r.multiLastTank = "14";
                        r.multiLastWater = ReportLine("Total Water per Tank - ", "100", " Liters");
                        r.multiLastProductLiters =
                            ReportLine("Liters of Product per Tank - ", "0.25", " Liters");
                    },
                    kMultiTank,
                    "\n"
                    "  Results from Multiple Tank Mixing Screen\n"
                    "\n"
                    "   Tank 1 to 13\n"
                    "   Total Water per Tank - 500 Liters\n"
                    "   Milliliters per Liter - 2.5 Milliliters\n"
                    "\n"
                    "   Tank 14\n"
                    "   Total Water per Tank - 100 Liters\n"
                    "   Milliliters per Liter - 2.5 Milliliters\n"
                    "   Liters of Product per Tank - 0.25 Liters\n"},
        SectionCase{"one_load_has_no_last_tank",
                    [](JobRecord& r) {
                        // With no last tank number the second block and its blank line are left
                        // out, so one load prints only "Tank 1 to 1" and its lines.
                        r.multiTanks = "1";
                        r.multiCapacity = ReportLine("Sprayer Tank Capacity - ", "500", " Liters");
                        r.multiWaterPerTank =
                            ReportLine("Total Water per Tank - ", "400", " Liters");
                    },
                    kMultiTank,
                    "\n"
                    "  Results from Multiple Tank Mixing Screen\n"
                    "\n"
                    "   Tank 1 to 1\n"
                    "   Sprayer Tank Capacity - 500 Liters\n"
                    "   Total Water per Tank - 400 Liters\n"},
        SectionCase{"selection_without_desired_rate",
                    [](JobRecord& r) {
                        // Without the desired rate the selection section prints Not Entered, then
                        // its filled lines in their usual order.
                        r.selSpeed = ReportLine("Application Speed - ", "6", " km/h");
                        r.selMinFlow = ReportLine("Minimum Liters per Minute (Per Nozzle) - ",
                                                  "0.7", " l/min");
                    },
                    kSelection,
                    "\n"
                    "  Results from Nozzle Selection Screen\n"
                    "      Not Entered\n"
                    "   Application Speed - 6 km/h\n"
                    "   Minimum Liters per Minute (Per Nozzle) - 0.7 l/min\n"},
        SectionCase{"application_record_after_the_company",
                    [](JobRecord& r) {
                        r.infoCompany = ReportLine("Company Name - ", "Acme");
                        r.infoProduct = ReportLine("Product to be applied:  ", "Herbicide X");
                        // The application block follows the product line, closing the company
                        // section.
                        FillApplicationRecord(r);
                    },
                    kCompany,
                    std::string("  Company Information\n"
                                "   Company Name - Acme\n"
                                "   Product to be applied:  Herbicide X\n") +
                        kApplicationRecordSection},
        SectionCase{"application_record_without_company",
                    [](JobRecord& r) {
                        // Without a company the block still prints, after the Not Entered line.
                        r.appWind = ReportLine("Wind - ", "Calm");
                        r.appConditions =
                            ReportLine("", "Wind below 3 km/h: risk of an inversion, do not spray");
                    },
                    kCompany,
                    "  Company Information\n"
                    "      Not Entered\n"
                    "\n"
                    "  Application Record\n"
                    "   Wind - Calm\n"
                    "   Wind below 3 km/h: risk of an inversion, do not spray\n"},
        SectionCase{"calibrated_rate_alone",
                    [](JobRecord& r) {
                        // The rate flow is the section's key, so a calibrated rate alone prints
                        // after Not Entered.
                        r.rateCalibratedRate = ReportLine("Calibrated Rate - ", "288", " L/ha");
                    },
                    kRate,
                    "\n"
                    "  Results from Rate Calculator Screen\n"
                    "      Not Entered\n"
                    "   Calibrated Rate - 288 L/ha\n"},
        SectionCase{"calibrated_rate_after_the_entries",
                    [](JobRecord& r) {
                        r.rateFlow = ReportLine("l/min per Nozzle - ", "1.2", " l/min");
                        r.rateSpeed = ReportLine("km/h - ", "5", " km/h");
                        r.rateSpacing = ReportLine("Nozzle Spacing - ", "50", " Centimeters");
                        // With the entries present the calibrated rate is the section's last line.
                        r.rateCalibratedRate = ReportLine("Calibrated Rate - ", "288", " L/ha");
                    },
                    kRate,
                    "\n"
                    "  Results from Rate Calculator Screen\n"
                    "\n"
                    "   l/min per Nozzle - 1.2 l/min\n"
                    "   km/h - 5 km/h\n"
                    "   Nozzle Spacing - 50 Centimeters\n"
                    "   Calibrated Rate - 288 L/ha\n"},
        SectionCase{"catch_findings_without_variation_are_not_printed",
                    [](JobRecord& r) {
                        // Findings are dropped with the rest of the nozzle section when the
                        // variation is empty.
                        r.nozzleLow = ReportLine("Nozzles Low - ", "8");
                        r.nozzleSize = ReportLine("Nozzle Size - ", "03 blue");
                    },
                    kNozzle,
                    "\n"
                    "  Nozzle Uniformity Screen Results\n"
                    "      Not Entered\n"},
        SectionCase{"catch_low_alone",
                    [](JobRecord& r) {
                        r.nozzleVariation = kVariationLine;
                        // A finding alone follows the empty catch list directly, with no Nozzle
                        // Output sub-heading.
                        r.nozzleLow = ReportLine("Nozzles Low - ", "8, 11");
                    },
                    kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"
                    "    Nozzles Low - 8, 11\n"},
        SectionCase{"catch_findings_close_the_section",
                    [](JobRecord& r) {
                        r.nozzleVariation = kVariationLine;
                        FillNozzleGroupExceptVariation(r);
                        r.nozzleLow = ReportLine("Nozzles Low - ", "8");
                        r.nozzleHigh = ReportLine("Nozzles High - ", "5");
                        r.nozzleSize = ReportLine("Nozzle Size - ", "03 blue");
                        // With every line filled the findings follow the l/min line in the order
                        // low, high, size, wear, each at four spaces; the wear line has an empty
                        // label.
                        r.nozzleWear = ReportLine("", "Worn, replace: 5. Check for blockage: 8.");
                    },
                    kNozzle,
                    "\n"
                    "   Nozzle Uniformity Screen Results\n"
                    "\n"
                    "   Variation Percentage - 10 %\n"
                    "    Catch Time - 30 Seconds\n"
                    "    Pressure - 3 bar\n"
                    "\n"
                    "   Nozzle Catch Test Results\n"
                    "\n"
                    "    Nozzle 1 - 500 ml\n"
                    "    Nozzle 10 - 510 ml\n"
                    "\n"
                    "   Nozzle Output\n"
                    "    Average Output - 505 ml\n"
                    "    Minimin Allowable - 454.5 ml\n"
                    "    Maximum Allowable - 555.5 ml\n"
                    "    l/min per Nozzle - 1.01 l/min\n"
                    "    Nozzles Low - 8\n"
                    "    Nozzles High - 5\n"
                    "    Nozzle Size - 03 blue\n"
                    "    Worn, replace: 5. Check for blockage: 8.\n"},
        SectionCase{"recommended_nozzle_alone",
                    [](JobRecord& r) {
                        // Without the desired rate the recommendation prints after Not Entered.
                        r.selRecommended =
                            ReportLine("Recommended Nozzle - ", "025 lilac at 3.00 bar");
                    },
                    kSelection,
                    "\n"
                    "  Results from Nozzle Selection Screen\n"
                    "      Not Entered\n"
                    "   Recommended Nozzle - 025 lilac at 3.00 bar\n"},
        SectionCase{
            "density_alone",
            [](JobRecord& r) { r.selDensity = ReportLine("Liquid Density - ", "1.25", " kg/L"); },
            kSelection,
            "\n"
            "  Results from Nozzle Selection Screen\n"
            "      Not Entered\n"
            "   Liquid Density - 1.25 kg/L\n"},
        SectionCase{"selection_findings_after_the_range",
                    [](JobRecord& r) {
                        r.selRate = ReportLine("Desired Application Rate (Liters per Hectar) - ",
                                               "200", " L/ha");
                        r.selMinFlow = ReportLine("Minimum Liters per Minute (Per Nozzle) - ",
                                                  "0.95", " l/min");
                        // A recommendation that is a message rather than a size is printed as
                        // given, after the flow range.
                        r.selRecommended = ReportLine(
                            "Recommended Nozzle - ",
                            "No size fits the pressure range: a larger size than 08 is needed.");
                        r.selDensity = ReportLine("Liquid Density - ", "1.25", " kg/L");
                    },
                    kSelection,
                    "\n"
                    "  Results from Nozzle Selection Screen\n"
                    "\n"
                    "   Desired Application Rate (Liters per Hectar) - 200 L/ha\n"
                    "   Minimum Liters per Minute (Per Nozzle) - 0.95 l/min\n"
                    "   Recommended Nozzle - No size fits the pressure range: a larger size "
                    "than 08 is needed.\n"
                    "   Liquid Density - 1.25 kg/L\n"},
        SectionCase{"multi_line_notes_keep_their_breaks_without_prefix",
                    [](JobRecord& r) {
                        // Notes print at column zero after a blank line; breaks inside the note
                        // are kept and later lines carry no prefix or indent.
                        r.infoNotes =
                            ReportLine("Notes:  ", "Wind calm\nGrass wet\nRefill at noon");
                    },
                    kNotes,
                    "\n"
                    "  Notes from Information Screen\n"
                    "\n"
                    "Notes:  Wind calm\n"
                    "Grass wet\n"
                    "Refill at noon\n"}),
    [](const testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

// One application field and the line it holds, without the newline.
struct ApplicationLineCase {
    const char* name;
    // Pointer to the JobRecord member to fill, so one test body serves every field.
    std::string JobRecord::*field;
    const char* line;
};

// Names the case when gtest prints the parameter, as for SectionCase.
void PrintTo(const ApplicationLineCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplicationRecordLineTest : public testing::TestWithParam<ApplicationLineCase> {};

TEST_P(ApplicationRecordLineTest, OneLineAloneMakesTheSection) {
    const ApplicationLineCase& c = GetParam();
    JobRecord record;
    // Set directly as the line plus its newline, the form ReportLine stores.
    record.*c.field = std::string(c.line) + "\n";
    // Empty company section, then the application block with only this line, then the seven empty
    // sections from kNozzle on.
    std::string expected = kEmptySections[kCompany];
    expected.append("\n  Application Record\n   ").append(c.line).append("\n");
    for (std::size_t i = kNozzle; i < kEmptySections.size(); ++i)
        expected += kEmptySections[i];
    EXPECT_EQ(BuildReport(record), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachLine, ApplicationRecordLineTest,
    testing::Values(
        ApplicationLineCase{"sprayer", &JobRecord::appSprayer, "Sprayer - Boom 2"},
        ApplicationLineCase{"inspection", &JobRecord::appInspectionDate,
                            "Last Sprayer Inspection - 14.03.2026"},
        ApplicationLineCase{"site", &JobRecord::appSite, "Crop or Site - Fairways 1 to 9"},
        ApplicationLineCase{"registration", &JobRecord::appRegistration,
                            "Product Registration No - 12345"},
        ApplicationLineCase{"start", &JobRecord::appStartTime, "Start Time - 06:10"},
        ApplicationLineCase{"finish", &JobRecord::appFinishTime, "Finish Time - 07:45"},
        ApplicationLineCase{"wind", &JobRecord::appWind, "Wind - from NW"},
        ApplicationLineCase{"temperature", &JobRecord::appTemperature, "Air Temperature - 18 °C"},
        ApplicationLineCase{"humidity", &JobRecord::appHumidity, "Relative Humidity - 65 %"},
        ApplicationLineCase{"delta_t", &JobRecord::appDeltaT, "Delta T - 4.2 °C"},
        ApplicationLineCase{"verdict", &JobRecord::appConditions,
                            "Delta T 8 to 10: marginal, use a coarser spray"}),
    [](const testing::TestParamInfo<ApplicationLineCase>& info) {
        return std::string(info.param.name);
    });

// A translator that knows a few report texts, in brackets so that each
// translated part shows; what it does not know stays as it is.
std::string Bracketed(const char* context, std::string_view text) {
    // Matches only whole pieces: "Nozzle" is translated in "Nozzle 2 - 520 ml" because the report
    // passes that word on its own, while " ml" is not in the list and stays.
    static const std::vector<std::string> known = {
        "Company Information", "Not Entered", "Company Name - ",
        "Catch Time - ",       " Seconds",    "Nozzle",
        "Tank 1 to",           "Notes:  ",    "Conditions suitable for spraying"};
    for (const std::string& k : known)
        if (text == k)
            return std::string(context) + "[" + k + "]";
    return std::string(text);
}

TEST(TranslatedReportTest, HeadingsLabelsAndUnitWordsAreTranslatedAndValuesKept) {
    JobRecord r = WorkedExampleRecord();
    r.appConditions = "Conditions suitable for spraying\n";
    // The expected strings show the context "Report" for headings, labels and units and "Core" for
    // the conditions verdict, while values are not in the list and appear as entered.
    const std::string report = BuildReport(r, Bracketed);
    for (const char* expected :
         {"  Report[Company Information]\n", "   Report[Company Name - ]Example Turf Care\n",
          "    Report[Catch Time - ]30Report[ Seconds]\n", "    Report[Nozzle] 2 - 520 ml\n",
          "   Report[Tank 1 to] 2\n", "Report[Notes:  ]Wind calm\n",
          "   Core[Conditions suitable for spraying]\n", "   Address 1 - 100 Main Street\n"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\nin\n" << report;
    // Not Entered is passed for translation too.
    EXPECT_NE(BuildReport(JobRecord{}, Bracketed).find("      Report[Not Entered]\n"),
              std::string::npos);
}

TEST(TranslatedReportTest, AnUnknownLanguageLeavesTheReportByteForByte) {
    const JobRecord r = WorkedExampleRecord();
    // An identity translator must give the same bytes as BuildReport called without one.
    const Translate same = [](const char*, std::string_view text) { return std::string(text); };
    EXPECT_EQ(BuildReport(r, same), BuildReport(r));
}

// The values the calculations compose are translated by their parts, and a
// language that knows none of them leaves every line byte for byte, however
// odd its blanks and stops.
TEST(TranslatedReportTest, ComposedValuesKeepEveryByteWithoutATranslation) {
    // Odd spacing, missing parts, stray stops and a trailing newline exercise how composed lines
    // are split; with an identity translator each must come back unchanged.
    const Translate same = [](const char*, std::string_view text) { return std::string(text); };
    for (const char* line :
         {"Wind - 8 km/h from NW", "Wind - from NW", "Wind - Calm", "Wind - 8 km/h, Calm",
          "Wind - from ", "Wind -  from  from NW", "Nozzle Size - 03 blue", "Nozzle Size - 03",
          "Recommended Nozzle - 025 lilac at 3.00 bar", "Recommended Nozzle - 025 lilac at  bar",
          "Recommended Nozzle - a b at c bar", "State - OH  Zip Code - 44101",
          "State -   Zip Code - ", "Worn, replace: 4, 11. Check for blockage: 7.", "x. ", "a.  b. ",
          ". . ", "Worn, replace: .", "Check for blockage: 7.\n"})
        EXPECT_EQ(TranslateRecordLine(line, same), line) << line;
}

TEST(TranslatedReportTest, ComposedValuesAreTranslatedByTheirParts) {
    // Known pieces come back bracketed with the context they were passed with, so the expected
    // text shows how TranslateRecordLine splits each line.
    const Translate bracketed = [](const char* context, std::string_view text) {
        static const std::vector<std::string> known = {
            "Wind - ",         "%1 from %2",         "NW",       "Calm",         "blue", "lilac",
            "%1 %2 at %3 bar", "Worn, replace: %1.", "State - ", "  Zip Code - "};
        for (const std::string& k : known)
            if (text == k)
                return std::string(context) + "[" + k + "]";
        return std::string(text);
    };
    // A pattern such as "%1 from %2" is translated before it is filled, so its bracket closes
    // around the filled text. Directions and calm come with the context Wind and colours with
    // Core; after a comma only the last part is looked up. The nozzle size label and the blockage
    // part are not in the list and stay.
    const std::pair<const char*, const char*> cases[] = {
        {"Wind - 8 km/h from NW", "Report[Wind - ]Report[8 km/h from Wind[NW]]"},
        {"Wind - 8 km/h, Calm", "Report[Wind - ]8 km/h, Wind[Calm]"},
        {"Nozzle Size - 03 blue", "Nozzle Size - 03 Core[blue]"},
        {"Recommended Nozzle - 025 lilac at 3.00 bar",
         "Recommended Nozzle - Report[025 Core[lilac] at 3.00 bar]"},
        {"Worn, replace: 4, 11. Check for blockage: 7.",
         "Core[Worn, replace: 4, 11.] Check for blockage: 7."},
        {"State - OH  Zip Code - 44101", "Report[State - ]OHReport[  Zip Code - ]44101"}};
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(TranslateRecordLine(line, bracketed), expected) << line;
}

} // namespace
} // namespace zelk
