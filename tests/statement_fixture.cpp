/*
 * Builds the input files for one statement run and reduces the print to lines a test can compare.
 * The question set is written from the fields each question has at that moment, so a test puts its
 * own layouts in place before the run. The answers go to two files that share one record
 * numbering. A run then picks the print routine by kind, and the section filter cuts one section's
 * staged lines out of the result.
 */
#include "tests/statement_fixture.hpp"

#include <cstdio>

#include "forms/statements/statement_in_business.hpp"
#include "forms/statements/statement_not_in_business.hpp"

namespace fd::test {

StatementCase::StatementCase(int kind, const std::string& printer_type)
    : c(printer_type), sk(statement_kind(kind)) {
    c.case_record({{3, "111-22-3333"},
                   {7, "SMITH"},
                   {8, "JOHN"},
                   {9, "Q"},
                   {28, "NONE"},
                   {29, "NONE"},
                   {30, "NONE"},
                   {105, "NONE"}});
}

std::string StatementCase::index_record(const std::vector<FieldSpec>& fields) {
    // Two fields of widths 12 and 6 and types 0 and 1 give four blanks, "   2", " 12  6", twelve
    // blanks and "01". A width above 999 would take a fourth column and shift all that follows.
    char n[8];
    std::snprintf(n, sizeof n, "%4zu", fields.size());
    std::string widths, types;
    for (const FieldSpec& f : fields) {
        char w[8];
        std::snprintf(w, sizeof w, "%3d", f.width);
        widths += w;
        types += f.type;
    }
    return pad(
        "    " + std::string(n) + widths + blanks(6 * static_cast<int>(fields.size())) + types,
        reclen::question_index);
}

std::string StatementCase::answer(char owner, long next, const std::vector<std::string>& fields,
                                  const std::vector<FieldSpec>& widths) {
    // Owner, ten blanks and the ten places of next put the data at position 22, which leaves 426
    // places. Each field needs an entry in widths, as the index is not checked; fewer fields leave
    // the rest blank.
    std::string data;
    for (std::size_t i = 0; i < fields.size(); ++i) data += pad(fields[i], widths[i].width);
    return pad(std::string(1, owner) + blanks(10) + pad(std::to_string(next), 10) + data, 447);
}

std::vector<FieldSpec> StatementCase::fields_of(int q) const {
    const auto it = questions.find(q);
    if (it != questions.end()) return it->second;
    // Enough fields for every layout: 31 for the payment tables, at most four for questions 7
    // and 8 of the statement not in business, eight for its other questions.
    int n = 1, width = 40;
    if ((sk.kind == 0 && q == 23) || (sk.kind == 1 && q == 28)) {
        n = 31;
        width = 10;
    } else if (sk.kind == 0) {
        n = q == 7 || q == 8 ? 4 : 8;
    }
    std::vector<FieldSpec> f;
    for (int i = 1; i <= n; ++i) f.push_back({width, '0', "F" + std::to_string(i)});
    return f;
}

void StatementCase::write_question_set() const {
    std::string index, labels, texts;
    for (int q = 1; q <= sk.questions; ++q) {
        const std::vector<FieldSpec> f = fields_of(q);
        index += index_record(f);
        // Labels carry no question number, so a changed field count moves the labels of all later
        // questions.
        for (const FieldSpec& s : f) labels += s.label + "\r\n";
    }
    for (int s = 1; s <= sk.sections; ++s) {
        char line[64];
        std::snprintf(line, sizeof line, "00%02dSECTION %d\r\n", s, s);
        texts += line;
    }
    write_file(c.t.path(sk.index_file), index);
    write_file(c.t.path(sk.label_file), labels);
    write_file(c.t.path(sk.question_file), texts);
    std::string head = "TITLE ENGAGED\r\nTITLE NOT ENGAGED\r\n";
    for (int i = 3; i <= 10; ++i) head += "HEAD " + std::to_string(i) + "\r\n";
    write_file(c.t.path("STATHEAD.OVL"), head);
}

void StatementCase::answers(const std::map<int, std::string>& records,
                            const std::map<int, std::vector<std::string>>& free_text) const {
    const int last = records.empty() ? 0 : records.rbegin()->first;
    std::string all, lines;
    // Gaps are filled so that record r starts at byte (r - 1) * 447: records 1 and 41 alone still
    // write 41. Free text given beyond the last answer record is not written.
    for (int r = 1; r <= last; ++r) {
        const auto it = records.find(r);
        all += it == records.end() ? blanks(447) : it->second;
        const auto ft = free_text.find(r);
        std::string rec;
        for (int k = 0; k < 7; ++k) {
            const bool given = ft != free_text.end() && k < static_cast<int>(ft->second.size());
            rec +=
                pad(given ? ft->second[static_cast<std::size_t>(k)] : "NONE", sk.free_text_width);
        }
        lines += rec;
    }
    write_file(c.file(sk.answer_extension), all);
    write_file(c.file(sk.free_text_extension), lines);
}

std::vector<std::string> StatementCase::run() {
    // This rewrites the question set, so a test that removes or shortens one of its files has to
    // call the print routine itself.
    write_question_set();
    if (sk.kind == 0) {
        print_statement_not_in_business(c.t.m, c.cv);
    } else {
        print_statement_in_business(c.t.m, c.cv);
    }
    return printed_lines(c.t.m.printer.captured());
}

std::vector<std::string> staged_section(const std::vector<std::string>& printed, int s) {
    std::vector<std::string> out;
    const std::string start = "SECTION " + std::to_string(s);
    const std::string next = "SECTION " + std::to_string(s + 1);
    bool in = false;
    for (const std::string& l : printed) {
        // Lines are compared whole, so "SECTION 1" does not match "SECTION 10". The size test
        // keeps the two codes from overlapping, and "<18><19>" yields an empty line.
        if (l == start) {
            in = true;
        } else if (l == next) {
            break;
        } else if (in && l.size() >= 8 && l.compare(0, 4, "<18>") == 0 &&
                   l.compare(l.size() - 4, 4, "<19>") == 0) {
            out.push_back(l.substr(4, l.size() - 8));
        }
    }
    return out;
}

}  // namespace fd::test
