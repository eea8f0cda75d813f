#pragma once
// Exact decimal numbers for money and counts read from case files: arbitrary precision, no
// binary floating point, no overflow on a long digit string.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fd {

// A decimal digit, 0 to 9.
inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// How a number stands in a text: leading blanks skipped, an optional sign, the run of digits
// before the point and the run after it (either may be empty); the rest is not read.
struct NumberParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};
NumberParts number_parts(std::string_view text);

class Decimal {
  public:
    Decimal() = default;
    Decimal(long long v);  // NOLINT: integers convert implicitly
    Decimal(const Decimal& o)
        : negative_(o.negative_),
          scale_(o.scale_),
          small_(o.small_),
          long_digits_(o.is_long() ? o.copy_of_long_digits() : nullptr) {}
    Decimal(Decimal&&) noexcept = default;
    Decimal& operator=(const Decimal& o) {
        negative_ = o.negative_;
        scale_ = o.scale_;
        small_ = o.small_;
        long_digits_ = o.is_long() ? o.copy_of_long_digits() : nullptr;
        return *this;
    }
    Decimal& operator=(Decimal&&) noexcept = default;
    ~Decimal() = default;

    // The value of a text: leading blanks skipped, the longest leading decimal number
    // (optional sign, digits, optional point and decimals) taken, 0 when there is none.
    // ".5" is 0.5, "5." is 5, "+5" is 5.
    static Decimal value_of(std::string_view text);

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    // Quotient cut (toward zero) to `decimals` places after the point; division by zero is
    // a run-time error 11 (division by zero).
    Decimal divided(const Decimal& by, int decimals) const;

    std::strong_ordering operator<=>(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return (*this <=> o) == 0; }

    bool is_zero() const { return !is_long() && small_ == 0; }
    bool is_negative() const { return negative_ && !is_zero(); }
    Decimal floor() const;                        // toward minus infinity
    Decimal round_half_even() const;              // to an integer, halves to even
    Decimal round_half_away(int decimals) const;  // halves away from zero
    // The value divided by 10^places (places >= 0), exactly: its point moved left.
    Decimal point_moved_left(int places) const;
    // The magnitude as a count of units of 10^-decimals (decimals from 0 to 18), when the
    // value has no more decimals than that and the count stays below 10^18.
    std::optional<std::uint64_t> magnitude_in_units(int decimals) const;
    // The integer part as a number (clamped to the range of long long).
    long long to_integer() const;

    // The exact shortest decimal form: "-" for negatives, no leading zero before the point,
    // no trailing zeros: "1234.5", ".5", "-.25", "0".
    std::string digits_text() const;

  private:
    // value = (negative ? -1 : 1) * magnitude * 10^-scale. A magnitude of up to 18 digits,
    // as nearly every amount of a case is, is held in `small_` and there are no long digits;
    // a longer one is held as its digits, without leading zeros, on the heap (so that the
    // short numbers the forms pass around by the hundred are copied as three words). No
    // trailing zeros after the point; zero is 0 with no sign and no decimals.
    bool negative_ = false;
    int scale_ = 0;
    std::uint64_t small_ = 0;
    std::unique_ptr<std::string> long_digits_;

    bool is_long() const { return long_digits_ != nullptr; }
    std::unique_ptr<std::string> copy_of_long_digits() const;
    // The magnitude's digits (for the long-number paths).
    std::string magnitude_text() const;
    void set_magnitude(std::uint64_t v);
    void set_magnitude(std::string digits);
    // The digits of a number read as text, too many for a machine word; kept out of line.
    [[gnu::noinline]] void set_long_magnitude(std::string_view whole, std::string_view fraction);
    void normalise();
    friend Decimal align_add(const Decimal&, const Decimal&, bool subtract);
};

}  // namespace fd
