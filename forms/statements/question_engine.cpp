#include "forms/statements/question_engine.hpp"

#include <algorithm>

#include "output/caption.hpp"
#include "output/decimal.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

constexpr int answer_data_width = 426;
constexpr int most_fields = 33;  // the type characters must fit the descriptor area
constexpr int last_counted_line = 216;

const StatementKind kinds[2] = {
    {0, "STATENOT.IDX", "STATENOT.ID2", "STATNOTQ.TXT", ".ST2", ".ADN", 63, 28, 31, 1, 48, 2},
    {1, "STATEENG.IDX", "STATEENG.ID2", "STATENGQ.TXT", ".STE", ".ADE", 79, 40, 41, 2, 45, 1},
};

long number_in(std::string_view text) {
    return Decimal::value_of(text).to_integer();
}

bool ends_free_text(const std::string& field_1) {
    return field_1.size() >= 2 && field_1.compare(field_1.size() - 2, 2, "+T") == 0;
}

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "LAST, FIRST MIDDLE" for the first page; a middle name "NONE" is left out, a name that
// comes out as "NONE..." is 40 blanks.
std::string caption_name(const Record& bsc, int last_field) {
    const std::string middle = bsc.field(last_field + 2);
    std::string name = rtrim(bsc.field(last_field)) + ", " + rtrim(bsc.field(last_field + 1)) +
                       " " + (is_none(middle) ? std::string() : rtrim(middle));
    if (is_none(name)) name = blanks(40);
    return name;
}

std::string padded_60(const std::string& name) {
    return name + blanks(60 - static_cast<int>(name.size()));
}

std::string repeated(const std::string& code, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += code;
    return out;
}

std::string empty_answer_record(const Question& q) {
    std::string data;
    for (const int w : q.widths) data += pad("NONE", w);
    if (q.widths.empty()) data = "NONE";
    return blanks(21) + pad(data, answer_data_width);
}

// The one record of a question without a descriptor: every field any layout reads is empty,
// and so is every label.
AnswerRecord undescribed_answer(const Question& q, int free_text_width) {
    AnswerRecord a;
    a.data = empty_answer_record(q).substr(21);
    a.fields.assign(most_fields, "NONE");
    a.lines.fill(pad("NONE", free_text_width));
    return a;
}

}  // namespace

const StatementKind& statement_kind(int kind) {
    return kinds[kind == 1 ? 1 : 0];
}

Question read_question(const RandomFile& index, long q, TextIn& labels) {
    Question out;
    if (q > index.records()) {
        out.described = false;
        out.labels.assign(most_fields, "");
        return out;
    }
    const std::string rec = index.get(q);
    const long n = number_in(std::string_view(rec).substr(4, 4));
    if (n > most_fields) raise(err::subscript_out_of_range);
    out.n = n > 0 ? static_cast<int>(n) : 0;
    const std::string_view area = std::string_view(rec).substr(8);
    for (int i = 1; i <= out.n; ++i) {
        const long w = number_in(area.substr(static_cast<std::size_t>(3 * i - 3), 3));
        if (w < 0) raise(err::illegal_function_call);
        out.widths.push_back(static_cast<int>(w));
        out.types += area[static_cast<std::size_t>(9 * out.n + i - 1)];
    }
    for (int i = 1; i <= out.n; ++i) out.labels.push_back(labels.read_line());
    return out;
}

void require_fields(const Question& q, int fewest, int most) {
    if (q.described && (q.n < fewest || q.n > most)) raise(err::subscript_out_of_range);
}

std::vector<std::string> cut_fields(const Question& q, std::string_view data) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (const int w : q.widths) {
        // Widths past the data area read as blanks rather than running off the record.
        out.push_back(pad(at < data.size() ? data.substr(at, static_cast<std::size_t>(w)) : "", w));
        at += static_cast<std::size_t>(w);
    }
    return out;
}

bool AnswerChain::seen(long r) {
    if (r <= answers_.records()) {
        const auto k = static_cast<std::size_t>(r);
        if (read_.size() <= k) read_.resize(static_cast<std::size_t>(answers_.records()) + 1);
        const bool was = read_[k];
        read_[k] = true;
        return was;
    }
    if (std::find(read_past_.begin(), read_past_.end(), r) != read_past_.end()) return true;
    read_past_.push_back(r);
    return false;
}

bool AnswerChain::next(AnswerRecord& a) {
    if (!q_.described) {
        if (started_) return false;
        started_ = true;
        a = undescribed_answer(q_, sk_.free_text_width);
        return true;
    }
    started_ = true;
    const long r = next_;
    if (r <= 0 || (limit_ > 0 && count_ >= limit_) || seen(r)) return false;
    const auto w = static_cast<std::size_t>(sk_.free_text_width);
    // A record past the end of the answer file (none collected yet, or the file was
    // missing) is an empty answer: every field reads "NONE", and the chain ends there.
    const std::string rec = r > answers_.records() ? empty_answer_record(q_) : answers_.get(r);
    a.owner = rec[0];
    a.data = rec.substr(21, answer_data_width);
    a.fields = cut_fields(q_, a.data);
    a.free_text = q_.n >= 1 && ends_free_text(a.fields[0]);
    const std::string lines = free_text_.get(r);
    for (std::size_t k = 0; k < 7; ++k) a.lines[k] = lines.substr(k * w, w);
    ++count_;
    next_ = number_in(std::string_view(rec).substr(11, 10));
    return true;
}

