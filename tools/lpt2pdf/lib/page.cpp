/*
 * Gathers printed characters into pages and hands a stream to the interpreter of its language.
 */
#include "tools/lpt2pdf/lib/page.hpp"

namespace fd::lpt2pdf {

void PageBuilder::put(char32_t ch, double x, double baseline, double cell_width, double cell_height,
                      const Face& face) {
    if (ch == U' ' && !face.underline) return;
    // A cell that straddles a side edge is kept for the renderer to clip; the 0.01 pt drops one
    // that starts on the right edge but for rounding.
    if (x + cell_width <= left_ || x >= right_ - 0.01 || baseline < 0 || baseline > height_) return;
    current_.marks.push_back(Mark{ch, x, baseline, cell_width, cell_height, face});
}

void PageBuilder::end_page() {
    // The sheet is recorded as it stands when the page ends, so a size set midway counts for the
    // whole page.
    current_.width = width_;
    current_.height = height_;
    current_.printable_left = left_;
    current_.printable_right = right_;
    pages_.push_back(std::move(current_));
    current_ = Page{};
}

std::vector<Page> PageBuilder::finish() {
    end_page_if_marked();
    return std::move(pages_);
}

std::vector<Page> interpret(std::string_view stream, Language language) {
    switch (language) {
        case Language::plain:
            return interpret_plain(stream);
        case Language::pcl:
            return interpret_pcl(stream);
        case Language::iso6429:
            return interpret_iso6429(stream);
    }
    return {};
}

}  // namespace fd::lpt2pdf
