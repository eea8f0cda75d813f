/*
 * Prints the statement of a debtor not in business, with the debtor's answers on the left and the
 * spouse's on the right where a question is asked of both. The names, other names and addresses of
 * the case record fill three sections, and question 1 starts the fourth. Each staging function
 * writes its lines through the shared Stage, whose staging file counts them for the section opened
 * last. The counts then guide the merge with the question texts, so sections must be opened in the
 * order of those texts. The first page is printed once the spool file is complete, and the spool
 * file is copied after it.
 */
#include "forms/statements/statement_not_in_business.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "forms/statements/question_engine.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

// The left column is padded to this width, so the right one starts at column 66, or at 67 where a
// line puts one more blank between them.
constexpr int column_width = 65;

// What staging a question needs: its layout, its answer files and where the lines go.
struct Stage {
    Machine& m;
    const StatementKind& sk;
    const RandomFile& answers;
    const RandomFile& free_text;
    Staging& out;
    bool joint;  // the spouse's first name is given
    std::string column_file;
    // A record seen in a walk is good only until the next step, which overwrites this room; texts
    // kept longer must be copied out of it.
    AnswerRecord& room;  // every chain's records are read here, one chain after another

    // A limit of 0 walks the whole chain. The chain holds a reference to the question and a
    // pointer to the room, not to anything local here, so it can be returned by value.
    AnswerChain chain(const Question& q, long question, int limit = 0) const {
        AnswerChain c(answers, free_text, sk, q, question, limit);
        c.read_into(room);
        return c;
    }
    // A line and its own blank line.
    void spaced(std::string_view text) const {
        // One call adds two to the section's count, which matters wherever counts are compared or
        // lines are added up.
        out.line(text);
        out.blank();
    }
    // The same for a line of pieces.
    template <typename... Pieces>
    void spaced_of(const Pieces&... pieces) const {
        out.line_of(pieces...);
        out.blank();
    }
    void none() const {
        // 4 letters and 61 blanks make 65, so the second NONE starts at column 66, where the
        // spouse's column begins.
        static const std::string both = "NONE" + blanks(61) + "NONE";
        spaced(joint ? std::string_view(both) : "NONE");
    }
};

// The length is signed so that a text longer than its column gives a negative difference, where an
// unsigned one would wrap round to a huge number.
int length(std::string_view s) {
    return static_cast<int>(s.size());
}

// A blank owner is the debtor of a single case, so such records go to the left column like those
// marked D.
bool debtors(char owner) {
    return owner == 'D' || owner == ' ';
}

// "FIRST MIDDLE LAST" cut to 60 characters; a middle name "NONE" is left out.
std::string full_name(const Record& bsc, int last_field) {
    // The fields lie in the order last, first, middle from last_field on. Both separating blanks
    // stay when the middle name is left out, so first and last name then stand two blanks apart.
    const std::string_view middle = bsc.field_view(last_field + 2);
    std::string name = text_of(rtrim_view(bsc.field_view(last_field + 1)), " ",
                               is_none(middle) ? std::string_view() : rtrim_view(middle), " ",
                               rtrim_view(bsc.field_view(last_field)));
    if (name.size() > 60) name.resize(60);
    return name;
}

// A text, or nothing for a text of "NONE".
std::string_view unless_none(std::string_view text) {
    return is_none(text) ? std::string_view() : text;
}
// n blanks for a text of "NONE", none for any other: with unless_none, the text or the blanks.
CharRun blanks_if_none(std::string_view text, int n) {
    return blank_run(is_none(text) ? n : 0);
}

