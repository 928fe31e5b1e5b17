// The job: what the program holds for one spray job, so it can be kept in a
// file and opened again. It is the job record plus, for every screen, the
// texts it shows (or showed when it was last closed) and whether it is open.
// Screens are named by their object names and their fields by the object
// names of their controls, so this model needs no window to be read or
// written.
#pragma once

#include "core/job_record.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace zelk {

struct ScreenState {
    bool open = false;                         // whether the screen was open
    std::map<std::string, std::string> fields; // control object name -> text as shown
    bool operator==(const ScreenState&) const = default;
};

struct Job {
    JobRecord record;
    std::map<std::string, ScreenState> screens; // screen object name ("speedCalc", "Rate", ...)
    bool operator==(const Job&) const;
};

// Every text field of the job record with its name, in the record's order
// (infoCompany ... selMinFlow); nozzleCatch is separate (an array).
struct RecordTextField {
    std::string_view name;
    std::string JobRecord::*member;
};
std::span<const RecordTextField> RecordTextFields();

} // namespace zelk
