/*
 * Turns the stored answers to the questions of a bankruptcy statement into printed pages, for a
 * debtor not in business (kind 0) or in business (kind 1). A question's descriptor gives the
 * widths and types of its fields, and AnswerChain follows record numbers from answer to answer,
 * each cut into fields by that descriptor. Staging gathers finished lines with a count per
 * section, merge_sections weaves them with the question texts into a spool, and copy_spool breaks
 * the spool into pages. The spool must be complete before it is copied, and finish_statement,
 * which deletes the work files, comes last.
 */
#include "forms/statements/question_engine.hpp"

#include <algorithm>

#include "output/caption.hpp"
#include "output/decimal.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

constexpr int most_fields = 33;  // the type characters must fit the descriptor area
// The counter value at which copy_spool closes a page: the line that brings the counter to 216 is
// the last one before the footer.
constexpr int last_counted_line = 216;

// A row's place in the array must equal its kind number, because statement_kind picks the row by
// that number.
const StatementKind kinds[2] = {
    {0, "STATENOT.IDX", "STATENOT.ID2", "STATNOTQ.TXT", ".ST2", ".ADN", rec::free_text::adn_width,
     28, 31, 1, 48, 2},
    {1, "STATEENG.IDX", "STATEENG.ID2", "STATENGQ.TXT", ".STE", ".ADE", rec::free_text::ade_width,
     40, 41, 2, 45, 1},
};

int answer_data_width() {
    return answer_layout().width(rec::answer::data);
}

// The whole part of a number text (the fraction is cut off). Record numbers, field counts,
// widths and section numbers are a few digits as a rule: up to 18 digits, which a long holds,
// are added up here without making the number.
long number_in(std::string_view text) {
    const NumberParts n = number_parts(text);
    std::string_view digits = n.whole;
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    // Longer numbers go through Decimal, so the loop below cannot overflow; leading zeros are
    // dropped first and do not count towards the 18 digits.
    if (digits.size() > 18) return Decimal::value_of(text).to_integer();
    long value = 0;
    for (const char c : digits) value = 10 * value + (c - '0');
    return n.negative ? -value : value;
}

// The mark must stand in the very last two characters. The field comes in its full stored width,
// so "+T" followed by a blank does not count.
bool ends_free_text(std::string_view field_1) {
    return field_1.size() >= 2 && field_1.substr(field_1.size() - 2) == "+T";
}

// A text shorter than the prefix gives false, since substr stops at the end of the text.
bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "LAST, FIRST MIDDLE" for the first page; a middle name "NONE" is left out, a name that
// comes out as "NONE..." is 40 blanks.
std::string caption_name(const Record& bsc, int last_field) {
    // The three name parts lie in consecutive fields: last, first, middle. The same code therefore
    // serves the debtor and the spouse, given the number of the last-name field.
    const std::string middle = bsc.field(last_field + 2);
    std::string name = rtrim(bsc.field(last_field)) + ", " + rtrim(bsc.field(last_field + 1)) +
                       " " + (is_none(middle) ? std::string() : rtrim(middle));
    if (is_none(name)) name = blanks(40);
    return name;
}

// The blanks that fill a name's column of 60.
CharRun gap_to_60(std::string_view name) {
    // A name of 25 characters gets 35 blanks, so whatever follows starts in column 61.
    return blank_run(60 - static_cast<int>(name.size()));
}

// Builds the bytes of a whole record, not just its data, so that AnswerChain::next can take it
// apart like one read from disk. The blank area before the data leaves no next record number,
// which ends the chain.
std::string empty_answer_record(const Question& q) {
    std::string data;
    for (const int w : q.widths) data += pad("NONE", w);
    if (q.widths.empty()) data = "NONE";
    return blanks(answer_layout().start(rec::answer::data)) + pad(data, answer_data_width());
}

