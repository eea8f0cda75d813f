#pragma once
// A statement case for the question engine and both statements: the case C:\CASES\SMITH, a
// small question set written in the test (one question line "SECTION s" a section, fields of
// the widths and types a test gives) and answer records built field by field.

#include <map>
#include <string>
#include <vector>

#include "forms/statements/question_engine.hpp"
#include "tests/fixtures.hpp"

namespace fd::test {

struct FieldSpec {
    int width;
    char type = '0';
    std::string label;
};

struct StatementCase {
    SmithCase c;
    const StatementKind& sk;
    // Fields by question; a question not given has text fields "F1", "F2" ... enough for its
    // layout.
    std::map<int, std::vector<FieldSpec>> questions;

    explicit StatementCase(int kind, const std::string& printer_type = "VISIBLE");

    // An index record: n at positions 5-8, widths, reserved room, types.
    static std::string index_record(const std::vector<FieldSpec>& fields);
    // An answer record: owner, next, and the given fields laid side by side.
    static std::string answer(char owner, long next, const std::vector<std::string>& fields,
                              const std::vector<FieldSpec>& widths);
    // The fields of question q as this case lays them out.
    std::vector<FieldSpec> fields_of(int q) const;

    // Writes the question set and STATHEAD.OVL ("TITLE ENGAGED", "TITLE NOT ENGAGED", "HEAD 3"
    // to "HEAD 10").
    void write_question_set() const;
    // Answer records by record number (records not given are blank); free-text lines by record.
    void answers(const std::map<int, std::string>& records,
                 const std::map<int, std::vector<std::string>>& free_text = {}) const;
    // Writes the question set, runs the statement and returns the printed lines.
    std::vector<std::string> run();
};

// The staged lines of section s as printed: the lines between "SECTION s" and the next
// section's line that the merge wrapped in codes 18 and 19, the codes taken off.
std::vector<std::string> staged_section(const std::vector<std::string>& printed, int s);

}  // namespace fd::test