void stage_names(const Stage& st, const Record& bsc) {
    const std::string debtor = full_name(bsc, rec::bsc::last_name);
    const std::string spouse = full_name(bsc, rec::bsc::joint_last_name);
    // A name has at most 60 characters, so at least five blanks follow it before the spouse's
    // column.
    st.spaced_of(debtor, blank_run(column_width - length(debtor)), unless_none(spouse),
                 blanks_if_none(spouse, 2));
    const std::string_view spouse_ssn = bsc.field_view(rec::bsc::joint_ssn);
    // The gap is fixed here, so the spouse's number stands under the name above only if the
    // debtor's field is 65 - 54 = 11 characters wide.
    st.spaced_of(bsc.field_view(rec::bsc::ssn), blank_run(54), unless_none(spouse_ssn),
                 blanks_if_none(spouse_ssn, 2));
}

void stage_other_names(const Stage& st, const Record& bsc) {
    namespace b = rec::bsc;
    // The first of the five other names always prints; the rest where given, 40 blanks
    // standing for a name of "NONE" beside one that is given.
    constexpr int first = b::other_names, last = b::other_names + 4;
    if (st.joint) {
        st.spaced_of(bsc.field_view(first), blank_run(25), bsc.field_view(first + b::joint_offset));
        for (int k = first + 1; k <= last; ++k) {
            const std::string_view own = bsc.field_view(k),
                                   joint = bsc.field_view(k + b::joint_offset);
            // A row is dropped only when both names are NONE. With just the spouse's name given,
            // 40 blanks and the gap of 25 make 65 and keep that name in its column.
            if (!is_none(own) || !is_none(joint))
                st.spaced_of(unless_none(own), blanks_if_none(own, 40), blank_run(25),
                             unless_none(joint), blanks_if_none(joint, 40));
        }
    } else {
        st.spaced(bsc.field_view(first));
        for (int k = first + 1; k <= last; ++k)
            if (!is_none(bsc.field_view(k))) st.spaced(bsc.field_view(k));
    }
    st.out.blank();
}

void stage_addresses(const Stage& st, const Record& bsc) {
    // The joint debtor's address fields follow the debtor's order: street, second line,
    // city, state, zip.
    namespace b = rec::bsc;
    // The offsets are taken from the debtor's street and added to f, so one function serves both
    // parties as long as their fields keep the same order.
    auto street = [&bsc](int f) {
        const std::string_view second = bsc.field_view(f + (b::street_2 - b::street));
        return is_none(second) ? bsc.field(f)
                               : text_of(rtrim_view(bsc.field_view(f)), " ", rtrim_view(second));
    };
    auto city = [&bsc](int f) {
        return text_of(rtrim_view(bsc.field_view(f + (b::city - b::street))), " ",
                       bsc.field_view(f + (b::state - b::street)), " ",
                       bsc.field_view(f + (b::zip - b::street)));
    };
    const std::string debtor_street = street(rec::bsc::street),
                      debtor_city = city(rec::bsc::street);
    std::string spouse_street = street(rec::bsc::joint_street),
                spouse_city = city(rec::bsc::joint_street);
    // The order of these steps matters. Equal addresses become SAME first, then a single case has
    // that word blanked, and last a spouse's street of NONE is blanked together with its city.
    // Testing for NONE first would change the texts that are compared here.
    if (debtor_street == spouse_street && debtor_city == spouse_city) {
        spouse_street = "SAME";
        spouse_city = blanks(2);
    }
    if (spouse_street == "SAME" && !st.joint) spouse_street = spouse_city = blanks(3);
    if (is_none(spouse_street)) {
        spouse_street = blanks(4);
        spouse_city = blanks(3);
    }
    st.spaced_of(debtor_street, blank_run(column_width - length(debtor_street)), spouse_street);
    st.spaced_of(debtor_city, blank_run(column_width - length(debtor_city)), spouse_city);
}

