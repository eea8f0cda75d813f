#include "forms/creditors/matrix.hpp"

#include <array>
#include <optional>
#include <vector>

#include "output/case_files.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"
#include "output/prompt.hpp"

namespace fd {

namespace {

constexpr int line_width = 35;
constexpr int rows_per_page = 9;

namespace field = rec::mat;

struct Answers {
    bool to_printer = true;
    int columns = 1;
    bool headings = false;
    bool accounts = false;
};

// "T" records in file order, then "Y" records in name order, copied whole into the work file.
// Returns the number of entries.
long select_creditors(Machine& m, const CommonValues& cv, RandomFile& temp) {
    const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
    const FieldTable& table = mat_table();
    const long n = mat.records();
    RecordAppender out(temp);
    // One pass: the "T" records go straight to the work file, the "Y" records are kept for
    // the sort.
    std::vector<Record> listed;
    Record rec;
    for (long r = 1; r <= n; ++r) {
        rec.read(mat, r, table);
        const std::string_view selection = rec.field_view(field::matrix_selection);
        if (selection == "T") {
            out.append(rec.bytes());
        } else if (selection == "Y") {
            listed.push_back(rec);
        }
    }
    std::vector<std::string_view> keys;
    keys.reserve(listed.size());
    for (const Record& rec : listed) keys.push_back(rec.field_view(field::name));
    for (const std::size_t k : exchange_order(keys)) out.append(listed[k].bytes());
    out.finish();
    return out.appended();
}

// Line i (from 1) of a block as stored in the block file.
std::string_view block_line(std::string_view block, int i) {
    return block.substr(static_cast<std::size_t>((i - 1) * line_width), line_width);
}

// The blocks of one row of a page, one for each column, read into the room of the row before;
// slots past the last entry read as blanks.
using RowBlocks = std::array<std::string, 3>;
void read_row_blocks(const RandomFile& blocks, long first_of_page, int row, int columns,
                     RowBlocks& out) {
    for (int c = 0; c < columns; ++c)
        blocks.get(first_of_page + c * rows_per_page + row, out[static_cast<std::size_t>(c)]);
}

void print_heading(PageWriter& w) {
    const CommonValues& cv = w.cv;
    w.line_of("UNITED STATES BANKRUPTCY COURT ", cv.district, " DISTRICT OF ", cv.state, " ",
              cv.division, " DIVISION", blank_run(44), "MATRIX");
    w.line_of(blank_run(75), cv.comment);
    w.empty(3);
    // A caption longer than 90 characters simply gets no blanks before the case number.
    w.line_of("DEBTOR : ", cv.debtor_caption,
              blank_run(90 - static_cast<int>(cv.debtor_caption.size())), cv.case_number);
}

void print_page_number(PageWriter& w, long page, long pages) {
    w.line_of(blank_run(114), "PAGE ", number_text(Decimal(page)), " OF ",
              number_text(Decimal(pages)));
    w.empty(3);
}

// One column prints its empty lines as lines of one blank.
void print_space(PageWriter& w, const Answers& a, int lines) {
    if (a.columns == 1) {
        for (int i = 0; i < lines; ++i) w.line(" ");
    } else {
        w.empty(lines);
    }
}

void print_page_top(PageWriter& w, const Answers& a) {
    w.text(w.code(code::heading_on));
    if (a.headings) {
        print_heading(w);
    } else if (a.columns == 1) {
        print_space(w, a, 16);
    } else {
        w.empty(14);
    }
    w.text(w.code(code::heading_off));
    print_space(w, a, 6);
    if (a.columns < 3) w.text(w.code(code::body_start) + w.code(code::body_on));
}

void print_rows(PageWriter& w, const Answers& a, const RandomFile& blocks, long page) {
    const long first = (page - 1) * rows_per_page * a.columns;
    const int pitch = a.columns == 3 ? w.layout[0] : w.layout[1];
    RowBlocks b;
    for (int row = 1; row <= rows_per_page; ++row) {
        read_row_blocks(blocks, first, row, a.columns, b);
        w.text(w.code(code::row_start));
        for (int i = 1; i <= 5; ++i) {
            // One column stands at its indent; more stand two blanks in, a pitch apart.
            w.text(blank_run(a.columns == 1 ? w.layout[2] : 2));
            for (int c = 0; c < a.columns; ++c) {
                if (c > 0) w.text(blank_run(pitch - line_width));
                w.text(block_line(b[static_cast<std::size_t>(c)], i));
            }
            w.empty(4);  // the line's end and the three empty lines after it
        }
        w.text(w.code(code::row_end));
        w.empty(4);
    }
}

void print_page_bottom(PageWriter& w, const Answers& a, long page, long pages) {
    if (a.columns < 3) w.text(w.code(code::body_end) + w.code(code::heading_start));
    w.text(w.code(code::heading_on));
    if (a.headings) {
        print_page_number(w, page, pages);
    } else if (a.columns > 1) {
        w.code_line(code::page_end);
    }
    w.text(w.code(code::heading_off));
    if (a.headings) {
        w.page_footer();
    } else if (a.columns == 1) {
        w.code_line(code::page_end);
    }
}

void print_page(PageWriter& w, const Answers& a, const RandomFile& blocks, long page,
                long pages) {
    print_page_top(w, a);
    print_rows(w, a, blocks, page);
    print_page_bottom(w, a, page, pages);
}

// The printer's start: the Canon's own line, code 35, and the first heading code. The Canon
// prints one or two columns without heading and footer.
void print_matrix_start(PageWriter& w, Answers& a) {
    const bool canon = printer_is(w.cv.printer_type, "CANNONLR");
    if (canon)
        w.line(
            "\x9b"
            "15"
            "\x60");
    w.code_line(code::matrix_start);
    if (canon && a.columns < 3) a.headings = false;
    w.text(w.code(code::heading_start));
}

void write_text_page(TextOut& out, const LayoutNumbers& layout, int columns,
                     const RandomFile& blocks, long page) {
    const long first = (page - 1) * rows_per_page * columns;
    // Both three-column gaps use the one-column indent: the three-column pitch would run the
    // columns into each other (it is shorter than a block line).
    const int gap = columns == 3 ? layout[2] - line_width : layout[1] - line_width;
    RowBlocks b;
    for (int row = 1; row <= rows_per_page; ++row) {
        read_row_blocks(blocks, first, row, columns, b);
        for (int i = 1; i <= 5; ++i) {
            std::string line(block_line(b[0], i));
            for (int c = 1; c < columns; ++c) {
                append_piece(line, blank_run(gap));
                line += block_line(b[static_cast<std::size_t>(c)], i);
            }
            out.write_line(line);
        }
        out.write_line(columns == 3 ? " " : "  ");
    }
}

}  // namespace

std::string creditor_block(std::string_view mat_record, bool with_account) {
    std::string block;
    append_creditor_block(block, mat_record, with_account);
    return block;
}

void append_creditor_block(std::string& out, std::string_view mat_record, bool with_account) {
    const FieldTable& table = mat_table();
    const std::size_t start = out.size();
    out.reserve(start + matrix_block_length);
    append_padded(out, field_in(mat_record, table, field::name), line_width);
    for (int f = field::account; f <= field::address_3; ++f) {
        if (f == field::account && !with_account) continue;
        const std::string_view value = field_in(mat_record, table, f);
        if (!is_none_any_case(value)) append_padded(out, value, line_width);
    }
    out.resize(start + matrix_block_length, ' ');
}

void print_matrix(Machine& m, const CommonValues& cv) {
    // The pitches and indent the description file may override; the text file keeps these.
    const LayoutNumbers matrix_layout{25, 40, 43};
    Answers a;
    std::optional<PageWriter> printer;
    std::optional<TextOut> text;

    constexpr int row = 25, col = 21, blank_count = 36;
    a.to_printer =
        ask_key(m, row, col, "SEND TO PRINTER OR ASCII FILE  A/P  ", "AP", blank_count) == 'P';
    if (!a.to_printer) text.emplace(m.files, cv.case_file(".ASC"));
    a.columns =
        ask_key(m, row, col, "PRESS 1,2 OR 3 FOR NUMBER OF COLUMNS", "123", blank_count) - '0';
    a.headings =
        ask_key(m, row, col, "INCLUDE HEADER/FOOTER   Y/N         ", "YN", blank_count) == 'Y';
    a.accounts =
        ask_key(m, row, col, "INCLUDE ACCOUNT NUMBERS Y/N         ", "YN", blank_count) == 'Y';

    // The work files are this run's alone until they are deleted, and never a file of the
    // case: a case named TRANSFER in the current directory keeps its TRANSFER.MAT.
    const WorkFileLock lock(m.files);
    const std::string creditors = cv.case_file(".MAT");
    const std::string temp_name = work_file_name(m.files, matrix_temp_file, {creditors});
    const std::string block_name =
        work_file_name(m.files, matrix_block_file, {creditors, temp_name});
    {
        // A run that ended early leaves its work files; they are replaced here.
        RandomFile temp(m.files, temp_name, reclen::mat, RandomFile::Mode::fresh);
        RandomFile blocks(m.files, block_name, matrix_block_length, RandomFile::Mode::fresh);
        const long entries = select_creditors(m, cv, temp);
        RecordAppender block_out(blocks);
        std::string record, block;
        for (long k = 1; k <= entries; ++k) {
            temp.get(k, record);
            block.clear();
            append_creditor_block(block, record, a.accounts);
            block_out.append(block);
        }
        block_out.finish();

        const long per_page = static_cast<long>(rows_per_page) * a.columns;
        const long pages = (entries + per_page - 1) / per_page;

        if (a.to_printer) {
            printer.emplace(m, cv, matrix_layout);
            print_matrix_start(*printer, a);
            for (long p = 1; p <= pages; ++p) print_page(*printer, a, blocks, p, pages);
            printer->code_line(code::matrix_end);
        } else {
            for (long p = 1; p <= pages; ++p)
                write_text_page(*text, matrix_layout, a.columns, blocks, p);
            text->close();
        }
    }
    m.files.remove(temp_name);
    m.files.remove(block_name);
    if (printer) printer->end_form();
}

}  // namespace fd
