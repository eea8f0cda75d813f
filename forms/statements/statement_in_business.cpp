/*
 * Prints the statement of a debtor in business by way of two work files. The answer chains are
 * walked question by question and their lines staged in sections, with one section from the case
 * record put in before question 5. The counts kept for the sections tell the merge how many staged
 * lines go under which question text, so sections must be opened in the order of the question
 * file. The first page is printed next, and the merged spool file is copied after it.
 */
#include "forms/statements/statement_in_business.hpp"

#include <string>
#include <vector>

#include "forms/statements/question_engine.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

constexpr long payment_question = 28;

// 65 blanks and "NONE".
constexpr std::string_view empty_answer =
    "                                                                 NONE";

bool begins(const std::string& text, std::string_view word) {
    return text.compare(0, word.size(), word) == 0;
}

// Section 5: the tax identification number and the social security numbers.
void stage_numbers(Staging& out, const Record& bsc) {
    // The count before staging shows whether one of the three numbers was given; the empty answer
    // is staged only when all three are NONE.
    const int before = out.current_count();
    namespace b = rec::bsc;
    if (!is_none(bsc.field_view(b::tax_id))) out.line_of("TAX ID.>", bsc.field_view(b::tax_id));
    if (!is_none(bsc.field_view(b::ssn))) out.line_of("SSN NBR>", bsc.field_view(b::ssn));
    if (!is_none(bsc.field_view(b::joint_ssn)))
        out.line_of("SSN NBR>", bsc.field_view(b::joint_ssn));
    if (out.current_count() == before) out.line(empty_answer);
    out.blank();
}

// Each record is judged by itself: it ends with a blank line and gets its own NONE when it gave no
// line. A record of three lines and one of none make 3 + 1 + 1 + 1 = 6 lines.
void stage_field_list(Staging& out, AnswerChain& chain, const Question& q) {
    for (const AnswerRecord& r : chain) {
        const int before = out.current_count();
        if (r.free_text) {
            for (const std::string_view l : free_text_lines(r)) out.line(l);
        } else {
            for_each_field_list_line(q, r, true, [&out](std::string_view l) { out.line(l); });
        }
        if (out.current_count() == before) out.line(empty_answer);
        out.blank();
    }
}

// Each record on its own: an entry's table, a free-text record's lines, or the message its
// answer data asks for.
void stage_payments(Staging& out, AnswerChain& chain, const Question& q) {
    require_fields(q, 31);
    PaymentEntryLines lines;
    for (const AnswerRecord& r : chain) {
        const int before = out.current_count();
        if (r.free_text) {
            for (const std::string_view l : free_text_lines(r)) out.line(l);
        } else if (!begins(r.data, "NONE") && !begins(r.data, "ATTACH")) {
            payment_entry_lines(q, r, lines);
            for (const std::string& l : lines) out.line(l);
        }
        // A payment entry has staged its eight lines by now, so a message is left for data that
        // begins with one of the two words. An empty free-text record with neither word gets just
        // the blank line.
        if (out.current_count() == before) {
            if (begins(r.data, "ATTACH")) {
                out.line("SEE ATTACHMENT");
            } else if (begins(r.data, "NONE")) {
                out.line("MINIMUM PAYMENTS ONLY WHEN ABLE");
            }
        }
        out.blank();
    }
}

// Every question's answer in its section of the staging file; returns the sections' counts.
std::vector<int> stage_answers(Machine& m, const CommonValues& cv, const StatementKind& sk,
                               const Record& bsc, const StatementWorkFiles& work) {
    const RandomFile index(m.files, sk.index_file, reclen::question_index);
    TextIn labels(m.files, sk.label_file);
    const RandomFile answers(m.files, cv.case_file(sk.answer_extension), reclen::st);
    const RandomFile free_text(m.files, cv.case_file(sk.free_text_extension), reclen::ade);
    Staging staging(m.files, work.staging);
    // The layout is overwritten for each question while the chain refers to it, so a chain must be
    // used up before the next read. Its labels point into the label file opened above, which must
    // outlive it.
    Question q;
    AnswerRecord room;  // every chain's records are read here, one chain after another
    for (long question = 1; question <= sk.questions; ++question) {
        read_question(index, question, labels, q);
        // The numbers take a section of their own, which shifts the rest: question 4 is section 4,
        // but question 5 is section 6 and question 28 is section 29.
        if (question == 5) {
            staging.begin_section();
            stage_numbers(staging, bsc);
        }
        staging.begin_section();
        AnswerChain chain(answers, free_text, sk, q, question);
        chain.read_into(room);
        if (question == payment_question) {
            stage_payments(staging, chain, q);
        } else {
            stage_field_list(staging, chain, q);
        }
    }
    // Closing writes out the last section, since begin_section writes a section only when another
    // one follows it.
    staging.close();
    return staging.counts();
}

// The answers staged, the printer set up (this statement sets it up only then), and the
// question texts, answers and declaration written to the spool file.
PageWriter write_spool(Machine& m, const CommonValues& cv, const StatementKind& sk,
                       const Record& bsc, const StatementWorkFiles& work) {
    TextIn questions(m.files, sk.question_file);
    TextOut spool(m.files, work.spool);
    const std::vector<int> counts = stage_answers(m, cv, sk, bsc, work);
    PageWriter w(m, cv);
    TextIn staged(m.files, work.staging);
    merge_sections(w.codes, questions, staged, counts, sk.sections, sk.blank_lines_after_answer,
                   spool);
    append_declaration(spool, bsc);
    spool.close();
    return w;
}

}  // namespace

void print_statement_in_business(Machine& m, const CommonValues& cv) {
    const StatementKind& sk = statement_kind(1);
    const Record bsc = read_case_record(m.files, cv);
    const WorkFileLock lock(m.files);
    const StatementWorkFiles work = statement_work_files(m.files, cv, sk);
    PageWriter w = write_spool(m, cv, sk, bsc, work);
    print_statement_first_page(w, bsc, sk);
    {
        TextIn spool(m.files, work.spool);
        copy_spool(w, sk, spool);
    }
    finish_statement(w, work);
}

}  // namespace fd
