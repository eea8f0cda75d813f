#pragma once
// Fixtures for form tests: records built field by field, the settings files, and a printer
// description whose codes print visibly: code k prints as "<k>", the line-drawing codes as
// distinct ASCII characters, the initialisation as "<INIT>".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "tests/test_support.hpp"

namespace fd::test {

// The short names form tests write their expected lines with: fields of a record by number,
// printed lines, n blanks.
using Fields = std::map<int, std::string>;
using Lines = std::vector<std::string>;
inline std::string b(int n) {
    return blanks(n);
}

// A record of `length` bytes, blank except for the given fields of `table`.
std::string record_with(const FieldTable& table, int length,
                        const std::map<int, std::string>& fields);

// The text of a description file whose codes are visible.
std::string visible_codes_description();
// What each line-drawing code prints in the visible description.
inline constexpr char visible_line_char[38] = {
    0, 0, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0,
    0, 0, '-', '|', '7', 'L', 'F', 'J', '?', '[', 'T', ']', '^', 'X', '=', 'o', 0, 0, 0};

// The fields of SETUP.DAT record 1 that the tests set.
struct SetupFields {
    std::string drive = "C";
    std::string data_path = "CASES\\";
    std::string printer_type = "PLAIN";
    std::string case_name = "SMITH";
    std::string chapter = "07";
};

// SETUP.DAT record 1 (91 bytes).
std::string setup_record(const SetupFields& f);
// COURT.DAT record 1 (262 bytes).
std::string court_record(std::string_view state, std::string_view district,
                         std::string_view division);
// A DOS data path ("CASES\\") as a folder under the test directory ("CASES/").
std::string host_folder(std::string data_path);

struct Settings {
    char drive = 'C';
    std::string data_path = "CASES\\";
    std::string printer_type = "VISIBLE";
    std::string case_name = "SMITH";
    std::string chapter = "07";
    std::string state = "VIRGINIA";
    std::string district = "EASTERN";
    std::string division = "NORFOLK";
};

// Writes SETUP.DAT, COURT.DAT and the visible description (printer type + ".DEV") into the
// machine's directory; creates the case folder's directory.
void install_settings(TestMachine& t, const Settings& s = {});

// Writes records to the host file (no separators).
void write_records(const std::filesystem::path& p, const std::vector<std::string>& records);

// A form-text line that names itself: the prefix and the two-digit line number ("A01").
std::string text_line(char prefix, int n);
// A form text of `count` such lines ("A01" to "A28" for 'A', 28), each ended by CR LF.
std::string numbered_text(char prefix, int count);

// The pages of a printed stream, each up to and including its code 11 line; the
// initialisation line is left off the first, and what follows the last code 11 (nothing, when
// the stream ends with a page) is the last page.
std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& lines);

// Expected lines in print order: (lines) appends them, E(n) appends n empty lines, add(list)
// appends another list.
struct LineList {
    std::vector<std::string> lines;
    LineList& operator()(std::initializer_list<std::string> l) {
        lines.insert(lines.end(), l);
        return *this;
    }
    LineList& E(int n = 1) {
        lines.insert(lines.end(), static_cast<std::size_t>(n), "");
        return *this;
    }
    LineList& add(const std::vector<std::string>& l) {
        lines.insert(lines.end(), l.begin(), l.end());
        return *this;
    }
};

// The fee disclosure's statement page as the visible codes print it, from code 18 to the page
// end: the fees as stored, the services records that print (1 to 12, then 13 to 15) and the
// attorney's five lines.
struct StatementFacts {
    bool hp = false;
    std::string agreed, paid, balance;
    std::vector<std::string> services, further, attorney;
};
std::vector<std::string> statement_page(const StatementFacts& f);

// The common values of the case C:\CASES\SMITH as the forms with a page footer read them:
// Eastern District of Virginia, Norfolk division, case 93-10442 of SMITH, JOHN Q.
CommonValues footer_case_values(const std::string& printer_type, const std::string& chapter,
                                const std::string& comment);

// A machine with the settings installed and the visible description also under `printer_type`,
// so that any printer type prints visibly; the common values as footer_case_values gives them.
struct FooterCase {
    TestMachine t;
    CommonValues cv;

    FooterCase(const std::string& printer_type, const std::string& chapter,
               const std::string& comment);
};

// The footer's first line: "CASE # ", the case number as the common values hold it (21
// characters), blanks to 70 characters after "CASE # ", then the maker's product line.
std::string footer_case_line(const std::string& case_number);

// The last seven lines of a page whose footer names the case number and `caption`, with the
// code 11 that ends the page.
std::vector<std::string> footer_lines(const std::string& caption, const std::string& chapter,
                                      const std::string& case_number = "93-10442");

// The case C:\CASES\SMITH with the settings installed and the common values the start-up
// hands on (district, state and a comment); its case files written field by field.
struct SmithCase {
    TestMachine t;
    CommonValues cv;

    explicit SmithCase(const std::string& printer_type = "VISIBLE",
                       const std::string& chapter = "07");
    std::filesystem::path file(const std::string& ext) const { return t.path("CASES/SMITH" + ext); }
    void case_record(const std::map<int, std::string>& fields);
    // .MAT: `count` records, record 2 the attorney's with the fees; claims by record.
    void creditors(int count, const std::string& agreed = "", const std::string& balance = "",
                   const std::map<int, std::string>& claims = {});
    // .EXP: one record a value.
    void property(const std::vector<std::string>& values);
    // .ESH: `count` holders.
    void holders(int count);
};

}  // namespace fd::test
