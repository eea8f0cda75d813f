/*
 * Prints the chapter 13 statement: a page of personal questions for the debtor, the same page for
 * the spouse in a joint case, then seven questions whose wording is read from a text file, and a
 * signature line. Both records are read and the answers counted before the first heading, because
 * the counts decide how much room a question takes. The personal pages have a fixed layout, while
 * the question pages keep a running line counter that decides where to break. The prepared answers
 * are largely views into the statement record, which must stay unchanged until they are printed.
 */
#include "forms/chapter13/chapter13_statement.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

namespace f = rec::s13;

// The last line of a page as the counter in print_statement_chapter13 reckons it: fill_page(200)
// prints 212 - 200 + 1 = 13 empty lines.
constexpr int page_bottom = 212;
constexpr int question_count = 7;
// Lines of wording for questions 1 to 7, 15 in all. They are read from one file in sequence, so a
// wrong count here shifts the text of the later questions as well as the page breaks.
constexpr std::array<int, question_count> text_lines{1, 2, 2, 2, 3, 2, 3};

// Three lines of the permanent residence, or "SAME" when the petition's address stands.
using Residence = std::array<std::string, 3>;

// Uses five consecutive fields, the last three joined by blanks into the third line. An empty
// second line becomes a single blank, so the result has three lines in either case and person_page
// keeps its length.
Residence residence(const Record& bsc, int street_field) {
    if (is_none(bsc.field(street_field))) return {"SAME", " ", " "};
    const std::string second = bsc.field(street_field + 1);
    return {rtrim(bsc.field(street_field)), is_none(second) ? std::string(" ") : rtrim(second),
            rtrim(bsc.field(street_field + 2)) + " " + rtrim(bsc.field(street_field + 3)) + " " +
                rtrim(bsc.field(street_field + 4))};
}

// An entry of questions 2 and 3: its fields (question 3 has six).
using Entry = std::array<std::string_view, 8>;

// The answers as the questions page prints them, prepared from the record: its fields looked
// at in place (the record outlives the answers).
struct Answers {
    std::array<std::string, 2> q1;  // entry, blanks, "$" and amount
    int q1_count = 0;
    std::array<std::vector<std::string_view>, 4> lines;  // questions 4 to 7, filled lines first
    std::array<int, 4> line_count{};
    // Both keep their full length of 6 and 4 entries with the unfilled ones at the end, so readers
    // must stop at q2_count and q3_count rather than at size().
    std::vector<Entry> q2, q3;  // whole entries, filled entries first
    int q2_count = 0, q3_count = 0;
};

// Moves the filled items to the front, keeping their order; returns how many are filled.
template <typename T, typename Filled>
int filled_first(std::vector<T>& items, Filled filled) {
    int count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (filled(items[i])) ++count;
    }
    // An unfilled item trades places with the next filled one: (empty, A, B) becomes (A, empty, B)
    // and then (A, B, empty). Unfilled items may change their order, as (x, y, A) becomes (A, y,
    // x).
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (filled(items[i])) continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (filled(items[j])) {
                std::swap(items[i], items[j]);
                break;
            }
        }
    }
    return count;
}

// Entries are stored back to back: with 8 fields, part 3 of entry 2 is field first + 2 * 8 + 3 =
// first + 19. `fields` must not exceed the 8 places of Entry; with 6 the last two stay empty
// views.
std::vector<Entry> entries(const Record& s13, int first, int count, int fields) {
    std::vector<Entry> out(static_cast<std::size_t>(count));
    for (int e = 0; e < count; ++e) {
        Entry& entry = out[static_cast<std::size_t>(e)];
        for (int k = 0; k < fields; ++k)
            entry[static_cast<std::size_t>(k)] = s13.field_view(first + e * fields + k);
    }
    return out;
}

// The first part alone decides whether an entry counts as filled. Parts 1 to 3 that are none are
// then blanked, so the printed line shows a gap there; parts 4 to 7 stay as stored.
int filled_entries_first(std::vector<Entry>& list) {
    // The entries keep views of these blanks after the call returns, so they need static storage.
    static constexpr std::string_view blanks_28 = "                            ";
    const int count = filled_first(list, [](const Entry& e) { return !is_none(e[0]); });
    for (auto& e : list) {
        for (int a = 1; a <= 3; ++a) {
            if (is_none(e[a])) e[a] = blanks_28;
        }
    }
    return count;
}

