#pragma once
// The keyboard: one key at a time, a one-byte character or an extended key given by its
// scan code. Keys come from the terminal or, in headless mode and in tests, from a script.

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace fd {

struct Key {
    bool extended = false;
    std::uint8_t code = 0;  // the character byte, or the scan code of an extended key

    static constexpr Key chr(std::uint8_t c) { return Key{false, c}; }
    static constexpr Key scan(std::uint8_t s) { return Key{true, s}; }
    constexpr bool operator==(const Key&) const = default;
};

namespace keys {
constexpr Key enter = Key::chr(13);
constexpr Key esc = Key::chr(27);
constexpr Key backspace = Key::chr(8);
constexpr Key tab = Key::chr(9);
constexpr std::uint8_t scan_up = 72, scan_down = 80, scan_left = 75, scan_right = 77,
                       scan_home = 71, scan_end = 79, scan_ins = 82, scan_del = 83;
constexpr Key up = Key::scan(scan_up);
constexpr Key down = Key::scan(scan_down);
constexpr Key left = Key::scan(scan_left);
constexpr Key right = Key::scan(scan_right);
constexpr Key home = Key::scan(scan_home);
constexpr Key end = Key::scan(scan_end);
constexpr Key ins = Key::scan(scan_ins);
constexpr Key del = Key::scan(scan_del);
}  // namespace keys

// A key script of the headless mode: each byte one key (CR and LF ignored), named keys in
// angle brackets. Throws HostConfigError for a lone "<" or an unknown name.
std::vector<Key> parse_key_script(std::string_view bytes);

}  // namespace fd
