#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/statements/question_engine.hpp"
#include "output/numbers.hpp"
#include "tests/statement_fixture.hpp"

namespace fd {
namespace {

using test::FieldSpec;
using test::StatementCase;

const std::vector<FieldSpec> three = {{10, '0', "NAME:"}, {6, '1', "AMOUNT $"}, {5, '2', "X:"}};

TEST(QuestionEngine, DescriptorFieldsAndChain) {
    StatementCase sc(0);
    test::write_file(sc.c.t.path("Q.IDX"),
                     StatementCase::index_record(three) + StatementCase::index_record({}));
    test::write_file(sc.c.t.path("Q.ID2"), "NAME:\r\nAMOUNT $\r\nX:\r\n");
    // Question 1 runs 1 -> 3 -> 2 -> 3: the chain ends where it would come back.
    sc.answers({{1, StatementCase::answer('D', 3, {"ACME", "12.50", "ZZ"}, three)},
                {2, StatementCase::answer('S', 3, {"CHAINEND+T"}, three)},
                {3, StatementCase::answer(' ', 2, {"NONE", "0"}, three)}},
               {{2, {"FIRST", "NONE", "THIRD"}}});
    const RandomFile index(sc.c.t.m.files, "Q.IDX", reclen::question_index);
    TextIn labels(sc.c.t.m.files, "Q.ID2");
    const Question q = read_question(index, 1, labels);
    EXPECT_EQ(q.n, 3);
    EXPECT_EQ(q.widths, (std::vector<int>{10, 6, 5}));
    EXPECT_EQ(q.types, "012");
    EXPECT_EQ(q.labels, (std::vector<std::string_view>{"NAME:", "AMOUNT $", "X:"}));
    EXPECT_EQ(read_question(index, 2, labels).n, 0);
    // A third question reads past the labels.
    EXPECT_THROW(
        try { read_question(index, 1, labels); } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::input_past_end);
            throw;
        },
        RuntimeError);

    const RandomFile answers(sc.c.t.m.files, sc.c.cv.case_file(".ST2"), reclen::st);
    const RandomFile free_text(sc.c.t.m.files, sc.c.cv.case_file(".ADN"), reclen::adn);
    const auto chain = answer_chain(answers, free_text, sc.sk, q, 1);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].owner, 'D');
    EXPECT_EQ(chain[0].field(1), "ACME      ");
    EXPECT_EQ(chain[0].field(2), "12.50 ");
    EXPECT_EQ(chain[0].field(3), "ZZ   ");
    EXPECT_FALSE(chain[0].free_text);
    EXPECT_EQ(chain[1].owner, ' ');
    EXPECT_EQ(chain[2].owner, 'S');
    EXPECT_TRUE(chain[2].free_text);  // field 1 ends in "+T" at its own last two places
    const std::string first = pad("FIRST", 63), third = pad("THIRD", 63);
    EXPECT_EQ(free_text_lines(chain[2]), (std::vector<std::string_view>{first, third}));
    EXPECT_EQ(answer_chain(answers, free_text, sc.sk, q, 1, 2).size(), 2u);
    // A record past the end of the files is blank: the chain ends with it.
    EXPECT_EQ(answer_chain(answers, free_text, sc.sk, q, 9).size(), 1u);
}