// Section 4: residence addresses where they differ, then question 1's earlier addresses.
void stage_residences(const Stage& st, const Record& bsc, const Question& q) {
    require_fields(q, 2);
    const int before = st.out.current_count();
    namespace b = rec::bsc;
    // A residence's fields in the order of the address: street, second line, city, state, zip.
    // A second line of "NONE" stands as one blank.
    auto residence = [&bsc](int f) {
        // With the blanks on either side, a second line of NONE leaves three blanks between street
        // and city.
        const std::string_view second = bsc.field_view(f + (b::street_2 - b::street));
        return text_of(rtrim_view(bsc.field_view(f)), " ",
                       is_none(second) ? std::string_view(" ") : rtrim_view(second), " ",
                       rtrim_view(bsc.field_view(f + (b::city - b::street))), " ",
                       bsc.field_view(f + (b::state - b::street)), " ",
                       bsc.field_view(f + (b::zip - b::street)));
    };
    const std::string debtor = residence(b::residence_street),
                      spouse = residence(b::joint_residence_street);
    if (!is_none(bsc.field_view(b::residence_street))) st.spaced(debtor);
    // The whole composed addresses are compared, so the same street in another city still gets a
    // line of its own.
    if (!is_none(bsc.field_view(b::joint_residence_street)) && spouse != debtor) st.spaced(spouse);
    // The owner is not looked at: earlier addresses of both parties are listed in the order of the
    // chain. Of a free-text record only the first line is used.
    for (const AnswerRecord& r : st.chain(q, 1)) {
        if (r.free_text) {
            if (!is_none(r.line(0))) st.spaced(r.line(0));
        } else if (!is_none(r.field(rec::answer_item::lead))) {
            st.spaced_of(rtrim_view(r.field(rec::answer_item::lead)), " ",
                         rtrim_view(r.field(rec::answer_item::second)));
        }
    }
    // Lines staged from either source get one more blank line after them. With none staged, none()
    // brings its own blank line and no further one is added.
    if (st.out.current_count() > before) {
        st.out.blank();
    } else {
        st.none();
    }
}

// Question 2: five items of the debtor's beside five of the spouse's.
void stage_five_lines(const Stage& st, const Question& q, long question) {
    require_fields(q, 5);
    // Only the first of the five items starts as NONE and the other four start empty, so a party
    // without a record shows a single NONE.
    std::array<std::string, 5> debtor{"NONE"}, spouse{st.joint ? "NONE" : ""};
    // Two records are read at most, room for one of each party. If both have the same owner, the
    // second replaces all five items of the first.
    for (const AnswerRecord& r : st.chain(q, question, 2)) {
        std::array<std::string, 5>* items =
            debtors(r.owner) ? &debtor : (r.owner == 'S' ? &spouse : nullptr);
        if (!items) continue;
        for (int k = 0; k < 5; ++k) {
            // The first item is kept even when it is NONE, so the answer still shows; a NONE
            // further down becomes empty.
            const std::string_view v =
                r.free_text ? r.line(static_cast<std::size_t>(k)) : r.field(k + 1);
            (*items)[static_cast<std::size_t>(k)] = k > 0 && is_none(v) ? std::string_view() : v;
        }
    }
    for (std::size_t k = 0; k < 5; ++k)
        st.spaced_of(debtor[k], blank_run(column_width - length(debtor[k])), " ", spouse[k]);
    st.out.blank();
}

// Question 4: two lines of two labelled items each, or four free-text lines.
void stage_two_lines(const Stage& st, const Question& q, long question) {
    require_fields(q, 4);
    std::array<std::string, 4> debtor, spouse;
    debtor.fill("NONE");
    spouse.fill(st.joint ? "NONE" : "");
    bool free_text_last = false;
    for (const AnswerRecord& r : st.chain(q, question, 2)) {
        // This is noted before the owner is checked, so the last record read decides the layout
        // for both parties, whoever it belongs to.
        free_text_last = r.free_text;
        std::array<std::string, 4>* items =
            debtors(r.owner) ? &debtor : (r.owner == 'S' ? &spouse : nullptr);
        if (!items) continue;
        if (r.free_text) {
            *items = {std::string(r.line(0)),
                      std::string(is_none(r.line(1)) ? std::string_view() : r.line(1)), " ", " "};
        } else {
            for (int i = 1; i <= 4; ++i)
                (*items)[static_cast<std::size_t>(i - 1)] = text_of(q.label(i), r.field(i));
        }
    }
    if (free_text_last) {
        for (std::size_t k = 0; k < 4; ++k)
            st.spaced_of(debtor[k], blank_run(column_width - length(debtor[k])), spouse[k]);
        st.out.blank();
    } else {
        // Five lines: a pair, a blank line, the other pair, two blank lines.
        for (std::size_t k = 0; k < 4; k += 2) {
            // Lengths of 20 and 25 give 20 blanks of padding, and with the blank between the items
            // 20 + 1 + 25 + 20 = 66, so the spouse's pair starts at column 67.
            st.spaced_of(debtor[k], " ", debtor[k + 1],
                         blank_run(column_width - length(debtor[k]) - length(debtor[k + 1])),
                         spouse[k], " ", spouse[k + 1]);
        }
        st.out.blank();
    }
}

