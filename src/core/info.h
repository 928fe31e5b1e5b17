// The information screen's job record group: company and applicator details
// that head the report, and the notes that end it.
#pragma once

#include "core/texts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk {

struct JobRecord;

// The state's line of the record, and the postal code's label inside it;
// the report translates the two.
inline constexpr std::string_view kStateLabel = ZELK_TR_NOOP("Report", "State - ");
inline constexpr std::string_view kZipCodeLabel = ZELK_TR_NOOP("Report", "  Zip Code - ");

// The twelve field texts of the screen, as shown.
struct InfoTexts {
    std::string company;
    std::string address1;
    std::string address2;
    std::string city;
    std::string state;
    std::string zipCode;
    std::string phone;
    std::string date;
    std::string applicator;
    std::string license;
    std::string product;
    std::string notes; // line breaks as typed
};

// One store of the close step: the job record field and its new text.
using InfoAssignment = std::pair<std::string JobRecord::*, std::string>;

// The load step: empties nine fields; the licence number and the notes are
// kept from an earlier visit.
void ClearInformation(JobRecord& record);

// The close step: one assignment per filled field, in the report's order.
// The state decides whether the state and postal code line is stored.
std::vector<InfoAssignment> InformationLines(const InfoTexts& texts);

// Applies the close step's assignments to the record.
void StoreInformation(JobRecord& record, const std::vector<InfoAssignment>& assignments);

} // namespace zelk
