#include "output/printer_setup.hpp"

#include <optional>
#include <string_view>

#include "output/decimal.hpp"
#include "output/print.hpp"
#include "platform/dos_files.hpp"

namespace fd {

namespace {

// Only the first 100 lines of a description are read, line 1 included.
constexpr int max_lines = 100;
constexpr int max_tokens = 30;
constexpr int section2_lines = 23;  // codes 1 to 20, then 35 to 37
constexpr int section3_lines = 14;  // codes 21 to 34

std::string_view drop_trailing_blanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The numbers of a description are plain digits as a rule (one to three), read here
// directly; any other text is read as a number text is.
std::optional<int> plain_number(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!is_digit(c)) return std::nullopt;
        value = 10 * value + (c - '0');
    }
    return value;
}

// The byte value of a token's number; a fraction rounds as a DOS integer would.
char byte_of(std::string_view text) {
    if (const std::optional<int> plain = plain_number(text)) {
        if (*plain > 255) raise(err::illegal_function_call);
        return static_cast<char>(static_cast<unsigned char>(*plain));
    }
    static const Decimal lowest(0), highest(255);
    const Decimal v = Decimal::value_of(text).round_half_even();
    if (v < lowest || v > highest) raise(err::illegal_function_call);
    return static_cast<char>(static_cast<unsigned char>(v.to_integer()));
}

enum class Terminator { none, line_end, no_line_end };

// Appends the bytes of a line's tokens to `bytes` (section 1 carries them from line to line).
Terminator parse_tokens(std::string_view line, std::string& bytes) {
    for (int t = 0; t < max_tokens; ++t) {
        const std::size_t at = static_cast<std::size_t>(t) * 4;
        if (at >= line.size()) break;
        const std::string_view token = line.substr(at, 4);
        const std::string_view rest = token.substr(1);
        switch (token[0]) {
            case 'D':
                bytes += byte_of(rest);
                break;
            case 'L':
                // Up to three characters, ended early by a dash.
                for (const char c : rest) {
                    if (c == '-') break;
                    bytes.push_back(c);
                }
                break;
            case '\'':
                return Terminator::line_end;
            case 'R':
                return Terminator::no_line_end;
            default:
                break;
        }
    }
    return Terminator::none;
}

bool ends_section(std::string_view line) {
    return !line.empty() && line[0] == 'E';
}

void apply_layout_numbers(std::string_view line, LayoutNumbers& layout) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const std::size_t at = i * 3;
        const std::string_view text = at < line.size() ? line.substr(at, 3) : std::string_view();
        // Any value but 0 replaces the default, a fraction such as 0.4 too: it is rounded only
        // when stored. Three columns hold at most 999 or -99, so the value fits an int.
        if (const std::optional<int> plain = plain_number(text)) {
            if (*plain != 0) layout[i] = *plain;
            continue;
        }
        const Decimal v = Decimal::value_of(text);
        if (!v.is_zero()) layout[i] = static_cast<int>(v.round_half_even().to_integer());
    }
}

}  // namespace

std::string description_file_name(const std::string& printer_type) {
    return std::string(drop_trailing_blanks(printer_type)) + ".DEV";
}

bool printer_is(const std::string& printer_type, std::string_view name) {
    return drop_trailing_blanks(printer_type) == name;
}

bool hp_printer(const std::string& printer_type) {
    return printer_is(printer_type, "HPLASRII") || printer_is(printer_type, "HPDSKJET");
}

void set_up_printer(Machine& m, PrinterCodes& codes, const std::string& printer_type,
                    LayoutNumbers& layout) {
    if (drop_trailing_blanks(printer_type).empty()) raise(err::bad_file_name);
    TextIn in(m.files, description_file_name(printer_type));

    int lines_read = 0;
    // The next line of the description, or false once the line cap is reached; a file that
    // ends early is input past end (62) from TextIn.
    auto next_line = [&](std::string_view& line) {
        if (lines_read >= max_lines) return false;
        line = in.next_line();
        ++lines_read;
        return true;
    };

    std::string_view line;
    if (!next_line(line)) return;
    apply_layout_numbers(line, layout);

    // Section 1: initialisation, sent at once. A line without a terminator keeps its bytes
    // for the next line that has one.
    std::string collected;
    for (;;) {
        if (!next_line(line)) return;
        if (ends_section(line)) break;
        switch (parse_tokens(line, collected)) {
            case Terminator::line_end:
                print_line(m, collected);
                collected.clear();
                break;
            case Terminator::no_line_end:
                print_text(m, collected);
                collected.clear();
                break;
            case Terminator::none:
                break;
        }
    }

    // One code a line, the n-th stored as code code_of(n); false when the line cap ends the
    // description inside the section.
    auto read_codes = [&](int limit, auto code_of) {
        for (int n = 1;; ++n) {
            if (!next_line(line)) return false;
            if (ends_section(line)) return true;
            if (n > limit) raise(err::subscript_out_of_range);
            std::string& bytes = codes[static_cast<std::size_t>(code_of(n))];
            bytes.clear();
            parse_tokens(line, bytes);
        }
    };

    // Section 2: codes 1 to 20, then 35, 36 and 37.
    if (!read_codes(section2_lines, [](int n) { return n <= 20 ? n : n + 14; })) return;

    // Section 3: the line-drawing codes 21 to 34.
    read_codes(section3_lines, [](int n) { return 20 + n; });
}

}  // namespace fd
