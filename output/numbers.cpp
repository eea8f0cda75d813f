#include "output/numbers.hpp"

#include <algorithm>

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

// The numeric field of a picture: where it stands and what it asks for.
struct NumericField {
    std::size_t begin = 0, end = 0;  // [begin, end) in the picture
    int before_point = 0;            // digit positions before the point, commas included
    bool point = false;
    int decimals = 0;
    bool thousands = false;
};

bool starts_field(std::string_view pic, std::size_t i) {
    if (pic[i] == '#') return true;
    return pic[i] == '.' && i + 1 < pic.size() && pic[i + 1] == '#';
}

NumericField parse_field(std::string_view pic, std::size_t i) {
    NumericField f;
    f.begin = i;
    while (i < pic.size() && (pic[i] == '#' || pic[i] == ',')) {
        if (pic[i] == ',') f.thousands = true;
        ++f.before_point;
        ++i;
    }
    if (i < pic.size() && pic[i] == '.') {
        f.point = true;
        ++i;
        while (i < pic.size() && pic[i] == '#') {
            ++f.decimals;
            ++i;
        }
    }
    f.end = i;
    return f;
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

// The text before the next numeric field from `i`.
std::size_t next_field(std::string_view pic, std::size_t i) {
    while (i < pic.size() && !starts_field(pic, i)) ++i;
    return i;
}

}  // namespace

void append_picture(std::string& out, const Decimal& v, std::string_view pic) {
    // One value fills the first field; output stops where a second one begins.
    const std::size_t begin = next_field(pic, 0);
    if (begin == pic.size()) {
        out += pic;
        return;
    }
    const NumericField f = parse_field(pic, begin);
    const std::string_view tail = pic.substr(f.end, next_field(pic, f.end) - f.end);

    const Decimal r = v.round_half_away(f.decimals);
    const bool negative = r.is_negative();
    // The magnitude's digits: at most f.decimals places after the point.
    const std::string text = r.digits_text();
    std::string_view digits(text);
    if (negative) digits.remove_prefix(1);
    const std::size_t dot = digits.find('.');
    const std::string_view whole = digits.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : digits.substr(dot + 1);
    const bool below_one = whole.empty() || whole == "0";

    // The sign and what stands before the point: the digits with their commas, or below one a
    // zero when there is room for it (an integer field always shows one); right-aligned in
    // the positions before the point, or printed whole after "%" when too wide.
    const auto room = static_cast<std::size_t>(f.before_point);
    std::size_t width = negative ? 1 : 0;
    bool zero = false;
    if (!below_one) {
        width += whole.size() + (f.thousands ? (whole.size() - 1) / 3 : 0);
    } else if (width + 1 <= room || (!f.point && !negative)) {
        zero = true;
        ++width;
    }
    const bool too_wide = width > room;
    const auto decimals = static_cast<std::size_t>(f.decimals);
    const std::size_t length =
        begin + (too_wide ? 1 + width : room) + (f.point ? 1 + decimals : 0) + tail.size();

    // Written in place over blanks.
    const std::size_t start = out.size();
    out.resize(start + length, ' ');
    char* p = std::copy_n(pic.data(), begin, out.data() + start);
    if (too_wide)
        *p++ = '%';
    else
        p += room - width;
    if (negative) *p++ = '-';
    if (zero) *p++ = '0';
    if (!below_one) p = write_whole(p, whole, f.thousands);
    if (f.point) {
        *p++ = '.';
        const std::size_t shown = std::min(fraction.size(), decimals);
        p = std::copy_n(fraction.data(), shown, p);
        p = std::fill_n(p, decimals - shown, '0');
    }
    std::copy_n(tail.data(), tail.size(), p);
}

std::string picture(const Decimal& v, std::string_view pic) {
    std::string out;
    append_picture(out, v, pic);
    return out;
}

}  // namespace fd