// The one record of a question without a descriptor: every field any layout reads is empty,
// and so is every line.
void undescribed_answer(const Question& q, int free_text_width, AnswerRecord& a) {
    a.owner = ' ';
    a.data = pad("NONE", answer_data_width());
    a.free_text = false;
    a.text.clear();
    for (std::size_t k = 0; k < rec::free_text::lines; ++k) a.text += pad("NONE", free_text_width);
    // The question has n = 0 here, so field() answers "NONE" for every field number from 1 up
    // without looking at the data.
    a.question = &q;
}

}  // namespace

const StatementKind& statement_kind(int kind) {
    // Every number other than 1 selects the statement for a debtor not in business.
    return kinds[kind == 1 ? 1 : 0];
}

Question read_question(const RandomFile& index, long q, TextIn& labels) {
    Question out;
    read_question(index, q, labels, out);
    return out;
}

// Fills `out` in place so that a loop over many questions can reuse its strings and vectors. The
// labels come from wherever `labels` stands, one line per field, so questions must be read in the
// order of the label file; skipping one without skipping its labels shifts the labels of all that
// follow.
void read_question(const RandomFile& index, long q, TextIn& labels, Question& out) {
    out.described = true;
    out.n = 0;
    out.widths.clear();
    out.types.clear();
    out.labels.clear();
    // A question past the end of the index takes no line from the label file. It gets a full set
    // of empty labels, so a layout can still ask for the label of any field up to 33.
    if (q > index.records()) {
        out.described = false;
        out.labels.assign(most_fields, "");
        return;
    }
    // The record is looked at where it was read, in the question's own room.
    index.get(q, out.descriptor);
    const FieldTable& layout = idx_layout();
    const auto covered = static_cast<std::size_t>(layout.covered_bytes());
    // A short record is filled with blanks, so that the views cut out below stay inside the
    // string.
    if (out.descriptor.size() < covered) out.descriptor.resize(covered, ' ');
    // The views point into out.descriptor, so the descriptor must not change until the widths and
    // types have been taken from it.
    auto field = [&](int k) {
        return std::string_view(out.descriptor)
            .substr(static_cast<std::size_t>(layout.start(k)),
                    static_cast<std::size_t>(layout.width(k)));
    };
    const long n = number_in(field(rec::question_index::field_count));
    // This check comes before any access to the area: with n fields the last type character is at
    // offset 10n - 1, which is 329 for 33 fields.
    if (n > most_fields) raise(err::subscript_out_of_range);
    out.n = n > 0 ? static_cast<int>(n) : 0;
    const std::string_view area = field(rec::question_index::descriptors);
    // Widths are three characters each from the start of the area, and the type characters start
    // at offset 9n. With n = 4, field 2 has its width at offsets 3 to 5 and its type at offset 37.
    for (int i = 1; i <= out.n; ++i) {
        const long w = number_in(area.substr(static_cast<std::size_t>(3 * i - 3), 3));
        // A negative width would become a huge size when the widths are added up as unsigned
        // numbers.
        if (w < 0) raise(err::illegal_function_call);
        out.widths.push_back(static_cast<int>(w));
        out.types += area[static_cast<std::size_t>(9 * out.n + i - 1)];
    }
    for (int i = 1; i <= out.n; ++i) out.labels.push_back(labels.next_line());
}

// Guards layouts that address fields by fixed numbers. An undescribed question passes, because all
// its fields read as "NONE".
void require_fields(const Question& q, int fewest, int most) {
    if (q.described && (q.n < fewest || q.n > most)) raise(err::subscript_out_of_range);
}

// Fields count from 1 and lie end to end: with widths 10, 5 and 8, field 3 starts at offset 15 and
// is 8 long. The result is a view into `data`, so it is lost when the record is filled again. A
// field beyond the question's count reads as "NONE".
std::string_view AnswerRecord::field(int i) const {
    if (question == nullptr || i > question->n) return "NONE";
    std::size_t at = 0;
    for (int k = 1; k < i; ++k)
        at += static_cast<std::size_t>(question->widths[static_cast<std::size_t>(k - 1)]);
    return std::string_view(data).substr(
        at, static_cast<std::size_t>(question->widths[static_cast<std::size_t>(i - 1)]));
}

