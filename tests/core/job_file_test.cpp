/*
 * Checks the job file writer and reader. It covers the table RecordTextFields that maps each
 * JobRecord text field name to its member pointer, Job equality, the exact JSON that WriteJobFile
 * produces, and what ReadJobFile accepts or refuses. Round trips write a Job, read it back and
 * write it again, expecting the same Job and the same bytes. Reading is lenient about extra or
 * missing keys, key order, a byte order mark and CRLF line ends. It is strict about damage, the
 * format, the version and member types, and each refusal reason is compared word for word. Read
 * unwraps a result so most tests can compare whole jobs.
 */
#include "core/job_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

namespace zelk {
namespace {

using namespace std::string_literals; // "\0"s keeps NUL bytes in a literal

// The job read, or a failure that says why it was refused.
JobFile Read(const std::variant<JobFileError, JobFile>& result) {
    // A refusal adds a failure with its reason and returns an empty JobFile. The test then goes
    // on, and its later comparisons fail too instead of stopping here.
    if (const auto* error = std::get_if<JobFileError>(&result)) {
        ADD_FAILURE() << "refused: " << error->reason;
        return {};
    }
    return std::get<JobFile>(result);
}

// --- The record's fields by name ---------------------------------------------

TEST(RecordTextFieldsTest, NamesEveryTextFieldOnceInTheRecordsOrder) {
    const auto fields = RecordTextFields();
    // The spot checks pin the order at both ends and at indices 47 and 48, where selMinFlow is
    // followed by appSprayer, so reordering either the table or the record shows here.
    ASSERT_EQ(fields.size(), 66u);
    EXPECT_EQ(fields.front().name, "infoCompany");
    EXPECT_EQ(fields[11].name, "nozzleVariation");
    EXPECT_EQ(fields[47].name, "selMinFlow");
    EXPECT_EQ(fields[48].name, "appSprayer");
    EXPECT_EQ(fields.back().name, "selDensity");

    // Each name reaches its own member: the field it is named after.
    JobRecord record;
    std::set<std::string_view> names;
    for (const RecordTextField& field : fields) {
        // insert reports false for a name already seen, which catches a duplicate entry.
        EXPECT_TRUE(names.insert(field.name).second) << field.name << " twice";
        // Each field gets its own name through its member pointer. Two entries sharing one member
        // would leave one of them holding the other's name and fail the check below.
        record.*field.member = std::string(field.name);
    }
    EXPECT_EQ(record.infoCompany, "infoCompany");
    EXPECT_EQ(record.infoNotes, "infoNotes");
    EXPECT_EQ(record.nozzleFlow, "nozzleFlow");
    EXPECT_EQ(record.multiLastTank, "multiLastTank");
    EXPECT_EQ(record.selMinFlow, "selMinFlow");
    for (const RecordTextField& field : fields)
        EXPECT_EQ(record.*field.member, field.name);
}

TEST(RecordTextFieldsTest, ATextFieldAddedToTheRecordMustJoinTheTable) {
    // The record is its text fields and the catch array; a new member makes
    // it larger than what the table accounts for.
    constexpr std::size_t align = alignof(std::string);
    // The catch array is rounded up to std::string's alignment, as padding after it would be.
    // Where strings align to 8, the 18 int16 catches take 36 bytes and count as 40.
    const std::size_t catches = (sizeof(JobRecord::nozzleCatch) + align - 1) / align * align;
    // A member added to JobRecord without a table entry changes sizeof and fails here.
    EXPECT_EQ(sizeof(JobRecord), RecordTextFields().size() * sizeof(std::string) + catches);
}

TEST(JobTest, EqualOnlyWhenEveryPartIsEqual) {
    const Job empty;
    // Each pass sets one text field in a fresh Job, so every field must take part in operator==.
    for (const RecordTextField& field : RecordTextFields()) {
        Job job;
        job.record.*field.member = "x";
        EXPECT_NE(job, empty) << field.name;
    }
    Job catches;
    // Index 17, the last nozzle, shows the comparison covers the whole catch array.
    catches.record.nozzleCatch[17] = 1;
    EXPECT_NE(catches, empty);
    Job open;
    // operator[] adds the screen, and only its open flag differs from a default Job.
    open.screens["Rate"].open = true;
    EXPECT_NE(open, empty);
    Job shown;
    shown.screens["Rate"].fields["Text1"] = "";
    EXPECT_NE(shown, empty) << "a field shown empty is not a field never shown";
    // A copy must compare equal to what it was copied from.
    EXPECT_EQ(Job(shown), shown);
}

// --- Round trip ----------------------------------------------------------------

struct RoundTrip {
    const char* name;
    std::function<Job()> make;
};

// gtest prints a parameter with PrintTo in test names and failures. Printing only the name keeps
// the std::function member out of the output.
void PrintTo(const RoundTrip& row, std::ostream* os) {
    *os << row.name;
}

Job FullJob() {
    Job job;
    int n = 0;
    for (const RecordTextField& field : RecordTextFields())
        job.record.*field.member = std::string(field.name) + " - " + std::to_string(++n) + "\n";
    for (std::size_t k = 0; k < job.record.nozzleCatch.size(); ++k)
        job.record.nozzleCatch[k] = static_cast<std::int16_t>(400 + 10 * k);
    job.screens["FrmInfo"] = {
        true, {{"FldCoName", "Example Turf Care"}, {"Text1", "Line one\nLine two"}}};
    job.screens["speedCalc"] = {false, {{"Text1", "100"}, {"Text2", "27"}, {"Text3", "13,33"}}};
    job.screens["Nozzle"] = {true, {{"Text12(0)", "3"}, {"High1(17)", "512"}, {"List1", "2"}}};
    job.screens["Rate"] = {false, {}};
    return job;
}

// The same text goes into a record field, a field value, and a screen and field name. This checks
// escaping on JSON keys as well as on values.
Job WithText(std::string text) {
    Job job;
    job.record.infoNotes = text;
    job.screens["FrmInfo"].fields["Text1"] = text;
    job.screens[text].fields[text] = text; // in names too
    return job;
}

std::string CaseName(const testing::TestParamInfo<RoundTrip>& info) {
    return info.param.name;
}

class JobFileRoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(JobFileRoundTripTest, ReadsBackTheJobItWrote) {
    const Job job = GetParam().make();
    // saved and program are passed through as plain text and must read back unchanged.
    const std::string bytes = WriteJobFile(job, "2024-03-14T09:30:00+01:00", "1.0.0");
    const JobFile file = Read(ReadJobFile(bytes));
    EXPECT_TRUE(file.job == job);
    EXPECT_EQ(file.saved, "2024-03-14T09:30:00+01:00");
    EXPECT_EQ(file.program, "1.0.0");
    // Written again, the same bytes: nothing drifts from one save to the next.
    EXPECT_EQ(WriteJobFile(file.job, file.saved, file.program), bytes);
}

// Each row builds its Job through a function, so the Job is made when the test runs.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobFileRoundTripTest,
    testing::Values(
        RoundTrip{"empty_job", [] { return Job{}; }}, RoundTrip{"full_job", FullJob},
        RoundTrip{"quotes_and_backslashes",
                  [] { return WithText(R"(He said "5\" nozzles" \ C:\temp\ \\ \n \u0041 /)"); }},
        RoundTrip{"newlines_tabs_and_control_characters",
                  [] { return WithText("a\nb\r\nc\td\re\f\b\x01\x1F\x7F end\n"); }},
        RoundTrip{"nul_character", [] { return WithText("a\0b"s); }},
        RoundTrip{"spaces_kept_untrimmed", [] { return WithText("  12,5  \n\n"); }},
        RoundTrip{"non_latin_letters",
                  [] {
                      // Letters from several scripts and multi-byte sequences must survive byte
                      // for byte. The writer emits non-ASCII text unescaped, as a later test
                      // checks.
                      return WithText("Ünïcödé Ελληνικά Русский 日本語 العربية עברית 한국어 "
                                      "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBB\xBF");
                  }},
        RoundTrip{"text_of_100000_characters",
                  [] {
                      std::string text;
                      // One letter is added per pass, cycling a to z, so the loop stops at exactly
                      // 100000 characters.
                      for (int k = 0; text.size() < 100000; ++k)
                          text += static_cast<char>('a' + k % 26);
                      return WithText(text);
                  }},
        RoundTrip{"catch_extremes",
                  [] {
                      Job job;
                      // The int16 limits sit at both ends of the 18 catches, with -1 and 1 near 0,
                      // so sign and range both go through the written numbers.
                      job.record.nozzleCatch = {-32768, 32767, 0, -1, 1, 0, 0, 0,     0,
                                                0,      0,     0, 0,  0, 0, 0, 32767, -32768};
                      return job;
                  }},
        RoundTrip{"screens_open_and_closed",
                  [] {
                      Job job;
                      job.screens["Calibrate"] = {true, {}};
                      job.screens["Multtank"] = {false, {{"Text1", "3"}, {"Text2", ""}}};
                      job.screens["frmArea"] = {true, {{"DropShape", "2"}, {"txtAcres", ""}}};
                      return job;
                  }},
        RoundTrip{"empty_names",
                  [] {
                      Job job;
                      // Empty screen and field names are valid keys and must be kept, not dropped.
                      job.screens[""].fields[""] = "kept";
                      return job;
                  }}),
    CaseName);

// --- What is written ------------------------------------------------------------

TEST(WriteJobFileTest, StartsWithWhatTheFileIsAndKeepsTheRecordsOrder) {
    Job job;
    job.record.infoCompany = "Company Name - Acme\n";
    job.record.nozzleCatch[0] = -5;
    job.screens["Rate"] = {true, {{"Text1", "0,5"}}};
    const std::string bytes = WriteJobFile(job, "2024-03-14T09:30:00+01:00", "1.0.0");

    // The first 146 bytes are the four header members in fixed order and then the first record
    // field, whose line feed is written escaped as \n.
    EXPECT_EQ(bytes.substr(0, 146), "{\n"
                                    "  \"format\": \"zelk-job\",\n"
                                    "  \"version\": 1,\n"
                                    "  \"saved\": \"2024-03-14T09:30:00+01:00\",\n"
                                    "  \"program\": \"1.0.0\",\n"
                                    "  \"infoCompany\": \"Company Name - Acme\\n\",\n");
    // Catches are written one per line. -5 is nozzle 1, and nozzle 2, never set, is written as 0.
    const std::size_t catches = bytes.find("  \"nozzleCatch\": [\n    -5,\n    0,\n");
    const std::size_t screens = bytes.find("  \"screens\": {\n");
    ASSERT_NE(catches, std::string::npos);
    ASSERT_NE(screens, std::string::npos);
    // Record text fields, selMinFlow among them, come before the catch list, and the catch list
    // before screens.
    EXPECT_LT(bytes.find("\"selMinFlow\": \"\""), catches);
    EXPECT_LT(catches, screens);
    // screens is the last member, so everything from its key to the end is compared, including the
    // closing brace and the final line feed.
    EXPECT_EQ(bytes.substr(screens), "  \"screens\": {\n"
                                     "    \"Rate\": {\n"
                                     "      \"open\": true,\n"
                                     "      \"fields\": {\n"
                                     "        \"Text1\": \"0,5\"\n"
                                     "      }\n"
                                     "    }\n"
                                     "  }\n"
                                     "}\n");
}

TEST(WriteJobFileTest, WritesUnicodeAsItselfAndEscapesOnlyWhatJsonMust) {
    Job job;
    job.record.infoProduct = "Größe \"A\"\t日本\\";
    const std::string bytes = WriteJobFile(job, "", "");
    // Only the double quotes, the tab and the backslash are escaped. The accented letter and the
    // Japanese characters stay as their own UTF-8 bytes.
    EXPECT_NE(bytes.find(R"("infoProduct": "Größe \"A\"\t日本\\")"), std::string::npos);
}

TEST(WriteJobFileTest, ATextThatIsNotUtf8IsWrittenAsAFileThatReads) {
    Job job;
    // This byte does not form valid UTF-8, which ReadJobFile refuses (see latin1_byte below). The
    // writer replaces it, so its own output still reads.
    job.record.infoNotes = "caf\xE9";
    const JobFile file = Read(ReadJobFile(WriteJobFile(job, "", "")));
    EXPECT_EQ(file.job.record.infoNotes, "caf\xEF\xBF\xBD"); // U+FFFD
}

// --- Lenient about what it does not need -----------------------------------------

constexpr const char* kHead = R"({"format": "zelk-job", "version": 1)";

// The members are appended after format and version before the object is closed, so they must
// start with a comma.
std::string FileWith(const std::string& members) {
    return std::string(kHead) + members + "}";
}

TEST(ReadJobFileTest, MissingKeysLeaveTheirPartsEmpty) {
    // kHead closed holds only format and version. The job, saved and program all come back empty.
    const JobFile file = Read(ReadJobFile(kHead + "}"s));
    EXPECT_TRUE(file.job == Job{});
    EXPECT_EQ(file.saved, "");
    EXPECT_EQ(file.program, "");
}

TEST(ReadJobFileTest, UnknownKeysAreIgnored) {
    // Unknown keys are skipped at the top level and inside a screen, whatever their type, null and
    // nested objects included.
    const JobFile file = Read(ReadJobFile(FileWith(R"(,
        "comment": "made by hand", "infoColour": 7, "record": {"x": [1, 2]},
        "infoCompany": "Company Name - Acme\n",
        "screens": {"Rate": {"open": true, "zoom": 2.5,
                             "fields": {"Text1": "0,5"}, "extra": null}})")));
    Job expected;
    expected.record.infoCompany = "Company Name - Acme\n";
    expected.screens["Rate"] = {true, {{"Text1", "0,5"}}};
    EXPECT_TRUE(file.job == expected);
}

TEST(ReadJobFileTest, AScreenWithoutOpenOrFieldsIsClosedAndEmpty) {
    // A screen object with neither key still creates its entry, closed and with no fields.
    const JobFile file = Read(ReadJobFile(FileWith(R"(, "screens": {"Rate": {}})")));
    ASSERT_EQ(file.job.screens.count("Rate"), 1u);
    EXPECT_TRUE(file.job.screens.at("Rate") == ScreenState{});
}

TEST(ReadJobFileTest, AShortCatchListFillsTheFirstNozzles) {
    // 2.0 and -0.0 count as whole numbers and read as 2 and 0. The other fourteen nozzles stay 0,
    // so a three-value array, whose remaining elements start at zero, matches.
    const JobFile file = Read(ReadJobFile(FileWith(R"(, "nozzleCatch": [510, -3, 2.0, -0.0])")));
    const std::array<std::int16_t, 18> expected{510, -3, 2};
    EXPECT_EQ(file.job.record.nozzleCatch, expected);
}

TEST(ReadJobFileTest, AcceptsKeysInAnyOrderAndAByteOrderMark) {
    // A byte order mark before the brace, keys in a different order from the writer's, CRLF line
    // ends and a missing program member are all accepted.
    const JobFile file = Read(ReadJobFile(
        "\xEF\xBB\xBF{\"screens\": {}, \"speedKmh\": \"km/h - 12\\n\", \"version\": 1,\r\n"
        "\"format\": \"zelk-job\", \"saved\": \"2024-04-02T17:05:00-04:00\"}\r\n"));
    EXPECT_EQ(file.job.record.speedKmh, "km/h - 12\n");
    EXPECT_EQ(file.saved, "2024-04-02T17:05:00-04:00");
}

TEST(ReadJobFileTest, ReadsTheExampleOfTheFormatsDescription) {
    // The example in docs/job-file.md, cut to what it shows.
    const JobFile file = Read(ReadJobFile(R"({
  "format": "zelk-job",
  "version": 1,
  "saved": "2024-03-14T09:30:00+01:00",
  "program": "1.0.0",
  "infoCompany": "Company Name - Example Turf Care\n",
  "speedDistance": "Distance Traveled in Meters - 100\n",
  "speedTime": "Time in Seconds - 27\n",
  "speedKmh": "km/h - 13,33\n",
  "nozzleCatch": [512, 498, 505, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "screens": {
    "FrmInfo": {"open": false, "fields": {"FldCoName": "Example Turf Care"}},
    "speedCalc": {"open": true, "fields": {"Text1": "100", "Text2": "27", "Text3": "13,33"}}
  }
})"));
    Job expected;
    expected.record.infoCompany = "Company Name - Example Turf Care\n";
    expected.record.speedDistance = "Distance Traveled in Meters - 100\n";
    expected.record.speedTime = "Time in Seconds - 27\n";
    expected.record.speedKmh = "km/h - 13,33\n";
    expected.record.nozzleCatch = {512, 498, 505};
    expected.screens["FrmInfo"] = {false, {{"FldCoName", "Example Turf Care"}}};
    expected.screens["speedCalc"] = {true, {{"Text1", "100"}, {"Text2", "27"}, {"Text3", "13,33"}}};
    EXPECT_TRUE(file.job == expected);
    EXPECT_EQ(file.program, "1.0.0");
}

TEST(ReadJobFileTest, EveryExampleInTheFormatsDescriptionReads) {
    // The file is opened in binary so its bytes, line ends included, reach ReadJobFile unchanged.
    std::ifstream in(ZELK_JOB_FILE_DOC, std::ios::binary);
    ASSERT_TRUE(in) << ZELK_JOB_FILE_DOC;
    const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string open = "```json\n";
    int examples = 0;
    // Each pass finds a ```json fence, reads up to the next ``` and searches on from there. A
    // closing fence has no "json" after it, so it is never taken for an opening one.
    for (std::size_t at = doc.find(open); at != std::string::npos; at = doc.find(open, at)) {
        at += open.size();
        const std::size_t end = doc.find("```", at);
        ASSERT_NE(end, std::string::npos);
        const auto result = ReadJobFile(doc.substr(at, end - at));
        // gtest evaluates the streamed message only on failure, so the reason is read only when
        // the result is an error.
        EXPECT_TRUE(std::holds_alternative<JobFile>(result))
            << "example " << examples + 1 << ": " << std::get<JobFileError>(result).reason;
        ++examples;
    }
    // The count makes sure the loop found the examples, so a change to the fence markup cannot
    // pass by finding none.
    EXPECT_EQ(examples, 3);
}

// --- Strict about what it needs ------------------------------------------------

struct Refused {
    const char* name;
    std::string bytes;
    std::string reason;
};

// As with RoundTrip, only the name is printed, keeping the byte strings out of test names and
// failure output.
void PrintTo(const Refused& row, std::ostream* os) {
    *os << row.name;
}

std::string RefusedName(const testing::TestParamInfo<Refused>& info) {
    return info.param.name;
}

class RefusedJobFileTest : public testing::TestWithParam<Refused> {};

// Version 3.0 counts as whole and is named 3, while 0, -1, 1.5 and "1" are refused. A catch beyond
// int16 gets the range reason even when it exceeds 64 bits, whereas 1e400 already fails while the
// text is read. A name longer than 60 bytes is cut to at most 60 without splitting a character and
// ends in "…": 59 F plus the two-byte é make 61, so é is dropped.
TEST_P(RefusedJobFileTest, GivesTheReason) {
    const auto result = ReadJobFile(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<JobFileError>(result));
    EXPECT_EQ(std::get<JobFileError>(result).reason, GetParam().reason);
}

// Half of a full written job ends inside the object. It must be reported as ending in the middle
// of the job, not as unexpected text.
std::string Truncated() {
    const std::string whole = WriteJobFile(FullJob(), "2024-03-14T09:30:00+01:00", "1.0.0");
    return whole.substr(0, whole.size() / 2);
}

// Reasons for unreadable text share this prefix. Files that read but are not jobs get kNotJob, and
// wrong member types get their own texts without either.
const std::string kDamaged = "damaged or truncated: ";
// This is returned for any top level that is not an object whose format is exactly "zelk-job",
// case included: an array, a text, a missing or numeric format, or another spelling.
const std::string kNotJob = "not a job file";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedJobFileTest,
    testing::Values(
        Refused{"empty_file", "", kDamaged + "the file is empty"},
        Refused{"only_blank_lines", " \r\n\n\t", kDamaged + "the file is empty"},
        Refused{"cut_in_half", Truncated(), kDamaged + "the file ends in the middle of the job"},
        Refused{"cut_after_a_comma", kHead + ","s,
                kDamaged + "the file ends in the middle of the job"},
        Refused{"text_after_the_object", kHead + "}\nx"s,
                kDamaged + "unexpected text at line 2, column 1"},
        Refused{"missing_comma", "{\n  \"format\": \"zelk-job\"\n  \"version\": 1}",
                kDamaged + "unexpected text at line 3, column 11"},
        Refused{"plain_text", "Company Name - Acme",
                kDamaged + "unexpected text at line 1, column 1"},
        Refused{"lone_surrogate_escape", FileWith(R"(, "infoNotes": "\ud800")"),
                kDamaged + "unexpected text at line 1, column 58"},
        Refused{"latin1_byte", FileWith(", \"infoNotes\": \"caf\xE9\""),
                kDamaged + "not UTF-8 text at line 1, column 55"},
        Refused{"overlong_slash", FileWith(", \"infoNotes\": \"\xC0\xAF\""),
                kDamaged + "not UTF-8 text at line 1, column 52"},
        Refused{"encoded_surrogate", FileWith(", \"infoNotes\": \"\xED\xA0\x80\""),
                kDamaged + "not UTF-8 text at line 1, column 52"},
        Refused{"beyond_u10ffff", FileWith(", \"infoNotes\": \"\xF4\x90\x80\x80\""),
                kDamaged + "not UTF-8 text at line 1, column 52"},
        Refused{"utf8_cut_short", "{\"format\": \"zelk-job\xE6\x97",
                kDamaged + "not UTF-8 text at line 1, column 21"},
        Refused{"number_too_large", FileWith(", \"nozzleCatch\": [1e400]"),
                kDamaged + "it holds a number too large to read"},
        Refused{"an_array", "[1, 2]", kNotJob}, Refused{"a_text", "\"zelk-job\"", kNotJob},
        Refused{"no_format", R"({"version": 1})", kNotJob},
        Refused{"other_format", R"({"format": "zelk-jobs", "version": 1})", kNotJob},
        Refused{"format_in_capitals", R"({"format": "ZELK-JOB", "version": 1})", kNotJob},
        Refused{"format_a_number", R"({"format": 1, "version": 1})", kNotJob},
        Refused{"newer_version", R"({"format": "zelk-job", "version": 2})",
                "made by a newer version (2) of the program"},
        Refused{"newer_version_as_float", R"({"format": "zelk-job", "version": 3.0})",
                "made by a newer version (3) of the program"},
        Refused{"no_version", R"({"format": "zelk-job"})", "it names no version"},
        Refused{"version_zero", R"({"format": "zelk-job", "version": 0})",
                "its version is not a positive whole number"},
        Refused{"version_negative", R"({"format": "zelk-job", "version": -1})",
                "its version is not a positive whole number"},
        Refused{"version_fraction", R"({"format": "zelk-job", "version": 1.5})",
                "its version is not a positive whole number"},
        Refused{"version_a_text", R"({"format": "zelk-job", "version": "1"})",
                "its version is not a positive whole number"},
        Refused{"saved_a_number", FileWith(R"(, "saved": 20240314)"), "saved is not a text"},
        Refused{"program_true", FileWith(R"(, "program": true)"), "program is not a text"},
        Refused{"record_text_a_number", FileWith(R"(, "speedKmh": 12.5)"),
                "speedKmh is not a text"},
        Refused{"record_text_null", FileWith(R"(, "infoCompany": null)"),
                "infoCompany is not a text"},
        Refused{"record_text_a_list", FileWith(R"(, "selMinFlow": ["0,3"])"),
                "selMinFlow is not a text"},
        Refused{"catches_an_object", FileWith(R"(, "nozzleCatch": {"1": 5})"),
                "nozzleCatch is not a list of numbers"},
        Refused{"catches_a_text", FileWith(R"(, "nozzleCatch": "5")"),
                "nozzleCatch is not a list of numbers"},
        Refused{"nineteen_catches",
                FileWith(R"(, "nozzleCatch": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19])"),
                "nozzleCatch holds 19 catches, more than 18 nozzles"},
        Refused{"catch_a_text", FileWith(R"(, "nozzleCatch": ["500"])"),
                "nozzle 1's catch is not a whole number"},
        Refused{"catch_a_fraction", FileWith(R"(, "nozzleCatch": [1, 2, 502.5])"),
                "nozzle 3's catch is not a whole number"},
        Refused{"catch_null", FileWith(R"(, "nozzleCatch": [1, null])"),
                "nozzle 2's catch is not a whole number"},
        Refused{"catch_above_32767", FileWith(R"(, "nozzleCatch": [0, 0, 32768])"),
                "nozzle 3's catch is outside -32768 to 32767"},
        Refused{"catch_below_minus_32768", FileWith(R"(, "nozzleCatch": [-32769])"),
                "nozzle 1's catch is outside -32768 to 32767"},
        Refused{"catch_beyond_64_bits", FileWith(R"(, "nozzleCatch": [18446744073709551616])"),
                "nozzle 1's catch is outside -32768 to 32767"},
        Refused{"catch_huge_float", FileWith(R"(, "nozzleCatch": [-1e300])"),
                "nozzle 1's catch is outside -32768 to 32767"},
        Refused{"screens_a_list", FileWith(R"(, "screens": [])"), "screens is not a JSON object"},
        Refused{"screen_a_text", FileWith(R"(, "screens": {"Rate": "open"})"),
                "screen Rate is not a JSON object"},
        Refused{"open_a_text", FileWith(R"(, "screens": {"Rate": {"open": "yes"}})"),
                "open of screen Rate is not true or false"},
        Refused{"open_a_number", FileWith(R"(, "screens": {"Rate": {"open": 1}})"),
                "open of screen Rate is not true or false"},
        Refused{"fields_a_list", FileWith(R"(, "screens": {"Rate": {"fields": ["0,5"]}})"),
                "fields of screen Rate is not a JSON object"},
        Refused{"field_a_number",
                FileWith(R"(, "screens": {"speedCalc": {"fields": {"Text1": 100}}})"),
                "field Text1 of screen speedCalc is not a text"},
        Refused{"field_true",
                FileWith(R"json(, "screens": {"Nozzle": {"fields": {"High1(3)": true}}})json"),
                "field High1(3) of screen Nozzle is not a text"},
        Refused{"long_names_shortened",
                FileWith(", \"screens\": {\"" + std::string(100, 'S') + "\": {\"fields\": {\"" +
                         std::string(59, 'F') + "é\": 1}}}"),
                "field " + std::string(59, 'F') + "… of screen " + std::string(60, 'S') +
                    "… is not a text"}),
    RefusedName);

} // namespace
} // namespace zelk
