// The form-text and question-set readers: a form text read line by line past its end, and a
// statement's question set (index, labels, question texts) with an answer and a free-text
// file: every question's descriptor, its answer chain and the lines each layout makes, then
// the merge of question texts and staged lines into the spool file.
//
// Input: packed pieces (fuzz_support.hpp); slot 0 question index, 1 labels, 2 question texts,
// 3 staged lines, 4 answers, 5 free texts, 6 a form text, 7 the statement kind and the
// section line counts (one byte each).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/statements/question_engine.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

using fd::RuntimeError;

constexpr int slots = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string piece[slots];
    for (fd::fuzz::Piece& p : fd::fuzz::unpack(data, size))
        piece[p.slot % slots] = std::move(p.bytes);
    const auto& dir = fd::fuzz::scratch_dir();
    const char* names[slots] = {"Q.IDX",    "Q.ID2",    "Q.TXT",    "STAGED.TXT",
                                "CASE.ST2", "CASE.ADN", "FORM.OVL", nullptr};
    for (int k = 0; k < slots - 1; ++k) fd::fuzz::write_file(dir / names[k], piece[k]);

    fd::DosFiles files;
    files.use_one_directory(dir);

    try {
        fd::TextIn form(files, "FORM.OVL");
        std::size_t bytes = 0;
        while (!form.eof()) bytes += form.read_line().size();
        if (bytes > piece[6].size()) __builtin_trap();
        form.skip_lines(1);  // past the end: 62
    } catch (const RuntimeError&) {
    }

    const std::string& control = piece[7];
    const fd::StatementKind& sk = fd::statement_kind(control.empty() ? 0 : control[0] & 1);
    std::vector<int> counts;
    try {
        const fd::RandomFile index(files, "Q.IDX", fd::reclen::question_index);
        fd::TextIn labels(files, "Q.ID2");
        const fd::RandomFile answers(files, "CASE.ST2", fd::reclen::st);
        const fd::RandomFile free_text(files, "CASE.ADN", 7 * sk.free_text_width);
        for (long q = 1; q <= sk.questions; ++q) {
            const fd::Question question = fd::read_question(index, q, labels);
            int lines = 0;
            for (const fd::AnswerRecord& r :
                 fd::answer_chain(answers, free_text, sk, question, q)) {
                lines += static_cast<int>(fd::free_text_lines(r).size());
                lines += static_cast<int>(fd::field_list_lines(question, r, q % 2 == 0).size());
                if (question.n >= 31 && fd::is_payment_entry(r))
                    lines += static_cast<int>(fd::payment_entry_lines(question, r).size());
            }
            counts.push_back(lines);
        }
    } catch (const RuntimeError&) {
    }

    // The merge takes its section counts from the control bytes, so that the staged file can
    // be shorter or longer than they say.
    counts.clear();
    for (std::size_t k = 1; k < control.size(); ++k)
        counts.push_back(static_cast<unsigned char>(control[k]) % 16);
    fd::PrinterCodes codes;
    for (std::size_t k = 1; k < codes.size(); ++k) codes[k] = "<" + std::to_string(k) + ">";
    try {
        fd::TextIn questions(files, "Q.TXT");
        fd::TextIn staged(files, "STAGED.TXT");
        fd::TextOut spool(files, "SPOOL.TMP");
        fd::merge_sections(codes, questions, staged, counts, sk.sections,
                           sk.blank_lines_after_answer, spool);
        spool.close();
    } catch (const RuntimeError&) {
    }
    return 0;
}
