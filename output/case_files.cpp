/*
 * Holds fixed-length record bytes together with the field table that cuts them, and supplies the
 * text helpers the form printers use on the fields. Bytes enter a Record through its constructor
 * or read(), and both go through cut(), which pads them to the table's width; after that a field
 * is only a slice of the held bytes. The record keeps the address of its table, so the table must
 * outlive it.
 */
#include "output/case_files.hpp"

#include <algorithm>
#include <initializer_list>

#include "output/decimal.hpp"

namespace fd {

namespace {

bool is_blank(char c) {
    return c == ' ';
}

}  // namespace

Record::Record(std::string bytes, const FieldTable& table) : bytes_(std::move(bytes)) {
    cut(table);
}

void Record::read(const RandomFile& file, long n, const FieldTable& table) {
    file.get(n, bytes_);
    cut(table);
}

void Record::cut(const FieldTable& table) {
    // Taken before the padding below, so that bytes() returns only what was given: 80 bytes under
    // a table covering 100 are held as 100, but `length_` stays 80.
    length_ = bytes_.size();
    table_ = &table;
    const auto covered = static_cast<std::size_t>(table.covered_bytes());
    // field_view() slices without checking the size, and substr throws when a field starts past
    // the end; the padding rules that out.
    if (bytes_.size() < covered) bytes_.resize(covered, ' ');
}

void Record::set_field(int k, std::string_view value) {
    if (table_ == nullptr) return;
    const int w = table_->width(k);
    if (w == 0) return;
    const auto from = static_cast<std::size_t>(table_->start(k));
    const std::size_t end = from + static_cast<std::size_t>(w);
    // Setting a field past the end of a short record makes bytes() reach to that field's end,
    // including the blanks in between.
    length_ = std::max(length_, end);
    const std::string_view kept = value.substr(0, static_cast<std::size_t>(w));
    kept.copy(bytes_.data() + from, kept.size());
    // Blanks out the rest of the field, or the tail of a longer old value would show behind the
    // new one.
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(from + kept.size()),
              bytes_.begin() + static_cast<std::ptrdiff_t>(end), ' ');
}

std::string_view field_in(std::string_view bytes, const FieldTable& table, int k) {
    const int w = table.width(k);
    if (w == 0) return {};
    // These bytes are not padded, so the start is held to their end, where substr gives empty text
    // instead of throwing. A field cut off by the end comes back shorter than its width.
    const auto from = std::min(bytes.size(), static_cast<std::size_t>(table.start(k)));
    return bytes.substr(from, static_cast<std::size_t>(w));
}

Record read_record(const RandomFile& file, long n, const FieldTable& table) {
    return Record(file.get(n), table);
}

Record read_first_record(const DosFiles& fs, std::string_view dos_name, int record_length,
                         const FieldTable& table) {
    const RandomFile file(fs, dos_name, record_length);
    return read_record(file, 1, table);
}

Record read_case_record(const DosFiles& fs, const CommonValues& cv) {
    return read_first_record(fs, cv.case_file(".BSC"), reclen::bsc, bsc_table());
}

// A text shorter than four characters is compared as it is and fails; blank text is not "NONE"
// either.
bool is_none(std::string_view text) {
    return text.substr(0, 4) == "NONE";
}

bool is_none_any_case(std::string_view text) {
    if (text.size() < 4) return false;
    static constexpr std::string_view none = "NONE";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != none[i]) return false;
    }
    return true;
}

// Only "NONE" marks a missing joint debtor, so a blank last name counts as a joint case.
bool is_joint(const Record& bsc) {
    return !is_none(bsc.field_view(rec::bsc::joint_last_name));
}

std::string_view rtrim_view(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && is_blank(s[n - 1])) --n;
    return s.substr(0, n);
}

std::string rtrim(std::string_view s) {
    return std::string(rtrim_view(s));
}

std::string ltrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string trim(std::string_view s) {
    return ltrim(rtrim_view(s));
}

std::string pad(std::string_view s, int n) {
    std::string out;
    append_padded(out, s, n);
    return out;
}

// `s` must not be a view into `out`, because the resize may move its storage. The resize writes
// the blanks and the copy then overwrites the front; n <= 0 leaves `out` unchanged.
void append_padded(std::string& out, std::string_view s, int n) {
    if (n <= 0) return;
    const auto width = static_cast<std::size_t>(n);
    const std::string_view kept = s.substr(0, width);
    const std::size_t at = out.size();
    out.resize(at + width, ' ');
    kept.copy(out.data() + at, kept.size());
}

std::string blanks(int n) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ' ');
}

// For a range of 1 to 5, " 03" and "3.00" give 3, "3.5" gives -1, and a blank field reads as 0 and
// so gives -1. With a range that includes 0, the blank field gives 0.
int code_in_range(std::string_view field, int first, int last) {
    // Read as a number is read (no number is 0), without making the number: a code is a small
    // whole number or nothing.
    const NumberParts n = number_parts(field);
    for (const char c : n.fraction)
        if (c != '0') return -1;  // a fraction
    std::string_view digits = n.whole;
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    // Leading zeros are gone by now, so the length bounds the value, and ten digits cannot
    // overflow the sum below.
    if (digits.size() > 10) return -1;  // far outside any range of codes
    long long whole = 0;
    for (const char c : digits) whole = whole * 10 + (c - '0');
    if (whole > 1'000'000'000) return -1;
    const long long v = n.negative ? -whole : whole;
    return v >= first && v <= last ? static_cast<int>(v) : -1;
}

}  // namespace fd
