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

constexpr int page_bottom = 212;
constexpr int question_count = 7;
constexpr std::array<int, question_count> text_lines{1, 2, 2, 2, 3, 2, 3};

// Three lines of the permanent residence, or "SAME" when the petition's address stands.
using Residence = std::array<std::string, 3>;

Residence residence(const Record& bsc, int street_field) {
    if (is_none(bsc.field(street_field))) return {"SAME", " ", " "};
    const std::string second = bsc.field(street_field + 1);
    return {rtrim(bsc.field(street_field)), is_none(second) ? std::string(" ") : rtrim(second),
            rtrim(bsc.field(street_field + 2)) + " " + rtrim(bsc.field(street_field + 3)) + " " +
                rtrim(bsc.field(street_field + 4))};
}

// The answers as the questions page prints them, prepared from the record.
struct Answers {
    std::array<std::string, 2> q1;  // entry, blanks, "$" and amount
    int q1_count = 0;
    std::array<std::vector<std::string>, 4> lines;  // questions 4 to 7, filled lines first
    std::array<int, 4> line_count{};
    std::vector<std::vector<std::string>> q2, q3;  // whole entries, filled entries first
    int q2_count = 0, q3_count = 0;
};

// Moves the filled items to the front, keeping their order; returns how many are filled.
template <typename T, typename Filled>
int filled_first(std::vector<T>& items, Filled filled) {
    int count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (filled(items[i])) ++count;
    }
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

std::vector<std::vector<std::string>> entries(const Record& s13, int first, int count, int fields) {
    std::vector<std::vector<std::string>> out;
    for (int e = 0; e < count; ++e) {
        std::vector<std::string> entry;
        for (int k = 0; k < fields; ++k) entry.push_back(s13.field(first + e * fields + k));
        out.push_back(std::move(entry));
    }
    return out;
}

int filled_entries_first(std::vector<std::vector<std::string>>& list) {
    const int count =
        filled_first(list, [](const std::vector<std::string>& e) { return !is_none(e[0]); });
    for (auto& e : list) {
        for (int a = 1; a <= 3; ++a) {
            if (is_none(e[a])) e[a] = blanks(28);
        }
    }
    return count;
}

Answers prepare_answers(const Record& s13) {
    Answers a;
    std::string entry_1 = s13.field(f::question_1), amount_1 = s13.field(f::question_1 + 1);
    std::string entry_2 = s13.field(f::question_1 + 2), amount_2 = s13.field(f::question_1 + 3);
    a.q1_count = (is_none(entry_1) ? 0 : 1) + (is_none(entry_2) ? 0 : 1);
    if (a.q1_count == 1 && is_none(entry_1)) {
        std::swap(entry_1, entry_2);
        std::swap(amount_1, amount_2);
    }
    a.q1[0] = is_none(entry_1) ? blanks(4) : entry_1 + blanks(10) + "$" + ltrim(amount_1);
    a.q1[1] = is_none(entry_2) ? blanks(4) : entry_2 + blanks(10) + "$" + ltrim(amount_2);

    constexpr std::array<int, 4> first_line{f::question_4, f::question_5, f::question_6,
                                            f::question_7};
    constexpr std::array<int, 4> line_total{3, 4, 4, 4};
    for (std::size_t g = 0; g < 4; ++g) {
        for (int i = 0; i < line_total[g]; ++i) a.lines[g].push_back(s13.field(first_line[g] + i));
        a.line_count[g] =
            filled_first(a.lines[g], [](const std::string& l) { return !is_none(l); });
    }

    a.q2 = entries(s13, f::question_2, 6, 8);
    a.q2_count = filled_entries_first(a.q2);
    a.q3 = entries(s13, f::question_3, 4, 6);
    a.q3_count = filled_entries_first(a.q3);
    return a;
}

int answer_count(const Answers& a, int q) {
    if (q == 1) return a.q1_count;
    if (q == 2) return a.q2_count;
    if (q == 3) return a.q3_count;
    return a.line_count[static_cast<std::size_t>(q - 4)];
}

struct Statement {
    PageWriter& w;

    std::string between(const std::string& item) const {
        return w.code(code::heading_on) + item + w.code(code::heading_off);
    }
    void heading() {
        statement_heading(w.m, w.codes, w.cv.district, w.cv.state, w.page, w.cv.comment,
                          w.cv.case_number);
    }
    // Empty lines for each count from `from` to the page bottom.
    void fill_page(int from) { w.empty(page_bottom - from + 1); }
};