Answers prepare_answers(const Record& s13) {
    Answers a;
    std::string_view entry_1 = s13.field_view(f::question_1),
                     amount_1 = s13.field_view(f::question_1 + 1);
    std::string_view entry_2 = s13.field_view(f::question_1 + 2),
                     amount_2 = s13.field_view(f::question_1 + 3);
    a.q1_count = (is_none(entry_1) ? 0 : 1) + (is_none(entry_2) ? 0 : 1);
    // When just the second entry is filled it moves up together with its amount, so a count of 1
    // means that the first line holds the answer.
    if (a.q1_count == 1 && is_none(entry_1)) {
        std::swap(entry_1, entry_2);
        std::swap(amount_1, amount_2);
    }
    a.q1[0] =
        is_none(entry_1) ? blanks(4) : std::string(entry_1) + blanks(10) + "$" + ltrim(amount_1);
    a.q1[1] =
        is_none(entry_2) ? blanks(4) : std::string(entry_2) + blanks(10) + "$" + ltrim(amount_2);

    constexpr std::array<int, 4> first_line{f::question_4, f::question_5, f::question_6,
                                            f::question_7};
    // Pairs by position with first_line: question 4 has three lines in the record, questions 5 to
    // 7 have four.
    constexpr std::array<int, 4> line_total{3, 4, 4, 4};
    for (std::size_t g = 0; g < 4; ++g) {
        for (int i = 0; i < line_total[g]; ++i)
            a.lines[g].push_back(s13.field_view(first_line[g] + i));
        a.line_count[g] = filled_first(a.lines[g], [](std::string_view l) { return !is_none(l); });
    }

    a.q2 = entries(s13, f::question_2, 6, 8);
    a.q2_count = filled_entries_first(a.q2);
    a.q3 = entries(s13, f::question_3, 4, 6);
    a.q3_count = filled_entries_first(a.q3);
    return a;
}

// `q` is the printed question number and must be 1 to 7; questions 4 to 7 sit at q - 4, and a
// number outside the range would index outside line_count.
int answer_count(const Answers& a, int q) {
    if (q == 1) return a.q1_count;
    if (q == 2) return a.q2_count;
    if (q == 3) return a.q3_count;
    return a.line_count[static_cast<std::size_t>(q - 4)];
}

struct Statement {
    PageWriter& w;

    // A line of the label and the answer between codes 18 and 19, then `empty_after` empty
    // lines; the answer is sent in its pieces.
    template <typename Label, typename... Answer>
    void answer(int empty_after, const Label& label, const Answer&... pieces) {
        w.line_of(label, w.code(code::heading_on), pieces..., w.code(code::heading_off));
        w.empty(empty_after);
    }
    void heading() {
        statement_heading(w.m, w.codes, w.cv.district, w.cv.state, w.page, w.cv.comment,
                          w.cv.case_number);
    }
    // Empty lines for each count from `from` to the page bottom.
    void fill_page(int from) { w.empty(page_bottom - from + 1); }
};