// Long chains end where they come back too: to one of their first records or to a later one.
TEST(QuestionEngine, LongChainEndsWhereItComesBack) {
    struct Case {
        long back_to;   // where record 20 leads
        size_t length;  // records read
    };
    const Case cases[] = {{1, 20},  {3, 20},  {8, 20},  {9, 20},
                          {15, 20}, {20, 20}, {21, 21}, {0, 20}};
    for (const Case& c : cases) {
        StatementCase sc(0);
        std::map<int, std::string> records;
        for (int r = 1; r <= 20; ++r)
            records[r] = StatementCase::answer('D', r < 20 ? r + 1 : c.back_to, {"ITEM"}, three);
        sc.answers(records);
        test::write_file(sc.c.t.path("Q.IDX"), StatementCase::index_record(three));
        test::write_file(sc.c.t.path("Q.ID2"), "NAME:\r\nAMOUNT $\r\nX:\r\n");
        const RandomFile index(sc.c.t.m.files, "Q.IDX", reclen::question_index);
        TextIn labels(sc.c.t.m.files, "Q.ID2");
        const Question q = read_question(index, 1, labels);
        const RandomFile answers(sc.c.t.m.files, sc.c.cv.case_file(".ST2"), reclen::st);
        const RandomFile free_text(sc.c.t.m.files, sc.c.cv.case_file(".ADN"), reclen::adn);
        EXPECT_EQ(answer_chain(answers, free_text, sc.sk, q, 1).size(), c.length) << c.back_to;
    }
}

// The most fields a descriptor holds, 33: the last width at descriptor positions 97-99, the
// last type in the record's last byte (descriptor position 330); the first at 1-3 and 298.
TEST(QuestionEngine, DescriptorOfThirtyThreeFields) {
    StatementCase sc(0);
    std::string widths, types, labels;
    std::vector<int> want_widths;
    for (int i = 1; i <= 33; ++i) {
        const int w = i == 1 ? 1 : (i == 33 ? 12 : 10 + i % 3);
        widths += (w < 10 ? "  " : " ") + std::to_string(w);
        want_widths.push_back(w);
        types += i == 1 ? '1' : (i == 33 ? '2' : '0');
        labels += "LABEL " + std::to_string(i) + "\r\n";
    }
    const std::string rec = "XXXX  33" + widths + std::string(198, '9') + types;
    ASSERT_EQ(rec.size(), 338u);
    test::write_file(sc.c.t.path("Q.IDX"), rec);
    test::write_file(sc.c.t.path("Q.ID2"), labels);
    const RandomFile index(sc.c.t.m.files, "Q.IDX", reclen::question_index);
    TextIn label_file(sc.c.t.m.files, "Q.ID2");
    const Question q = read_question(index, 1, label_file);
    EXPECT_EQ(q.n, 33);
    EXPECT_EQ(q.widths, want_widths);
    EXPECT_EQ(q.types, types);
    EXPECT_EQ(q.type(1), '1');
    EXPECT_EQ(q.type(33), '2');
    EXPECT_EQ(q.label(1), "LABEL 1");
    EXPECT_EQ(q.label(33), "LABEL 33");
}

// Counts and widths are the value of their text: blanks before it, a sign, a point and what
// follows the number do not hinder.
TEST(QuestionEngine, DescriptorNumbersAsTheirValue) {
    StatementCase sc(0);
    const std::string rec = "XXXX +4 +12 7.3 4012" + std::string(24, ' ') + "0101";
    test::write_file(sc.c.t.path("Q.IDX"), pad(rec, reclen::question_index));
    test::write_file(sc.c.t.path("Q.ID2"), "A\r\nB\r\nC\r\nD\r\n");
    const RandomFile index(sc.c.t.m.files, "Q.IDX", reclen::question_index);
    TextIn labels(sc.c.t.m.files, "Q.ID2");
    const Question q = read_question(index, 1, labels);
    EXPECT_EQ(q.n, 4);
    EXPECT_EQ(q.widths, (std::vector<int>{12, 7, 3, 12}));
    EXPECT_EQ(q.types, "0101");
}

TEST(QuestionEngine, TooManyFieldsInADescriptor) {
    StatementCase sc(0);
    std::string rec = StatementCase::index_record({});
    rec.replace(4, 4, "  34");
    test::write_file(sc.c.t.path("Q.IDX"), rec);
    test::write_file(sc.c.t.path("Q.ID2"), "");
    const RandomFile index(sc.c.t.m.files, "Q.IDX", reclen::question_index);
    TextIn labels(sc.c.t.m.files, "Q.ID2");
    try {
        read_question(index, 1, labels);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::subscript_out_of_range);
    }
}