// Tells whether record r was already read in this chain, and notes it if not. This stops a chain
// whose record numbers lead back into itself. Short chains need only a search of a small array.
bool AnswerChain::seen(long r) {
    if (first_count_ < first_read_.size()) {
        const auto end = first_read_.begin() + static_cast<std::ptrdiff_t>(first_count_);
        if (std::find(first_read_.begin(), end, r) != end) return true;
        first_read_[first_count_++] = r;
        return false;
    }
    // A longer chain marks the records it reads in a table of the file's records.
    if (!marked_) {
        marked_ = true;
        // The records noted so far are carried over once, when the array is full; without this a
        // loop back to one of them would be missed at first.
        for (const long k : first_read_) mark_read(k);
    }
    return mark_read(r);
}

// Returns whether r was marked before this call. The caller has already ruled out numbers below 1,
// so r serves directly as the index and slot 0 stays unused.
bool AnswerChain::mark_read(long r) {
    if (r <= answers_.records()) {
        const auto k = static_cast<std::size_t>(r);
        // Sized once for the whole file, with one extra slot because record numbers start at 1.
        if (read_.size() <= k) read_.resize(static_cast<std::size_t>(answers_.records()) + 1);
        const bool was = read_[k] != 0;
        read_[k] = 1;
        return was;
    }
    // Numbers past the end of the file are kept in a list, so that a stray large number does not
    // make the table grow.
    if (std::find(read_past_.begin(), read_past_.end(), r) != read_past_.end()) return true;
    read_past_.push_back(r);
    return false;
}

// Fills `a` with the next answer and returns false at the end of the chain. The caller's record is
// reused on each call, so views taken from the previous answer no longer hold.
bool AnswerChain::next(AnswerRecord& a) {
    if (!q_.described) {
        if (started_) return false;
        started_ = true;
        undescribed_answer(q_, sk_.free_text_width, a);
        return true;
    }
    started_ = true;
    const long r = next_;
    // The chain ends at a record number of zero or less, at the limit, or at a record already
    // read. A limit of zero or less means no limit. The order matters: seen() marks the record, so
    // it is asked last.
    if (r <= 0 || (limit_ > 0 && count_ >= limit_) || seen(r)) return false;
    // A record past the end of the answer file (none collected yet, or the file was
    // missing) is an empty answer: every field reads "NONE", and the chain ends there.
    // Read straight into the data's room.
    std::string& record = a.data;
    if (r > answers_.records()) {
        record = empty_answer_record(q_);
    } else {
        answers_.get(r, record);
    }
    const FieldTable& layout = answer_layout();
    const std::string_view bytes = record;
    a.owner = bytes[static_cast<std::size_t>(layout.start(rec::answer::owner))];
    // The owner and the next number must be taken before the erase below, which moves the data to
    // the front of the same string that `bytes` looks at.
    next_ = number_in(bytes.substr(static_cast<std::size_t>(layout.start(rec::answer::next)),
                                   static_cast<std::size_t>(layout.width(rec::answer::next))));
    // The record's own bytes become the data area; widths past it read as blanks rather than
    // running off the record.
    record.erase(0, static_cast<std::size_t>(layout.start(rec::answer::data)));
    record.resize(static_cast<std::size_t>(layout.width(rec::answer::data)));
    std::size_t fields_width = 0;
    for (const int w : q_.widths) fields_width += static_cast<std::size_t>(w);
    if (fields_width > record.size()) record.resize(fields_width, ' ');
    // Set before the call to field(1), which finds its width through this pointer; with the
    // pointer of an earlier question the field would be cut wrongly.
    a.question = &q_;
    a.free_text = q_.n >= 1 && ends_free_text(a.field(1));
    // The free text of an answer has the same record number as the answer itself.
    free_text_.get(r, a.text);
    ++count_;
    return true;
}

