#pragma once
// Case files: fixed-length text records cut into numbered fields at the running sum of the
// widths of a field-width table; the "NONE" rule; trimming.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos_files.hpp"

namespace fd {

// A field-width table: widths[i] is the width of field first_field + i. The .I13 and .S13
// tables begin at field 3; every other table at field 1.
struct FieldTable {
    FieldTable() = default;
    FieldTable(int first, std::vector<int> field_widths)
        : first_field(first), widths(std::move(field_widths)) {
        sum_offsets();
    }

    int first_field = 1;
    std::vector<int> widths;
    // offsets[i] is the running sum of widths[0 .. i-1]: set once when the table is made.
    std::vector<int> offsets;

    int last_field() const { return first_field + static_cast<int>(widths.size()) - 1; }
    int width(int field) const;
    int start(int field) const;  // 0-based offset of the field in the record; -1 outside
    int covered_bytes() const;   // sum of all widths
    // Fills `offsets` from `widths` (again after changing them).
    void sum_offsets();
};

// The eight field-width tables (constant data) and the layouts that forms fix themselves.
const FieldTable& bsc_table();        // 106 fields, 1673 bytes
const FieldTable& mat_table();        // 49 fields, 626 bytes
const FieldTable& inc_table();        // 97 fields, 1737 bytes
const FieldTable& exa_table();        // 49 fields, 1429 bytes
const FieldTable& i13_table();        // fields 3 to 94, 1560 bytes
const FieldTable& pl_table();         // 74 fields, 833 bytes
const FieldTable& plo_table();        // 324 fields, 2319 bytes
const FieldTable& s13_table();        // fields 3 to 201, 4774 bytes
const FieldTable& exp_layout();       // 14 fields, 269 bytes
const FieldTable& attorney_layout();  // six fields of 40
const FieldTable& discls_layout();    // one field of 79

// Record lengths of the files.
namespace reclen {
constexpr int setup = 91, court = 262, attorney = 240, discls = 79, bsc = 1779, mat = 626,
              exp = 269, esh = 134, inc = 1737, in2 = 580, in3 = 165, exa = 1429, s13 = 4774,
              i13 = 1560, pl = 833, plo = 2319, pld = 3, st = 447, adn = 441, ade = 553;
}

// A record cut into fields. Field numbers outside the table read as empty text.
class Record {
  public:
    Record() = default;
    Record(std::string bytes, const FieldTable& table);

    // Field k as stored (its full width).
    std::string field(int k) const { return std::string(field_view(k)); }
    // The same, as a view into the record (valid while the record lives and is unchanged).
    std::string_view field_view(int k) const;
    // Replaces field k, padded with blanks or cut to its width (working copies only).
    void set_field(int k, std::string_view value);
    // The bytes as given, with the fields set since.
    std::string_view bytes() const { return std::string_view(bytes_).substr(0, length_); }

  private:
    // A short record (a file cut short, a working copy) is held padded with blanks to the
    // table's width, so that every field can be looked at in place.
    std::string bytes_;
    std::size_t length_ = 0;
    const FieldTable* table_ = nullptr;
};

// Reads record n of a random-access file and cuts it.
Record read_record(const RandomFile& file, long n, const FieldTable& table);
// Opens a file for reading, cuts its first record and closes the file again.
Record read_first_record(const DosFiles& fs, std::string_view dos_name, int record_length,
                         const FieldTable& table);

// The "NONE" rule: a text whose first four characters are "NONE" means no value.
bool is_none(std::string_view text);
// The same test without regard to case (where a form asks for it).
bool is_none_any_case(std::string_view text);

std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);
std::string trim(std::string_view s);
// The text padded with blanks or cut to exactly n characters.
std::string pad(std::string_view s, int n);
// n blanks; none for n <= 0.
std::string blanks(int n);

}  // namespace fd
