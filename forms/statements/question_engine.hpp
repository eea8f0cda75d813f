#pragma once
// The machinery both statements of financial affairs print with: a question set (index,
// labels, question texts), the answer chains of the case's answer and free-text files, the
// staging file of answer lines counted by section, the spool file that merges question texts
// and answers, the first page, the declaration and the paginated copy to the printer.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"
#include "platform/dos_files.hpp"
#include "platform/machine.hpp"

namespace fd {

// 0: debtor not engaged in business (menu item F); 1: engaged in business (menu item E).
struct StatementKind {
    int kind;
    const char* index_file;
    const char* label_file;
    const char* question_file;
    const char* answer_extension;
    const char* free_text_extension;
    int free_text_width;  // each of the seven free-text lines
    int questions;
    int sections;
    int blank_lines_after_answer;  // in the spool, after each staged line
    int first_page_counter;        // page line counter before the first spool line
    int later_page_counter;        // after a page break
};
const StatementKind& statement_kind(int kind);

// Work files, in the current directory.
inline constexpr const char* staging_file_name = "TEMP.TXT";
inline constexpr const char* spool_file_name = "SPOOL.TMP";
inline constexpr const char* column_file_name = "TEMP02.DAT";  // not in business only

// The names a statement run gives its work files: the standard ones, or others where a
// standard name is a file the statement reads (work_file_name). Chosen while the caller holds
// the work-file lock.
struct StatementWorkFiles {
    std::string staging, spool, columns;  // columns: not in business only
};
StatementWorkFiles statement_work_files(const DosFiles& fs, const CommonValues& cv,
                                        const StatementKind& sk);

// The layout of one question's answer: n fields with their widths, types and labels.
struct Question {
    // False for a question past the end of the index file (a missing index is created empty):
    // it has no fields, reads no labels and prints its empty answer whatever the answer file
    // holds.
    bool described = true;
    int n = 0;
    std::vector<int> widths;
    std::string types;                     // type of field i at [i - 1]: '0' text, '1' amount
    std::vector<std::string_view> labels;  // label of field i at [i - 1], in the label file
    std::string descriptor;                // the index record as read, room for the next one
    char type(int i) const { return types[static_cast<std::size_t>(i - 1)]; }
    std::string_view label(int i) const { return labels[static_cast<std::size_t>(i - 1)]; }
};

// Record q of the question index, with its n labels read from the label file (looked at in
// the file's bytes: good while `labels` lives).
Question read_question(const RandomFile& index, long q, TextIn& labels);
// The same into `out`, whose room serves again: a statement reads its questions one after
// another.
void read_question(const RandomFile& index, long q, TextIn& labels, Question& out);

// A described question whose layout reads fewer fields than `fewest` (or more than `most`,
// when given) cannot be printed.
void require_fields(const Question& q, int fewest, int most = 33);

// One record of an answer chain, cut by its question's widths where it is looked at.
struct AnswerRecord {
    char owner = ' ';  // 'D' debtor, 'S' spouse, blank debtor (single case)
    std::string data;  // the answer data area, with blanks after it where the fields run past it
    bool free_text = false;
    std::string text;  // the free-text record of the same number: seven lines side by side
    const Question* question = nullptr;
    // Field i, trailing blanks kept; "NONE" for a field the question does not describe.
    std::string_view field(int i) const;
    // Free-text line k, from 0.
    std::string_view line(std::size_t k) const {
        const std::size_t w = text.size() / 7;
        return std::string_view(text).substr(k * w, w);
    }
};

// The records of the answer to question q: record q and those its "next" numbers lead to.
// `limit` > 0 stops after that many records. A chain that comes back to a record it has
// already read ends there, so damaged answer files cannot keep the statement running forever.
// The records are read one at a time as the chain is walked (`for (const AnswerRecord& r :
// chain)`), so a long answer costs the memory of one record.
class AnswerChain {
  public:
    AnswerChain(const RandomFile& answers, const RandomFile& free_text, const StatementKind& sk,
                const Question& q, long first, int limit = 0)
        : answers_(answers), free_text_(free_text), sk_(sk), q_(q), next_(first), limit_(limit) {}
    // The next record into `out`; false at the end of the chain.
    bool next(AnswerRecord& out);
    // Walking the chain reads its records into `room` (whose room serves again) rather than
    // into a record of the walk's own.
    void read_into(AnswerRecord& room) { room_ = &room; }

    struct End {};
    class Iterator {
      public:
        explicit Iterator(AnswerChain& chain) : chain_(&chain) { ++*this; }
        const AnswerRecord& operator*() const { return chain_->room(); }
        Iterator& operator++() {
            more_ = chain_->next(chain_->room());
            return *this;
        }
        bool operator!=(End) const { return more_; }

      private:
        AnswerChain* chain_;
        bool more_ = false;
    };
    Iterator begin() { return Iterator(*this); }
    End end() const { return {}; }

  private:
    AnswerRecord& room() { return room_ != nullptr ? *room_ : own_room_; }
    bool seen(long r);
    bool mark_read(long r);