void person_page(Statement& st, const Record& s13, int o, bool spouse, const Residence& home) {
    Machine& m = st.w.m;
    const PrinterCodes& codes = st.w.codes;
    auto field = [&](int k) { return s13.field(k + o); };
    auto blank_if_none = [](const std::string& s) { return is_none(s) ? blanks(4) : s; };

    print_code_line(m, codes, code::heading_on);
    print_line(m, blanks(59) + (spouse ? "SPOUSE" : "DEBTOR") + codes[code::heading_off]);
    print_empty_lines(m, 4);

    print_line(m, "What do you consider your permanent residence,");
    print_empty_lines(m, 2);
    print_line(m, "if different from that listed on the Petition?" + codes[code::heading_on] +
                      "        " + home[0]);
    print_empty_lines(m, 3);
    print_line(m, blanks(54) + home[1]);
    print_empty_lines(m, 3);
    print_line(m, blanks(54) + home[2]);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 6);

    print_line(m, "Present Occupation: ..............................    " +
                      st.between(field(f::occupation)));
    print_empty_lines(m, 3);

    print_line(m, "EMPLOYER .........................................    " +
                      st.between(field(f::employer)));
    print_empty_lines(m, 3);
    for (int k = f::employer + 1; k <= f::employer + 3; ++k) {
        print_line(m, blanks(54) + st.between(blank_if_none(field(k))));
        print_empty_lines(m, 3);
    }

    print_line(m, "Work Phone Number ................................    " +
                      st.between(field(f::work_phone)));
    print_empty_lines(m, 3);
    print_line(
        m, "Badge Number .....................................    " + st.between(field(f::badge)));
    print_empty_lines(m, 3);
    print_line(m, "How long Employed ................................    " +
                      st.between(field(f::years_employed) + " YEARS " + field(f::months_employed) +
                                 " MONTHS"));
    print_empty_lines(m, 5);

    print_line(m, "Last Employer if employed for less than 1 year        ");
    print_empty_lines(m, 2);
    print_line(m, "with current employer ............................    " +
                      st.between(field(f::last_employer)));
    print_empty_lines(m, 3);
    for (int k = f::last_employer + 1; k <= f::last_employer + 3; ++k) {
        print_line(m, blanks(54) + st.between(blank_if_none(field(k))));
        print_empty_lines(m, k == f::last_employer + 3 ? 5 : 3);
    }

    // The last marked pay period counts; none marked leaves the text empty.
    constexpr std::array<const char*, 4> periods{"WEEKLY", "BI-WEEKLY", "SEMI-MONTHLY", "MONTHLY"};
    std::string period;
    for (int i = 0; i < 4; ++i) {
        if (field(f::first_pay_period + i) == "X") period = periods[static_cast<std::size_t>(i)];
    }

    print_line(m, "Gross Earnings: ..................................                " +
                      st.between("$" + field(f::gross_pay) + " " + period));
    print_empty_lines(m, 3);

    print_line(m, "DEDUCTIONS:");
    print_empty_lines(m, 3);
    constexpr std::array<const char*, 4> deductions{
        "     Social Security and Other taxes .............",
        "     Insurance ...................................",
        "     Credit Union ................................",
        "     Union Dues .................................."};
    for (int i = 0; i < 4; ++i) {
        print_line(m, deductions[static_cast<std::size_t>(i)] +
                          st.between(dollar_text(field(f::first_deduction + i))));
        print_empty_lines(m, 3);
    }
    print_line(m, "     Other ......................................." +
                      st.between("$" + field(f::other_deductions)));
    print_empty_lines(m, 6);

    print_line(
        m, "Net Earnings .....................................                " +
               st.between("$" + s13.field(spouse ? f::spouse_net_earnings : f::net_earnings) + " " +
                          period));
    print_empty_lines(m, 4);
    print_line(m, "NET AVERAGE MONTLY INCOME........................." +
                      st.between("$" + s13.field(spouse ? f::spouse_take_home : f::take_home)));
    print_empty_lines(m, 6);

    print_line(m, "Is employement subject to seasonal or other");
    print_empty_lines(m, 3);
    print_line(m, "changes? If yes describe.  .......................    " +
                      st.between(field(f::changes)));
    print_empty_lines(m, 7);

    // Six businesses of name, two places and a date each; an unnamed one prints blank.
    std::array<std::string, 6> business;
    for (int e = 0; e < 6; ++e) {
        const int k = f::past_businesses + 4 * e;
        std::array<std::string, 4> parts{field(k), field(k + 1), field(k + 2), field(k + 3)};
        if (is_none(parts[0])) {
            if (e > 0) parts[0] = blanks(40);
            parts[1] = blanks(19);
            parts[2] = blanks(9);
            parts[3] = blanks(9);
        }
        business[static_cast<std::size_t>(e)] =
            parts[0] + " " + parts[1] + " " + parts[2] + " " + parts[3];
    }
    print_line(m, "Have you operated a business in parnership or     ");
    print_empty_lines(m, 3);
    print_line(m,
               "or otherwise during the past three (3) years? ....    " + st.between(business[0]));
    print_empty_lines(m, 3);
    for (std::size_t e = 1; e < 6; ++e) {
        print_line(m, blanks(54) + st.between(business[e]));
        print_empty_lines(m, e == 5 ? 8 : 3);
    }

    print_line(m, "What was the amount of your gross income last year?   " +
                      st.between("$" + field(f::last_year_income)));
    print_empty_lines(m, 5);

    print_line(m, "Have you made any wage assignment or allotment?   ");
    print_empty_lines(m, 3);
    print_line(m, "If so indicate the person to whom assigned (full  ");
    print_empty_lines(m, 3);
    print_line(m, "name and address should be on list of creditors)..    " +
                      st.between(field(f::wage_assignee)));
    print_empty_lines(m, 20);

    st.w.page_footer();
    ++st.w.page;
}