TEST(QuestionEngine, FieldListLines) {
    Question q;
    q.n = 3;
    q.widths = {12, 6, 4};
    q.types = "012";
    q.labels = {"NAME:", "AMT $", "X:"};
    struct Case {
        std::vector<std::string> fields;
        bool ampersand;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {{"ACME CO.    ", "12.50 ", "XXXX"}, false, {"NAME: ACME CO.    ", "AMT $ 12.50 "}},
        {{"NONE        ", "0     ", "XXXX"}, false, {}},
        {{"            ", "      ", "    "}, false, {"NAME:             "}},
        {{"NONEX       ", "-0.01 ", "    "}, false, {"AMT $ -0.01 "}},
        {{"A&B         ", "1     ", "    "}, true, {"NAME: A B         ", "AMT $ 1     "}},
        {{"A & B & C   ", "0.00  ", "    "}, true, {"NAME: A   B & C   "}},
        {{"A&B         ", "0     ", "    "}, false, {"NAME: A&B         "}},
    };
    for (const Case& c : cases) {
        AnswerRecord r;
        r.data = c.fields[0] + c.fields[1] + c.fields[2];
        r.question = &q;
        EXPECT_EQ(field_list_lines(q, r, c.ampersand), c.lines) << c.fields[0];
    }
}

TEST(QuestionEngine, MergeOfQuestionLinesAndStagedAnswers) {
    StatementCase sc(0);
    auto& m = sc.c.t.m;
    test::write_file(sc.c.t.path("Q.TXT"), "0001ONE\r\n0001TWO\r\n1104EXAMPLE\r\n0103LAST\r\n");
    test::write_file(sc.c.t.path("S.TXT"), "A\r\nB\r\nC\r\n");
    PrinterCodes codes;
    for (int k = 1; k < 38; ++k) codes[static_cast<std::size_t>(k)] = "<" + std::to_string(k) + ">";
    struct Case {
        int spacing;
        std::vector<std::string> spool;
    };
    // Sections 1 to 4, staged lines 1, 0, 2, 0: sections 2 and 3 have no question line (the
    // line of section 4 waits while they are merged), the last line of section 3 is read
    // ahead but never reached.
    const std::vector<Case> cases = {
        {1, {"ONE", "",        "TWO", "", "", "",          "", "<18>A<19>", "", "",
             "",    "",        "",    "", "", "<18>B<19>", "", "<18>C<19>", "", "<18><3>EXAMPLE",
             "",    "<4><19>", "",    "", "", "",          ""}},
        {2,
         {"ONE",
          "",
          "TWO",
          "",
          "",
          "",
          "",
          "<18>A<19>",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          "<18>B<19>",
          "",
          "",
          "<18>C<19>",
          "",
          "",
          "<18><3>EXAMPLE",
          "",
          "<4><19>",
          "",
          "",
          "",
          "",
          ""}},
    };
    for (const Case& c : cases) {
        TextIn questions(m.files, "Q.TXT");
        TextIn staged(m.files, "S.TXT");
        {
            TextOut spool(m.files, "OUT.TMP");
            merge_sections(codes, questions, staged, {1, 0, 2, 0}, 4, c.spacing, spool);
            spool.close();
        }
        std::vector<std::string> lines =
            test::split_at(test::read_file(sc.c.t.path("OUT.TMP")), "\r\n");
        EXPECT_EQ(lines, c.spool) << c.spacing;
    }
    // A file that ends before the last section reads past its end; a line shorter than four
    // characters fails.
    for (const auto& [text, code] : std::vector<std::pair<std::string, int>>{
             {"0001ONE\r\n0003THREE\r\n", err::input_past_end},
             {"0001ONE\r\n004\r\n", err::illegal_function_call}}) {
        test::write_file(sc.c.t.path("Q.TXT"), text);
        TextIn questions(m.files, "Q.TXT");
        TextIn staged(m.files, "S.TXT");
        TextOut spool(m.files, "OUT.TMP");
        try {
            merge_sections(codes, questions, staged, {0, 0, 0, 0}, 4, 1, spool);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, code) << text;
        }
    }
}

