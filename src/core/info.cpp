// The information screen's load and close steps.
#include "core/info.h"
#include "core/texts.h"

#include "core/job_record.h"

namespace zelk {

// Only these nine fields are emptied; the licence and notes fields are left untouched here.
void ClearInformation(JobRecord& record) {
    record.infoCompany.clear();
    record.infoAddress1.clear();
    record.infoAddress2.clear();
    record.infoCity.clear();
    record.infoStateZip.clear();
    record.infoPhone.clear();
    record.infoDate.clear();
    record.infoApplicator.clear();
    record.infoProduct.clear();
}

// add creates no assignment for an empty text, so the record keeps what the load step left there.
// For example, clearing the licence field on the screen leaves the earlier licence stored.
std::vector<InfoAssignment> InformationLines(const InfoTexts& texts) {
    std::vector<InfoAssignment> lines;
    const auto add = [&lines](std::string JobRecord::*field, std::string_view label,
                              const std::string& value) {
        if (!value.empty()) {
            lines.emplace_back(field, ReportLine(label, value));
        }
    };
    add(&JobRecord::infoCompany, ZELK_TR_NOOP("Report", "Company Name - "), texts.company);
    add(&JobRecord::infoAddress1, ZELK_TR_NOOP("Report", "Address 1 - "), texts.address1);
    add(&JobRecord::infoAddress2, ZELK_TR_NOOP("Report", "Address 2 - "), texts.address2);
    add(&JobRecord::infoCity, ZELK_TR_NOOP("Report", "City - "), texts.city);
    // A postal code alone is not stored; a state alone still carries the
    // postal code's label.
    if (!texts.state.empty()) {
        // For example, state "NSW" with postal code "2000" stores the line "NSW  Zip Code - 2000"
        // after the state label. With no postal code the line still ends in the postal code's
        // label.
        lines.emplace_back(
            &JobRecord::infoStateZip,
            ReportLine(kStateLabel,
                       std::string(texts.state).append(kZipCodeLabel).append(texts.zipCode)));
    }
    add(&JobRecord::infoPhone, ZELK_TR_NOOP("Report", "Phone Number - "), texts.phone);
    add(&JobRecord::infoDate, ZELK_TR_NOOP("Report", "Date - "), texts.date);
    add(&JobRecord::infoApplicator, ZELK_TR_NOOP("Report", "Applicator Name:  "), texts.applicator);
    add(&JobRecord::infoLicenseNo, ZELK_TR_NOOP("Report", "License No:  "), texts.license);
    add(&JobRecord::infoProduct, ZELK_TR_NOOP("Report", "Product to be applied:  "), texts.product);
    add(&JobRecord::infoNotes, ZELK_TR_NOOP("Report", "Notes:  "), texts.notes);
    return lines;
}

void StoreInformation(JobRecord& record, const std::vector<InfoAssignment>& assignments) {
    // Each pair writes through its member pointer; if a field appeared twice, the later text would
    // win.
    for (const auto& [field, text] : assignments) {
        record.*field = text;
    }
}

} // namespace zelk