// `o` is added to the field numbers, so the same code reads the debtor's fields with 0 and the
// spouse's with f::spouse_offset. No line counter runs here: alternatives must print equally many
// lines, which is why missing answers print as blanks instead of being skipped.
void person_page(Statement& st, const Record& s13, int o, bool spouse, const Residence& home) {
    PageWriter& w = st.w;
    auto field = [&](int k) { return s13.field_view(k + o); };
    auto blank_if_none = [](std::string_view s) {
        return is_none(s) ? std::string_view("    ") : s;
    };

    w.code_line(code::heading_on);
    w.line_of(blank_run(59), spouse ? "SPOUSE" : "DEBTOR", w.code(code::heading_off));
    w.empty(4);

    w.line("What do you consider your permanent residence,", 2);
    w.line_of("if different from that listed on the Petition?", w.code(code::heading_on),
              "        ", home[0]);
    w.empty(3);
    w.line_of(blank_run(54), home[1]);
    w.empty(3);
    w.line_of(blank_run(54), home[2]);
    w.code_line(code::heading_off);
    w.empty(6);

    st.answer(3, "Present Occupation: ..............................    ", field(f::occupation));
    st.answer(3, "EMPLOYER .........................................    ", field(f::employer));
    for (int k = f::employer + 1; k <= f::employer + 3; ++k)
        st.answer(3, blank_run(54), blank_if_none(field(k)));
    st.answer(3, "Work Phone Number ................................    ", field(f::work_phone));
    st.answer(3, "Badge Number .....................................    ", field(f::badge));
    st.answer(5, "How long Employed ................................    ", field(f::years_employed),
              " YEARS ", field(f::months_employed), " MONTHS");

    w.line("Last Employer if employed for less than 1 year        ", 2);
    st.answer(3, "with current employer ............................    ", field(f::last_employer));
    for (int k = f::last_employer + 1; k <= f::last_employer + 3; ++k)
        st.answer(k == f::last_employer + 3 ? 5 : 3, blank_run(54), blank_if_none(field(k)));

    // The last marked pay period counts; none marked leaves the text empty.
    constexpr std::array<std::string_view, 4> periods{"WEEKLY", "BI-WEEKLY", "SEMI-MONTHLY",
                                                      "MONTHLY"};
    std::string_view period;
    for (int i = 0; i < 4; ++i) {
        // The mark must equal "X" exactly. With the first and third marked, the text is
        // "SEMI-MONTHLY"; it is printed after both the gross and the net earnings.
        if (field(f::first_pay_period + i) == "X") period = periods[static_cast<std::size_t>(i)];
    }

    st.answer(3, "Gross Earnings: ..................................                ", "$",
              field(f::gross_pay), " ", period);

    w.line("DEDUCTIONS:", 3);
    constexpr std::array<const char*, 4> deductions{
        "     Social Security and Other taxes .............",
        "     Insurance ...................................",
        "     Credit Union ................................",
        "     Union Dues .................................."};
    // Labels and consecutive fields pair by position, so reordering one side alone puts amounts
    // beside the wrong label.
    for (int i = 0; i < 4; ++i) {
        st.answer(3, deductions[static_cast<std::size_t>(i)],
                  dollar_text(field(f::first_deduction + i)));
    }
    st.answer(6, "     Other .......................................", "$",
              field(f::other_deductions));

    // Net earnings and the monthly average have separate field numbers for the spouse, so they are
    // read from the record directly; field() would add the offset on top.
    st.answer(4, "Net Earnings .....................................                ", "$",
              s13.field_view(spouse ? f::spouse_net_earnings : f::net_earnings), " ", period);
    st.answer(6, "NET AVERAGE MONTLY INCOME.........................", "$",
              s13.field_view(spouse ? f::spouse_take_home : f::take_home));

    w.line("Is employement subject to seasonal or other", 3);
    st.answer(7, "changes? If yes describe.  .......................    ", field(f::changes));

    // Six businesses of name, two places and a date each; an unnamed one prints blank, the
    // first keeping its name field: the blanks stand for the places and the date with the
    // blanks between them.
    auto business = [&](int empty_after, const auto& label, int e) {
        // Four fields for each business: e = 5 reads the fields 20 to 23 places after the first.
        const int k = f::past_businesses + 4 * e;
        if (!is_none(field(k))) {
            st.answer(empty_after, label, field(k), " ", field(k + 1), " ", field(k + 2), " ",
                      field(k + 3));
        } else if (e == 0) {
            st.answer(empty_after, label, field(k), blank_run(40));
        } else {
            st.answer(empty_after, label, blank_run(80));
        }
    };
    w.line("Have you operated a business in parnership or     ", 3);
    business(3, "or otherwise during the past three (3) years? ....    ", 0);
    for (int e = 1; e < 6; ++e) business(e == 5 ? 8 : 3, blank_run(54), e);

    st.answer(5, "What was the amount of your gross income last year?   ", "$",
              field(f::last_year_income));

    w.line("Have you made any wage assignment or allotment?   ", 3);
    w.line("If so indicate the person to whom assigned (full  ", 3);
    st.answer(20, "name and address should be on list of creditors)..    ",
              field(f::wage_assignee));

    w.page_footer();
    ++w.page;
}

// The caller reserves room from the same count before calling, so a change of spacing here needs
// the matching change in its formula.
void print_answers(PageWriter& w, const Answers& a, int q) {
    const int count = answer_count(a, q);
    if (count == 0) {
        w.line("NONE", 5);
        return;
    }
    if (q == 2 || q == 3) {
        const auto& list = q == 2 ? a.q2 : a.q3;
        // An entry takes two lines with three empty lines after each, the 8 lines that the
        // caller's counter allows for it.
        for (int i = 0; i < count; ++i) {
            const auto& e = list[static_cast<std::size_t>(i)];
            w.line_of(e[0], " ", e[1], " ", e[2], " ", e[3]);
            w.empty(3);
            if (q == 2) {
                w.line_of(e[4], " ACCT ", e[5], " BALANCE $ ", ltrim(e[6]), "    STATUS ", e[7]);
            } else {
                w.line_of(e[4], "    BOX NUMBER ", e[5]);
            }
            w.empty(3);
        }
        w.empty(6);
        return;
    }
    if (q == 1) {
        for (const auto& line : a.q1) w.line(line, 3);
    } else {
        const auto& lines = a.lines[static_cast<std::size_t>(q - 4)];
        for (int i = 0; i < count; ++i) w.line(lines[static_cast<std::size_t>(i)], 3);
    }
    w.empty(6);
}

}  // namespace