TEST(QuestionEngine, DeclarationNamesAsStored) {
    StatementCase sc(0);
    auto& m = sc.c.t.m;
    const std::string b28(28, '_');
    struct Case {
        std::map<int, std::string> fields;
        std::string first, executed;
    };
    const std::vector<Case> cases = {
        {{{7, "SMITH"}, {8, "JOHN"}, {9, "NONE"}, {29, "NONE"}},
         "I, JOHN NONE SMITH, certify under penalty of",
         "Executed on " + b28 + "  Debtor " + b28},
        {{{7, "SMITH"}, {8, "JOHN"}, {9, "Q"}, {29, "SMITH"}, {30, "MARY"}},
         "I, JOHN Q SMITH and I, MARY  SMITH, certify under penalty of",
         "Executed on " + b28 + "  Debtor " + b28 + " Signature of Spouse " + std::string(26, '_')},
    };
    for (const Case& c : cases) {
        {
            TextOut spool(m.files, "OUT.TMP");
            append_declaration(
                spool, Record(test::record_with(bsc_table(), reclen::bsc, c.fields), bsc_table()));
            spool.close();
        }
        const auto lines = test::split_at(test::read_file(sc.c.t.path("OUT.TMP")), "\r\n");
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[0], c.first);
        EXPECT_EQ(lines[3],
                  "perjury that I have read the answers contained in the foregoing statement of "
                  "affairs and that they are true and");
        EXPECT_EQ(lines[6], "correct to the best of my knowledge, information, and belief.");
        EXPECT_EQ(lines[17], c.executed);
        for (int i : {1, 2, 4, 5, 7, 16}) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
    }
}

// Copies a spool file of these bytes to the printer, for the case number 93-10442 and the
// debtor SMITH, JOHN Q.
void copy_spool_file(StatementCase& sc, const std::string& spool) {
    auto& m = sc.c.t.m;
    sc.c.cv.case_number = right_justify("93-10442", 21);
    sc.c.cv.debtor_caption = "SMITH, JOHN Q";
    test::write_file(sc.c.t.path("SPOOL.TMP"), spool);
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, sc.c.cv.printer_type, layout);
    TextIn in(m.files, "SPOOL.TMP");
    copy_spool(m, codes, sc.c.cv, sc.sk, in);
}

// A spool of `lines` lines "L1", "L2", ...
void copy_numbered_spool(StatementCase& sc, int lines) {
    std::string spool;
    for (int i = 1; i <= lines; ++i) spool += "L" + std::to_string(i) + "\r\n";
    copy_spool_file(sc, spool);
}

// The heading of a statement's page `page` after the first: kind 0 (not engaged in business)
// with the debtor and spouse column heads, kind 1 without.
std::vector<std::string> later_page_heading(const StatementCase& sc, int kind, int page) {
    test::LineList h;
    h({"<7><18>UNITED STATES BANKRUPTCY COURT" + blanks(92) + "STATEMENT",
       blanks(50) + sc.c.cv.comment})
        .E(1)({"EASTERN DISTRICT OF VIRGINIA    " + blanks(90) + "PAGE  " + std::to_string(page)})
        .E(2)({sc.c.cv.case_number})
        .E(1)({blanks(36) + (kind == 0 ? "STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR NOT ENGAGED IN "
                                         "BUSINESS"
                                       : "    STATEMENT OF FINANCIAL AFFAIRS FOR DEBTOR ENGAGED IN "
                                         "BUSINESS"),
               "<19>"})
        .E(2);
    if (kind == 0) h({"<3>DEBTOR" + blanks(59) + "SPOUSE<4>"});
    h.E(1)({std::string(133, '-')}).E(5);
    return h.lines;
}

