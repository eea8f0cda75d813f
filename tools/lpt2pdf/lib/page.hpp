#pragma once
// What a printer puts on its sheets, as the printer languages' interpreters work it out and
// the PDF writer draws it: characters at the printer's cursor, in cells of the current pitch
// and line spacing. Lengths are in points (1/72 in) from the sheet's top left corner.

#include <string_view>
#include <vector>

namespace fd::lpt2pdf {

constexpr double points_per_inch = 72.0;
constexpr double letter_width = 8.5 * points_per_inch;
constexpr double letter_height = 11.0 * points_per_inch;

// The font a character prints in. The glyph is scaled so that its advance is `advance`
// (the font's pitch); upwards it is `height` points tall, or when that is 0 as tall as the
// advance makes it times `stretch`.
struct Face {
    double advance = 7.2;
    double height = 0;
    double stretch = 1;
    bool bold = false;
    bool underline = false;
};

struct Mark {
    char32_t ch;
    double x;         // left edge of the cell
    double baseline;  // the cell runs from 3/4 of its height above the baseline to 1/4 below
    double cell_width;
    double cell_height;
    Face face;
};

struct Page {
    double width = letter_width;
    double height = letter_height;
    // The part of the width the printer prints on: a character standing across its edge is
    // cut there, as the printer cuts it.
    double printable_left = 0;
    double printable_right = letter_width;
    std::vector<Mark> marks;
};

// Collects marks into pages; a page ended on purpose (a form feed) is kept even when blank,
// a page that is still open at the end of the stream only when something is on it.
class PageBuilder {
  public:
    void set_sheet(double width, double height) {
        width_ = width;
        height_ = height;
        left_ = 0;
        right_ = width;
    }
    // The part of the sheet's width the printer prints on; it drops what falls outside.
    void set_printable(double left, double right) {
        left_ = left;
        right_ = right;
    }
    double sheet_width() const { return width_; }
    double sheet_height() const { return height_; }

    // Puts a character on the page; a blank only marks the page when it is underlined.
    // Characters wholly off the printable part of the sheet are not printed.
    void put(char32_t ch, double x, double baseline, double cell_width, double cell_height,
             const Face& face);
    bool marked() const { return !current_.marks.empty(); }
    void end_page();
    void end_page_if_marked() {
        if (marked()) end_page();
    }
    std::vector<Page> finish();

  private:
    double width_ = letter_width;
    double height_ = letter_height;
    double left_ = 0;
    double right_ = letter_width;
    Page current_;
    std::vector<Page> pages_;
};

enum class Language { plain, pcl, iso6429 };

// The three interpreters: a printer stream to the pages it prints.
std::vector<Page> interpret_plain(std::string_view stream);
std::vector<Page> interpret_pcl(std::string_view stream);
std::vector<Page> interpret_iso6429(std::string_view stream);
std::vector<Page> interpret(std::string_view stream, Language language);

}  // namespace fd::lpt2pdf