// Copies each answer, so the result stays valid after the chain is gone. The copies still point to
// `q`, which must live as long as they are used.
std::vector<AnswerRecord> answer_chain(const RandomFile& answers, const RandomFile& free_text,
                                       const StatementKind& sk, const Question& q, long first,
                                       int limit) {
    std::vector<AnswerRecord> chain;
    for (const AnswerRecord& r : AnswerChain(answers, free_text, sk, q, first, limit))
        chain.push_back(r);
    return chain;
}

// Empty lines are dropped wherever they stand, so later lines move up. The views point into `r`
// and must not outlive it.
std::vector<std::string_view> free_text_lines(const AnswerRecord& r) {
    std::vector<std::string_view> out;
    for (std::size_t k = 0; k < rec::free_text::lines; ++k)
        if (!is_none(r.line(k))) out.push_back(r.line(k));
    return out;
}

// Type '0' is a text, printed unless it is empty; type '1' is a number, printed unless it is zero,
// so "0.00" is left out. A field of any other type is not printed.
bool detail::field_prints(const Question& q, int i, std::string_view value) {
    return (q.type(i) == '0' && !is_none(value)) ||
           (q.type(i) == '1' && !Decimal::value_of(value).is_zero());
}

std::vector<std::string> field_list_lines(const Question& q, const AnswerRecord& r,
                                          bool blank_first_ampersand) {
    std::vector<std::string> out;
    for_each_field_list_line(q, r, blank_first_ampersand,
                             [&out](std::string_view l) { out.emplace_back(l); });
    return out;
}

// Only the start of the lead field is compared, since the stored field is filled up with blanks. A
// wholly blank lead still counts as an entry.
bool is_payment_entry(const AnswerRecord& r) {
    const std::string_view lead = r.field(rec::answer_item::lead);
    return !starts_with(lead, "NONE") && !starts_with(lead, "ATTACH");
}

PaymentEntryLines payment_entry_lines(const Question& q, const AnswerRecord& r) {
    PaymentEntryLines lines;
    payment_entry_lines(q, r, lines);
    return lines;
}

void payment_entry_lines(const Question& q, const AnswerRecord& r, PaymentEntryLines& lines) {
    auto f = [&r](int k) { return r.field(k); };
    // Month m has its date in field 32 - 2m and its amount in field 33 - 2m.
    auto row = [&f](int m1, std::string& line) {
        line.clear();
        for (int c = 0; c < 4; ++c) {
            // Four months stand side by side, three apart: row(12) prints 12, 9, 6 and 3, row(11)
            // prints 11, 8, 5 and 2, and row(10) prints 10, 7, 4 and 1. Month 12 uses fields 8 and
            // 9, and month 1 uses fields 30 and 31.
            const int m = m1 - 3 * c;
            if (c > 0) line += "       ";
            // The month in two digits, 01 to 12.
            line += static_cast<char>('0' + m / 10);
            line += static_cast<char>('0' + m % 10);
            line.append("  ").append(f(32 - 2 * m)).append(" $").append(f(33 - 2 * m));
        }
    };
    lines[0].assign(q.label(1)).append(" ").append(f(1));
    lines[1].assign(q.label(2)).append(" ").append(rtrim_view(f(2)));
    // Field 3 continues the line of field 2 without its label; label 3 is still read with the
    // others, so the numbers of the later labels stay right.
    lines[1].append(" ").append(rtrim_view(f(3)));
    lines[2].assign(q.label(4)).append(" ").append(f(4));
    lines[3].assign(q.label(5)).append(" ").append(f(5)).append("  ").append(q.label(6));
    lines[3].append(" ").append(f(6)).append("  ").append(q.label(7)).append(" ").append(f(7));
    lines[4].assign(
        "MO# DATE      AMOUNT           MO# DATE      AMOUNT           MO# DATE      AMOUNT "
        "          MO# DATE      AMOUNT");
    row(12, lines[5]);
    row(11, lines[6]);
    row(10, lines[7]);
}

// The count tells merge_sections how many staged lines belong to the section. A text with a line
// end inside would count once but be read back as two lines, putting all later sections out of
// step. A section must have been started, or there is no count to raise.
void Staging::line(std::string_view text) {
    section_.append(text).append("\r\n");
    ++counts_.back();
}

