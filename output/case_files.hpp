#pragma once
// Case files: fixed-length text records cut into numbered fields at the running sum of the
// widths of a field-width table; the "NONE" rule; trimming.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/common_values.hpp"
#include "output/record_schema.hpp"
#include "platform/dos_files.hpp"

namespace fd {

// A record cut into fields. Field numbers outside the table read as empty text.
class Record {
  public:
    Record() = default;
    Record(std::string bytes, const FieldTable& table);

    // Field k as stored (its full width).
    std::string field(int k) const { return std::string(field_view(k)); }
    // The same, as a view into the record (valid while the record lives and is unchanged).
    std::string_view field_view(int k) const {
        if (table_ == nullptr) return {};
        const int w = table_->width(k);
        if (w == 0) return {};
        return std::string_view(bytes_).substr(static_cast<std::size_t>(table_->start(k)),
                                               static_cast<std::size_t>(w));
    }
    // Record n of a random-access file in place of this one, in the room this one had, cut by
    // `table`: for a loop that looks at one record at a time.
    void read(const RandomFile& file, long n, const FieldTable& table);
    // Replaces field k, padded with blanks or cut to its width (working copies only).
    void set_field(int k, std::string_view value);
    // The bytes as given, with the fields set since.
    std::string_view bytes() const { return std::string_view(bytes_).substr(0, length_); }

  private:
    // Takes the bytes now held as the record as given, cut by `table`.
    void cut(const FieldTable& table);
    // A short record (a file cut short, a working copy) is held padded with blanks to the
    // table's width, so that every field can be looked at in place.
    std::string bytes_;
    std::size_t length_ = 0;
    const FieldTable* table_ = nullptr;
};

// Field k of record bytes that are not held in a Record: the part of the field the bytes hold
// (empty outside the table or past their end).
std::string_view field_in(std::string_view bytes, const FieldTable& table, int k);

// Reads record n of a random-access file and cuts it.
Record read_record(const RandomFile& file, long n, const FieldTable& table);
// Opens a file for reading, cuts its first record and closes the file again.
Record read_first_record(const DosFiles& fs, std::string_view dos_name, int record_length,
                         const FieldTable& table);

// The case record: record 1 of the case folder's .BSC file.
Record read_case_record(const DosFiles& fs, const CommonValues& cv);

// The "NONE" rule: a text whose first four characters are "NONE" means no value.
bool is_none(std::string_view text);
// The same test without regard to case (where a form asks for it).
bool is_none_any_case(std::string_view text);

// A joint case: the case record names a joint debtor (the joint last name is not "NONE").
bool is_joint(const Record& bsc);

std::string rtrim(std::string_view s);
// The same text without its trailing blanks, as a view of `s`.
std::string_view rtrim_view(std::string_view s);
std::string ltrim(std::string_view s);
std::string trim(std::string_view s);
// The text padded with blanks or cut to exactly n characters.
std::string pad(std::string_view s, int n);
// The same text appended to `out`.
void append_padded(std::string& out, std::string_view s, int n);
// n blanks; none for n <= 0.
std::string blanks(int n);

// The value of a code field as a whole number from `first` to `last`; -1 for any other value
// (a fraction, a number outside the range, a text).
int code_in_range(std::string_view field, int first, int last);

}  // namespace fd
