#pragma once
// casefile: the settings and case files that CASEDESK writes, built from one readable JSON
// document, and dumped back to the same shape. Installers, testers and the form tests use it
// to make case folders without CASEDESK.
//
// Document shape: one key per file kind ("setup", "court", "attorney", "bsc", "mat", ...).
// A kind's value is one record (an object) or a list of records (an array; record n is
// element n). A record names its fields by meaning ("debtor": {"last_name": ...}); a field
// without a name is "field_<n>"; bytes no field covers are "rest"; a whole record may be
// given as "raw" instead. Texts are code page 437 bytes shown as their Unicode characters;
// a field left out is blanks.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "output/case_files.hpp"

namespace fd::casefile {

// Bad input or a file that cannot be read or written; the message names the JSON path or
// the file and says what is wrong.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON name of a file kind: the field it stands for, or a slice of it (length 0: the
// whole field). Names are paths: "debtor.mailing.city", "address[2]" (elements count from 1).
struct FieldName {
    int field;
    std::string name;
    std::string meaning;
    int from = 0;    // offset of the slice inside the field
    int length = 0;  // slice length, 0 for the whole field
};

struct FileKind {
    std::string key;        // JSON key: "mat", "pl2"
    std::string file_name;  // settings: "SETUP.DAT"; case files: the extension ".MAT"
    bool settings;          // true: in the installation directory; false: in the case folder
    bool many;              // a list of records (creditors, property, ...), else record 1
    int record_length;
    const FieldTable* table;
    std::string title;
    std::vector<FieldName> names;
};

// Every file kind in document order.
const std::vector<FileKind>& file_kinds();
// The kind with that JSON key, or nullptr.
const FileKind* find_kind(std::string_view key);

// Code page 437 bytes to UTF-8 and back; a bijection (NUL is U+0000, 255 is U+00A0).
std::string cp437_to_utf8(std::string_view bytes);
// Throws Error naming `where` for a character outside code page 437 or bad UTF-8.
std::string utf8_to_cp437(std::string_view text, std::string_view where);

// How a document is built. A field left out takes the value CASEDESK stores for "no entry"
// ("NONE" where the layouts use it, else blanks); values the forms cannot print (a chapter
// other than 07, 11, 13, a date not as the layouts hold it, an amount that is not a number)
// are faults unless `as_stored` is set, which builds texts exactly as given (a dump of
// files CASEDESK wrote builds back to the same bytes either way).
struct BuildOptions {
    bool as_stored = false;
};

// One record of a kind from its JSON object; `where` names it in messages ("mat[3]").
std::string build_record(const FileKind& kind, const nlohmann::ordered_json& record,
                         std::string_view where, const BuildOptions& options = {});
nlohmann::ordered_json dump_record(const FileKind& kind, std::string_view bytes);

// Every file of the document as (path relative to the directory, bytes), validated whole.
// Every fault of the document is reported at once, one line each.
std::vector<std::pair<std::filesystem::path, std::string>> build_files(
    const nlohmann::ordered_json& doc, const BuildOptions& options = {});

// Writes the files of the document under `dir` (the installation directory and the root of
// every drive). Nothing is written when the document has a fault. The case's files are
// replaced as a whole: files of kinds the document lacks are removed from the case folder,
// and every file is written under a temporary name first and renamed into place.
void build_case(const nlohmann::ordered_json& doc, const std::filesystem::path& dir,
                const BuildOptions& options = {});
void build_case(const nlohmann::json& doc, const std::filesystem::path& dir,
                const BuildOptions& options = {});

// The document `casefile new` writes: a complete sample case to edit.
const std::string& sample_document();

// The settings files in `dir` and the case files of the case folder they name.
nlohmann::ordered_json dump_case(const std::filesystem::path& dir);

// The schema document (Markdown): every kind, field name, width and meaning.
std::string schema_markdown();

}  // namespace fd::casefile
