/*
 * Turns pages of marks into a PDF on a file descriptor by way of cairo, and picks a printer
 * language from a type name or from a stream's first bytes. write_pdf loads the two font faces
 * once per process, then draws page by page. draw_page sorts marks into filled blocks, drawn at
 * once, text, gathered into runs by face and size, and box characters, whose arms become line
 * segments. The runs are shown when the marks have been gone through; the segments, which depend
 * on neighbouring characters, are joined and stroked last.
 */
#include "tools/lpt2pdf/lib/render.hpp"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "tools/lpt2pdf/lib/charsets.hpp"

namespace fd::lpt2pdf {

namespace {

constexpr const char* family = "DejaVu Sans Mono";
constexpr double box_line = 0.7;      // width of a single box line
constexpr double double_line = 0.45;  // width of each line of a double one

// One face of the font, with the glyph of each character looked up once.
struct FontFace {
    cairo_font_face_t* face = nullptr;
    cairo_scaled_font_t* unit = nullptr;  // at 1 point: glyph numbers and the advance
    double advance = 0.6;                 // in ems
    // ~0ul stands for "not looked up yet"; 0 cannot, because it is what a failed lookup stores.
    std::vector<unsigned long> glyphs = std::vector<unsigned long>(65536, ~0ul);

    // Encodes the character as UTF-8 and lets cairo map it to a glyph number. The unit font must
    // exist before the first call. A lookup that fails or gives more than one glyph yields 0, and
    // that answer is cached too, so it is not tried again.
    unsigned long glyph(char32_t c) {
        if (c < glyphs.size() && glyphs[c] != ~0ul) return glyphs[c];
        char utf8[4];
        int n = 0;
        if (c < 0x80) {
            utf8[n++] = static_cast<char>(c);
        } else if (c < 0x800) {
            utf8[n++] = static_cast<char>(0xC0 | (c >> 6));
            utf8[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8[n++] = static_cast<char>(0xE0 | (c >> 12));
            utf8[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8[n++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        cairo_glyph_t* gs = nullptr;
        int count = 0;
        unsigned long index = 0;
        if (cairo_scaled_font_text_to_glyphs(unit, 0, 0, utf8, n, &gs, &count, nullptr, nullptr,
                                             nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1)
            index = gs[0].index;
        cairo_glyph_free(gs);
        if (c < glyphs.size()) glyphs[c] = index;
        return index;
    }
};

struct Fonts {
    FontFace regular, bold;
    // Stays empty when both faces loaded; otherwise it is the message that fonts() throws.
    std::string problem;
};

// Returns false with the reason in `problem` when the wanted face is not installed or cairo cannot
// load it. The face and the scaled font it creates stay with `f`.
bool load_face(FontFace& f, bool bold, std::string& problem) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig requires both substitutions before a match; they fill in what the pattern leaves
    // open.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    const std::string what = std::string(family) + (bold ? " Bold" : "");
    if (!match) {
        problem = "fontconfig finds no font for " + what;
        return false;
    }
    FcChar8* got = nullptr;
    int weight = 0;
    FcBool embolden = FcFalse;
    FcPatternGetString(match, FC_FAMILY, 0, &got);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    // FcFontMatch answers with the nearest font it has, not with a failure, so the family is
    // compared by name. For bold, a lighter weight or a synthetically thickened regular face is
    // refused as well. `got` points into `match`, so the test comes before the pattern is
    // destroyed.
    if (!got || std::string(reinterpret_cast<const char*>(got)) != family ||
        (bold && (weight < FC_WEIGHT_BOLD || embolden))) {
        problem = "fontconfig finds no " + what + " (is fonts-dejavu-core installed?)";
        FcPatternDestroy(match);
        return false;
    }
    f.face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    cairo_matrix_t size, ctm;
    cairo_matrix_init_identity(&size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    // At a size of 1 point, hinted metrics would round an advance of about 0.6 to a whole unit and
    // spoil every scale computed from it.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    f.unit = cairo_scaled_font_create(f.face, &size, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(f.unit) != CAIRO_STATUS_SUCCESS) {
        problem = "cairo cannot load " + what;
        return false;
    }
    // The advance of one digit serves for the whole face, as the font is monospaced. This has to
    // follow the status check, since glyph() uses f.unit; without a positive advance the default
    // of 0.6 stays.
    cairo_glyph_t zero{f.glyph(U'0'), 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(f.unit, &zero, 1, &ext);
    if (ext.x_advance > 0) f.advance = ext.x_advance;
    return true;
}

// The loading runs once, on the first call, and its result is kept for the life of the process. A
// failure is kept too: each later call throws the same message without trying again.
Fonts& fonts() {
    static Fonts* loaded = [] {
        auto* f = new Fonts;
        if (load_face(f->regular, false, f->problem)) load_face(f->bold, true, f->problem);
        return f;
    }();
    if (!loaded->problem.empty()) throw RenderError(loaded->problem);
    return *loaded;
}

// Drops trailing blanks, not leading ones, and raises ASCII letters without regard to the locale:
// "pcl5  " becomes "PCL5".
std::string upper_trimmed(std::string_view s) {
    std::string out(s);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// U+2500, for example, becomes the three bytes E2 94 80. draw_page measures how far the string
// grew to learn the byte count of a character.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Characters of one face and size, drawn in one go with their text.
struct Run {
    // One glyph and one cluster are added per character; the cluster says how many bytes of utf8
    // that glyph stands for, which lets the PDF keep the text beside the drawn shapes.
    std::vector<cairo_glyph_t> glyphs;
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
};

// Box lines are gathered as segments and joined where they meet, so that a rule drawn one
// character at a time is one line.
struct Segment {
    double at;  // y of a horizontal line, x of a vertical one
    double from, to;
    double width;
};

// The printer's box characters are as tall as its font, taller than the forms' lines (1/30 in
// apart on the shipped descriptions): the forms print their frame bars on every second or third
// line and count on each bar to reach the next. So a vertical arm runs to the next box character in
// its column when nothing else stands between them and they are at most three ems apart; an arm
// with no partner is as long as the font is tall. The lines run through the middle of the font's
// body, where DejaVu's own box glyphs have them.
constexpr double box_centre = 0.35;  // ems above the baseline
// With an em of 12 pt an arm without a partner is 6.96 pt long.
constexpr double body_half = 0.58;   // ems from the centre to the body's top or bottom
constexpr double join_reach = 3.0;   // ems

// A drawn character as its column sees it. Characters that are not box characters are entered too,
// because one standing between two bars keeps them from being joined.
struct ColumnEntry {
    long column;  // the cell's centre, in 1/16 pt
    double cy;
    double em;
    double cx;
    BoxArms arms;  // none for a character that is not a box character
    // Half the distance between the two lines of a double one: 0.15 of the smaller of cell width
    // and em, so 1.08 pt for a 7.2 pt cell with a 12 pt em.
    double gap;
};

// Kind 1 is a single line on the centre, kind 2 a pair at the gap on either side of it; kind 0, no
// arm, adds nothing.
void add_line(std::vector<Segment>& to, std::uint8_t kind, double centre, double from, double to_,
              double gap) {
    if (kind == 1) {
        to.push_back({centre, from, to_, box_line});
    } else if (kind == 2) {
        to.push_back({centre - gap, from, to_, double_line});
        to.push_back({centre + gap, from, to_, double_line});
    }
}

void add_horizontal_arms(const ColumnEntry& e, double left, double right,
                         std::vector<Segment>& across) {
    // A double arm starts a little before the centre so that a corner's lines close.
    const auto start = [&](std::uint8_t kind) { return kind == 2 ? e.gap : 0.0; };
    // For a cell from 100 to 107.2 with a gap of 1.08, the centre is 103.6: a double left arm runs
    // from 100 to 104.68 and a double right arm from 102.52 to 107.2. The overlap disappears when
    // stroke_segments merges them.
    add_line(across, e.arms.left, e.cy, left, e.cx + start(e.arms.left), e.gap);
    add_line(across, e.arms.right, e.cy, e.cx - start(e.arms.right), right, e.gap);
}

// Sorting puts the characters of a column next to each other from top to bottom, so the possible
// partner of an entry is the one right after it. The first pass draws the joins, the second gives
// the arms left over their own length. The vector is reordered in place.
void add_vertical_arms(std::vector<ColumnEntry>& column, std::vector<Segment>& down) {
    std::sort(column.begin(), column.end(), [](const ColumnEntry& a, const ColumnEntry& b) {
        return std::tie(a.column, a.cy) < std::tie(b.column, b.cy);
    });
    std::vector<bool> up_done(column.size()), down_done(column.size());
    for (std::size_t i = 0; i + 1 < column.size(); ++i) {
        const ColumnEntry& a = column[i];
        const ColumnEntry& b = column[i + 1];
        if (a.column != b.column || !a.arms.down || !b.arms.up) continue;
        // With 12 pt ems the reach is 36 pt: bars 24 pt apart are joined, bars 40 pt apart are
        // not.
        if (b.cy - a.cy > join_reach * std::max(a.em, b.em)) continue;
        // Where a single arm meets a double one, the larger kind wins and the whole join is
        // double.
        add_line(down, std::max(a.arms.down, b.arms.up), a.cx, a.cy, b.cy, a.gap);
        down_done[i] = true;
        up_done[i + 1] = true;
    }
    for (std::size_t i = 0; i < column.size(); ++i) {
        const ColumnEntry& e = column[i];
        const double half = body_half * e.em;
        // Such a character takes part in joins but draws no arm of its own towards a side where it
        // has no partner.
        if (e.arms.join_only) continue;
        if (!up_done[i]) add_line(down, e.arms.up, e.cx, e.cy - half, e.cy, e.gap);
        if (!down_done[i]) add_line(down, e.arms.down, e.cx, e.cy, e.cy + half, e.gap);
    }
}

// After the sort, segments of the same width and line follow each other by their start, so one
// pass can merge them: 0 to 7.2 and 7.2 to 14.4 become a single stroke from 0 to 14.4. Segments of
// different width are not merged, which keeps underlines apart from box lines.
void stroke_segments(cairo_t* cr, std::vector<Segment>& segs, bool horizontal) {
    // Segments on one line are those whose positions agree to 1/64 pt: the cursor's sums
    // of pitches differ in their last bits.
    const auto line_of = [](const Segment& s) { return std::llround(s.at * 64); };
    std::sort(segs.begin(), segs.end(), [&](const Segment& a, const Segment& b) {
        return std::make_tuple(a.width, line_of(a), a.from) <
               std::make_tuple(b.width, line_of(b), b.from);
    });
    std::size_t i = 0;
    while (i < segs.size()) {
        Segment s = segs[i++];
        // The 1e-3 pt bridges rounding between cells that touch. Taking the larger end matters
        // when a segment lies inside the one before it.
        while (i < segs.size() && segs[i].width == s.width && line_of(segs[i]) == line_of(s) &&
               segs[i].from <= s.to + 1e-3) {
            s.to = std::max(s.to, segs[i].to);
            ++i;
        }
        cairo_set_line_width(cr, s.width);
        if (horizontal) {
            cairo_move_to(cr, s.from, s.at);
            cairo_line_to(cr, s.to, s.at);
        } else {
            cairo_move_to(cr, s.at, s.from);
            cairo_line_to(cr, s.at, s.to);
        }
        cairo_stroke(cr);
    }
}

void draw_page(cairo_t* cr, const Page& page, Fonts& f) {
    // The save and the restore at the end keep this page's clip from narrowing the pages after it.
    cairo_save(cr);
    cairo_rectangle(cr, page.printable_left, 0, page.printable_right - page.printable_left,
                    page.height);
    cairo_clip(cr);
    using Key = std::tuple<bool, double, double>;
    std::map<Key, Run> runs;
    std::vector<Segment> across, down;
    std::vector<ColumnEntry> columns;
    // The characters by their place, for the neighbours of ASCII frame characters.
    std::unordered_map<std::uint64_t, char32_t> at;
    // The key is the position in eighths of a point, baseline in the upper half and x in the
    // lower, so that sums of pitches that differ in their last bits still meet: an x of 79.2 gives
    // 634.
    const auto place = [](double baseline, double x) {
        return (static_cast<std::uint64_t>(std::llround(baseline * 8)) << 32) ^
               static_cast<std::uint32_t>(std::llround(x * 8));
    };
    // This needs a pass of its own because a right-hand neighbour may come later in the marks than
    // the character that asks for it.
    for (const Mark& m : page.marks)
        if (m.ch == U'-' || m.ch == U'=' || m.ch == U'+') at[place(m.baseline, m.x)] = m.ch;
    const auto beside = [&](const Mark& m, double dx) {
        const auto it = at.find(place(m.baseline, m.x + dx));
        return it == at.end() ? char32_t{0} : it->second;
    };
    for (const Mark& m : page.marks) {
        FontFace& face = m.face.bold ? f.bold : f.regular;
        // The em width that gives the glyph the wanted advance: 7.2 pt with a face advance of 0.6
        // makes 12 pt. Width and height are scaled separately, so condensed or tall type needs no
        // other font.
        const double em_x = m.face.advance / face.advance;
        const double em_y = m.face.height > 0 ? m.face.height : em_x * m.face.stretch;
        // Done before blanks are skipped, so that underlined blanks get their line. y grows
        // downwards: with a 12 pt em the line lies 1.44 pt below the baseline.
        if (m.face.underline)
            across.push_back({m.baseline + em_y * 0.12, m.x, m.x + m.cell_width, 0.5});
        BoxArms arms = box_arms(m.ch);
        // For ASCII the arms depend on what stands in the cells to the left and right; a neighbour
        // counts as 0 unless it is '-', '=' or '+'.
        if (m.ch < 0x80)
            arms = ascii_frame_arms(m.ch, beside(m, -m.cell_width), beside(m, m.cell_width));
        const double cx = m.x + m.cell_width / 2;
        ColumnEntry entry{std::lround(cx * 16),
                          m.baseline - box_centre * em_y,
                          em_y,
                          cx,
                          arms,
                          std::min(m.cell_width, em_y) * 0.15};
        // Blanks are left out, so a vertical join may pass through an underlined blank.
        if (m.ch != U' ') columns.push_back(entry);
        if (arms.any()) {
            add_horizontal_arms(entry, m.x, m.x + m.cell_width, across);
            // A character with arms is drawn as lines alone; it adds neither a glyph nor text to a
            // run.
            continue;
        }
        BlockFill fill;
        if (block_fill(m.ch, fill)) {
            // The fill's fractions are measured from the cell's top. With a baseline of 100 and a
            // height of 12 the cell runs from 91 to 103, and a fill from 0.5 to 1 covers 97 to
            // 103.
            const double top = m.baseline - 0.75 * m.cell_height;
            cairo_set_source_rgb(cr, fill.grey, fill.grey, fill.grey);
            cairo_rectangle(cr, m.x + fill.x0 * m.cell_width, top + fill.y0 * m.cell_height,
                            (fill.x1 - fill.x0) * m.cell_width,
                            (fill.y1 - fill.y0) * m.cell_height);
            cairo_fill(cr);
            // Black is put back at once; the fills are painted while the marks are read, so text
            // and lines come out on top of them.
            cairo_set_source_rgb(cr, 0, 0, 0);
            continue;
        }
        if (m.ch == U' ') continue;
        Run& run = runs[Key{m.face.bold, em_x, em_y}];
        const int bytes_before = static_cast<int>(run.utf8.size());
        append_utf8(run.utf8, m.ch);
        run.glyphs.push_back(cairo_glyph_t{face.glyph(m.ch), m.x, m.baseline});
        // The cluster's length is what this character added to utf8: 1 byte for ASCII, 2 or 3
        // beyond it.
        run.clusters.push_back(
            cairo_text_cluster_t{static_cast<int>(run.utf8.size()) - bytes_before, 1});
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (auto& [key, run] : runs) {
        const auto& [bold, em_x, em_y] = key;
        cairo_set_font_face(cr, bold ? f.bold.face : f.regular.face);
        cairo_matrix_t size;
        cairo_matrix_init_scale(&size, em_x, em_y);
        cairo_set_font_matrix(cr, &size);
        cairo_show_text_glyphs(cr, run.utf8.data(), static_cast<int>(run.utf8.size()),
                               run.glyphs.data(), static_cast<int>(run.glyphs.size()),
                               run.clusters.data(), static_cast<int>(run.clusters.size()),
                               static_cast<cairo_text_cluster_flags_t>(0));
    }
    // Has to wait until the page's marks are all entered, as the partner of an arm may come at any
    // later place.
    add_vertical_arms(columns, down);
    // Square caps lengthen each end by half the line width, 0.35 pt for a single box line, which
    // fills the notch where two lines meet at a corner.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    stroke_segments(cr, across, true);
    stroke_segments(cr, down, false);
    cairo_restore(cr);
}

// Carries the descriptor into cairo's write callback and the errno back out, since a cairo status
// cannot hold it.
struct Sink {
    int fd;
    int error = 0;
};

// write() may take fewer bytes than offered, so the loop goes on with the rest; a call interrupted
// by a signal is repeated. Another failure is noted in the sink before cairo is told to stop.
cairo_status_t write_to_fd(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<Sink*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(sink->fd, data, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            sink->error = errno;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The whole name must match once trailing blanks and case are set aside; an unknown name gives
// nullopt, not a default.
std::optional<Language> language_of_printer(std::string_view type) {
    const std::string t = upper_trimmed(type);
    if (t == "PLAIN") return Language::plain;
    if (t == "HPLASRII" || t == "HPDSKJET" || t == "PCL" || t == "PCL5" || t == "PCL3")
        return Language::pcl;
    if (t == "CANNONLR" || t == "ISO6429" || t == "ECMA48") return Language::iso6429;
    return std::nullopt;
}

// Judges by the first byte, or the first two when the stream opens with an escape. An empty
// stream, a lone escape or an unlisted start gives nullopt.
std::optional<Language> detect_language(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b = static_cast<unsigned char>(s[0]);
    // 155 is the one-byte form of the control sequence introducer; ESC [ below is its two-byte
    // form.
    if (b == 155) return Language::iso6429;
    if (b == 0x1B) {
        if (s.size() < 2) return std::nullopt;
        const char c = s[1];
        if (c == 'c' || c == '[') return Language::iso6429;
        if (c == 'E' || c == '&' || c == '(' || c == ')' || c == '*' || c == '%')
            return Language::pcl;
        return std::nullopt;
    }
    if ((b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n' || b == '\f' || b == '\t')
        return Language::plain;
    return std::nullopt;
}

// Loads the fonts ahead of time, so that a missing one raises RenderError before any output is
// begun.
void check_fonts() {
    fonts();
}

// Returns 0, or the errno of a failed write; a missing font or an error within cairo is thrown as
// RenderError. The descriptor stays open. Without pages the surface has letter size and nothing is
// drawn.
int write_pdf(const std::vector<Page>& pages, int fd) {
    Fonts& f = fonts();
    Sink sink{fd};
    const double w = pages.empty() ? letter_width : pages.front().width;
    const double h = pages.empty() ? letter_height : pages.front().height;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write_to_fd, &sink, w, h);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "lpt2pdf");
    cairo_t* cr = cairo_create(surface);
    for (const Page& page : pages) {
        // The size has to be set before anything is drawn on the page, as pages may differ in
        // size.
        cairo_pdf_surface_set_size(surface, page.width, page.height);
        draw_page(cr, page, f);
        cairo_show_page(cr);
    }
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing makes cairo write out the rest of the PDF through write_to_fd, so the sink must
    // still exist here and the surface's status means something only afterwards. The drawing
    // status is read earlier, before its context is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // Tested first because a failed write also leaves cairo in an error state; the caller then
    // gets the errno and not an exception.
    if (sink.error != 0) return sink.error;
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        throw RenderError(std::string("cairo: ") +
                          cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished));
    return 0;
}

}  // namespace fd::lpt2pdf
