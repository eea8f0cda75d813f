// ISO 6429 (ECMA-48) page printers with 8-bit controls (CSI is byte 155; ESC [ and the other
// 7-bit forms are read too). Sizes come in the unit that SSU selects; SPI sets the line and
// character spacing; SPH and SPL place the page's first and last lines, numbered from the
// sheet's top edge; GSM and GSS size the characters; SGR sets bold and underline.

#include <cmath>

#include "tools/lpt2pdf/lib/charsets.hpp"
#include "tools/lpt2pdf/lib/page.hpp"

namespace fd::lpt2pdf {

namespace {

constexpr double inch = points_per_inch;
constexpr double mm = inch / 25.4;
constexpr double left_edge = inch / 4;  // character position 1, from the sheet's left edge

constexpr std::uint8_t esc = 0x1B;
constexpr std::uint8_t csi = 155;

class Iso6429 {
  public:
    Iso6429() { reset(); }
    void run(std::string_view s);
    std::vector<Page> finish() { return out_.finish(); }

  private:
    void reset();
    double line_y(double line) const { return (line - 1) * line_spacing_; }
    void new_page() {
        out_.end_page();
        y_ = home_;
    }
    void line_feed(double by) {
        y_ += by;
        if (y_ > limit_ + 1e-6) new_page();
    }
    void print(std::uint8_t b);
    // Control functions of the C1 set, by their 8-bit code.
    std::size_t c1(std::string_view s, std::size_t next, std::uint8_t code);
    std::size_t control_sequence(std::string_view s, std::size_t at);
    void perform(char intermediate, char final, const std::vector<double>& p);
    double unit(int ssu) const;
    void set_page(int format);