// Only the text is cleared; the counts are kept because the merge needs them after the staging
// file is written.
void Staging::write_section() {
    out_.write(section_);
    section_.clear();
}

namespace {

// n line ends, added in pieces: most of the spool's lines are blank.
void add_line_ends(std::string& out, int n) {
    // Each line end is two bytes, CR and LF. A count of zero or less adds nothing.
    for (; n > 0; n -= line_ends_at_once)
        out.append(line_ends.data(), 2 * static_cast<std::size_t>(std::min(n, line_ends_at_once)));
}

}  // namespace

// A question line starts with a flag for emphasis, a flag for underlining and a section number of
// two digits, then its text: "1003Name" is emphasized, not underlined, and belongs to section 3.
// Lines must come in ascending order of section, because a line with a lower number than the
// current section is never taken and holds back all lines after it.
void merge_sections(const PrinterCodes& codes, TextIn& questions, TextIn& staged,
                    const std::vector<int>& counts, int sections, int blank_lines_after_answer,
                    TextOut& spool) {
    // The question text file is read one line ahead; a line of a later section waits.
    std::string_view ahead = questions.next_line();
    bool have_line = true;
    auto section_of = [](std::string_view line) {
        // Runs before the flags are looked at, so a line too short to hold flags and number fails
        // here and not at an access past its end.
        if (line.size() < 4) raise(err::illegal_function_call);
        return number_in(line.substr(2, 2));
    };
    // Each section goes to the spool file in one piece.
    std::string section;
    for (int s = 1; s <= sections; ++s) {
        section.clear();
        while (have_line && section_of(ahead) == s) {
            const bool emphasis = ahead[0] == '1', underline = ahead[1] == '1';
            if (emphasis) section += codes[code::heading_on];
            if (underline) section += codes[code::caption_on];
            section += ahead.substr(4);
            add_line_ends(section, 2);  // the line's own and one blank line
            if (underline) section += codes[code::caption_off];
            if (emphasis) section += codes[code::heading_off];
            // The last line must belong to the last section; before it, reading on fails.
            if (questions.eof() && s == sections) {
                have_line = false;
            } else {
                ahead = questions.next_line();
            }
        }
        add_line_ends(section, 3);
        // Sections count from 1 and the vector from 0. A section without an entry has no answers.
        const int count = static_cast<std::size_t>(s - 1) < counts.size()
                              ? counts[static_cast<std::size_t>(s - 1)]
                              : 0;
        // The staging file has no section marks, so exactly this many lines must be taken here to
        // leave the reader at the first answer of the next section.
        for (int i = 0; i < count; ++i) {
            section += codes[code::heading_on];
            section += staged.next_line();
            section += codes[code::heading_off];
            add_line_ends(section, 1 + blank_lines_after_answer);
        }
        spool.write(section);
    }
    spool.write("\r\n\r\n\r\n");
}

// Goes to the spool after the last section, so its lines are counted and broken into pages with
// the rest. A joint case adds the spouse's name and a second signature line.
void append_declaration(TextOut& spool, const Record& bsc) {
    const bool joint = is_joint(bsc);
    spool.write("I, ");
    spool.write(first_middle_last(bsc, rec::bsc::last_name));
    if (joint) {
        spool.write(" and I, ");
        spool.write(first_middle_last(bsc, rec::bsc::joint_last_name));
    }
    spool.write(
        ", certify under penalty of\r\n\r\n\r\n"
        "perjury that I have read the answers contained in the foregoing statement of affairs "
        "and that they are true and\r\n\r\n\r\n"
        "correct to the best of my knowledge, information, and belief.\r\n"
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "Executed on ____________________________  Debtor ____________________________");
    if (joint) spool.write(" Signature of Spouse __________________________");
    spool.write("\r\n");
}

