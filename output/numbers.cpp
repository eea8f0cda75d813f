#include "output/numbers.hpp"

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

// The digits before the point, a comma before each group of three when `thousands` is set.
void append_whole(std::string& out, std::string_view whole, bool thousands) {
    const std::size_t n = whole.size();
    if (!thousands) {
        out += whole;
        return;
    }
    const std::size_t first = (n - 1) % 3 + 1;
    out += whole.substr(0, first);
    for (std::size_t k = first; k < n; k += 3) {
        out.push_back(',');
        out += whole.substr(k, 3);
    }
}

// Appends the field's text for the value to `out`.
void append_field(std::string& out, const Decimal& v, const NumericField& f) {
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
    // zero when there is room for it (an integer field always shows one). Measured first, so
    // that the blanks before it are written in place.
    const auto room = static_cast<std::size_t>(f.before_point);
    std::size_t width = negative ? 1 : 0;
    bool zero = false;
    if (!below_one) {
        width += whole.size() + (f.thousands ? (whole.size() - 1) / 3 : 0);
    } else if (width + 1 <= room || (!f.point && !negative)) {
        zero = true;
        ++width;
    }
    if (width > room)
        out.push_back('%');  // too wide: printed whole
    else
        out.append(room - width, ' ');
    if (negative) out.push_back('-');
    if (zero) out.push_back('0');
    if (!below_one) append_whole(out, whole, f.thousands);
    if (f.point) {
        const auto decimals = static_cast<std::size_t>(f.decimals);
        out.push_back('.');
        out += fraction.substr(0, decimals);
        if (fraction.size() < decimals) out.append(decimals - fraction.size(), '0');
    }
}

// The text before the next numeric field from `i`.
std::size_t next_field(std::string_view pic, std::size_t i) {
    while (i < pic.size() && !starts_field(pic, i)) ++i;
    return i;
}

}  // namespace

std::string picture(const Decimal& v, std::string_view pic) {
    // One value fills the first field; output stops where a second one begins.
    const std::size_t begin = next_field(pic, 0);
    std::string out(pic.substr(0, begin));
    if (begin == pic.size()) return out;
    const NumericField f = parse_field(pic, begin);
    append_field(out, v, f);
    out += pic.substr(f.end, next_field(pic, f.end) - f.end);
    return out;
}

}  // namespace fd
