#pragma once
// Printing helpers shared by every form. Lines end in CR LF; the printer channel never
// breaks a line.

#include <array>
#include <string>
#include <string_view>

#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

// The text followed by CR LF.
void print_line(Machine& m, std::string_view text);
// Bytes without a line end.
void print_text(Machine& m, std::string_view bytes);
// Printer code k followed by a line end.
void print_code_line(Machine& m, const PrinterCodes& codes, int k);
// n empty lines (none for n <= 0).
void print_empty_lines(Machine& m, int n);
// n line ends (none for n <= 0): a line's own end and the empty lines after it, in one piece
// up to line_ends_at_once; one line end, the most frequent, is sent as a constant.
inline constexpr int line_ends_at_once = 64;
inline constexpr auto line_ends = [] {
    std::array<char, 2 * line_ends_at_once> ends{};
    for (std::size_t i = 0; i < ends.size(); i += 2) {
        ends[i] = '\r';
        ends[i + 1] = '\n';
    }
    return ends;
}();
void print_many_line_ends(Machine& m, int n);
inline void print_line_ends(Machine& m, int n) {
    if (n == 1) {
        m.printer.send("\r\n");
    } else if (n > 1 && n <= line_ends_at_once) {
        m.printer.send(std::string_view(line_ends.data(), 2 * static_cast<std::size_t>(n)));
    } else {
        print_many_line_ends(m, n);
    }
}
// n copies of one character as a piece of a printed line (none for n <= 0): blanks and rules
// printed without building their text.
struct CharRun {
    char c;
    int n;
};
inline CharRun blank_run(int n) { return {' ', n}; }
// The bytes of a run.
inline void print_run(Machine& m, CharRun run) {
    if (run.n > 0) m.printer.send_run(run.c, static_cast<std::size_t>(run.n));
}

// A piece of a printed line: a text or a run.
inline void print_piece(Machine& m, std::string_view text) { m.printer.send(text); }
inline void print_piece(Machine& m, CharRun run) { print_run(m, run); }
// The pieces one after another, then CR LF. The line is sent piece by piece, never built.
template <typename... Pieces>
void print_line_of(Machine& m, const Pieces&... pieces) {
    (print_piece(m, pieces), ...);
    m.printer.send("\r\n");
}

// The pieces one after another as one text, made at its full size at once.
inline std::size_t piece_size(std::string_view text) {
    return text.size();
}
inline std::size_t piece_size(CharRun run) {
    return run.n > 0 ? static_cast<std::size_t>(run.n) : 0;
}
inline void append_piece(std::string& out, std::string_view text) {
    out.append(text);
}
inline void append_piece(std::string& out, CharRun run) {
    if (run.n > 0) out.append(static_cast<std::size_t>(run.n), run.c);
}
template <typename... Pieces>
std::string text_of(const Pieces&... pieces) {
    std::string out;
    out.reserve((piece_size(pieces) + ... + 0));
    (append_piece(out, pieces), ...);
    return out;
}

// n copies of the first character of printer code k (none for n <= 0). An empty code is a
// run-time error 5.
std::string rule(const PrinterCodes& codes, int k, int n);
// The same rule as a piece of a line.
CharRun rule_run(const PrinterCodes& codes, int k, int n);
// Printer code k itself, n times over (an empty code gives an empty text).
std::string code_repeated(const PrinterCodes& codes, int k, int n);
// The first character of printer code k as a one-character text; empty code: error 5.
std::string code_char(const PrinterCodes& codes, int k);

}  // namespace fd