namespace {

// The court, "IN RE:" and the names box with the case number.
void print_caption(PageWriter& w, const Record& bsc, const StatementKind& sk) {
    namespace b = rec::bsc;
    const std::string& vertical = w.code(code::vertical);
    w.line_of(w.code(code::heading_start), w.code(code::heading_on),
              "United States Bankruptcy Court for the ", w.cv.district, " District of ",
              w.cv.state);
    w.code_line(code::heading_off);
    w.empty(1);
    w.line_of(w.code(code::caption_on), "IN RE:");
    w.empty(2);
    const std::string_view caption = bsc.field_view(b::caption);
    // A caption stored in the case record takes the place of the one built from the debtor's name.
    const std::string debtor =
        is_none(caption) ? caption_name(bsc, b::last_name) : std::string(caption);
    const std::string_view ssn = bsc.field_view(b::ssn);
    // The eleven blanks stand in for the missing number: 60 for the name, 11 and 2 make 73, the
    // column where the lines below put the same vertical bar. For the other statement the field
    // prints as it is stored.
    if (sk.kind == 0 && is_none(ssn)) {
        w.line_of(w.code(code::caption_off), debtor, gap_to_60(debtor), blank_run(11), "  ",
                  vertical);
    } else {
        w.line_of(w.code(code::caption_off), debtor, gap_to_60(debtor), ssn, "  ", vertical);
    }
    w.empty(1);
    const std::string_view number = bsc.field_view(b::case_number);
    if (is_none(number)) {
        w.line_of(blank_run(73), vertical, blank_run(30), blank_run(21));
    } else {
        w.line_of(blank_run(73), vertical, blank_run(30), number);
    }
    // Without a spouse the name comes back as 40 blanks and the gap adds 20, so the right edge of
    // the box is still drawn in its column.
    const std::string spouse = caption_name(bsc, b::joint_last_name);
    const std::string_view spouse_ssn = bsc.field_view(b::joint_ssn);
    if (is_none(spouse_ssn)) {
        w.line_of(spouse, gap_to_60(spouse), blank_run(11), "  ", vertical);
    } else {
        w.line_of(spouse, gap_to_60(spouse), spouse_ssn, "  ", vertical);
    }
    w.line_of(blank_run(100), CharRun{'_', 30}, w.code(code::caption_on));
    w.empty(2);
    w.line_of(blank_run(100), "         CASE NUMBER");
    w.code_line(code::caption_off);
    w.empty(1);
}

void print_tax_id_and_other_names(PageWriter& w, const Record& bsc, const StatementKind& sk) {
    const std::string_view tax_id = bsc.field_view(rec::bsc::tax_id);
    w.line_of(sk.kind == 0 ? "TAX ID " : "TAX ID # ", is_none(tax_id) ? std::string_view() : tax_id,
              blank_run(is_none(tax_id) ? 10 : 0));
    w.empty(1);
    w.code_line(code::caption_on);
    w.line("Include here all names used by debtor within the last 6 years.");
    w.code_line(code::caption_off);
    w.empty(1);
    print_other_names(w, bsc, blanks(50));
    w.empty(2);
}

// The statement's title and the lines of the form text under it.
void print_title(PageWriter& w, const StatementKind& sk) {
    TextIn head(w.m.files, "STATHEAD.OVL");
    w.code_line(code::title_on);
    w.code_line(code::heading_on);
    // Both title lines are read whichever is printed, so that the eight lines that follow are the
    // same ones for both statements.
    const std::string_view line_1 = head.next_line();
    const std::string_view line_2 = head.next_line();
    w.line_of(w.title_run(0, 6), sk.kind == 0 ? line_2 : line_1);
    w.line_of(w.code(code::heading_off), w.code(code::title_off), w.code(code::caption_on));
    for (int i = 0; i < 8; ++i) w.line(head.next_line(), 1);
    if (sk.kind == 0) {
        w.line_of("DEBTOR", blank_run(59), "SPOUSE");
        w.empty(1);
        w.line(code_repeated(w.codes, code::horizontal, 133), 1);
    }
    w.text(w.code(code::caption_off));
    w.empty(2);
}

}  // namespace

