#include "output/decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/run_time_error.hpp"

namespace fd {

namespace {

// Long magnitudes are strings of decimal digits, most significant first, without leading
// zeros ("0" for zero).

std::string strip_leading_zeros(std::string s) {
    const std::size_t nz = s.find_first_not_of('0');
    if (nz == std::string::npos) return "0";
    s.erase(0, nz);
    return s;
}

// Magnitudes of up to 18 digits are held and worked in machine integers (a sum of two stays
// within 64 bits); the digit strings are for the rest.
constexpr std::size_t small_digits = 18;
constexpr std::size_t word_digits = 19;  // every 19-digit magnitude fits in 64 bits

constexpr std::array<std::uint64_t, word_digits + 1> powers_of_ten = [] {
    std::array<std::uint64_t, word_digits + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The value of a magnitude of at most word_digits digits.
std::uint64_t word_of(std::string_view mag) {
    std::uint64_t v = 0;
    for (const char c : mag) v = v * 10 + static_cast<std::uint64_t>(c - '0');
    return v;
}

// v * 10^n into `out` when it fits in 64 bits.
bool times_ten_fits(std::uint64_t v, std::size_t n, std::uint64_t& out) {
    if (n >= powers_of_ten.size()) {
        out = 0;
        return v == 0;
    }
    if (v > std::numeric_limits<std::uint64_t>::max() / powers_of_ten[n]) return false;
    out = v * powers_of_ten[n];
    return true;
}

std::string mag_of(std::uint64_t v) {
    char text[word_digits + 1];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

int compare_mag(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string add_mag(const std::string& a, const std::string& b) {
    std::string out;
    out.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        out.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(out.begin(), out.end());
    return strip_leading_zeros(out);
}

// a - b for a >= b.
std::string sub_mag(const std::string& a, const std::string& b) {
    std::string out;
    out.reserve(a.size());
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow;
        if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += 10;
        out.push_back(static_cast<char>('0' + d));
    }
    std::reverse(out.begin(), out.end());
    return strip_leading_zeros(out);
}

std::string mul_mag(const std::string& a, const std::string& b) {
    std::vector<int> acc(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            acc[i + j + 1] += (a[i] - '0') * (b[j] - '0');
        }
    }
    for (std::size_t k = acc.size() - 1; k > 0; --k) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    std::string out;
    out.reserve(acc.size());
    for (const int d : acc) out.push_back(static_cast<char>('0' + d));
    return strip_leading_zeros(out);
}

// The integer quotient a / b (b not zero), by long division.
std::string div_mag(const std::string& a, const std::string& b) {
    std::string quotient;
    std::string rest = "0";
    for (const char c : a) {
        rest = strip_leading_zeros(rest + c);
        int q = 0;
        while (compare_mag(rest, b) >= 0) {
            rest = sub_mag(rest, b);
            ++q;
        }
        quotient.push_back(static_cast<char>('0' + q));
    }
    return strip_leading_zeros(quotient);
}

std::string times_ten_to(const std::string& mag, int n) {
    if (mag == "0" || n <= 0) return mag;
    return mag + std::string(static_cast<std::size_t>(n), '0');
}

}  // namespace

Decimal::Decimal(long long v) {
    negative_ = v < 0;
    // Through unsigned so that the most negative value has a magnitude too; the digits of an
    // integer have no leading zeros and no point.
    set_magnitude(negative_ ? 0ULL - static_cast<unsigned long long>(v)
                            : static_cast<unsigned long long>(v));
}

std::unique_ptr<std::string> Decimal::copy_of_long_digits() const {
    return std::make_unique<std::string>(*long_digits_);
}

std::string Decimal::magnitude_text() const {
    return is_long() ? *long_digits_ : mag_of(small_);
}

inline void Decimal::set_magnitude(std::uint64_t v) {
    if (v < powers_of_ten[small_digits]) [[likely]] {
        small_ = v;
        long_digits_.reset();
    } else {
        small_ = 0;
        long_digits_ = std::make_unique<std::string>(mag_of(v));
    }
}

void Decimal::set_magnitude(std::string digits) {
    const std::size_t nz = digits.find_first_not_of('0');
    if (nz == std::string::npos)
        digits.clear();
    else if (nz > 0)
        digits.erase(0, nz);
    if (digits.size() <= small_digits) {
        small_ = word_of(digits);
        long_digits_.reset();
    } else {
        small_ = 0;
        long_digits_ = std::make_unique<std::string>(std::move(digits));
    }
}

inline void Decimal::normalise() {
    // Trailing zeros after the point carry no value.
    if (is_long()) {
        std::string& digits = *long_digits_;
        while (scale_ > 0 && digits.back() == '0') {
            digits.pop_back();
            --scale_;
        }
        if (digits.size() <= small_digits) set_magnitude(std::string(std::move(digits)));
    }
    if (!is_long()) {
        while (scale_ > 0 && small_ != 0 && small_ % 10 == 0) {
            small_ /= 10;
            --scale_;
        }
    }
    if (is_zero()) {
        negative_ = false;
        scale_ = 0;
    }
}

NumberParts number_parts(std::string_view text) {
    NumberParts n;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.negative = text[i] == '-';
        ++i;
    }
    // The digits before the point and after it, each run taken whole.
    const std::size_t whole_from = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    n.whole = text.substr(whole_from, i - whole_from);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction_from = ++i;
        while (i < text.size() && is_digit(text[i])) ++i;
        n.fraction = text.substr(fraction_from, i - fraction_from);
    }
    return n;
}

