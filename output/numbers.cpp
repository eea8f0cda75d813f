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

std::string with_thousands(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
        out.push_back(whole[k]);
    }
    return out;
}

std::string format_field(const Decimal& v, const NumericField& f) {
    const Decimal r = v.round_half_away(f.decimals);
    const bool negative = r.is_negative();
    // The magnitude's digits with exactly f.decimals places.
    std::string digits = (negative ? -r : r).digits_text();
    std::string whole = digits, fraction;
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    fraction.resize(static_cast<std::size_t>(f.decimals), '0');
    const bool below_one = whole.empty() || whole == "0";
    if (below_one) whole.clear();
    if (f.thousands) whole = with_thousands(whole);

    const std::string sign = negative ? "-" : "";
    const std::string tail = f.point ? "." + fraction : std::string();
    const auto room = static_cast<std::size_t>(f.before_point);
    std::string text;
    if (!below_one) {
        text = sign + whole;
    } else if (sign.size() + 1 <= room || (!f.point && sign.empty())) {
        // A zero before the point when there is room for it (an integer field always shows one).
        text = sign + "0";
    } else {
        text = sign;
    }
    if (text.size() > room) return "%" + text + tail;  // too wide: printed whole
    return std::string(room - text.size(), ' ') + text + tail;
}

}  // namespace

std::string picture(const Decimal& v, std::string_view pic) {
    std::string out;
    bool used = false;
    std::size_t i = 0;
    while (i < pic.size()) {
        if (starts_field(pic, i)) {
            // One value fills the first field; output stops where a second one begins.
            if (used) break;
            const NumericField f = parse_field(pic, i);
            out += format_field(v, f);
            used = true;
            i = f.end;
        } else {
            out.push_back(pic[i++]);
        }
    }
    return out;
}

}  // namespace fd
