// The job: the record plus what every screen shows or remembers.
#pragma once

#include "core/job_record.h"

#include <map>
#include <string>

namespace zelk {

struct ScreenState {
    bool open = false;
    std::map<std::string, std::string> fields;
    bool operator==(const ScreenState&) const = default;
};

struct Job {
    JobRecord record;
    std::map<std::string, ScreenState> screens;
};

} // namespace zelk
