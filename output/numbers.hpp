#pragma once
// Number texts as the DOS program printed them.

#include <string>
#include <string_view>

#include "output/decimal.hpp"

namespace fd {

// A number as printed: a blank in place of the plus sign, then the shortest decimal form:
// " 1234.5", " 1000.25", " .5", "-.25", " 0". An integer 1 prints as " 1".
std::string number_text(const Decimal& v);
// A number as the screen prints it: number_text followed by a blank (" 53 ").
std::string screen_number_text(const Decimal& v);
// A money cell: the last 10 characters of 10 blanks followed by number_text. A total too
// wide for the cell loses only its sign blank, never a digit or its minus sign, and is then
// wider than 10.
std::string money_cell(const Decimal& v);
// An amount as stored with a dollar sign before it: "$" + "1200.00   ".
std::string dollar_text(std::string_view amount);
// Right-justifies `text` in `width`: the last `width` characters of width blanks + text.
std::string right_justify(std::string_view text, int width);
// A numeric picture such as "###,###.##", "$###,###" or "  $##,###.##": the value rounded
// half away from zero to the picture's decimals, right-aligned in the digit positions, a
// "-" taking a digit position, "0.00" for zero, and a value too wide printed whole after "%".
std::string picture(const Decimal& v, std::string_view pic);

// A numeric picture taken apart once, for a column printed many times: the text before its
// numeric field, the field, and the text after it up to any second field.
class NumericPicture {
  public:
    explicit NumericPicture(std::string_view pic);
    // The picture's text for the value (as picture() prints it) appended to `out`.
    void append(std::string& out, const Decimal& v) const;
    // The same as a text of its own.
    std::string text(const Decimal& v) const;

  private:
    std::string before_, after_;
    bool has_field_ = false;
    int before_point_ = 0;  // digit positions before the point, commas included
    bool point_ = false;
    int decimals_ = 0;
    bool thousands_ = false;
};

}  // namespace fd