    const RandomFile& answers_;
    const RandomFile& free_text_;
    const StatementKind& sk_;
    const Question& q_;
    long next_;
    int limit_;
    int count_ = 0;
    bool started_ = false;
    AnswerRecord* room_ = nullptr;  // where the walk reads records; its own room when null
    AnswerRecord own_room_;
    // The first records of the chain, looked through: most chains are a record or two long.
    std::array<long, 8> first_read_{};
    std::size_t first_count_ = 0;
    bool marked_ = false;          // the first records have gone into the table below
    std::vector<char> read_;       // records of the file already read
    std::vector<long> read_past_;  // record numbers past the end already read
};

// The whole chain at once (for looking at it as a list).
std::vector<AnswerRecord> answer_chain(const RandomFile& answers, const RandomFile& free_text,
                                       const StatementKind& sk, const Question& q, long first,
                                       int limit = 0);

// The non-empty lines of a free-text record.
std::vector<std::string_view> free_text_lines(const AnswerRecord& r);

// The field-list lines of a field record: label + " " + value for each text field that is not
// empty and each amount that is not 0. `blank_first_ampersand` replaces the first "&" of
// every value by a blank first.
std::vector<std::string> field_list_lines(const Question& q, const AnswerRecord& r,
                                          bool blank_first_ampersand);
// The same lines handed to `line` one at a time, each made in one room that serves again.
template <typename Line>
void for_each_field_list_line(const Question& q, const AnswerRecord& r, bool blank_first_ampersand,
                              Line&& line);

namespace detail {
// Whether field i of a field record prints in its field list.
bool field_prints(const Question& q, int i, std::string_view value);
}  // namespace detail

template <typename Line>
void for_each_field_list_line(const Question& q, const AnswerRecord& r, bool blank_first_ampersand,
                              Line&& line) {
    std::string text;
    for (int i = 1; i <= q.n; ++i) {
        const std::string_view value = r.field(i);
        const std::size_t amp = blank_first_ampersand ? value.find('&') : std::string_view::npos;
        if (amp == std::string_view::npos) {
            if (!detail::field_prints(q, i, value)) continue;
            text.assign(q.label(i)).append(" ").append(value);
        } else {
            // The value with its first "&" made a blank decides whether it prints.
            text.assign(q.label(i)).append(" ");
            const std::size_t value_at = text.size();
            text.append(value);
            text[value_at + amp] = ' ';
            if (!detail::field_prints(q, i, std::string_view(text).substr(value_at))) continue;
        }
        line(std::string_view(text));
    }
}

// Whether a field record of the payment table is an entry (field 1 neither "NONE" nor
// "ATTACH..."), and its eight lines.
bool is_payment_entry(const AnswerRecord& r);
using PaymentEntryLines = std::array<std::string, 8>;
// The eight lines into `lines`, whose texts' room serves again from entry to entry.
void payment_entry_lines(const Question& q, const AnswerRecord& r, PaymentEntryLines& lines);
PaymentEntryLines payment_entry_lines(const Question& q, const AnswerRecord& r);

// The staging file: lines written section after section, counted per section.
class Staging {
  public:
    Staging(const DosFiles& fs, const std::string& name) : out_(fs, name) {}
    void begin_section() {
        write_section();
        counts_.push_back(0);
    }
    void line(std::string_view text);
    // A line of pieces, each a text or a CharRun (see text_of).
    template <typename... Pieces>
    void line_of(const Pieces&... pieces) {
        (append_piece(section_, pieces), ...);
        section_.append("\r\n");
        ++counts_.back();
    }
    void blank() { line(""); }
    int current_count() const { return counts_.empty() ? 0 : counts_.back(); }
    void close() {
        write_section();
        out_.close();
    }
    const std::vector<int>& counts() const { return counts_; }

  private:
    void write_section();
    TextOut out_;
    std::string section_;  // the current section's lines, written to the file in one piece
    std::vector<int> counts_;
};

// Merges the question texts of sections 1 to `sections` with the staged lines (counts per
// section) into the spool file.
void merge_sections(const PrinterCodes& codes, TextIn& questions, TextIn& staged,
                    const std::vector<int>& counts, int sections, int blank_lines_after_answer,
                    TextOut& spool);

// The debtor's (and spouse's) declaration at the end of the spool file.
void append_declaration(TextOut& spool, const Record& bsc);

// The first page, with the court caption, the other names and the statement's title.
void print_statement_first_page(PageWriter& w, const Record& bsc, const StatementKind& sk);

// The heading of every page after the first, with the writer's page number.
void print_continuation_heading(PageWriter& w, int kind);

// Copies the spool file to the printer with page breaks, page footers and continuation
// headings, from page 1.
void copy_spool(PageWriter& w, const StatementKind& sk, TextIn& spool);
// The same for a printer the caller has set up with `codes`.
void copy_spool(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                const StatementKind& sk, TextIn& spool);

// The end of a statement run: code 6 for CANNONLR, the work files deleted.
void finish_statement(PageWriter& w, const StatementWorkFiles& work);

}  // namespace fd