Decimal Decimal::value_of(std::string_view text) {
    const NumberParts parts = number_parts(text);
    const bool negative = parts.negative;
    std::string_view whole = parts.whole;
    std::string_view fraction = parts.fraction;
    // Zeros before the first digit and after the last decimal carry no value: left out here,
    // no digits are copied to be cut.
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    Decimal d;
    if (whole.empty() && fraction.empty()) return d;  // no number, or zero: 0
    d.negative_ = negative;
    d.scale_ = static_cast<int>(fraction.size());
    if (whole.size() + fraction.size() <= small_digits) {
        // Not zero: the whole part starts with a digit other than 0, or the fraction ends
        // with one.
        d.small_ = word_of(whole) * powers_of_ten[fraction.size()] + word_of(fraction);
        return d;
    }
    d.set_long_magnitude(whole, fraction);
    return d;
}

void Decimal::set_long_magnitude(std::string_view whole, std::string_view fraction) {
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    set_magnitude(std::move(digits));  // a value below one: the fraction's leading zeros go
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && !is_zero();
    return d;
}

Decimal align_add(const Decimal& a, const Decimal& b, bool subtract) {
    const int scale = std::max(a.scale_, b.scale_);
    const auto a_shift = static_cast<std::size_t>(scale - a.scale_);
    const auto b_shift = static_cast<std::size_t>(scale - b.scale_);
    const bool x_neg = a.negative_;
    const bool y_neg = subtract ? !b.negative_ : b.negative_;
    Decimal r;
    r.scale_ = scale;
    // Two aligned magnitudes below 10^18 add up to less than 2^64.
    std::uint64_t x = 0, y = 0;
    if (!a.is_long() && !b.is_long() && times_ten_fits(a.small_, a_shift, x) &&
        times_ten_fits(b.small_, b_shift, y) && x < powers_of_ten[small_digits] &&
        y < powers_of_ten[small_digits]) {
        if (x_neg == y_neg) {
            r.set_magnitude(x + y);
            r.negative_ = x_neg;
        } else if (x >= y) {
            r.set_magnitude(x - y);
            r.negative_ = x_neg;
        } else {
            r.set_magnitude(y - x);
            r.negative_ = y_neg;
        }
        r.normalise();
        return r;
    }
    const std::string xs = times_ten_to(a.magnitude_text(), scale - a.scale_);
    const std::string ys = times_ten_to(b.magnitude_text(), scale - b.scale_);
    if (x_neg == y_neg) {
        r.set_magnitude(add_mag(xs, ys));
        r.negative_ = x_neg;
    } else if (compare_mag(xs, ys) >= 0) {
        r.set_magnitude(sub_mag(xs, ys));
        r.negative_ = x_neg;
    } else {
        r.set_magnitude(sub_mag(ys, xs));
        r.negative_ = y_neg;
    }
    r.normalise();
    return r;
}

Decimal Decimal::operator+(const Decimal& o) const {
    return align_add(*this, o, false);
}
Decimal Decimal::operator-(const Decimal& o) const {
    return align_add(*this, o, true);
}

Decimal Decimal::operator*(const Decimal& o) const {
    Decimal r;
    if (!is_long() && !o.is_long() &&
        (o.small_ == 0 || small_ <= std::numeric_limits<std::uint64_t>::max() / o.small_))
        r.set_magnitude(small_ * o.small_);
    else
        r.set_magnitude(mul_mag(magnitude_text(), o.magnitude_text()));
    r.scale_ = scale_ + o.scale_;
    r.negative_ = negative_ != o.negative_;
    r.normalise();
    return r;
}

