// The job file: the whole job as one JSON object in UTF-8, laid out as
// docs/job-file.md describes. Reading and writing are pure, so the format is
// tested and fuzzed without windows; the program does the dialogs and the
// safe write.
#pragma once

#include "core/job.h"

#include <string>
#include <string_view>
#include <variant>

namespace zelk {

inline constexpr int kJobFileVersion = 1;

// The whole job as the file's bytes (JSON, UTF-8). saved: local time with
// offset, ISO 8601; program: the version. Texts are written exactly; a byte
// sequence that is not UTF-8 (which a field never holds) becomes U+FFFD.
std::string WriteJobFile(const Job& job, std::string_view saved, std::string_view program);

struct JobFile {
    Job job;
    std::string saved;
    std::string program;
};

// Why a file is refused, in plain words for a message ("not a job file",
// "made by a newer version (2) of the program", "damaged or truncated: ...",
// "field X of screen Y is not a text", ...).
struct JobFileError {
    std::string reason;
    bool operator==(const JobFileError&) const = default;
};

// Either the job or the reason it is refused. Keys it does not know are
// ignored and keys it misses leave their part of the job empty; a value that
// the job could not hold refuses the whole file. Never throws.
std::variant<JobFileError, JobFile> ReadJobFile(std::string_view bytes);

} // namespace zelk
