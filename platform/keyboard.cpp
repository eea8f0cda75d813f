/*
 * Turns the text of a key script into the list of keys it stands for. The parser walks the bytes
 * once: a plain byte becomes a character key, and a "<" starts a name that is looked up in a fixed
 * table and then tried as a numeric form. Any error throws, so a caller gets the whole list or
 * nothing.
 */
#include "platform/keyboard.hpp"

#include <string>

#include "platform/run_time_error.hpp"

namespace fd {

namespace {
// Takes one to three decimal digits, so v stays at 999 or less and cannot overflow. `out` is
// written only on success.
bool parse_number(std::string_view digits, int max, int& out) {
    if (digits.empty() || digits.size() > 3) return false;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}
}  // namespace

std::vector<Key> parse_key_script(std::string_view bytes) {
    std::vector<Key> out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b == '\r' || b == '\n') continue;
        if (b != '<') {
            out.push_back(Key::chr(b));
            continue;
        }
        // Without a closing ">" the name stays empty and every match below is skipped, so the
        // throw is reached.
        const auto close = bytes.find('>', i + 1);
        const std::string_view name =
            close == std::string_view::npos ? std::string_view{} : bytes.substr(i + 1, close - i - 1);
        static const std::pair<std::string_view, Key> named[] = {
            {"ENTER", keys::enter}, {"ESC", keys::esc},   {"BS", keys::backspace},
            {"TAB", keys::tab},     {"UP", keys::up},     {"DOWN", keys::down},
            {"LEFT", keys::left},   {"RIGHT", keys::right}, {"HOME", keys::home},
            {"END", keys::end},     {"INS", keys::ins},   {"DEL", keys::del},
            {"LT", Key::chr('<')}};
        bool found = false;
        for (const auto& [n, k] : named) {
            if (close != std::string_view::npos && name == n) {
                out.push_back(k);
                found = true;
                break;
            }
        }
        // Numeric forms reach keys without a name: "<SCAN:72>" equals "<UP>", and "<CHR:13>"
        // equals "<ENTER>".
        int v = 0;
        if (!found && close != std::string_view::npos) {
            if (name.substr(0, 5) == "SCAN:" && parse_number(name.substr(5), 255, v)) {
                out.push_back(Key::scan(static_cast<std::uint8_t>(v)));
                found = true;
            } else if (name.substr(0, 4) == "CHR:" && parse_number(name.substr(4), 255, v)) {
                out.push_back(Key::chr(static_cast<std::uint8_t>(v)));
                found = true;
            }
        }
        if (!found) {
            throw HostConfigError{"key script: \"<\" at byte " + std::to_string(i + 1) +
                                  " does not start a known key name (write <LT> for a literal \"<\")"};
        }
        // The loop's ++i then steps past the ">".
        i = close;
    }
    return out;
}

}  // namespace fd
