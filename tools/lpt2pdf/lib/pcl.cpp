// PCL 5 (LaserJet) and PCL 3 (DeskJet): the commands that set up the page, the font and the
// cursor. Characters print at the cursor in cells of the horizontal motion index (HMI) by the
// vertical motion index (VMI); the first line of the text area has its baseline 3/4 of a VMI
// below the top margin; a form feed, or a line feed past the text length, ends the page.

#include <cmath>

#include "tools/lpt2pdf/lib/charsets.hpp"
#include "tools/lpt2pdf/lib/escape_syntax.hpp"
#include "tools/lpt2pdf/lib/page.hpp"

namespace fd::lpt2pdf {

namespace {

constexpr double inch = points_per_inch;
constexpr double decipoint = inch / 720;
constexpr double dot = inch / 300;  // a PCL unit

class Pcl {
  public:
    Pcl() { reset(); }

    void run(std::string_view s);
    std::vector<Page> finish() { return out_.finish(); }

  private:
    void reset();
    void set_page(double width, double height, bool landscape);
    void default_margins();
    double home_y() const { return top_ + 0.75 * vmi_; }
    void home() {
        x_ = left_;
        y_ = home_y();
    }
    void eject() {
        out_.end_page();
        y_ = home_y();
    }
    void carriage_return() { x_ = left_; }
    void line_feed(double by);
    void print(std::uint8_t b);
    void command(const PclCommand& c);
    void set_pitch(double cpi);
    void set_vmi(double vmi);

