// The job record: the one piece of state the screens share.
//
// How a value travels through the program: a screen reads the text of its
// entry fields, the numeric rules (core/numeric.h) turn the texts into
// numbers, a calculation in core/ turns the numbers back into result texts,
// and when the screen closes it stores finished report lines here. "Print
// Report" reads this record (core/report.h) and inserts the text into the
// editor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

struct JobRecord {
    std::string infoCompany;
    std::string infoAddress1;
    std::string infoAddress2;
    std::string infoCity;
    std::string infoStateZip;
    std::string infoPhone;
    std::string infoDate;
    std::string infoApplicator;
    std::string infoLicenseNo;
    std::string infoProduct;
    std::string infoNotes;

    std::string nozzleVariation;
    std::string nozzleCatchTime;
    std::string nozzlePressure;
    std::array<std::int16_t, 18> nozzleCatch{}; // element k - 1 is nozzle k
    std::string nozzleAverage;
    std::string nozzleMinimum;
    std::string nozzleMaximum;
    std::string nozzleFlow;

    std::string speedDistance;
    std::string speedTime;
    std::string speedKmh;

    std::string rateFlow;
    std::string rateSpeed;
    std::string rateSpacing;

    std::string mixProductRate;
    std::string mixSprayerRate;
    std::string mixArea;
    std::string mixProductPerLiter;
    std::string mixWater;
    std::string mixProductMl;
    std::string mixProductLiters;

    std::string multiTanks;
    std::string multiCapacity;
    std::string multiWaterTotal;
    std::string multiWaterPerTank;
    std::string multiMlPerLiter;
    std::string multiProductMlPerTank;
    std::string multiProductLitersPerTank;
    std::string multiLastTank;
    std::string multiLastWater;
    std::string multiLastProductMl;
    std::string multiLastProductLiters;

    std::string selRate;
    std::string selSpeed;
    std::string selSpacing;
    std::string selFlow;
    std::string selMaxFlow;
    std::string selMinFlow;

    // Beyond the fixed table above: fields the report prints only when they
    // hold text, so a record without them reports exactly as before. Each is
    // one report line (label, text as shown, unit, line feed) or empty.
    //
    // The application record, kept by the information screen
    // (core/application_record.h); the report prints it after the company.
    std::string appSprayer;        // "Sprayer - Boom 2"
    std::string appInspectionDate; // "Last Sprayer Inspection - 14.03.2026"
    std::string appSite;           // "Crop or Site - Fairways 1 to 9"
    std::string appRegistration;   // "Product Registration No - 12345"
    std::string appStartTime;      // "Start Time - 06:10"
    std::string appFinishTime;     // "Finish Time - 07:45"
    std::string appWind;           // "Wind - 8 km/h from NW", "Wind - Calm"
    std::string appTemperature;    // "Air Temperature - 18 °C"
    std::string appHumidity;       // "Relative Humidity - 65 %"
    std::string appDeltaT;         // "Delta T - 4.2 °C"
    std::string appConditions;     // the verdict, "Conditions suitable for spraying"
    //
    // The results the screens show, printed as the last lines of their
    // screen's section and emptied by that screen's load with the rest of its
    // group.
    std::string rateCalibratedRate; // "Calibrated Rate - 288 L/ha" (core/rate.h)
    std::string nozzleLow;          // "Nozzles Low - 4, 8" (core/catch_test.h)
    std::string nozzleHigh;         // "Nozzles High - 5"
    std::string nozzleSize;         // "Nozzle Size - 03 blue"
    std::string nozzleWear;         // the wear summary as shown under the chart
    std::string selRecommended;     // "Recommended Nozzle - 025 lilac at 3.00 bar"
                                    // (core/nozzle_selection.h)
    std::string selDensity;         // "Liquid Density - 1.25 kg/L"

    bool operator==(const JobRecord&) const = default;
};

// A report line: label, the field's text exactly as shown, unit, line feed.
std::string ReportLine(std::string_view label, std::string_view value, std::string_view unit = {});

// The close step's store: a field whose source text is empty keeps what it held.
void StoreLine(std::string& field, std::string_view label, std::string_view value,
               std::string_view unit = {});

// The bare-value store used by the multiple tank group (no label, no line feed).
void StoreValue(std::string& field, std::string_view value);

} // namespace zelk