// Question 6: where the federal and state returns were filed and the refunds, side by side.
void stage_tax_returns(const Stage& st, const Question& q, long question) {
    require_fields(q, 8);
    // Items 0 to 7 are the debtor's and 8 to 15 the spouse's, two for each of the four printed
    // rows. Row k takes items 2k and 2k + 1 on the left and the same two plus 8 on the right.
    std::array<std::string, 16> items;
    for (std::size_t i = 0; i < 16; ++i) items[i] = i < 8 || st.joint ? "NONE" : blanks(4);
    static const char* const prefixes[4] = {"FEDERAL ", "FEDERAL ", "STATE   ", "STATE   "};
    for (const AnswerRecord& r : st.chain(q, question, 2)) {
        std::size_t base = 0;
        if (r.owner == 'S') {
            base = 8;
        } else if (!debtors(r.owner)) {
            continue;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            if (r.free_text) {
                items[base + 2 * k] = is_none(r.line(k)) ? blanks(2) : std::string(r.line(k));
                items[base + 2 * k + 1] = blanks(1);
            } else {
                // Row k shows fields 2k + 1 and 2k + 2: for k = 2 these are fields 5 and 6, the
                // first of them behind the STATE prefix. The prefixes are all eight characters
                // long, so the labels line up.
                const int i = static_cast<int>(2 * k) + 1;
                std::string& item = items[base + 2 * k];
                item.assign(prefixes[k]).append(q.label(i)).append(r.field(i)).append(" ");
                items[base + 2 * k + 1] = text_of(q.label(i + 1), r.field(i + 1), " ");
            }
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string& first = items[2 * k];
        const std::string& second = items[2 * k + 1];
        // Items of 30 and 12 characters are followed by 66 - 42 = 24 blanks, which puts the
        // spouse's items at column 67.
        st.spaced_of(first, second, blank_run(66 - length(first) - length(second)),
                     items[2 * k + 8], items[2 * k + 9]);
    }
    st.out.blank();
}

// Questions 3, 5, 7 and 8: the debtor's rows and the spouse's in two columns of 65, laid out
// in the column file.
void stage_two_columns(const Stage& st, const Question& q, long question) {
    // These are the fewest fields the layout must have. Questions 5, 7 and 8 also print just this
    // many per record, while question 3 goes on through all its fields.
    const int fields = question == 3 ? 5 : (question == 8 ? 3 : 2);
    require_fields(q, fields, question == 7 || question == 8 ? 4 : 33);
    int rows[2] = {0, 0};
    {
        RandomFile columns(st.m.files, st.column_file, 2 * column_width, RandomFile::Mode::fresh);
        std::string rec;  // one row of the columns, read and written again
        for (const AnswerRecord& r : st.chain(q, question)) {
            std::vector<std::string> texts;
            if (question == 3 && r.free_text) {
                // A record skipped here or by the test of its lead field takes no row, so it
                // leaves no gap in its column.
                if (is_none(r.line(0))) continue;
                for (int i = 1; i <= q.n; ++i) {
                    const std::string_view line =
                        i <= 5 ? r.line(static_cast<std::size_t>(i - 1)) : std::string_view();
                    if (!is_none(line)) texts.emplace_back(line);
                }
            } else if (r.free_text) {
                // Four rows are taken even where lines are NONE, which become two blanks, so every
                // free-text entry has the same height.
                for (std::size_t k = 0; k < 4; ++k)
                    texts.push_back(is_none(r.line(k)) ? blanks(2) : std::string(r.line(k)));
            } else {
                if (is_none(r.field(rec::answer_item::lead))) continue;
                // Question 3 leaves out fields of NONE and its entries vary in height; the other
                // questions print them, so their entries keep a fixed number of rows.
                const int last = question == 3 ? q.n : fields;
                for (int i = 1; i <= last; ++i)
                    if (question != 3 || !is_none(r.field(i)))
                        texts.push_back(text_of(q.label(i), r.field(i)));
            }
            const int side = debtors(r.owner) ? 0 : (r.owner == 'S' ? 1 : -1);
            if (side < 0) continue;
            for (const std::string& text : texts) {
                // Each party has its own row count, so the spouse's first text stands beside the
                // debtor's first wherever it comes in the chain. For question 8, two debtor
                // records and one of the spouse's fill 6 and 3 rows.
                const long row = ++rows[side];
                // The row is read before it is changed because the other party's half may already
                // be in it and must be kept.
                columns.get(row, rec);
                // The text padded with blanks or cut to its column.
                const auto width = static_cast<std::size_t>(column_width);
                const std::string_view kept = std::string_view(text).substr(0, width);
                // The debtor's half starts at 0 and the spouse's at 65. A text of 70 characters is
                // cut to 65, and one of 20 is followed by 45 blanks, so the other half is never
                // touched.
                const std::size_t at = static_cast<std::size_t>(side) * width;
                rec.replace(at, kept.size(), kept);
                std::fill_n(rec.begin() + static_cast<std::ptrdiff_t>(at + kept.size()),
                            width - kept.size(), ' ');
                columns.put(row, rec);
            }
        }
        // The longer column decides how many rows are staged; 6 and 3 rows give 6. Records that
        // were all skipped give 0 and the plain NONE answer.
        const int e = std::max(rows[0], rows[1]);
        if (e == 0) st.none();
        for (long row = 1; row <= e; ++row) {
            columns.get(row, rec);
            st.spaced(rec);
        }
    }
    // The block above ends the column file's use before it is deleted here, and the next question
    // of this kind starts with a fresh one.
    st.m.files.remove(st.column_file);
}

// Questions 9 to 22 and 24 to 28.
void stage_field_list(const Stage& st, const Question& q, long question) {
    // Both parties' records share one list in chain order. A record with two printing lines adds 2
    // * 2 + 1 = 5 lines, and an empty one adds NONE, its blank line and the closing one.
    for (const AnswerRecord& r : st.chain(q, question)) {
        const int before = st.out.current_count();
        if (r.free_text) {
            for (const std::string_view l : free_text_lines(r)) st.spaced(l);
        } else {
            for_each_field_list_line(q, r, false, [&st](std::string_view l) { st.spaced(l); });
        }
        if (st.out.current_count() == before) st.spaced("NONE");
        st.out.blank();
    }
}

// Question 23: the payments of the last twelve months.
void stage_payments(const Stage& st, const Question& q, long question) {
    require_fields(q, 31);
    const int before = st.out.current_count();
    bool attached = false;
    PaymentEntryLines lines;
    for (const AnswerRecord& r : st.chain(q, question)) {
        if (r.free_text) {
            for (const std::string_view l : free_text_lines(r)) st.spaced(l);
            continue;
        }
        // Each record that is not free text sets this again, so the last such record decides which
        // message may be printed below.
        attached = r.field(rec::answer_item::lead).compare(0, 6, "ATTACH") == 0;
        if (!is_payment_entry(r)) continue;
        payment_entry_lines(q, r, lines);
        for (const std::string& l : lines) st.spaced(l);
        // An entry adds 8 * 2 + 1 = 17 lines to the section.
        st.out.blank();
    }
    // The message stands for the whole question, not for one record: a single entry or free-text
    // line anywhere in the chain suppresses it.
    if (st.out.current_count() == before)
        st.spaced(attached ? "SEE ATTACHMENT" : "MINIMUM PAYMENTS ONLY WHEN ABLE");
}

void stage_answers(const Stage& st, const Record& bsc, const RandomFile& index, TextIn& labels) {
    Question q;
    for (long question = 1; question <= st.sk.questions; ++question) {
        read_question(index, question, labels, q);
        // The three sections from the case record come before question 1 opens its own, so
        // question q is section q + 3 and the payments of question 23 are section 26.
        if (question == 1) {
            st.out.begin_section();
            stage_names(st, bsc);
            st.out.begin_section();
            stage_other_names(st, bsc);
            st.out.begin_section();
            stage_addresses(st, bsc);
        }
        st.out.begin_section();
        switch (question) {
            case 1:
                stage_residences(st, bsc, q);
                break;
            case 2:
                stage_five_lines(st, q, question);
                break;
            case 4:
                stage_two_lines(st, q, question);
                break;
            case 6:
                stage_tax_returns(st, q, question);
                break;
            case 3:
            case 5:
            case 7:
            case 8:
                stage_two_columns(st, q, question);
                break;
            case 23:
                stage_payments(st, q, question);
                break;
            default:
                stage_field_list(st, q, question);
                break;
        }
    }
}

// Every question's answer staged, then merged with the question texts into the spool file
// with the declaration after them. Returns the case record as read for the declaration.
Record write_spool(PageWriter& w, const StatementKind& sk, const StatementWorkFiles& work) {
    Machine& m = w.m;
    const Record bsc = read_case_record(m.files, w.cv);
    const RandomFile index(m.files, sk.index_file, reclen::question_index);
    TextIn labels(m.files, sk.label_file);
    TextIn questions(m.files, sk.question_file);
    const RandomFile answers(m.files, w.cv.case_file(sk.answer_extension), reclen::st);
    const RandomFile free_text(m.files, w.cv.case_file(sk.free_text_extension), reclen::adn);
    Staging staging(m.files, work.staging);
    TextOut spool(m.files, work.spool);

    // A joint case here is one whose spouse has a first name.
    const bool joint = !is_none(bsc.field_view(rec::bsc::joint_first_name));
    AnswerRecord room;
    // The values follow the order of Stage's members. The two answer files have the same type, so
    // exchanging them would still compile.
    const Stage st{m, sk, answers, free_text, staging, joint, work.columns, room};
    stage_answers(st, bsc, index, labels);
    // The last section reaches the file only on closing, so this must come before the staging file
    // is read back. The counts stay available from the object.
    staging.close();

    TextIn staged(m.files, work.staging);
    merge_sections(w.codes, questions, staged, staging.counts(), sk.sections,
                   sk.blank_lines_after_answer, spool);
    // The declaration and the first page take the case record fresh from the file.
    Record fresh = read_case_record(m.files, w.cv);
    append_declaration(spool, fresh);
    spool.close();
    return fresh;
}

}  // namespace

void print_statement_not_in_business(Machine& m, const CommonValues& cv) {
    const StatementKind& sk = statement_kind(0);
    PageWriter w(m, cv);
    const WorkFileLock lock(m.files);
    const StatementWorkFiles work = statement_work_files(m.files, cv, sk);
    // The argument is evaluated before the call, so the spool file is finished and closed before
    // the first page prints, and the page uses the record that write_spool read last.
    print_statement_first_page(w, write_spool(w, sk, work), sk);
    {
        // The reader lives only in this block, so it is gone before finish_statement deletes the
        // work files.
        TextIn spool(m.files, work.spool);
        copy_spool(w, sk, spool);
    }
    finish_statement(w, work);
}

}  // namespace fd
