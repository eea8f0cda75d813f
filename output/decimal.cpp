#include "output/decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/run_time_error.hpp"

namespace fd {

namespace {

// Magnitudes are strings of decimal digits, most significant first, without leading zeros
// ("0" for zero).

std::string strip_leading_zeros(std::string s) {
    const std::size_t nz = s.find_first_not_of('0');
    if (nz == std::string::npos) return "0";
    s.erase(0, nz);
    return s;
}

// Magnitudes of up to 18 digits (19 where only a product or quotient is formed) are worked
// in machine integers; the digit strings are for the rest.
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
    const unsigned long long mag =
        negative_ ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    digits_ = mag_of(mag);
}

void Decimal::normalise() {
    const std::size_t nz = digits_.find_first_not_of('0');
    if (nz == std::string::npos) {
        digits_.assign(1, '0');
    } else if (nz > 0) {
        digits_.erase(0, nz);
    }
    // Trailing zeros after the point carry no value.
    while (scale_ > 0 && digits_.size() > 1 && digits_.back() == '0') {
        digits_.pop_back();
        --scale_;
    }
    if (is_zero()) {
        negative_ = false;
        scale_ = 0;
    }
}

Decimal Decimal::value_of(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits before the point and after it, each run taken whole.
    const std::size_t whole_from = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    std::string_view whole = text.substr(whole_from, i - whole_from);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction_from = ++i;
        while (i < text.size() && is_digit(text[i])) ++i;
        fraction = text.substr(fraction_from, i - fraction_from);
    }
    // Zeros before the first digit and after the last decimal carry no value: left out here,
    // no digits are copied to be cut.
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    Decimal d;
    if (whole.empty() && fraction.empty()) return d;  // no number, or zero: 0
    d.negative_ = negative;
    d.digits_.assign(whole).append(fraction);
    d.scale_ = static_cast<int>(fraction.size());
    if (whole.empty()) d.normalise();  // a value below one: the fraction's leading zeros
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_;
    d.normalise();
    return d;
}