void statement_heading(Machine& m, const PrinterCodes& codes, const std::string& district,
                       const std::string& state, int page, const std::string& comment,
                       const std::string& case_number) {
    print_code_line(m, codes, code::heading_start);
    print_code_line(m, codes, code::heading_on);
    print_line_of(m, "UNITED STATES BANKRUPTCY COURT", blank_run(93), "STATEMENT");
    print_line_of(m, blank_run(50), comment);
    print_empty_lines(m, 1);
    // The padding shrinks as the names grow, so the page number keeps its column: district, 13
    // characters of " DISTRICT OF ", state, 4 blanks and the padding make 123 characters while the
    // names together have at most 106. A negative page prints its sign in place of the second
    // blank: 3 gives "PAGE  3" and -3 gives "PAGE -3".
    print_line_of(
        m, district, " DISTRICT OF ", state, "    ",
        blank_run(106 - static_cast<int>(state.size()) - static_cast<int>(district.size())),
        page < 0 ? "PAGE -" : "PAGE  ", std::to_string(page < 0 ? -page : page));
    print_empty_lines(m, 2);
    print_line(m, case_number);
    print_line_of(m, blank_run(54), "CHAPTER 13 STATEMENT");
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 1);
    print_line(m,
               "Each question  should be answered or the  failure to answer explained.   If "
               "additional  space is needed  for the answer to  any");
    print_empty_lines(m, 2);
    print_line(m,
               "question a seperate sheet, properly identified and made a part hereof should be "
               "used and attached.");
    print_empty_lines(m, 4);
    print_line_of(m, rule_run(codes, code::horizontal, 132));
    print_empty_lines(m, 5);
}

void print_statement_chapter13(Machine& m, const CommonValues& cv) {
    Record s13, bsc;
    {
        const RandomFile s13_file(m.files, cv.case_file(".S13"), reclen::s13);
        s13 = read_record(s13_file, 1, s13_table());
    }
    bsc = read_case_record(m.files, cv);
    const bool spouse = is_joint(bsc);
    const Residence debtor_home = residence(bsc, rec::bsc::residence_street);
    // Prepared in either case, but printed only when the petition is joint.
    const Residence spouse_home = residence(bsc, rec::bsc::joint_residence_street);
    const Answers answers = prepare_answers(s13);

    PageWriter w(m, cv, LayoutNumbers{});
    Statement st{w};

    st.heading();
    person_page(st, s13, 0, false, debtor_home);
    if (spouse) {
        st.heading();
        person_page(st, s13, f::spouse_offset, true, spouse_home);
    }

    st.heading();
    int counter = 24;
    {
        TextIn questions(m.files, "STATEMNT.OVL");
        for (int q = 1; q <= question_count; ++q) {
            const int lines_of_text = text_lines[static_cast<std::size_t>(q - 1)];
            const int count = answer_count(answers, q);
            const int c0 = counter;
            // Room for the question: 4 lines for each line of wording, 4 empty lines before the
            // answers and 6 after them, and 8 lines an entry for questions 2 and 3. Question 2
            // with two entries needs 8 + 10 + 16 = 34.
            counter += 4 * lines_of_text + 10 + (q == 2 || q == 3 ? 8 : 4) * count;
            // Decided before the question prints, so that it is not split between pages. From c0 =
            // 180, a need of 34 gives 214: the old page is filled from 180 with 33 empty lines,
            // and the counter becomes 214 + 24 - 180 = 58, which is 24 + 34 on the new page. The
            // largest need, question 2 with six entries, is 66 and fits on a fresh page.
            if (counter > 200) {
                st.fill_page(c0);
                ++w.page;
                w.page_footer();
                st.heading();
                counter += 24 - c0;
            }
            for (int i = 0; i < lines_of_text; ++i) {
                print_line(m, questions.read_line());
                print_empty_lines(m, 3);
            }
            print_empty_lines(m, 4);
            // The codes lead the next line rather than taking lines of their own.
            print_text(m, w.codes[code::heading_on]);
            print_answers(w, answers, q);
            print_text(m, w.codes[code::heading_off]);
        }
    }
    if (counter + 10 > page_bottom) {
        st.fill_page(counter);
        ++w.page;
        w.page_footer();
        st.heading();
        counter = 30;
    }

    print_empty_lines(m, 8);
    // In a joint case the spouse signs on the same line, so the block has the same height either
    // way.
    print_line(m, std::string("Executed on ____________________________  Debtor "
                              "____________________________") +
                      (spouse ? " Signature of Spouse __________________________" : " "));
    counter += 10;
    // Fills the last page before its footer: when the questions end at 150, the counter is 160
    // here and 53 empty lines follow.
    st.fill_page(counter);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