    PageBuilder out_;
    double size_unit_ = inch / 720;
    double line_spacing_ = 0;
    double char_spacing_ = 0;
    double char_height_ = 0;  // 0: as the spacing makes it
    double height_percent_ = 100;
    double width_percent_ = 100;
    double home_ = 0;   // top of the first line's cell
    double limit_ = 0;  // top of the last line's cell
    double line_home_ = 0;
    Face face_;
    double x_ = 0;  // from character position 1
    double y_ = 0;  // top of the current line's cell
};

void Iso6429::reset() {
    size_unit_ = inch / 720;
    line_spacing_ = inch / 6;
    char_spacing_ = inch / 10;
    char_height_ = 0;
    height_percent_ = width_percent_ = 100;
    face_ = Face{};
    set_page(4);
}

void Iso6429::set_page(int format) {
    double w = letter_width, h = letter_height;
    if (format == 8 || format == 9) h = 14 * inch;
    if (format == 2 || format == 3 || format == 6 || format == 7 || format == 10 || format == 11) {
        w = 210 * mm;
        h = 297 * mm;
    }
    if (format % 2 == 1 && format != 11) std::swap(w, h);  // the wide formats
    out_.set_sheet(w, h);
    // The same strip along each side as along the left stays blank.
    out_.set_printable(left_edge, w - left_edge);
    home_ = inch / 2;
    limit_ = h - inch / 2 - line_spacing_;
    line_home_ = 0;
    x_ = 0;
    y_ = home_;
}

double Iso6429::unit(int ssu) const {
    switch (ssu) {
        case 1:
            return mm;
        case 2:
            return inch / 720;  // computer decipoint
        case 3:
            return 0.03759 * mm;  // decidot
        case 4:
            return inch / 1000;  // mil
        case 5:
            return inch / 1200;  // basic measuring unit
        case 6:
            return mm / 1000;  // micrometre
        case 7:
            return inch / 300;  // pixel
        case 8:
            return 0.03514 * mm;  // decipoint
        default:
            return size_unit_;
    }
}

void Iso6429::print(std::uint8_t b) {
    const char32_t ch = to_unicode(Charset::latin1, b);
    if (ch == 0) return;
    Face f = face_;
    f.advance = char_spacing_;
    // The characters' own size: GSS gives the height, GSM stretches it; the width always
    // fills the spacing.
    f.height = char_height_ > 0 ? char_height_ * height_percent_ / 100 : 0;
    f.stretch = height_percent_ / width_percent_;
    out_.put(ch, left_edge + x_, y_ + 0.75 * line_spacing_, char_spacing_, line_spacing_, f);
    x_ += char_spacing_;
}

void Iso6429::perform(char intermediate, char final, const std::vector<double>& p) {
    const auto arg = [&](std::size_t i, double dflt) {
        return i < p.size() && p[i] > 0 ? p[i] : dflt;
    };
    const auto raw = [&](std::size_t i) { return i < p.size() ? p[i] : 0.0; };
    if (intermediate == ' ') {
        switch (final) {
            case 'G':  // SPI
                if (raw(0) > 0) line_spacing_ = raw(0) * size_unit_;
                if (raw(1) > 0) char_spacing_ = raw(1) * size_unit_;
                break;
            case 'I':  // SSU
                size_unit_ = unit(static_cast<int>(raw(0)));
                break;
            case 'J':  // PFS
                out_.end_page_if_marked();
                set_page(static_cast<int>(raw(0)));
                break;
            case 'C':  // GSS
                char_height_ = raw(0) * size_unit_;
                break;
            case 'B':  // GSM
                height_percent_ = arg(0, 100);
                width_percent_ = arg(1, 100);
                break;
            case 'i': {  // SPH
                const bool at_home = std::fabs(y_ - home_) < 1e-6;
                home_ = line_y(arg(0, 1));
                if (at_home) y_ = home_;
                break;
            }
            case 'j':  // SPL
                limit_ = line_y(arg(0, 1));
                break;
            case 'U':  // SLH
                line_home_ = (arg(0, 1) - 1) * char_spacing_;
                break;
            case 'K': {  // SHS
                static constexpr double cpi[] = {10, 12, 15, 6, 3, 9, 4};
                const int n = static_cast<int>(raw(0));
                if (n >= 0 && n < 7) char_spacing_ = inch / cpi[n];
                break;
            }
            case 'L': {  // SVS
                static constexpr double per[] = {
                    6 / inch,      4 / inch,      3 / inch,      12 / inch,      8 / inch,
                    6 / (30 * mm), 4 / (30 * mm), 3 / (30 * mm), 12 / (30 * mm), 2 / inch};
                const int n = static_cast<int>(raw(0));
                if (n >= 0 && n < 10) line_spacing_ = 1 / per[n];
                break;
            }
            default:
                break;
        }
        return;
    }
    if (intermediate != 0) return;
    switch (final) {
        case 'm':  // SGR
            if (p.empty()) face_.bold = face_.underline = false;
            for (const double v : p) {
                const int n = static_cast<int>(v);
                if (n == 0) face_.bold = face_.underline = false;
                if (n == 1) face_.bold = true;
                if (n == 2 || n == 22) face_.bold = false;
                if (n == 4 || n == 21) face_.underline = true;
                if (n == 24) face_.underline = false;
            }
            break;
        case '`':  // HPA
        case 'G':  // CHA
            x_ = (arg(0, 1) - 1) * char_spacing_;
            break;
        case 'a':  // HPR
        case 'C':  // CUF
            x_ += arg(0, 1) * char_spacing_;
            break;
        case 'j':  // HPB
        case 'D':  // CUB
            x_ = std::max(0.0, x_ - arg(0, 1) * char_spacing_);
            break;
        case 'd':  // VPA
            y_ = home_ + (arg(0, 1) - 1) * line_spacing_;
            break;
        case 'e':  // VPR
        case 'B':  // CUD
            y_ += arg(0, 1) * line_spacing_;
            break;
        case 'k':  // VPB
        case 'A':  // CUU
            y_ = std::max(0.0, y_ - arg(0, 1) * line_spacing_);
            break;
        case 'H':  // CUP
        case 'f':  // HVP
            y_ = home_ + (arg(0, 1) - 1) * line_spacing_;
            x_ = (arg(1, 1) - 1) * char_spacing_;
            break;
        case 'E':  // CNL
            x_ = line_home_;
            line_feed(arg(0, 1) * line_spacing_);
            break;
        default:
            break;
    }
}

std::size_t Iso6429::control_sequence(std::string_view s, std::size_t i) {
    // Parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, a final byte 0x40-0x7E.
    std::vector<double> params;
    double current = 0;
    bool any = false;
    char intermediate = 0;
    for (; i < s.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        if (b >= '0' && b <= '9' && intermediate == 0) {
            current = current * 10 + (b - '0');
            any = true;
        } else if ((b == ';' || b == ':') && intermediate == 0) {
            params.push_back(current);
            current = 0;
            any = true;
        } else if (b >= 0x30 && b <= 0x3F && intermediate == 0) {
            any = true;  // private parameters: read, not used
        } else if (b >= 0x20 && b <= 0x2F) {
            intermediate = intermediate == 0 ? static_cast<char>(b) : '?';
        } else if (b >= 0x40 && b <= 0x7E) {
            if (any) params.push_back(current);
            perform(intermediate, static_cast<char>(b), params);
            return i + 1;
        } else {
            return i;  // broken off: the byte is read afresh
        }
    }
    return s.size();
}

std::size_t Iso6429::c1(std::string_view s, std::size_t next, std::uint8_t code) {
    switch (code) {
        case csi:
            return control_sequence(s, next);
        case 133:  // NEL
            x_ = line_home_;
            line_feed(line_spacing_);
            return next;
        case 139:  // PLD
            line_feed(line_spacing_ / 2);
            return next;
        case 140:  // PLU
        case 141:  // RI
            y_ = std::max(0.0, y_ - (code == 140 ? line_spacing_ / 2 : line_spacing_));
            return next;
        case 144:  // DCS, SOS, OSC, PM, APC: a string up to ST
        case 152:
        case 157:
        case 158:
        case 159:
            for (std::size_t i = next; i < s.size(); ++i) {
                const auto b = static_cast<std::uint8_t>(s[i]);
                if (b == 156) return i + 1;
                if (b == esc && i + 1 < s.size() && s[i + 1] == '\\') return i + 2;
            }
            return s.size();
        default:
            return next;
    }
}

void Iso6429::run(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<std::uint8_t>(s[i++]);
        if (b >= 128 && b < 160) {
            i = c1(s, i, b);
            continue;
        }
        switch (b) {
            case esc: {
                if (i >= s.size()) break;
                const auto n = static_cast<std::uint8_t>(s[i]);
                if (n >= 0x40 && n <= 0x5F) {  // the 7-bit form of a C1 control
                    i = c1(s, i + 1, static_cast<std::uint8_t>(n + 64));
                } else if (n == 'c') {  // RIS
                    ++i;
                    out_.end_page_if_marked();
                    reset();
                } else {
                    // Intermediates, then a final byte: character set designations and the
                    // like, which print nothing.
                    while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
                    if (i < s.size() && s[i] >= 0x30 && s[i] <= 0x7E) ++i;
                }
                break;
            }
            case '\r':
                x_ = line_home_;
                break;
            case '\n':
            case 0x0B:  // VT
                line_feed(line_spacing_);
                break;
            case '\f':
                new_page();
                break;
            case '\b':
                x_ = std::max(0.0, x_ - char_spacing_);
                break;
            case '\t':
                if (char_spacing_ > 0)
                    x_ = (std::floor(x_ / (8 * char_spacing_) + 1e-9) + 1) * 8 * char_spacing_;
                break;
            default:
                print(b);
                break;
        }
    }
}

}  // namespace

std::vector<Page> interpret_iso6429(std::string_view stream) {
    Iso6429 iso;
    iso.run(stream);
    return iso.finish();
}

}  // namespace fd::lpt2pdf