// Spool lines printed through page breaks: the first page holds 168 spool lines (kind 0), a
// later page 214; a last line on line 216 still breaks the page.
TEST(QuestionEngine, SpoolCopiedWithPageBreaks) {
    for (const int pages : {2, 10}) {
        StatementCase sc(0);
        copy_numbered_spool(sc, 168 + 214 * (pages - 2));
        auto out = test::printed_lines(sc.c.t.m.printer.captured());
        ASSERT_EQ(out.front(), "<INIT>");
        out.erase(out.begin());
        // Page 1: the spool lines, one empty line, the footer.
        ASSERT_EQ(out.size(), static_cast<std::size_t>(176 + 242 * (pages - 1)));
        EXPECT_EQ(out[167], "L168");
        EXPECT_EQ(out[168], "");
        EXPECT_EQ(out[169], test::footer_case_line(sc.c.cv.case_number));
        EXPECT_EQ(std::vector<std::string>(out.begin() + 176, out.begin() + 196),
                  later_page_heading(sc, 0, 2));
        if (pages == 10) {
            EXPECT_EQ(out[176 + 242 * 7 + 3],
                      "EASTERN DISTRICT OF VIRGINIA    " + blanks(90) + "PAGE  9");
            EXPECT_EQ(out[176 + 242 * 8 + 3],
                      "EASTERN DISTRICT OF VIRGINIA    " + blanks(90) + "PAGE  10");
        }
        // The last page holds its heading, 215 empty lines and the footer.
        const std::size_t last = out.size() - 242;
        EXPECT_EQ(out[last + 3], "EASTERN DISTRICT OF VIRGINIA    " + blanks(90) + "PAGE " +
                                     number_text(Decimal(pages)));
        for (std::size_t i = last + 20; i < last + 235; ++i) EXPECT_EQ(out[i], "") << i;
        EXPECT_EQ(out.back(), "<11>");
    }
}

// Every spool line goes to the printer ended by CR LF, whatever ended it in the file: CR LF, a
// lone LF or CR, or the end of the file.
TEST(QuestionEngine, SpoolLinesPrintedWithTheirOwnLineEnds) {
    StatementCase sc(1);
    copy_spool_file(sc, "A\r\nB\nC\rD\r\n\r\nE");
    test::LineList want;
    want({"<INIT>", "A", "B", "C", "D", "", "E"});
    want.E(217 - (45 + 6)).add(test::footer_lines("SMITH, JOHN Q", "07"));
    EXPECT_EQ(test::printed_lines(sc.c.t.m.printer.captured()), want.lines);
}

// A page breaks when a spool line brings the counter past 215: the line that leaves it at 215
// stays on its page with two empty lines after it, the next one breaks with one empty line;
// on the first page (from 48 or 45) and on a later one (from 2 or 1), for both kinds.
TEST(QuestionEngine, SpoolPageBreaksOnBothSidesOf215) {
    const struct {
        int kind;
        std::vector<int> on_page;  // spool lines on each page
        std::vector<int> empty;    // empty lines before each page's footer
    } cases[] = {
        {0, {167}, {2}},         {0, {168, 0}, {1, 215}},
        {0, {168, 213}, {1, 2}}, {0, {168, 214, 0}, {1, 1, 215}},
        {1, {170}, {2}},         {1, {171, 0}, {1, 216}},
        {1, {171, 214}, {1, 2}}, {1, {171, 215, 0}, {1, 1, 216}},
    };
    for (const auto& c : cases) {
        int total = 0;
        for (int n : c.on_page) total += n;
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + std::to_string(total) + " lines");
        StatementCase sc(c.kind);
        copy_numbered_spool(sc, total);

        test::LineList want;
        want({"<INIT>"});
        int n = 0;
        for (std::size_t p = 0; p < c.on_page.size(); ++p) {
            if (p > 0) want.add(later_page_heading(sc, c.kind, static_cast<int>(p) + 1));
            for (int i = 0; i < c.on_page[p]; ++i) want({"L" + std::to_string(++n)});
            want.E(c.empty[p]).add(test::footer_lines("SMITH, JOHN Q", "07"));
        }
        EXPECT_EQ(test::printed_lines(sc.c.t.m.printer.captured()), want.lines);
    }
}

}  // namespace
}  // namespace fd