std::vector<AnswerRecord> answer_chain(const RandomFile& answers, const RandomFile& free_text,
                                       const StatementKind& sk, const Question& q, long first,
                                       int limit) {
    std::vector<AnswerRecord> chain;
    for (const AnswerRecord& r : AnswerChain(answers, free_text, sk, q, first, limit))
        chain.push_back(r);
    return chain;
}

std::vector<std::string> free_text_lines(const AnswerRecord& r) {
    std::vector<std::string> out;
    for (const std::string& l : r.lines)
        if (!is_none(l)) out.push_back(l);
    return out;
}

std::vector<std::string> field_list_lines(const Question& q, const AnswerRecord& r,
                                          bool blank_first_ampersand) {
    std::vector<std::string> out;
    for (int i = 1; i <= q.n; ++i) {
        std::string value = r.field(i);
        if (blank_first_ampersand) {
            const std::size_t amp = value.find('&');
            if (amp != std::string::npos) value[amp] = ' ';
        }
        const bool prints = (q.type(i) == '0' && !is_none(value)) ||
                            (q.type(i) == '1' && !Decimal::value_of(value).is_zero());
        if (prints) out.push_back(q.label(i) + " " + value);
    }
    return out;
}

bool is_payment_entry(const AnswerRecord& r) {
    return !starts_with(r.field(1), "NONE") && !starts_with(r.field(1), "ATTACH");
}

std::array<std::string, 8> payment_entry_lines(const Question& q, const AnswerRecord& r) {
    auto f = [&r](int k) { return r.field(k); };
    // Month m has its date in field 32 - 2m and its amount in field 33 - 2m.
    auto row = [&f](int m1) {
        std::string line;
        for (int c = 0; c < 4; ++c) {
            const int m = m1 - 3 * c;
            if (c > 0) line += "       ";
            // The month in two digits, 01 to 12.
            line += static_cast<char>('0' + m / 10);
            line += static_cast<char>('0' + m % 10);
            line.append("  ").append(f(32 - 2 * m)).append(" $").append(f(33 - 2 * m));
        }
        return line;
    };
    return {
        q.label(1) + " " + f(1),
        q.label(2) + " " + rtrim(f(2)) + " " + rtrim(f(3)),
        q.label(4) + " " + f(4),
        q.label(5) + " " + f(5) + "  " + q.label(6) + " " + f(6) + "  " + q.label(7) + " " + f(7),
        "MO# DATE      AMOUNT           MO# DATE      AMOUNT           MO# DATE      AMOUNT "
        "          MO# DATE      AMOUNT",
        row(12),
        row(11),
        row(10)};
}

void Staging::line(std::string_view text) {
    out_.write_line(text);
    ++counts_.back();
}

void merge_sections(const PrinterCodes& codes, TextIn& questions, TextIn& staged,
                    const std::vector<int>& counts, int sections, int blank_lines_after_answer,
                    TextOut& spool) {
    // The question text file is read one line ahead; a line of a later section waits.
    std::string ahead = questions.read_line();
    bool have_line = true;
    auto section_of = [](const std::string& line) {
        if (line.size() < 4) raise(err::illegal_function_call);
        return number_in(std::string_view(line).substr(2, 2));
    };
    for (int s = 1; s <= sections; ++s) {
        while (have_line && section_of(ahead) == s) {
            const bool emphasis = ahead[0] == '1', underline = ahead[1] == '1';
            if (emphasis) spool.write(codes[code::heading_on]);
            if (underline) spool.write(codes[code::caption_on]);
            spool.write_line(std::string_view(ahead).substr(4));
            spool.write_line("");
            if (underline) spool.write(codes[code::caption_off]);
            if (emphasis) spool.write(codes[code::heading_off]);
            // The last line must belong to the last section; before it, reading on fails.
            if (questions.eof() && s == sections) {
                have_line = false;
            } else {
                ahead = questions.read_line();
            }
        }
        for (int i = 0; i < 3; ++i) spool.write_line("");
        const int count = static_cast<std::size_t>(s - 1) < counts.size()
                              ? counts[static_cast<std::size_t>(s - 1)]
                              : 0;
        for (int i = 0; i < count; ++i) {
            spool.write_line(codes[code::heading_on] + staged.read_line() +
                             codes[code::heading_off]);
            for (int b = 0; b < blank_lines_after_answer; ++b) spool.write_line("");
        }
    }
    for (int i = 0; i < 3; ++i) spool.write_line("");
}