Decimal align_add(const Decimal& a, const Decimal& b, bool subtract) {
    const int scale = std::max(a.scale_, b.scale_);
    const auto a_shift = static_cast<std::size_t>(scale - a.scale_);
    const auto b_shift = static_cast<std::size_t>(scale - b.scale_);
    if (a.digits_.size() + a_shift <= small_digits && b.digits_.size() + b_shift <= small_digits) {
        const std::uint64_t x = word_of(a.digits_) * powers_of_ten[a_shift];
        const std::uint64_t y = word_of(b.digits_) * powers_of_ten[b_shift];
        const bool x_neg = a.negative_;
        const bool y_neg = subtract ? !b.negative_ : b.negative_;
        Decimal r;
        r.scale_ = scale;
        if (x_neg == y_neg) {
            r.digits_ = mag_of(x + y);
            r.negative_ = x_neg;
        } else if (x >= y) {
            r.digits_ = mag_of(x - y);
            r.negative_ = x_neg;
        } else {
            r.digits_ = mag_of(y - x);
            r.negative_ = y_neg;
        }
        r.normalise();
        return r;
    }
    const std::string x = times_ten_to(a.digits_, scale - a.scale_);
    const std::string y = times_ten_to(b.digits_, scale - b.scale_);
    const bool x_neg = a.negative_;
    const bool y_neg = subtract ? !b.negative_ : b.negative_;
    Decimal r;
    r.scale_ = scale;
    if (x_neg == y_neg) {
        r.digits_ = add_mag(x, y);
        r.negative_ = x_neg;
    } else if (compare_mag(x, y) >= 0) {
        r.digits_ = sub_mag(x, y);
        r.negative_ = x_neg;
    } else {
        r.digits_ = sub_mag(y, x);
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
    // Factors of n and m digits make a product of at most n + m digits.
    r.digits_ = digits_.size() + o.digits_.size() <= word_digits
                    ? mag_of(word_of(digits_) * word_of(o.digits_))
                    : mul_mag(digits_, o.digits_);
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
    if (digits_.size() + num_shift <= word_digits && by.digits_.size() + den_shift <= word_digits) {
        r.digits_ = mag_of(word_of(digits_) * powers_of_ten[num_shift] /
                           (word_of(by.digits_) * powers_of_ten[den_shift]));
    } else {
        const std::string num = times_ten_to(digits_, by.scale_ + decimals);
        const std::string den = times_ten_to(by.digits_, scale_);
        r.digits_ = div_mag(num, den);  // the cut toward zero
    }
    r.scale_ = decimals;
    r.negative_ = negative_ != by.negative_;
    r.normalise();
    return r;
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const {
    // Compared in place: sign, then the place of the first digit, then the digits (the
    // shorter padded with zeros); no difference is built.
    if (negative_ != o.negative_)
        return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const auto magnitude = [&]() -> std::strong_ordering {
        if (is_zero() || o.is_zero()) return !is_zero() <=> !o.is_zero();
        const long place = static_cast<long>(digits_.size()) - scale_;
        const long other_place = static_cast<long>(o.digits_.size()) - o.scale_;
        if (place != other_place) return place <=> other_place;
        const std::size_t common = std::min(digits_.size(), o.digits_.size());
        if (const int c = digits_.compare(0, common, o.digits_, 0, common); c != 0) return c <=> 0;
        const auto nonzero_after = [common](const std::string& d) {
            return d.find_first_not_of('0', common) != std::string::npos;
        };
        return nonzero_after(digits_) <=> nonzero_after(o.digits_);
    }();
    return negative_ ? 0 <=> magnitude : magnitude;
}

bool Decimal::is_zero() const {
    return digits_.size() == 1 && digits_[0] == '0';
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
    const auto [whole, fraction] = split(digits_, scale_);
    Decimal r;
    r.digits_ = whole;
    r.negative_ = negative_;
    r.normalise();
    // A negative number with a fraction goes down to the next integer.
    if (negative_) r = r - Decimal(1);
    return r;
}

Decimal Decimal::round_half_even() const {
    if (scale_ == 0) return *this;
    if (digits_.size() <= small_digits && static_cast<std::size_t>(scale_) <= small_digits) {
        const std::uint64_t v = word_of(digits_), unit = powers_of_ten[scale_];
        const std::uint64_t whole = v / unit, fraction = v % unit, half = unit / 2;
        const bool up = fraction > half || (fraction == half && whole % 2 == 1);
        Decimal r;
        r.digits_ = mag_of(whole + (up ? 1 : 0));
        r.negative_ = negative_;
        r.normalise();
        return r;
    }
    const auto [whole, fraction] = split(digits_, scale_);
    // Compare the fraction with one half: "5" followed by zeros.
    std::string half = "5";
    half.append(fraction.size() - 1, '0');
    const int c = compare_mag(strip_leading_zeros(fraction), strip_leading_zeros(half));
    bool up = c > 0;
    if (c == 0) up = (whole.back() - '0') % 2 == 1;
    Decimal r;
    r.digits_ = up ? add_mag(whole, "1") : whole;
    r.negative_ = negative_;
    r.normalise();
    return r;
}

Decimal Decimal::round_half_away(int decimals) const {
    decimals = std::max(decimals, 0);
    if (scale_ <= decimals) return *this;
    // Keep `decimals` places; the first dropped digit decides.
    const std::size_t drop = static_cast<std::size_t>(scale_ - decimals);
    if (digits_.size() <= small_digits && drop <= small_digits) {
        const std::uint64_t v = word_of(digits_);
        const std::uint64_t first_dropped = v / powers_of_ten[drop - 1] % 10;
        Decimal r;
        r.digits_ = mag_of(v / powers_of_ten[drop] + (first_dropped >= 5 ? 1 : 0));
        r.scale_ = decimals;
        r.negative_ = negative_;
        r.normalise();
        return r;
    }
    std::string kept;
    char first_dropped;
    if (digits_.size() > drop) {
        kept = digits_.substr(0, digits_.size() - drop);
        first_dropped = digits_[digits_.size() - drop];
    } else {
        kept = "0";
        first_dropped = digits_.size() == drop ? digits_[0] : '0';
    }
    Decimal r;
    r.digits_ = first_dropped >= '5' ? add_mag(kept, "1") : strip_leading_zeros(kept);
    r.scale_ = decimals;
    r.negative_ = negative_;
    r.normalise();
    return r;
}

long long Decimal::to_integer() const {
    const auto n = digits_.size(), scale = static_cast<std::size_t>(scale_);
    if (n <= scale) return 0;  // below one
    const std::string_view whole(digits_.data(), n - scale);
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
    // No zero before the point: a value below one starts with its point.
    const auto n = digits_.size(), scale = static_cast<std::size_t>(scale_);
    std::string out;
    out.reserve(n + scale + 2);
    if (negative_) out += '-';
    if (n > scale) {
        out.append(digits_, 0, n - scale);
        if (scale > 0) out.append(1, '.').append(digits_, n - scale, scale);
    } else {
        out.append(1, '.').append(scale - n, '0').append(digits_);
    }
    return out;
}

}  // namespace fd
