/*
 * Sends lines, line ends and printer codes to the printer channel, and builds rules from the
 * codes' characters. The code helpers look codes up with at(), so an index outside the table
 * throws instead of reading past it.
 */
#include "output/print.hpp"

#include <algorithm>

namespace fd {

void print_line(Machine& m, std::string_view text) {
    m.printer.send(text);
    m.printer.send("\r\n");
}

void print_text(Machine& m, std::string_view bytes) { m.printer.send(bytes); }

void print_code_line(Machine& m, const PrinterCodes& codes, int k) { print_line(m, codes.at(k)); }

void print_many_line_ends(Machine& m, int n) {
    // 150 line ends go out as 64, 64 and 22. The min keeps each piece within what print_line_ends
    // sends itself; a larger one would come straight back here.
    for (; n > 0; n -= line_ends_at_once) print_line_ends(m, std::min(n, line_ends_at_once));
}

void print_empty_lines(Machine& m, int n) { print_line_ends(m, n); }

std::string code_char(const PrinterCodes& codes, int k) {
    const std::string& c = codes.at(k);
    // Without this check an empty code would give an empty text, and rule_run would take a null
    // character from it.
    if (c.empty()) raise(err::illegal_function_call);
    return c.substr(0, 1);
}

CharRun rule_run(const PrinterCodes& codes, int k, int n) {
    return {code_char(codes, k)[0], n};
}

std::string rule(const PrinterCodes& codes, int k, int n) {
    // The code is looked up before n is tested, so an empty code raises the error even when n is
    // 0.
    const CharRun r = rule_run(codes, k, n);
    return r.n > 0 ? std::string(static_cast<std::size_t>(r.n), r.c) : std::string();
}

std::string code_repeated(const PrinterCodes& codes, int k, int n) {
    const std::string& c = codes.at(k);
    if (n <= 0) return {};
    // The shipped descriptions' line codes are one character each.
    if (c.size() == 1) return std::string(static_cast<std::size_t>(n), c[0]);
    std::string r;
    r.reserve(c.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) r += c;
    return r;
}

}  // namespace fd