void append_declaration(TextOut& spool, const Record& bsc) {
    auto name = [&bsc](int first, int middle, int last) {
        return rtrim(bsc.field(first)) + " " + rtrim(bsc.field(middle)) + " " +
               rtrim(bsc.field(last));
    };
    const bool joint = !is_none(bsc.field(29));
    std::string first = "I, " + name(8, 9, 7);
    if (joint) first += " and I, " + name(30, 31, 29);
    spool.write_line(first + ", certify under penalty of");
    spool.write_line("");
    spool.write_line("");
    spool.write_line(
        "perjury that I have read the answers contained in the foregoing statement of affairs "
        "and that they are true and");
    spool.write_line("");
    spool.write_line("");
    spool.write_line("correct to the best of my knowledge, information, and belief.");
    for (int i = 0; i < 10; ++i) spool.write_line("");
    std::string executed =
        "Executed on " + std::string(28, '_') + "  Debtor " + std::string(28, '_');
    if (joint) executed += " Signature of Spouse " + std::string(26, '_');
    spool.write_line(executed);
}

void print_statement_first_page(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                                const Record& bsc, const StatementKind& sk) {
    TextIn head(m.files, "STATHEAD.OVL");
    const std::string vertical = codes[code::vertical];
    print_line(m, codes[code::heading_start] + codes[code::heading_on] +
                      "United States Bankruptcy Court for the " + cv.district + " District of " +
                      cv.state);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 1);
    print_line(m, codes[code::caption_on] + "IN RE:");
    print_empty_lines(m, 2);

    const std::string caption = bsc.field(105);
    const std::string debtor = is_none(caption) ? caption_name(bsc, 7) : caption;
    std::string ssn = bsc.field(3);
    if (sk.kind == 0 && is_none(ssn)) ssn = blanks(11);
    print_line(m, codes[code::caption_off] + padded_60(debtor) + ssn + "  " + vertical);
    print_empty_lines(m, 1);
    const std::string number = bsc.field(4);
    print_line(m, blanks(73) + vertical + blanks(30) + (is_none(number) ? blanks(21) : number));
    const std::string spouse_ssn = bsc.field(28);
    print_line(m, padded_60(caption_name(bsc, 29)) +
                      (is_none(spouse_ssn) ? blanks(11) : spouse_ssn) + "  " + vertical);
    print_line(m, blanks(100) + std::string(30, '_') + codes[code::caption_on]);
    print_empty_lines(m, 2);
    print_line(m, blanks(100) + "         CASE NUMBER");
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 1);
    const std::string tax_id = bsc.field(6);
    print_line(m,
               (sk.kind == 0 ? "TAX ID " : "TAX ID # ") + (is_none(tax_id) ? blanks(10) : tax_id));
    print_empty_lines(m, 1);
    print_code_line(m, codes, code::caption_on);
    print_line(m, "Include here all names used by debtor within the last 6 years.");
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 1);
    print_other_names(m, bsc, blanks(50));
    print_empty_lines(m, 2);

    print_code_line(m, codes, code::title_on);
    print_code_line(m, codes, code::heading_on);
    const std::string line_1 = head.read_line();
    const std::string line_2 = head.read_line();
    const bool wide_title = hp_printer(cv.printer_type);
    print_line(m, blanks(wide_title ? 6 : 0) + (sk.kind == 0 ? line_2 : line_1));
    print_line(m, codes[code::heading_off] + codes[code::title_off] + codes[code::caption_on]);
    for (int i = 0; i < 8; ++i) {
        print_line(m, head.read_line());
        print_empty_lines(m, 1);
    }
    if (sk.kind == 0) {
        print_line(m, "DEBTOR" + blanks(59) + "SPOUSE");
        print_empty_lines(m, 1);
        print_line(m, repeated(codes[code::horizontal], 133));
        print_empty_lines(m, 1);
    }
    print_text(m, codes[code::caption_off]);
    print_empty_lines(m, 2);
}

void print_continuation_heading(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                                int page, int kind) {
    print_court_lines(m, codes, cv, 92, "STATEMENT", "PAGE " + number_text(Decimal(page)));
    print_empty_lines(m, 1);
    if (kind == 1) {
        print_line(
            m, blanks(36) + "    STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR ENGAGED IN BUSINESS");
    } else if (kind == 0) {
        print_line(
            m, blanks(36) + "STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR NOT ENGAGED IN BUSINESS");
    }
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 2);
    if (kind == 0) {
        print_line(m, codes[code::caption_on] + "DEBTOR" + blanks(59) + "SPOUSE" +
                          codes[code::caption_off]);
    }
    print_empty_lines(m, 1);
    print_line(m, repeated(codes[code::horizontal], 133));
    print_empty_lines(m, 5);
}

void copy_spool(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                const StatementKind& sk, TextIn& spool) {
    int counter = sk.first_page_counter;
    int page = 1;
    while (!spool.eof()) {
        print_line(m, spool.read_line());
        ++counter;
        if (counter > last_counted_line - 1) {
            print_empty_lines(m, last_counted_line + 1 - counter);
            print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
            ++page;
            print_continuation_heading(m, codes, cv, page, sk.kind);
            counter = sk.later_page_counter;
        }
    }
    print_empty_lines(m, last_counted_line + 1 - counter);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
}

void finish_statement(Machine& m, const PrinterCodes& codes, const CommonValues& cv) {
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
    m.files.remove(spool_file_name);
    m.files.remove(staging_file_name);
}

}  // namespace fd
