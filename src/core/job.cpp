/*
 * Holds every text field of the job record as a fixed table of names paired with member pointers,
 * so code can read or write each field by name without naming the members one by one.
 * RecordTextFields hands out that table in its fixed order; the 18 catch volumes are not part of
 * it. Job equality compares the record and every screen's state.
 */
#include "core/job.h"

#include <array>

namespace zelk {

namespace {

// The record's order, which is also the order of the file.
constexpr std::array kRecordTextFields = std::to_array<RecordTextField>({
    {"infoCompany", &JobRecord::infoCompany},
    {"infoAddress1", &JobRecord::infoAddress1},
    {"infoAddress2", &JobRecord::infoAddress2},
    {"infoCity", &JobRecord::infoCity},
    {"infoStateZip", &JobRecord::infoStateZip},
    {"infoPhone", &JobRecord::infoPhone},
    {"infoDate", &JobRecord::infoDate},
    {"infoApplicator", &JobRecord::infoApplicator},
    {"infoLicenseNo", &JobRecord::infoLicenseNo},
    {"infoProduct", &JobRecord::infoProduct},
    {"infoNotes", &JobRecord::infoNotes},
    {"nozzleVariation", &JobRecord::nozzleVariation},
    {"nozzleCatchTime", &JobRecord::nozzleCatchTime},
    {"nozzlePressure", &JobRecord::nozzlePressure},
    {"nozzleAverage", &JobRecord::nozzleAverage},
    {"nozzleMinimum", &JobRecord::nozzleMinimum},
    {"nozzleMaximum", &JobRecord::nozzleMaximum},
    {"nozzleFlow", &JobRecord::nozzleFlow},
    {"speedDistance", &JobRecord::speedDistance},
    {"speedTime", &JobRecord::speedTime},
    {"speedKmh", &JobRecord::speedKmh},
    {"rateFlow", &JobRecord::rateFlow},
    {"rateSpeed", &JobRecord::rateSpeed},
    {"rateSpacing", &JobRecord::rateSpacing},
    {"mixProductRate", &JobRecord::mixProductRate},
    {"mixSprayerRate", &JobRecord::mixSprayerRate},
    {"mixArea", &JobRecord::mixArea},
    {"mixProductPerLiter", &JobRecord::mixProductPerLiter},
    {"mixWater", &JobRecord::mixWater},
    {"mixProductMl", &JobRecord::mixProductMl},
    {"mixProductLiters", &JobRecord::mixProductLiters},
    {"multiTanks", &JobRecord::multiTanks},
    {"multiCapacity", &JobRecord::multiCapacity},
    {"multiWaterTotal", &JobRecord::multiWaterTotal},
    {"multiWaterPerTank", &JobRecord::multiWaterPerTank},
    {"multiMlPerLiter", &JobRecord::multiMlPerLiter},
    {"multiProductMlPerTank", &JobRecord::multiProductMlPerTank},
    {"multiProductLitersPerTank", &JobRecord::multiProductLitersPerTank},
    {"multiLastTank", &JobRecord::multiLastTank},
    {"multiLastWater", &JobRecord::multiLastWater},
    {"multiLastProductMl", &JobRecord::multiLastProductMl},
    {"multiLastProductLiters", &JobRecord::multiLastProductLiters},
    {"selRate", &JobRecord::selRate},
    {"selSpeed", &JobRecord::selSpeed},
    {"selSpacing", &JobRecord::selSpacing},
    {"selFlow", &JobRecord::selFlow},
    {"selMaxFlow", &JobRecord::selMaxFlow},
    {"selMinFlow", &JobRecord::selMinFlow},
    {"appSprayer", &JobRecord::appSprayer},
    {"appInspectionDate", &JobRecord::appInspectionDate},
    {"appSite", &JobRecord::appSite},
    {"appRegistration", &JobRecord::appRegistration},
    {"appStartTime", &JobRecord::appStartTime},
    {"appFinishTime", &JobRecord::appFinishTime},
    {"appWind", &JobRecord::appWind},
    {"appTemperature", &JobRecord::appTemperature},
    {"appHumidity", &JobRecord::appHumidity},
    {"appDeltaT", &JobRecord::appDeltaT},
    {"appConditions", &JobRecord::appConditions},
    {"rateCalibratedRate", &JobRecord::rateCalibratedRate},
    {"nozzleLow", &JobRecord::nozzleLow},
    {"nozzleHigh", &JobRecord::nozzleHigh},
    {"nozzleSize", &JobRecord::nozzleSize},
    {"nozzleWear", &JobRecord::nozzleWear},
    {"selRecommended", &JobRecord::selRecommended},
    {"selDensity", &JobRecord::selDensity},
});

} // namespace

// Comparing the screens maps compares their keys and each ScreenState, which covers both the open
// flag and every field text. A screen present in one job and absent in the other makes the jobs
// unequal, even when that screen is closed and has no fields.
bool Job::operator==(const Job& other) const {
    return record == other.record && screens == other.screens;
}

// The span views the namespace-scope constexpr table, which lasts for the whole program. Its
// length is fixed when the program is compiled, by the number of entries in the list.
std::span<const RecordTextField> RecordTextFields() {
    return kRecordTextFields;
}

} // namespace zelk
