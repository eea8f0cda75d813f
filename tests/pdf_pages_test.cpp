// Every form of every sample case, printed on each shipped printer description and made a PDF
// by lpt2pdf, looked at as pictures (pdftoppm) and as text (pdftotext): one page for each page
// end the form printed, no ink off the printable part of the sheet, continuous frame lines,
// bolder headings, and every printed line's text read back.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/form_table.hpp"
#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

const fs::path install_dir = fs::path(FORMDECK_SOURCE_DIR) / "install";
constexpr int dpi = 72;   // one pixel a point
constexpr int ink = 224;  // darker than this is ink

int run(const std::string& command, std::string* out = nullptr) {
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        if (out) out->append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A grey picture of one page.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> grey;
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 255;
        return grey[static_cast<std::size_t>(y) * width + x];
    }
};

Picture read_pgm(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Picture pic;
    in >> magic >> pic.width >> pic.height >> maxval;
    in.get();
    pic.grey.resize(static_cast<std::size_t>(pic.width) * pic.height);
    in.read(reinterpret_cast<char*>(pic.grey.data()),
            static_cast<std::streamsize>(pic.grey.size()));
    return pic;
}

std::vector<Picture> pictures_of(const fs::path& pdf, const fs::path& dir) {
    const fs::path prefix = dir / "page";
    run("pdftoppm -gray -r " + std::to_string(dpi) + " " + pdf.string() + " " + prefix.string());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".pgm") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Picture> out;
    for (const auto& f : files) {
        out.push_back(read_pgm(f));
        fs::remove(f);
    }
    return out;
}

