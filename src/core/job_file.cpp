/*
 * Converts a whole Job to pretty-printed JSON and back, and turns anything it cannot use into a
 * plain-words reason. WriteJobFile writes the header keys, then each record text field from the
 * RecordTextFields table, the nozzle catches and the screens. Reading goes through Parse (empty,
 * UTF-8, then JSON), then ReadHeader, ReadRecord and ReadScreens in turn. Each helper returns a
 * Refusal, where an empty optional means carry on, so the first refusal becomes the file's
 * JobFileError.
 */
#include "core/job_file.h"

#include "core/texts.h"
#include "core/utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <utility>

namespace zelk {

namespace {

using Json = nlohmann::json;
// Written in the order a person reads it: what the file is, the record, the screens.
using OrderedJson = nlohmann::ordered_json;

// ReadHeader refuses any file whose "format" is not exactly this text as not a job file.
constexpr std::string_view kFormat = "zelk-job";

using Refusal = std::optional<std::string>;

// A name taken from the file, short enough for a message box.
std::string Shown(std::string_view name) {
    // Counts bytes, not characters, so the shown text is at most 60 bytes plus the ellipsis.
    constexpr std::size_t kMost = 60;
    if (name.size() <= kMost)
        return std::string(name);
    std::size_t cut = kMost;
    // A byte of the form 10xxxxxx continues a character, so cut steps back to that character's
    // first byte and substr stops before it; a 2-byte character starting at byte 59 gives cut 59.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut; // never split a character
    return std::string(name.substr(0, cut)) + "…";
}

std::string WhereInText(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// A file of only spaces, tabs and line ends is reported as empty rather than as a parser error.
bool OnlyWhitespace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A JSON number that is a whole number, held exactly or pinned to the ends
// of the range (which every caller refuses anyway).
std::optional<std::int64_t> WholeNumber(const Json& value) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
    // An unsigned value above the int64 maximum is pinned to the maximum instead of wrapping
    // negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(kMost) ? kMost
                                                          : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // Tools that keep every number as a double write 3 as 3.0.
        const double number = value.get<double>();
        // NaN, infinities and fractions are not whole numbers: 3.0 gives 3, 2.5 gives nothing.
        if (!std::isfinite(number) || std::trunc(number) != number)
            return std::nullopt;
        // Pinning from 2^62 keeps every value that reaches the cast well inside the int64 range.
        if (number >= 0x1p62)
            return kMost;
        if (number <= -0x1p62)
            return kLeast;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

// A missing key leaves text as it was and is no refusal; only a present non-string value refuses.
Refusal ReadText(const Json& object, const std::string& key, std::string& text,
                 const std::string& whatItIs) {
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    if (!found->is_string())
        return whatItIs + " is not a text";
    text = found->get<std::string>();
    return std::nullopt;
}

Refusal ReadHeader(const Json& root, JobFile& file) {
    const auto format = root.find("format");
    // The format is checked first, so any other JSON object is named not a job file before its
    // version is judged.
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return ZELK_TR_NOOP("Core", "not a job file");
    const auto version = root.find("version");
    if (version == root.end())
        return "it names no version";
    const auto number = WholeNumber(*version);
    // Going through WholeNumber lets a version written as 1.0 pass, while 0, negatives and
    // fractions refuse.
    if (!number || *number < 1)
        return "its version is not a positive whole number";
    // A version pinned to the int64 maximum also lands here and is refused as newer.
    if (*number > kJobFileVersion)
        return "made by a newer version (" + std::to_string(*number) + ") of the program";
    if (auto refusal = ReadText(root, "saved", file.saved, "saved"))
        return refusal;
    return ReadText(root, "program", file.program, "program");
}

Refusal ReadCatches(const Json& root, JobRecord& record) {
    const auto catches = root.find("nozzleCatch");
    if (catches == root.end())
        return std::nullopt;
    if (!catches->is_array())
        return "nozzleCatch is not a list of numbers";
    // Fewer catches than nozzles is allowed; the nozzles past the list keep the zeros of a new
    // record.
    if (catches->size() > record.nozzleCatch.size())
        return "nozzleCatch holds " + std::to_string(catches->size()) + " catches, more than " +
               std::to_string(record.nozzleCatch.size()) + " nozzles";
    for (std::size_t k = 0; k < catches->size(); ++k) {
        const std::string nozzle = "nozzle " + std::to_string(k + 1) + "'s catch";
        const auto number = WholeNumber((*catches)[k]);
        if (!number)
            return nozzle + " is not a whole number";
        // For [10, 12.0, 40000] the first two are stored and the third refuses with nozzle 3's
        // catch is outside -32768 to 32767.
        if (*number < std::numeric_limits<std::int16_t>::min() ||
            *number > std::numeric_limits<std::int16_t>::max())
            return nozzle + " is outside -32768 to 32767";
        record.nozzleCatch[k] = static_cast<std::int16_t>(*number);
    }
    return std::nullopt;
}

Refusal ReadRecord(const Json& root, JobRecord& record) {
    // Each text field's JSON key is its table name, the same table WriteJobFile writes from, so
    // both directions use the same keys.
    for (const RecordTextField& field : RecordTextFields()) {
        const std::string name(field.name);
        if (auto refusal = ReadText(root, name, record.*field.member, name))
            return refusal;
    }
    return ReadCatches(root, record);
}

Refusal ReadScreen(const std::string& name, const Json& value, ScreenState& screen) {
    const std::string ofScreen = " of screen " + Shown(name);
    if (!value.is_object())
        return "screen " + Shown(name) + " is not a JSON object";
    // A missing "open" leaves screen.open as it was; a missing "fields" ends the screen with no
    // refusal.
    if (const auto open = value.find("open"); open != value.end()) {
        if (!open->is_boolean())
            return "open" + ofScreen + " is not true or false";
        screen.open = open->get<bool>();
    }
    const auto fields = value.find("fields");
    if (fields == value.end())
        return std::nullopt;
    if (!fields->is_object())
        return "fields" + ofScreen + " is not a JSON object";
    for (const auto& [field, text] : fields->items()) {
        if (!text.is_string())
            return "field " + Shown(field) + ofScreen + " is not a text";
        screen.fields.emplace(field, text.get<std::string>());
    }
    return std::nullopt;
}

Refusal ReadScreens(const Json& root, std::map<std::string, ScreenState>& screens) {
    const auto found = root.find("screens");
    if (found == root.end())
        return std::nullopt;
    if (!found->is_object())
        return "screens is not a JSON object";
    for (const auto& [name, value] : found->items()) {
        // screens[name] creates the entry before it is read; a refusal then discards the whole
        // file, so a half-read screen never reaches the caller.
        if (auto refusal = ReadScreen(name, value, screens[name]))
            return refusal;
    }
    return std::nullopt;
}

std::variant<JobFileError, Json> Parse(std::string_view bytes) {
    const auto damaged = [](const std::string& why) {
        return JobFileError{"damaged or truncated: " + why};
    };
    if (OnlyWhitespace(bytes))
        return damaged("the file is empty");
    // FirstBadUtf8 gives the offset of the first invalid byte or npos, and that offset becomes a
    // line and column.
    if (const std::size_t bad = FirstBadUtf8(bytes); bad != std::string_view::npos)
        return damaged("not UTF-8 text at " + WhereInText(bytes, bad));
    try {
        return Json::parse(bytes);
    } catch (const Json::parse_error& error) {
        // error.byte counts the characters read, the one that failed included.
        if (error.byte > bytes.size())
            return damaged("the file ends in the middle of the job");
        return damaged("unexpected text at " + WhereInText(bytes, error.byte - 1));
    } catch (const Json::out_of_range&) {
        return damaged("it holds a number too large to read");
    }
}

} // namespace

std::string WriteJobFile(const Job& job, std::string_view saved, std::string_view program) {
    // Ordered JSON keeps the keys in insertion order, so the file starts with format and version.
    OrderedJson file;
    file["format"] = kFormat;
    file["version"] = kJobFileVersion;
    file["saved"] = saved;
    file["program"] = program;
    for (const RecordTextField& field : RecordTextFields())
        file[std::string(field.name)] = job.record.*field.member;
    // Writes all nozzle catches, zeros included.
    file["nozzleCatch"] = job.record.nozzleCatch;
    OrderedJson screens = OrderedJson::object();
    for (const auto& [name, screen] : job.screens) {
        OrderedJson fields = OrderedJson::object();
        for (const auto& [field, text] : screen.fields)
            fields[field] = text;
        OrderedJson& entry = screens[name];
        entry["open"] = screen.open;
        entry["fields"] = std::move(fields);
    }
    file["screens"] = std::move(screens);
    std::string bytes = file.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
    bytes.push_back('\n');
    return bytes;
}

std::variant<JobFileError, JobFile> ReadJobFile(std::string_view bytes) {
    try {
        auto parsed = Parse(bytes);
        if (auto* error = std::get_if<JobFileError>(&parsed))
            return std::move(*error);
        const Json& root = std::get<Json>(parsed);
        if (!root.is_object())
            return JobFileError{ZELK_TR_NOOP("Core", "not a job file")};
        JobFile file;
        Refusal refusal = ReadHeader(root, file);
        // Each section is read only while no refusal has been seen, so the earliest problem in
        // this order is reported.
        if (!refusal)
            refusal = ReadRecord(root, file.job.record);
        if (!refusal)
            refusal = ReadScreens(root, file.job.screens);
        if (refusal)
            return JobFileError{std::move(*refusal)};
        return file;
    } catch (const std::bad_alloc&) {
        return JobFileError{ZELK_TR_NOOP("Core", "too large to read")};
    }
}

} // namespace zelk
