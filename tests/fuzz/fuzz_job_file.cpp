// Any bytes as a job file: the reader gives a job or a reason and never
// crashes; a job it reads, written again, reads back to the same job, and the
// second writing is the same bytes as the first.
#include "core/job_file.h"
#include "fuzz_input.h"

#include <string_view>
#include <variant>

using namespace zelk;
using namespace zelk::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = ReadJobFile(bytes);
    if (const auto* error = std::get_if<JobFileError>(&first)) {
        Require(!error->reason.empty());
        return 0;
    }
    const JobFile& read = std::get<JobFile>(first);
    const std::string written = WriteJobFile(read.job, read.saved, read.program);
    const auto again = ReadJobFile(written);
    Require(std::holds_alternative<JobFile>(again));
    const JobFile& reread = std::get<JobFile>(again);
    Require(reread.job == read.job && reread.saved == read.saved && reread.program == read.program);
    Require(WriteJobFile(reread.job, reread.saved, reread.program) == written);
    return 0;
}