    PageBuilder out_;
    double logical_left_ = 0;  // the logical page's offset from the sheet's left edge
    double logical_width_ = 0;
    double top_ = 0;          // top margin, from the sheet's top edge
    double text_length_ = 0;  // from the top margin
    double vmi_ = 0;
    double hmi_ = 0;
    double left_ = 0;  // margins, from the logical page's left edge
    double right_ = 0;
    bool perforation_skip_ = true;
    bool wrap_ = false;
    int line_termination_ = 0;
    Charset charset_ = Charset::roman8;
    Face face_;
    double x_ = 0;  // from the logical page's left edge
    double y_ = 0;  // the baseline, from the sheet's top edge
};

void Pcl::reset() {
    vmi_ = inch / 6;
    set_pitch(10);
    face_.bold = false;
    face_.underline = false;
    perforation_skip_ = true;
    wrap_ = false;
    line_termination_ = 0;
    charset_ = Charset::roman8;
    set_page(letter_width, letter_height, false);
}

void Pcl::set_page(double width, double height, bool landscape) {
    out_.set_sheet(width, height);
    // The logical page leaves the strip along the sheet's sides that the engine cannot print.
    logical_left_ = landscape ? inch / 6 : inch / 4;
    logical_width_ = width - 2 * logical_left_;
    // Nothing prints beyond the logical page: a line longer than it is cut off.
    out_.set_printable(logical_left_, logical_left_ + logical_width_);
    default_margins();
}

void Pcl::default_margins() {
    top_ = inch / 2;
    text_length_ = out_.sheet_height() - top_ - inch / 2;
    left_ = 0;
    right_ = logical_width_;
    home();
}

void Pcl::set_pitch(double cpi) {
    if (cpi <= 0) return;
    face_.advance = inch / cpi;
    hmi_ = face_.advance;
}

void Pcl::set_vmi(double vmi) {
    if (vmi < 0) return;
    // Before anything moved the cursor, the first line follows the new spacing.
    const bool at_home = std::fabs(y_ - home_y()) < 1e-6;
    vmi_ = vmi;
    if (at_home) y_ = home_y();
}

void Pcl::line_feed(double by) {
    y_ += by;
    const double bottom = perforation_skip_ ? top_ + text_length_ : out_.sheet_height();
    if (y_ > bottom + 1e-6) eject();
}

void Pcl::print(std::uint8_t b) {
    const char32_t ch = to_unicode(charset_, b);
    if (ch == 0) return;
    if (wrap_ && x_ + hmi_ > right_ + 1e-6) {
        carriage_return();
        line_feed(vmi_);
    }
    out_.put(ch, logical_left_ + x_, y_, hmi_, vmi_, face_);
    x_ += hmi_;
}

void Pcl::command(const PclCommand& c) {
    const double v = c.value.number;
    const bool rel = c.value.relative;
    const auto at = [&](double& pos, double unit, double origin) {
        pos = rel ? pos + v * unit : origin + v * unit;
        if (pos < 0) pos = 0;
    };
    if (c.parameterised == 0) {
        switch (c.letter) {
            case 'E':
                out_.end_page_if_marked();
                reset();
                break;
            case '9':
                left_ = 0;
                right_ = logical_width_;
                break;
            case '=':
                line_feed(vmi_ / 2);
                break;
            default:
                break;  // display functions, self test: nothing to print
        }
        return;
    }
    const char p = c.parameterised;
    const char g = c.group;
    if (p == '&' && g == 'l') {
        switch (c.letter) {
            case 'A':  // page size
                if (v == 1) set_page(7.25 * inch, 10.5 * inch, false);
                if (v == 2) set_page(letter_width, letter_height, false);
                if (v == 3) set_page(letter_width, 14 * inch, false);
                if (v == 26) set_page(595.28, 841.89, false);
                break;
            case 'O': {  // orientation: the sheet turns, the margins go back to their defaults
                const double w = std::min(out_.sheet_width(), out_.sheet_height());
                const double h = std::max(out_.sheet_width(), out_.sheet_height());
                const bool landscape = v == 1 || v == 3;
                set_page(landscape ? h : w, landscape ? w : h, landscape);
                break;
            }
            case 'C':
                set_vmi(v * inch / 48);
                break;
            case 'D':
                if (v > 0) set_vmi(inch / v);
                break;
            case 'E': {
                const bool at_home = std::fabs(y_ - home_y()) < 1e-6;
                top_ = v * vmi_;
                text_length_ = out_.sheet_height() - top_ - inch / 2;
                if (at_home) y_ = home_y();
                break;
            }
            case 'F':
                text_length_ = v * vmi_;
                break;
            case 'L':
                perforation_skip_ = v != 0;
                break;
            default:
                break;  // copies, paper source, duplex, offsets, page length in lines
        }
    } else if (p == '&' && g == 'a') {
        switch (c.letter) {
            case 'L':
                left_ = v * hmi_;
                if (x_ < left_) x_ = left_;
                break;
            case 'M':
                right_ = (v + 1) * hmi_;
                break;
            case 'C':
                at(x_, hmi_, 0);
                break;
            case 'H':
                at(x_, decipoint, 0);
                break;
            case 'R':
                if (rel) {
                    y_ += v * vmi_;
                } else {
                    y_ = top_ + v * vmi_ + 0.75 * vmi_;
                }
                break;
            case 'V':
                at(y_, decipoint, top_);
                break;
            default:
                break;
        }
    } else if (p == '&' && g == 'k') {
        if (c.letter == 'H' && v >= 0) hmi_ = v * inch / 120;
        if (c.letter == 'S') set_pitch(v == 2 ? 16.67 : v == 4 ? 12 : 10);
        if (c.letter == 'G') line_termination_ = static_cast<int>(v);
    } else if (p == '&' && g == 's') {
        if (c.letter == 'C') wrap_ = v == 0;
    } else if (p == '&' && g == 'd') {
        if (c.letter == 'D') face_.underline = true;
        if (c.letter == '@') face_.underline = false;
    } else if (p == '&' && g == 'p') {
        if (c.letter == 'X')
            for (const char b : c.data) print(static_cast<std::uint8_t>(b));
    } else if (p == '(' && g == 0) {
        // Symbol sets by their number and letter: 10U PC-8, 12U PC-850, 8U Roman-8, 0N Latin 1.
        const int n = static_cast<int>(v);
        if (c.letter == 'U') {
            charset_ = (n == 10 || n == 11) ? Charset::cp437
                       : n == 12            ? Charset::cp850
                       : n == 0             ? Charset::ascii
                       : n == 19            ? Charset::latin1
                                            : Charset::roman8;
        } else if (c.letter == 'N') {
            charset_ = Charset::latin1;
        }
    } else if (p == '(' && g == 's') {
        if (c.letter == 'H') set_pitch(v);
        if (c.letter == 'B') face_.bold = v > 0;
        // Spacing, height, style, typeface: a fixed-pitch font keeps its pitch first.
    } else if (p == '*' && g == 'p') {
        if (c.letter == 'X') at(x_, dot, 0);
        if (c.letter == 'Y') at(y_, dot, top_);
    }
    // Everything else (the secondary font, raster graphics, macros, rectangles) prints
    // nothing here; its data bytes have been stepped over.
}

void Pcl::run(std::string_view s) {
    bool line_start = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        // Job language lines that follow a universal exit are for the printer's firmware.
        if (line_start && s.substr(i, 4) == "@PJL") {
            const std::size_t end = s.find('\n', i);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        line_start = false;
        switch (b) {
            case 0x1B:
                i += read_pcl_sequence(s, i, [this](const PclCommand& c) { command(c); }) - 1;
                line_start = true;
                break;
            case '\r':
                carriage_return();
                if (line_termination_ == 1 || line_termination_ == 3) line_feed(vmi_);
                break;
            case '\n':
                if (line_termination_ >= 2) carriage_return();
                line_feed(vmi_);
                line_start = true;
                break;
            case '\f':
                if (line_termination_ >= 2) carriage_return();
                eject();
                break;
            case '\b':
                x_ = std::max(left_, x_ - hmi_);
                break;
            case '\t': {
                const double stop = 8 * hmi_;
                if (stop > 0) x_ = left_ + (std::floor((x_ - left_) / stop + 1e-9) + 1) * stop;
                break;
            }
            default:
                print(b);
                break;
        }
    }
}

}  // namespace

std::vector<Page> interpret_pcl(std::string_view stream) {
    Pcl pcl;
    pcl.run(stream);
    return pcl.finish();
}

}  // namespace fd::lpt2pdf
