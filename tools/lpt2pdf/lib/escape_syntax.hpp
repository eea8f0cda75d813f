#pragma once
// The shape of a PCL escape sequence: enough to read one command by command, and to step
// over one that is not understood.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace fd::lpt2pdf {

struct PclValue {
    double number = 0;
    bool given = false;     // digits were there
    bool relative = false;  // a sign was there: a move relative to the cursor
};

// One command of a parameterised sequence: ESC & l 2 a 0 O holds ('&', 'l', 2, 'A') and
// ('&', 'l', 0, 'O'); ESC ( 10 U holds ('(', 0, 10, 'U'). `data` holds the bytes that a
// command ending in "W" carries (and ESC & p # X, its text).
struct PclCommand {
    char parameterised;
    char group;  // 0 when there is none
    PclValue value;
    char letter;  // upper case
    std::string_view data;
};

// Reads the escape sequence that starts with the ESC at `at` and gives each command to
// `on_command`; two-character sequences (ESC E) come as a command with `parameterised` 0 and
// `letter` the character. Returns the sequence's length, data included; an unfinished
// sequence runs to the end of `s`, a malformed one stops before the byte that breaks it.
template <class OnCommand>
std::size_t read_pcl_sequence(std::string_view s, std::size_t at, OnCommand&& on_command);

inline std::size_t pcl_sequence_length(std::string_view s, std::size_t at) {
    return read_pcl_sequence(s, at, [](const PclCommand&) {});
}

template <class OnCommand>
std::size_t read_pcl_sequence(std::string_view s, std::size_t at, OnCommand&& on_command) {
    std::size_t i = at + 1;
    if (i >= s.size()) return s.size() - at;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char first = byte(i);
    if (first >= 0x30 && first <= 0x7E) {
        on_command(PclCommand{0, 0, {}, static_cast<char>(first), {}});
        return 2;
    }
    if (first < 0x21 || first > 0x2F) return 1;  // ESC before a control: the ESC alone
    ++i;
    char group = 0;
    if (i < s.size() && byte(i) >= 0x60 && byte(i) <= 0x7E) group = static_cast<char>(byte(i++));
    for (;;) {
        PclValue v;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            v.relative = true;
            negative = s[i] == '-';
            ++i;
        }
        double number = 0;
        double scale = 0;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) {
            if (s[i] == '.') {
                if (scale != 0) break;
                scale = 1;
            } else {
                v.given = true;
                if (scale == 0) {
                    number = number * 10 + (s[i] - '0');
                } else {
                    scale /= 10;
                    number += scale * (s[i] - '0');
                }
            }
            ++i;
        }
        v.number = negative ? -number : number;
        if (i >= s.size()) return s.size() - at;
        const unsigned char c = byte(i);
        const bool more = c >= 0x60 && c <= 0x7E;
        if (!more && !(c >= 0x40 && c <= 0x5E)) return i - at;
        ++i;
        PclCommand cmd{
            static_cast<char>(first), group, v, static_cast<char>(more ? c - 0x20 : c), {}};
        if (cmd.letter == 'W' || (first == '&' && group == 'p' && cmd.letter == 'X')) {
            const std::size_t n = number > 0 ? static_cast<std::size_t>(number) : 0;
            const std::size_t take = std::min(n, s.size() - i);
            cmd.data = s.substr(i, take);
            i += take;
        }
        on_command(cmd);
        if (!more) return i - at;
    }
}

}  // namespace fd::lpt2pdf