Decimal Decimal::divided(const Decimal& by, int decimals) const {
    if (by.is_zero()) raise(err::division_by_zero);
    decimals = std::max(decimals, 0);
    // (d1 / 10^s1) / (d2 / 10^s2) * 10^decimals = d1 * 10^(s2 + decimals) / (d2 * 10^s1)
    Decimal r;
    const auto num_shift = static_cast<std::size_t>(by.scale_ + decimals);
    const auto den_shift = static_cast<std::size_t>(scale_);
    std::uint64_t num = 0, den = 0;
    if (!is_long() && !by.is_long() && times_ten_fits(small_, num_shift, num) &&
        times_ten_fits(by.small_, den_shift, den)) {
        r.set_magnitude(num / den);
    } else {
        const std::string num_text = times_ten_to(magnitude_text(), by.scale_ + decimals);
        const std::string den_text = times_ten_to(by.magnitude_text(), scale_);
        r.set_magnitude(div_mag(num_text, den_text));  // the cut toward zero
    }
    r.scale_ = decimals;
    r.negative_ = negative_ != by.negative_;
    r.normalise();
    return r;
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const {
    // Compared in place: sign, then the magnitudes aligned to one scale; no difference is
    // built.
    if (negative_ != o.negative_)
        return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const auto magnitude = [&]() -> std::strong_ordering {
        if (is_zero() || o.is_zero()) return !is_zero() <=> !o.is_zero();
        if (!is_long() && !o.is_long()) {
            // The one with fewer decimals is scaled up; one too large for 64 bits is the
            // larger, the other being below 10^18.
            if (scale_ == o.scale_) return small_ <=> o.small_;
            std::uint64_t scaled = 0;
            if (scale_ < o.scale_)
                return times_ten_fits(small_, static_cast<std::size_t>(o.scale_ - scale_), scaled)
                           ? scaled <=> o.small_
                           : std::strong_ordering::greater;
            return times_ten_fits(o.small_, static_cast<std::size_t>(scale_ - o.scale_), scaled)
                       ? small_ <=> scaled
                       : std::strong_ordering::less;
        }
        // Long magnitudes: the place of the first digit, then the digits (the shorter padded
        // with zeros).
        const std::string a = magnitude_text(), b = o.magnitude_text();
        const long place = static_cast<long>(a.size()) - scale_;
        const long other_place = static_cast<long>(b.size()) - o.scale_;
        if (place != other_place) return place <=> other_place;
        const std::size_t common = std::min(a.size(), b.size());
        if (const int c = a.compare(0, common, b, 0, common); c != 0) return c <=> 0;
        const auto nonzero_after = [common](const std::string& d) {
            return d.find_first_not_of('0', common) != std::string::npos;
        };
        return nonzero_after(a) <=> nonzero_after(b);
    }();
    return negative_ ? 0 <=> magnitude : magnitude;
}

namespace {

struct Parts {
    std::string whole, fraction;
};

// Splits a magnitude with `scale` decimals into its integer and fraction digits.
Parts split(const std::string& digits, int scale) {
    const auto s = static_cast<std::size_t>(scale);
    Parts p;
    if (digits.size() > s) {
        p.whole = digits.substr(0, digits.size() - s);
        p.fraction = digits.substr(digits.size() - s);
    } else {
        p.whole.assign(1, '0');
        p.fraction.assign(s - digits.size(), '0');
        p.fraction += digits;
    }
    return p;
}

}  // namespace

Decimal Decimal::floor() const {
    if (scale_ == 0) return *this;
    // With decimals the fraction is never zero: a negative number goes down to the next
    // integer.
    Decimal r;
    r.negative_ = negative_;
    if (!is_long()) {
        const auto scale = static_cast<std::size_t>(scale_);
        const std::uint64_t whole =
            scale < powers_of_ten.size() ? small_ / powers_of_ten[scale] : 0;
        r.set_magnitude(negative_ ? whole + 1 : whole);
        r.normalise();
        return r;
    }
    r.set_magnitude(split(*long_digits_, scale_).whole);
    r.normalise();
    if (negative_) r = r - Decimal(1);
    return r;
}

Decimal Decimal::round_half_even() const {
    if (scale_ == 0) return *this;
    if (!is_long() && static_cast<std::size_t>(scale_) <= small_digits) {
        const std::uint64_t unit = powers_of_ten[static_cast<std::size_t>(scale_)];
        const std::uint64_t whole = small_ / unit, fraction = small_ % unit, half = unit / 2;
        const bool up = fraction > half || (fraction == half && whole % 2 == 1);
        Decimal r;
        r.set_magnitude(whole + (up ? 1 : 0));
        r.negative_ = negative_;
        r.normalise();
        return r;
    }
    const auto [whole, fraction] = split(magnitude_text(), scale_);
    // Compare the fraction with one half: "5" followed by zeros.
    std::string half = "5";
    half.append(fraction.size() - 1, '0');
    const int c = compare_mag(strip_leading_zeros(fraction), strip_leading_zeros(half));
    bool up = c > 0;
    if (c == 0) up = (whole.back() - '0') % 2 == 1;
    Decimal r;
    r.set_magnitude(up ? add_mag(whole, "1") : whole);
    r.negative_ = negative_;
    r.normalise();
    return r;
}

Decimal Decimal::round_half_away(int decimals) const {
    decimals = std::max(decimals, 0);
    if (scale_ <= decimals) return *this;
    // Keep `decimals` places; the first dropped digit decides.
    const std::size_t drop = static_cast<std::size_t>(scale_ - decimals);
    Decimal r;
    r.scale_ = decimals;
    r.negative_ = negative_;
    if (!is_long() && drop <= small_digits) {
        const std::uint64_t first_dropped = small_ / powers_of_ten[drop - 1] % 10;
        r.set_magnitude(small_ / powers_of_ten[drop] + (first_dropped >= 5 ? 1 : 0));
        r.normalise();
        return r;
    }
    const std::string digits = magnitude_text();
    std::string kept;
    char first_dropped;
    if (digits.size() > drop) {
        kept = digits.substr(0, digits.size() - drop);
        first_dropped = digits[digits.size() - drop];
    } else {
        kept = "0";
        first_dropped = digits.size() == drop ? digits[0] : '0';
    }
    r.set_magnitude(first_dropped >= '5' ? add_mag(kept, "1") : kept);
    r.normalise();
    return r;
}

Decimal Decimal::point_moved_left(int places) const {
    Decimal r = *this;
    if (is_zero()) return r;
    r.scale_ += std::max(places, 0);
    r.normalise();
    return r;
}

std::optional<std::uint64_t> Decimal::magnitude_in_units(int decimals) const {
    if (is_long() || decimals < 0 || static_cast<std::size_t>(decimals) > small_digits ||
        scale_ > decimals)
        return std::nullopt;
    const auto shift = static_cast<std::size_t>(decimals - scale_);
    if (small_ >= powers_of_ten[small_digits - shift]) return std::nullopt;
    return small_ * powers_of_ten[shift];
}

long long Decimal::to_integer() const {
    const auto scale = static_cast<std::size_t>(scale_);
    if (!is_long()) {
        // Below 10^18: always fits.
        const auto whole = static_cast<long long>(
            scale < powers_of_ten.size() ? small_ / powers_of_ten[scale] : 0);
        return negative_ ? -whole : whole;
    }
    const auto n = long_digits_->size();
    if (n <= scale) return 0;  // below one
    const std::string_view whole(long_digits_->data(), n - scale);
    // Up to 18 digits always fit; longer ones are compared with the limits.
    if (whole.size() > small_digits) {
        constexpr auto max = std::numeric_limits<long long>::max();
        constexpr auto min = std::numeric_limits<long long>::min();
        static const std::string max_text = std::to_string(max);
        // The magnitude of the most negative value is one more than the largest.
        static const std::string min_mag = add_mag(max_text, "1");
        const std::string w(whole);
        if (!negative_ && compare_mag(w, max_text) > 0) return max;
        if (negative_ && compare_mag(w, min_mag) >= 0) return min;
    }
    long long v = 0;
    for (const char c : whole) v = v * 10 + (c - '0');
    return negative_ ? -v : v;
}

std::string Decimal::digits_text() const {
    char text[word_digits + 1];
    std::string_view digits;
    if (is_long()) {
        digits = *long_digits_;
    } else {
        const auto end = std::to_chars(text, text + sizeof text, small_).ptr;
        digits = std::string_view(text, static_cast<std::size_t>(end - text));
    }
    // No zero before the point: a value below one starts with its point. Written in place
    // over zeros.
    const auto n = digits.size(), scale = static_cast<std::size_t>(scale_);
    const std::size_t length =
        (negative_ ? 1 : 0) + (n > scale ? n + (scale > 0 ? 1 : 0) : 1 + scale);
    std::string out(length, '0');
    char* p = out.data();
    if (negative_) *p++ = '-';
    if (n > scale) {
        p = std::copy_n(digits.data(), n - scale, p);
        if (scale > 0) {
            *p++ = '.';
            std::copy_n(digits.data() + (n - scale), scale, p);
        }
    } else {
        *p++ = '.';
        std::copy_n(digits.data(), n, p + (scale - n));
    }
    return out;
}

}  // namespace fd
