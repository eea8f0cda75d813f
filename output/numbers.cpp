#include "output/numbers.hpp"

#include <algorithm>
#include <charconv>

namespace fd {

std::string number_text(const Decimal& v) {
    std::string out = v.is_negative() ? "" : " ";
    out += v.digits_text();
    return out;
}

std::string screen_number_text(const Decimal& v) {
    return number_text(v) + " ";
}

std::string money_cell(const Decimal& v) {
    const std::string text = number_text(v);
    if (text.size() <= 10) return right_justify(text, 10);
    // Cutting to the last 10 characters would drop leading digits or the minus sign of a
    // wide total; only the sign blank may go, otherwise the number is printed whole.
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string dollar_text(std::string_view amount) {
    std::string out(1, '$');
    out += amount;
    return out;
}

std::string right_justify(std::string_view text, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

namespace {

// Every magnitude of up to 19 digits fits a machine word.
constexpr std::size_t word_digits = 19;

bool starts_field(std::string_view pic, std::size_t i) {
    if (pic[i] == '#') return true;
    return pic[i] == '.' && i + 1 < pic.size() && pic[i + 1] == '#';
}

// The text before the next numeric field from `i`.
std::size_t next_field(std::string_view pic, std::size_t i) {
    while (i < pic.size() && !starts_field(pic, i)) ++i;
    return i;
}

// Writes the digits before the point from `p`, a comma before each group of three when
// `thousands` is set; returns the end.
char* write_whole(char* p, std::string_view whole, bool thousands) {
    const std::size_t n = whole.size();
    const std::size_t first = thousands ? (n - 1) % 3 + 1 : n;
    p = std::copy_n(whole.data(), first, p);
    for (std::size_t k = first; k < n; k += 3) {
        *p++ = ',';
        p = std::copy_n(whole.data() + k, 3, p);
    }
    return p;
}

}  // namespace

NumericPicture::NumericPicture(std::string_view pic) {
    std::size_t i = next_field(pic, 0);
    before_ = pic.substr(0, i);
    if (i == pic.size()) return;
    has_field_ = true;
    while (i < pic.size() && (pic[i] == '#' || pic[i] == ',')) {
        if (pic[i] == ',') thousands_ = true;
        ++before_point_;
        ++i;
    }
    if (i < pic.size() && pic[i] == '.') {
        point_ = true;
        ++i;
        while (i < pic.size() && pic[i] == '#') {
            ++decimals_;
            ++i;
        }
    }
    // One value fills the first field; output stops where a second one begins.
    after_ = pic.substr(i, next_field(pic, i) - i);
}

void NumericPicture::append(std::string& out, const Decimal& v) const {
    if (!has_field_) {
        out += before_;
        return;
    }
    const Decimal r = v.round_half_away(decimals_);
    const bool negative = r.is_negative();
    const auto decimals = static_cast<std::size_t>(decimals_);
    // The magnitude's digits before the point and at most decimals_ after it: written out
    // from a count of units of the last place where it fits a machine word (zeros before it
    // up to one digit before the point), from the shortest text otherwise.
    char units_text[2 * word_digits];
    std::string long_text;
    std::string_view whole, fraction;
    if (const auto units = r.magnitude_in_units(decimals_)) {
        char digits[word_digits];
        const char* end = std::to_chars(digits, digits + sizeof digits, *units).ptr;
        const auto n = static_cast<std::size_t>(end - digits);
        const std::size_t zeros = n < decimals + 1 ? decimals + 1 - n : 0;
        std::fill_n(units_text, zeros, '0');
        std::copy_n(digits, n, units_text + zeros);
        const std::string_view all(units_text, zeros + n);
        whole = all.substr(0, all.size() - decimals);
        fraction = all.substr(all.size() - decimals);
    } else {
        long_text = r.digits_text();
        std::string_view digits(long_text);
        if (negative) digits.remove_prefix(1);
        const std::size_t dot = digits.find('.');
        whole = digits.substr(0, dot);
        if (dot != std::string_view::npos) fraction = digits.substr(dot + 1);
    }
    const bool below_one = whole.empty() || whole == "0";

    // The sign and what stands before the point: the digits with their commas, or below one a
    // zero when there is room for it (an integer field always shows one); right-aligned in
    // the positions before the point, or printed whole after "%" when too wide.
    const auto room = static_cast<std::size_t>(before_point_);
    std::size_t width = negative ? 1 : 0;
    bool zero = false;
    if (!below_one) {
        width += whole.size() + (thousands_ ? (whole.size() - 1) / 3 : 0);
    } else if (width + 1 <= room || (!point_ && !negative)) {
        zero = true;
        ++width;
    }
    const bool too_wide = width > room;
    const std::size_t length = before_.size() + (too_wide ? 1 + width : room) +
                               (point_ ? 1 + decimals : 0) + after_.size();

    // Written in place over blanks.
    const std::size_t start = out.size();
    out.resize(start + length, ' ');
    char* p = std::copy_n(before_.data(), before_.size(), out.data() + start);
    if (too_wide)
        *p++ = '%';
    else
        p += room - width;
    if (negative) *p++ = '-';
    if (zero) *p++ = '0';
    if (!below_one) p = write_whole(p, whole, thousands_);
    if (point_) {
        *p++ = '.';
        const std::size_t shown = std::min(fraction.size(), decimals);
        p = std::copy_n(fraction.data(), shown, p);
        p = std::fill_n(p, decimals - shown, '0');
    }
    std::copy_n(after_.data(), after_.size(), p);
}

std::string NumericPicture::text(const Decimal& v) const {
    std::string out;
    append(out, v);
    return out;
}

std::string picture(const Decimal& v, std::string_view pic) {
    return NumericPicture(pic).text(v);
}

}  // namespace fd