// A text's words one blank apart, line by line, empty lines left out.
std::string collapsed(std::string_view text) {
    std::string out;
    bool blank = true;
    for (const char c : text) {
        if (c == '\n') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (!out.empty() && out.back() != '\n') out += '\n';
            blank = true;
        } else if (c == ' ' || c == '\t') {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += c;
            blank = false;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

std::vector<std::string> text_pages(const fs::path& pdf) {
    std::string text;
    run("pdftotext -layout " + pdf.string() + " -", &text);
    std::vector<std::string> pages = test::split_at(text, "\f");
    if (!pages.empty() && pages.back().empty()) pages.pop_back();
    for (auto& p : pages) p = collapsed(p);
    return pages;
}

std::multiset<std::string> words_of(const std::string& text) {
    std::multiset<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// What the printer does with a line of the stream, worked out here from the stream itself: its
// characters by column with their weight, control sequences left out.
struct Cell {
    unsigned char byte = ' ';
    bool bold = false;
};
struct StreamPage {
    std::vector<std::vector<Cell>> lines;
    std::size_t line_feeds = 0;
};

// The printer's geometry as its description's initialisation sets it, in points.
struct Geometry {
    double line = 0;   // line spacing
    double pitch = 0;  // character spacing
    double first = 0;  // top of the first line's cell from the top edge
    double left = 18;  // column 0: the printers' logical page starts 1/4 in in
};

// Reads the stream's control sequences (PCL escape sequences, ISO 6429 control sequences and
// resets) and its characters into pages ended by form feeds.
struct Stream {
    std::vector<StreamPage> pages;
    Geometry geometry;
};

Stream read_stream(std::string_view s, bool iso) {
    Stream st;
    st.pages.emplace_back();
    std::size_t line = 0, col = 0;
    bool bold = false;
    double unit = 72.0 / 720;
    auto& g = st.geometry;
    const auto put = [&](unsigned char b) {
        auto& lines = st.pages.back().lines;
        if (lines.size() <= line) lines.resize(line + 1);
        if (lines[line].size() <= col) lines[line].resize(col + 1);
        lines[line][col] = Cell{b, bold};
        ++col;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        const bool csi = b == 155 || (b == 27 && i + 1 < s.size() && s[i + 1] == '[');
        if (iso && csi) {
            std::size_t j = i + (b == 155 ? 1 : 2);
            std::vector<double> p{0};
            while (j < s.size() && s[j] >= 0x30 && s[j] <= 0x3F) {
                if (s[j] == ';')
                    p.push_back(0);
                else
                    p.back() = p.back() * 10 + (s[j] - '0');
                ++j;
            }
            const bool space = j < s.size() && s[j] == ' ';
            if (space) ++j;
            const char f = j < s.size() ? s[j] : 0;
            if (!space && f == 'm')
                bold = p[0] == 1 ? true : p[0] == 22 || p[0] == 0 ? false : bold;
            if (space && f == 'I' && p[0] == 5) unit = 72.0 / 1200;
            if (space && f == 'G') {
                g.line = p[0] * unit;
                if (p.size() > 1) g.pitch = p[1] * unit;
            }
            if (space && f == 'i') g.first = (p[0] - 1) * g.line;
            if (!space && f == '`') col = static_cast<std::size_t>(p[0] - 1);
            i = j;
            continue;
        }
        if (b == 27) {
            // ESC c, ESC E; or a parameterised PCL sequence: ESC & l 1.6 c 8 e 300 F.
            std::size_t j = i + 1;
            if (j < s.size() && s[j] >= '!' && s[j] <= '/') {
                const char family = s[j++];
                char group = 0;
                if (j < s.size() && s[j] >= '`' && s[j] <= '~') group = s[j++];
                for (;;) {
                    std::size_t k = j;
                    while (k < s.size() && (std::isdigit(static_cast<unsigned char>(s[k])) ||
                                            s[k] == '.' || s[k] == '+' || s[k] == '-'))
                        ++k;
                    const double v = k > j ? std::stod(std::string(s.substr(j, k - j))) : 0;
                    if (k >= s.size()) {
                        j = k;
                        break;
                    }
                    const char letter = static_cast<char>(std::toupper(s[k]));
                    if (family == '&' && group == 'l' && letter == 'C') g.line = v * 72 / 48;
                    if (family == '&' && group == 'l' && letter == 'E') g.first = v * g.line;
                    if (family == '(' && group == 's' && letter == 'H') g.pitch = 72 / v;
                    if (family == '(' && group == 's' && letter == 'B') bold = v > 0;
                    j = k + 1;
                    if (!(s[k] >= '`' && s[k] <= '~')) break;
                }
                i = j - 1;
            } else {
                i = j;
            }
            continue;
        }
        if (b == '\r') {
            col = 0;
        } else if (b == '\n') {
            ++line;
            ++st.pages.back().line_feeds;
        } else if (b == '\f') {
            st.pages.emplace_back();
            line = 0;
        } else if (b >= 32 && !(iso && b >= 128 && b < 160)) {
            put(b);
        }
    }
    // A page with nothing on it after the last form feed is not a page.
    bool last_blank = true;
    for (const auto& l : st.pages.back().lines)
        for (const Cell& c : l)
            if (c.byte != ' ') last_blank = false;
    if (last_blank) st.pages.pop_back();
    return st;
}

bool is_box(unsigned char b) {
    return b >= 179 && b <= 218;
}

unsigned char at(const StreamPage& p, std::size_t line, std::size_t col) {
    if (line >= p.lines.size() || col >= p.lines[line].size()) return ' ';
    return p.lines[line][col].byte;
}

// The frame characters: code page 437's box-drawing characters, and the ASCII ones of the
// descriptions without them: "|", a "-" or "=" next to another or to a "+", a "+" next to
// one of those.
bool is_frame(const StreamPage& p, std::size_t line, std::size_t col) {
    const unsigned char b = at(p, line, col);
    const unsigned char l = col > 0 ? at(p, line, col - 1) : ' ', r = at(p, line, col + 1);
    if (is_box(b) || b == '|') return true;
    if (b == '-' || b == '=') return l == b || r == b || l == '+' || r == '+';
    if (b == '+')
        return std::string_view("-=+").find(static_cast<char>(l)) != std::string::npos ||
               std::string_view("-=+").find(static_cast<char>(r)) != std::string::npos;
    return false;
}

// Frame characters whose line leaves the cell upwards, downwards (an ASCII "+" both ways).
bool reaches_up(unsigned char b) {
    static const std::set<int> up = {0xB3, 0xB4, 0xB5, 0xB6, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE, 0xC0,
                                     0xC1, 0xC3, 0xC5, 0xC6, 0xC7, 0xC8, 0xCA, 0xCC, 0xCE, 0xCF,
                                     0xD0, 0xD3, 0xD4, 0xD7, 0xD8, 0xD9, '|',  '+'};
    return up.count(b) > 0;
}
bool reaches_down(unsigned char b) {
    static const std::set<int> down = {0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBF,
                                       0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCB, 0xCC, 0xCE, 0xD1,
                                       0xD2, 0xD5, 0xD6, 0xD7, 0xD8, 0xDA, '|',  '+'};
    return down.count(b) > 0;
}

// The words of a stream line as pdftotext should give them back: frames are drawn, not
// written, and the printer prints no column that starts past the edge of its printable width.
std::vector<std::string> line_words(const StreamPage& p, std::size_t line, std::size_t columns) {
    std::string s;
    for (std::size_t c = 0; c < p.lines[line].size() && c < columns; ++c) {
        const unsigned char b = p.lines[line][c].byte;
        s += is_frame(p, line, c) || b >= 128 ? ' ' : static_cast<char>(b);
    }
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Whether some line of `text` holds `words` in their order. Lines of the forms that stand
// closer than the font is tall read as one line, their words interleaved.
bool read_back(const std::string& text, const std::vector<std::string>& words) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::size_t k = 0;
        for (std::string w; k < words.size() && in >> w;)
            if (w == words[k]) ++k;
        if (k == words.size()) return true;
    }
    return false;
}

// A plain page is fitted to the sheet: 8 in across for its longest line (at least 80 columns),
// 10.5 in down for its lines, never more than 10 characters and 6 lines an inch, from 1/4 in in.
Geometry plain_geometry(const StreamPage& p) {
    std::size_t columns = 80;
    for (const auto& l : p.lines)
        for (std::size_t c = 0; c < l.size(); ++c)
            if (l[c].byte != ' ') columns = std::max(columns, c + 1);
    Geometry g;
    g.pitch = std::min(7.2, 576.0 / static_cast<double>(columns));
    g.line = std::min(12.0, 756.0 / static_cast<double>(p.line_feeds + 1));
    g.first = 18;
    return g;
}

// The columns of a line that start within the printable width: 8 in from column 0.
std::size_t printable_columns(const Geometry& g) {
    return static_cast<std::size_t>(std::ceil(576.0 / g.pitch - 1e-6));
}

// Whether a page prints a character past the printable width.
bool runs_over(const StreamPage& page, const Geometry& g) {
    for (const auto& l : page.lines)
        for (std::size_t c = printable_columns(g); c < l.size(); ++c)
            if (l[c].byte != ' ') return true;
    return false;
}

struct Checker {
    const Geometry& g;
    const Picture& pic;
    double em() const { return g.pitch / 0.602; }  // DejaVu Sans Mono's advance is 0.602 em
    double baseline(std::size_t line) const { return g.first + (line + 0.75) * g.line; }
    int x_of(std::size_t col) const {
        return static_cast<int>(std::lround((g.left + (col + 0.5) * g.pitch) * dpi / 72));
    }
    int px(double pt) const { return static_cast<int>(std::lround(pt * dpi / 72)); }

    // The row near a line's box characters where the horizontal rule from `c0` to `c1` runs
    // darkest, and whether it is ink all along.
    bool horizontal(std::size_t line, std::size_t c0, std::size_t c1, std::string& why) const {
        // From the middle of the first cell to the middle of the last, ends left out.
        const int x0 = x_of(c0) + 1, x1 = x_of(c1) - 1;
        int best = -1;
        long best_ink = -1;
        for (int y = px(baseline(line) - 0.9 * em()); y <= px(baseline(line) + 0.1 * em()); ++y) {
            long sum = 0;
            for (int x = x0; x <= x1; ++x) sum += 255 - pic.at(x, y);
            if (sum > best_ink) best_ink = sum, best = y;
        }
        for (int x = x0; x <= x1; ++x)
            if (std::min(pic.at(x, best), std::min(pic.at(x, best - 1), pic.at(x, best + 1))) >=
                ink) {
                why = "gap in the rule of line " + std::to_string(line) + " at x " +
                      std::to_string(x);
                return false;
            }
        return true;
    }
    bool vertical(std::size_t col, std::size_t from, std::size_t to, std::string& why) const {
        const int x = x_of(col);
        for (int y = px(baseline(from)); y <= px(baseline(to) - 0.9 * em()); ++y)
            if (std::min(pic.at(x, y), std::min(pic.at(x - 1, y), pic.at(x + 1, y))) >= ink) {
                why = "gap in the bar of column " + std::to_string(col) + " at y " +
                      std::to_string(y);
                return false;
            }
        return true;
    }
};

// The first box on the page (its top left corner the first down-reaching corner): every bar
// that leaves its top line runs without a break to where it ends, and its top and bottom rules
// are unbroken. Returns how many lines were checked.
int check_first_box(const StreamPage& page, const Checker& check, const std::string& what) {
    for (std::size_t t = 0; t < page.lines.size(); ++t) {
        const auto& top = page.lines[t];
        std::size_t c0 = 0;
        while (c0 < top.size() && !(top[c0].byte == 0xDA || top[c0].byte == 0xC9 ||
                                    (top[c0].byte == '+' && is_frame(page, t, c0))))
            ++c0;
        if (c0 == top.size()) continue;
        // The top rule runs to the last frame character of its run: the top right corner.
        std::size_t c1 = c0;
        while (c1 + 1 < top.size() && is_frame(page, t, c1 + 1)) ++c1;
        const unsigned char corner = top[c1].byte;
        EXPECT_TRUE(corner == 0xBF || corner == 0xBB || corner == '+')
            << what << ": no top right corner on line " << t;
        int checked = 0;
        std::string why;
        EXPECT_TRUE(check.horizontal(t, c0, c1, why)) << what << ": " << why;
        std::size_t bottom = t;
        for (std::size_t c = c0; c <= c1 && c < top.size(); ++c) {
            if (!reaches_down(top[c].byte)) continue;
            std::size_t end = t, k = t + 1;
            for (; k < page.lines.size(); ++k) {
                const unsigned char b = at(page, k, c);
                if (b == ' ') continue;
                if (!reaches_up(b) || !is_frame(page, k, c)) break;
                end = k;
                if (!reaches_down(b)) break;
            }
            // An ASCII "+" in a rule may join only the rule.
            if (top[c].byte == '+' && end == t) continue;
            EXPECT_GT(end, t) << what << ": the bar of column " << c << " goes nowhere";
            EXPECT_TRUE(check.vertical(c, t, end, why)) << what << ": " << why;
            ++checked;
            if (c == c0) bottom = end;
        }
        EXPECT_TRUE(check.horizontal(bottom, c0, c1, why)) << what << " (bottom): " << why;
        return checked + 2;
    }
    ADD_FAILURE() << what << ": no box";
    return 0;
}

bool has_box(const StreamPage& page) {
    for (std::size_t t = 0; t < page.lines.size(); ++t)
        for (std::size_t c = 0; c < page.lines[t].size(); ++c) {
            const unsigned char b = page.lines[t][c].byte;
            if (b == 0xDA || b == 0xC9 || (b == '+' && is_frame(page, t, c))) return true;
        }
    return false;
}

// Ink per character of the lines that stand alone (no character on the two lines above and
// below), bold and regular apart.
void weigh_lines(const StreamPage& page, const Checker& check, double ink_sum[2], int chars[2]) {
    const auto blank = [&](std::size_t k) {
        if (k >= page.lines.size()) return true;
        for (const Cell& c : page.lines[k])
            if (c.byte != ' ') return false;
        return true;
    };
    for (std::size_t k = 2; k < page.lines.size(); ++k) {
        if (!blank(k - 2) || !blank(k - 1) || !blank(k + 1) || !blank(k + 2)) continue;
        const auto& cells = page.lines[k];
        int letters = 0, bold = 0;
        for (const Cell& c : cells)
            if (c.byte > ' ' && c.byte < 128) ++letters, bold += c.bold;
        if (letters < 8 || (bold != 0 && bold != letters)) continue;
        long sum = 0;
        for (int y = check.px(check.baseline(k) - 0.6 * check.em());
             y <= check.px(check.baseline(k)); ++y)
            for (int x = check.x_of(0) - 4; x <= check.x_of(cells.size()) + 4; ++x)
                sum += 255 - check.pic.at(x, y);
        const int w = bold ? 1 : 0;
        ink_sum[w] += static_cast<double>(sum);
        chars[w] += letters;
    }
}

std::string first_answers(int item, const std::string& chapter) {
    const bool thirteen = chapter == "13";
    switch (item) {
        case 1:
            return thirteen ? "YY" : "Y";
        case 2:
            return "P1NN";
        case 11:
            return thirteen ? "1" : "";
        case 12:
            return thirteen ? "1Y" : " ";
        default:
            return "";
    }
}

std::string print_form(const ojson& sample, const std::string& printer, int item) {
    test::TestMachine t;
    for (const auto& e : fs::directory_iterator(install_dir))
        if (e.path().filename() != "samples")
            fs::copy(e.path(), t.dir.path() / e.path().filename());
    ojson doc = sample;
    doc["setup"]["printer_type"] = printer;
    casefile::build_case(doc, t.dir.path());
    const std::string chapter = sample["setup"].value("chapter", "");
    t.m.script_keys(std::string(1, menu_letter(item)) + "<ENTER>" + first_answers(item, chapter));
    run_program(t.m);
    return t.m.printer.captured();
}

// The printable part of the sheet (points from each edge): a laser printer's 1/6 in, an
// ink-jet's 1/25 in at the top and 0.46 in at the bottom.
struct Margins {
    double left, top, right, bottom;
};
Margins margins_of(const std::string& printer) {
    if (printer == "HPDSKJET") return {12, 2.88, 12, 33};
    return {12, 12, 12, 12};
}

class PdfPages : public testing::TestWithParam<std::string> {};

TEST_P(PdfPages, EveryFormOfEverySampleLooksAsPrinted) {
    const std::string printer = GetParam();
    const bool plain = printer == "PLAIN";
    const bool iso = printer == "CANNONLR";
    test::TempDir dir;
    const Margins margin = margins_of(printer);
    double ink_sum[2] = {0, 0};
    int chars[2] = {0, 0};
    int frames_checked = 0;
    std::vector<fs::path> samples;
    for (const auto& e : fs::directory_iterator(install_dir / "samples"))
        if (e.path().extension() == ".json") samples.push_back(e.path());
    std::sort(samples.begin(), samples.end());
    for (const auto& path : samples) {
        std::ifstream in(path, std::ios::binary);
        const ojson sample = ojson::parse(in);
        for (int item = 1; item <= 18; ++item) {
            if (!form_printer(item)) continue;
            const std::string what =
                path.stem().string() + " form " + std::string(1, menu_letter(item)) + " " + printer;
            SCOPED_TRACE(what);
            const std::string bytes = print_form(sample, printer, item);
            if (bytes.empty()) continue;
            const fs::path prn = dir.path() / "form.prn", pdf = dir.path() / "form.pdf";
            test::write_file(prn, bytes);
            ASSERT_EQ(run(FORMDECK_BINARY_DIR "/lpt2pdf --printer " + printer + " " + prn.string() +
                          " " + pdf.string()),
                      0);
            const Stream stream = read_stream(bytes, iso);
            const std::vector<Picture> pictures = pictures_of(pdf, dir.path());
            const std::vector<std::string> texts = text_pages(pdf);
            bool frame_seen = false;
            ASSERT_EQ(pictures.size(), stream.pages.size());
            ASSERT_EQ(texts.size(), stream.pages.size());
            for (std::size_t p = 0; p < pictures.size(); ++p) {
                const Picture& pic = pictures[p];
                ASSERT_EQ(pic.width, 612);
                ASSERT_EQ(pic.height, 792);
                // No ink off the printable part of the sheet.
                int outside = 0;
                std::string first;
                for (int y = 0; y < pic.height; ++y)
                    for (int x = 0; x < pic.width; ++x)
                        // A glyph's edge may fall into the next pixel at this resolution.
                        if (pic.at(x, y) < ink &&
                            (x < margin.left - 1 || x > pic.width - margin.right ||
                             y < margin.top - 1 || y > pic.height - margin.bottom)) {
                            if (outside++ == 0)
                                first = "x " + std::to_string(x) + " y " + std::to_string(y);
                        }
                EXPECT_EQ(outside, 0) << "page " << p + 1 << ", first at " << first;
                const Checker check{plain ? plain_geometry(stream.pages[p]) : stream.geometry, pic};
                // Every printed line's text, read back.
                for (std::size_t k = 0; k < stream.pages[p].lines.size(); ++k) {
                    const std::vector<std::string> want =
                        line_words(stream.pages[p], k, printable_columns(check.g));
                    if (!want.empty() && !read_back(texts[p], want)) {
                        std::string line;
                        for (const auto& w : want) line += w + " ";
                        ADD_FAILURE() << "page " << p + 1 << " line " << k << ": " << line;
                    }
                }
                // The frames' lines: the cover sheet's and the first box of schedules A.
                if ((item == 1 || item == 3) && !frame_seen && has_box(stream.pages[p])) {
                    frames_checked += check_first_box(stream.pages[p], check, what);
                    frame_seen = true;
                }
                if (plain) continue;
                weigh_lines(stream.pages[p], check, ink_sum, chars);
            }
            // The same stream read as plain text gives each page the same words.
            if (printer == "HPLASRII") {
                const fs::path as_plain = dir.path() / "plain.pdf";
                ASSERT_EQ(run(FORMDECK_BINARY_DIR "/lpt2pdf --printer PLAIN " + prn.string() + " " +
                              as_plain.string()),
                          0);
                const auto plain_texts = text_pages(as_plain);
                ASSERT_EQ(plain_texts.size(), texts.size());
                // (A page with a line longer than the laser prints is fitted whole as plain
                // text.)
                for (std::size_t p = 0; p < texts.size(); ++p) {
                    if (runs_over(stream.pages[p], stream.geometry)) continue;
                    EXPECT_EQ(words_of(plain_texts[p]), words_of(texts[p])) << "page " << p + 1;
                }
            }
        }
    }
    EXPECT_GE(frames_checked, 8 * 4);
    if (plain) return;
    ASSERT_GT(chars[0], 0);
    ASSERT_GT(chars[1], 0);
    const double bold = ink_sum[1] / chars[1], regular = ink_sum[0] / chars[0];
    EXPECT_GT(bold / regular, 1.2) << "bold " << bold << " regular " << regular;
}

INSTANTIATE_TEST_SUITE_P(ShippedPrinters, PdfPages,
                         testing::Values("PLAIN", "HPLASRII", "HPDSKJET", "CANNONLR"));

}  // namespace
}  // namespace fd