void print_statement_first_page(PageWriter& w, const Record& bsc, const StatementKind& sk) {
    print_caption(w, bsc, sk);
    print_tax_id_and_other_names(w, bsc, sk);
    print_title(w, sk);
}

// Takes the page number from w.page, so the caller raises it first. If lines are added or removed
// here, the later_page_counter of the statement must change with them, since copy_spool counts on
// from it.
void print_continuation_heading(PageWriter& w, int kind) {
    print_court_lines(w, 92, "STATEMENT", "PAGE " + number_text(Decimal(w.page)));
    w.empty(1);
    if (kind == 1) {
        w.line_of(blank_run(36),
                  "    STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR ENGAGED IN BUSINESS");
    } else if (kind == 0) {
        w.line_of(blank_run(36),
                  "STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR NOT ENGAGED IN BUSINESS");
    }
    w.code_line(code::heading_off);
    w.empty(2);
    if (kind == 0)
        w.line_of(w.code(code::caption_on), "DEBTOR", blank_run(59), "SPOUSE",
                  w.code(code::caption_off));
    w.empty(1);
    w.line(code_repeated(w.codes, code::horizontal, 133), 5);
}

// Expects the first page's heading to be printed already: the counter starts at the statement's
// own value for that page, not at zero.
void copy_spool(PageWriter& w, const StatementKind& sk, TextIn& spool) {
    w.counter = sk.first_page_counter;
    w.page = 1;
    // Lines that stand one after the other in the file, each ended by CR LF, go to the printer
    // in one piece: `run` holds them, the last one without its line end.
    std::string_view run;
    bool held = false;
    auto print_run = [&] {
        if (held) w.line(run);
        held = false;
    };
    while (!spool.eof()) {
        const std::string_view line = spool.next_line();
        const char* const after_run = run.data() + run.size();
        // The first comparison proves that the new line lies two bytes behind the run in the same
        // memory, and only then are those two bytes read. A run "AB" followed by "CD" becomes one
        // view of six characters, line end included.
        if (held && line.data() == after_run + 2 && after_run[0] == '\r' && after_run[1] == '\n') {
            run = std::string_view(run.data(), run.size() + 2 + line.size());
        } else {
            print_run();
            run = line;
            held = true;
        }
        ++w.counter;
        if (w.counter > last_counted_line - 1) {
            // Held lines must go out before the footer, or they would land on the next page.
            print_run();
            w.empty(last_counted_line + 1 - w.counter);
            w.page_footer();
            ++w.page;
            print_continuation_heading(w, sk.kind);
            w.counter = sk.later_page_counter;
        }
    }
    print_run();
    // Fills the last page down to the footer's place: with the counter at 100, 117 empty lines are
    // written.
    w.empty(last_counted_line + 1 - w.counter);
    w.page_footer();
}

void copy_spool(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                const StatementKind& sk, TextIn& spool) {
    PageWriter w(m, cv, codes);
    copy_spool(w, sk, spool);
}

StatementWorkFiles statement_work_files(const DosFiles& fs, const CommonValues& cv,
                                        const StatementKind& sk) {
    // The case files and form texts that the statement reads, handed over with each work file name
    // that is asked for. An input file added to the statement belongs in this list too.
    const std::vector<std::string> read = {cv.case_file(".BSC"),
                                           cv.case_file(sk.answer_extension),
                                           cv.case_file(sk.free_text_extension),
                                           sk.index_file,
                                           sk.label_file,
                                           sk.question_file,
                                           "STATHEAD.OVL"};
    StatementWorkFiles w;
    w.staging = work_file_name(fs, staging_file_name, read);
    w.spool = work_file_name(fs, spool_file_name, read);
    // Only the statement not in business lays answers out in two columns.
    if (sk.kind == 0) w.columns = work_file_name(fs, column_file_name, read);
    return w;
}

// Call this only when the spool has been copied to the printer, because the spool and staging
// files are deleted here.
void finish_statement(PageWriter& w, const StatementWorkFiles& work) {
    w.end_form();
    w.m.files.remove(work.spool);
    w.m.files.remove(work.staging);
}

}  // namespace fd