void print_answers(Machine& m, const Answers& a, int q) {
    const int count = answer_count(a, q);
    if (count == 0) {
        print_line(m, "NONE");
        print_empty_lines(m, 5);
        return;
    }
    if (q == 2 || q == 3) {
        const auto& list = q == 2 ? a.q2 : a.q3;
        for (int i = 0; i < count; ++i) {
            const auto& e = list[static_cast<std::size_t>(i)];
            print_line(m, e[0] + " " + e[1] + " " + e[2] + " " + e[3]);
            print_empty_lines(m, 3);
            if (q == 2) {
                print_line(
                    m, e[4] + " ACCT " + e[5] + " BALANCE $ " + ltrim(e[6]) + "    STATUS " + e[7]);
            } else {
                print_line(m, e[4] + "    BOX NUMBER " + e[5]);
            }
            print_empty_lines(m, 3);
        }
        print_empty_lines(m, 6);
        return;
    }
    if (q == 1) {
        for (const auto& line : a.q1) {
            print_line(m, line);
            print_empty_lines(m, 3);
        }
    } else {
        const auto& lines = a.lines[static_cast<std::size_t>(q - 4)];
        for (int i = 0; i < count; ++i) {
            print_line(m, lines[static_cast<std::size_t>(i)]);
            print_empty_lines(m, 3);
        }
    }
    print_empty_lines(m, 6);
}

}  // namespace

void statement_heading(Machine& m, const PrinterCodes& codes, const std::string& district,
                       const std::string& state, int page, const std::string& comment,
                       const std::string& case_number) {
    print_code_line(m, codes, code::heading_start);
    print_code_line(m, codes, code::heading_on);
    print_line(m, "UNITED STATES BANKRUPTCY COURT" + blanks(93) + "STATEMENT");
    print_line(m, blanks(50) + comment);
    print_empty_lines(m, 1);
    print_line(
        m, district + " DISTRICT OF " + state + "    " +
               blanks(106 - static_cast<int>(state.size()) - static_cast<int>(district.size())) +
               "PAGE " + (page < 0 ? "-" : " ") + std::to_string(page < 0 ? -page : page));
    print_empty_lines(m, 2);
    print_line(m, case_number);
    print_line(m, blanks(54) + "CHAPTER 13 STATEMENT");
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
    print_line(m, rule(codes, code::horizontal, 132));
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
            counter += 4 * lines_of_text + 10 + (q == 2 || q == 3 ? 8 : 4) * count;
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
            print_answers(m, answers, q);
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
    print_line(m, std::string("Executed on ____________________________  Debtor "
                              "____________________________") +
                      (spouse ? " Signature of Spouse __________________________" : " "));
    counter += 10;
    st.fill_page(counter);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
