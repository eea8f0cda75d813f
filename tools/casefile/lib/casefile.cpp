// Building case files from JSON and dumping them back. Each kind's names are arranged in a
// tree (objects, arrays, leaves) that both directions walk, so a dump builds back to the
// same bytes.

#include "tools/casefile/lib/casefile.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/dos_files.hpp"
#include "platform/run_time_error.hpp"
#include "platform/screen.hpp"
#include "tools/casefile/lib/entry_rules.hpp"

namespace fd::casefile {

using ojson = nlohmann::ordered_json;

// ---- code page 437 -------------------------------------------------------------------

namespace {

// Bytes 0 and 255 are mapped here rather than by cp437_to_unicode: 0 stays U+0000 and 255 becomes
// U+00A0. Both directions of the conversion go through this function, from_char by inverting it,
// so a change here changes dumps and builds together.
char32_t to_char(std::uint8_t b) {
    if (b == 0) return 0;
    if (b == 255) return 0xA0;
    return cp437_to_unicode(b);
}

// The inverse of to_char, built on first use by running it over all 256 byte values. emplace keeps
// the first entry for a character, so if two bytes ever mapped to the same one, the lower byte
// would win and the higher one would not survive a dump and rebuild.
const std::map<char32_t, std::uint8_t>& from_char() {
    static const std::map<char32_t, std::uint8_t> m = [] {
        std::map<char32_t, std::uint8_t> r;
        for (int b = 0; b < 256; ++b) r.emplace(to_char(static_cast<std::uint8_t>(b)), b);
        return r;
    }();
    return m;
}

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

}  // namespace

// Works byte by byte and cannot fail. Callers trim blanks before this call, while one byte is
// still one character.
std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) out += utf8(to_char(b));
    return out;
}

// Decodes one UTF-8 sequence at a time and looks the character up in from_char, so the result has
// one byte per character and its size can be compared with a field width. The first fault throws
// an Error that already starts with where.
std::string utf8_to_cp437(std::string_view text, std::string_view where) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes, read from the high bits of the lead byte. A stray
        // continuation byte such as 0x98 matches none of the patterns and gives -1.
        const int extra = b < 0x80             ? 0
                          : (b & 0xE0) == 0xC0 ? 1
                          : (b & 0xF0) == 0xE0 ? 2
                          : (b & 0xF8) == 0xF0 ? 3
                                               : -1;
        // A sequence of several bytes must end inside the text, which keeps the reads of text[i +
        // k] below in range. For a single byte the added 1 makes the test false, since i is
        // already below the size.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0))
            throw Error(std::string(where) + ": the text is not valid UTF-8");
        // The shifted mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one,
        // two or three continuation bytes. For E2 98 BA it keeps 2, and the loop then adds 0x18
        // and 0x3A, six bits each, to give U+263A.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80)
                throw Error(std::string(where) + ": the text is not valid UTF-8");
            c = (c << 6) | (cb & 0x3F);
        }
        i += extra + 1;
        const auto& m = from_char();
        const auto it = m.find(c);
        if (it == m.end())
            throw Error(std::string(where) + ": character " + hex(c) + " is not in code page 437");
        out += static_cast<char>(it->second);
    }
    return out;
}

// ---- the name tree -------------------------------------------------------------------

namespace {

// One node of a kind's name tree. An object uses children, an array uses items, and a leaf uses
// the fields from field downwards. Leaves hold byte positions in the whole record, so fill and
// extract need no running offset while they walk.
struct Node {
    // Set when insert creates the node and not changed afterwards, so the first name that passes
    // through a node decides its kind.
    enum class Kind { object, array, leaf } kind = Kind::object;
    std::string key;             // member name inside its object
    std::vector<Node> children;  // object members in table order
    std::vector<Node> items;     // array elements, element 1 first
    int field = 0;               // leaf: field number, 0 for "rest"
    // Counted from 0 at the start of the record; the schema prints it plus 1.
    int offset = 0;              // leaf: bytes of the record
    int width = 0;
    std::string name;      // leaf: its whole JSON name, "debtor.other_names[2]"
    std::string no_entry;  // leaf: the value of a field left out ("NONE"), else blanks
    // Null when no rule applies. Otherwise it gets the trimmed code page 437 value and returns the
    // problem as text, or an empty string when the value is acceptable.
    ValueCheck check = nullptr;
    bool amount = false;  // leaf: a JSON number is taken as its text
};

// One part of a parsed name: either a member key with index 0, or an empty key with an array
// index.
struct Step {
    std::string key;  // empty: an array element
    int index = 0;    // 1-based
};

// Splits a name into steps from left to right: "debtor.other_names[2]" gives the key "debtor", the
// key "other_names" and then index 2. Each "[" needs its "]" with a number between them, because
// the scan continues just after the bracket it finds.
std::vector<Step> parse_name(const std::string& name) {
    std::vector<Step> steps;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] == '.') {
            ++i;
        } else if (name[i] == '[') {
            const auto close = name.find(']', i);
            steps.push_back(Step{"", std::stoi(name.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else {
            const auto end = name.find_first_of(".[", i);
            steps.push_back(Step{name.substr(i, end - i), 0});
            i = end == std::string::npos ? name.size() : end;
        }
    }
    return steps;
}

// A linear search that keeps children a plain vector, so members stay in the order they were
// inserted and a dump lists them in that order.
Node* child(Node& n, const std::string& key) {
    for (Node& c : n.children)
        if (c.key == key) return &c;
    return nullptr;
}
const Node* child(const Node& n, const std::string& key) {
    for (const Node& c : n.children)
        if (c.key == key) return &c;
    return nullptr;
}

// Walks from the root along the steps of the name, creating the nodes that are not there yet, and
// writes the position into the last one. Names with a common beginning share their nodes.
// Inserting the same name again overwrites its position.
void insert(Node& root, const std::string& name, int field, int offset, int width) {
    const auto steps = parse_name(name);
    Node* n = &root;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const bool last = s + 1 == steps.size();
        const Step& st = steps[s];
        // A node's kind follows from the step after it: an index makes it an array, a key makes it
        // an object, and no further step makes it a leaf. For "a[2].b", "a" is an array, its
        // element an object and "b" a leaf.
        const Node::Kind next_kind =
            last ? Node::Kind::leaf
                 : (steps[s + 1].key.empty() ? Node::Kind::array : Node::Kind::object);
        Node* c = nullptr;
        if (!st.key.empty()) {
            c = child(*n, st.key);
            if (!c) {
                n->children.push_back(Node{});
                // Taken after push_back, which may move the siblings. The node n itself lives in
                // its parent's vector, which this step does not touch, so n stays valid.
                c = &n->children.back();
                c->key = st.key;
                c->kind = next_kind;
            }
        } else {
            // Elements may be named in any order. Growing to index 3 from an empty array creates
            // elements 1 and 2 as well, and they get the same kind so that the walks treat them
            // like their neighbour. The index must be at least 1, since element n sits at items[n
            // - 1].
            if (static_cast<int>(n->items.size()) < st.index) {
                const std::size_t old = n->items.size();
                n->items.resize(st.index);
                for (std::size_t k = old; k < n->items.size(); ++k) n->items[k].kind = next_kind;
            }
            c = &n->items[st.index - 1];
        }
        n = c;
    }
    n->field = field;
    n->offset = offset;
    n->width = width;
    n->name = name;
}

// The no-entry values and checks of the leaves, from the kind's rules.
void apply_rules(Node& n, const std::string& kind) {
    // Reaches the leaves first through both child lists; a node that is not a leaf has nothing of
    // its own to set.
    for (Node& c : n.children) apply_rules(c, kind);
    for (Node& c : n.items) apply_rules(c, kind);
    if (n.kind != Node::Kind::leaf) return;
    // There is no break, so when several rules match a leaf the last one in the list decides. The
    // same holds for the value rules below, where check and amount are replaced together.
    for (const NoEntry& r : no_entry_values())
        if (rule_matches(r.kind, r.name, kind, n.name)) n.no_entry = r.value;
    for (const ValueRule& r : value_rules()) {
        if (!rule_matches(r.kind, r.name, kind, n.name)) continue;
        n.check = r.check;
        n.amount = r.amount;
    }
}

// Builds the tree in three passes: the named fields or parts of fields, then the fields without a
// name, then the bytes after the last field. The rules come last because apply_rules matches on
// the full names of finished leaves.
Node make_tree(const FileKind& kind) {
    Node root;
    const FieldTable& t = *kind.table;
    std::vector<bool> named(t.widths().size(), false);
    // A name may cover just a part of a field: from is the offset inside the field, and a length
    // of 0 stands for the field's whole width.
    for (const auto& fn : kind.names) {
        const int w = t.widths()[fn.field - t.first_field()];
        insert(root, fn.name, fn.field, t.start(fn.field) + fn.from,
               fn.length ? fn.length : w);
        // One name for any part of a field is enough to suppress its "field_" leaf. Names that
        // split a field must therefore cover it between them, or a dump has no leaf for the
        // remaining bytes.
        named[fn.field - t.first_field()] = true;
    }
    int covered = 0;
    // covered is the running sum of the widths and so the offset of the current field; it has to
    // advance for named fields too. With widths 3 and 5 in a record of 10 bytes it goes 0, 3, 8,
    // and "rest" takes the 2 bytes from offset 8.
    for (std::size_t i = 0; i < t.widths().size(); ++i) {
        const int f = t.first_field() + static_cast<int>(i);
        if (!named[i]) insert(root, "field_" + std::to_string(f), f, covered, t.widths()[i]);
        covered += t.widths()[i];
    }
    if (covered < kind.record_length)
        insert(root, "rest", 0, covered, kind.record_length - covered);
    apply_rules(root, kind.key);
    return root;
}

// The trees of all kinds are built together on the first call and live until the program ends, so
// references and pointers into them stay valid. A kind whose key is not in file_kinds() makes at()
// throw.
const Node& tree(const FileKind& kind) {
    static const std::map<std::string, Node> trees = [] {
        std::map<std::string, Node> t;
        for (const auto& k : file_kinds()) t.emplace(k.key, make_tree(k));
        return t;
    }();
    return trees.at(kind.key);
}

std::string type_name(const ojson& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "an array";
    if (j.is_string()) return "a text";
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    return "a number";
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Error(where + ": " + what);
}

// Every fault of a document, by JSON path, so that all of them are reported at once.
struct Problems {
    // Complete messages, each already starting with its path. Texts of a caught Error go in
    // directly with push_back, because add would put the path in front a second time.
    std::vector<std::string> list;
    void add(const std::string& where, const std::string& what) {
        list.push_back(where + ": " + what);
    }
    // Joins the messages with line breaks into a single Error and does nothing when there are
    // none. Builders call it before they hand out any bytes, since a record with problems may be
    // empty or partly filled.
    void raise_any() const {
        if (list.empty()) return;
        std::string all;
        for (const auto& p : list) all += (all.empty() ? "" : "\n") + p;
        throw Error(all);
    }
};

// Overwrites the parts of record that the JSON gives and leaves the others alone, so the record
// must already have its full length and its no-entry values. A problem ends the work on that value
// but not on its siblings, which is how one run collects several faults.
void fill(const Node& n, const ojson& j, const std::string& where, std::string& record,
          Problems& problems, bool check) {
    if (j.is_null()) return;  // null is a value left out: its no-entry value
    switch (n.kind) {
        case Node::Kind::leaf: {
            std::string text;
            // A number is accepted for amounts only, and its JSON text then goes through the same
            // width limit and check as a string.
            if (j.is_number() && n.amount) {
                text = j.dump();
            } else if (!j.is_string()) {
                return problems.add(where,
                                    "wrong type: expected a text, found " + type_name(j) +
                                        (n.amount ? " (an amount may be a number)"
                                                  : " (flags and numbers are texts as stored)"));
            } else {
                text = j.get<std::string>();
            }
            std::string bytes;
            try {
                bytes = utf8_to_cp437(text, where);
            } catch (const Error& e) {
                return problems.list.push_back(e.what());
            }
            // The width is compared after conversion, so an accented letter that takes two bytes
            // in UTF-8 counts as one.
            if (static_cast<int>(bytes.size()) > n.width)
                return problems.add(where, "value is " + std::to_string(bytes.size()) +
                                               " characters wide, the field holds " +
                                               std::to_string(n.width));
            // Replaces exactly the field's bytes. The padded text has to be n.width long, or every
            // later offset in the record would shift. An empty text writes blanks here, which is
            // how "" overrides a no-entry value such as "NONE".
            record.replace(n.offset, n.width, pad(bytes, n.width));
            // Values left out never get here, so no-entry values are not checked. Callers turn
            // check off to store values as they are.
            if (check && n.check) {
                const std::string problem = n.check(trim(bytes));
                if (!problem.empty()) problems.add(where, problem);
            }
            return;
        }
        case Node::Kind::array: {
            if (!j.is_array())
                return problems.add(where, "wrong type: expected an array, found " + type_name(j));
            if (j.size() > n.items.size())
                return problems.add(where, "too many entries: " + std::to_string(j.size()) +
                                               ", at most " + std::to_string(n.items.size()));
            // An array shorter than the table's leaves its last elements at their no-entry values.
            // Paths count from 1, so j[0] is reported as "[1]".
            for (std::size_t i = 0; i < j.size(); ++i)
                fill(n.items[i], j[i], where + "[" + std::to_string(i + 1) + "]", record, problems,
                     check);
            return;
        }
        case Node::Kind::object: {
            if (!j.is_object())
                return problems.add(where, "wrong type: expected an object, found " + type_name(j));
            for (const auto& [key, value] : j.items()) {
                const Node* c = child(n, key);
                const std::string at = where + "." + key;
                if (!c) {
                    problems.add(at, "unknown field name");
                    continue;
                }
                fill(*c, value, at, record, problems, check);
            }
            return;
        }
    }
}

// Every leaf's no-entry value in a record of blanks.
void put_no_entry_values(const Node& n, std::string& record) {
    for (const Node& c : n.children) put_no_entry_values(c, record);
    for (const Node& c : n.items) put_no_entry_values(c, record);
    if (n.kind == Node::Kind::leaf && !n.no_entry.empty())
        record.replace(n.offset, n.width, pad(n.no_entry, n.width));
}

// The dump of a subtree; null when everything in it is blank.
ojson extract(const Node& n, std::string_view record) {
    switch (n.kind) {
        case Node::Kind::leaf: {
            // Trailing blanks can go because fill pads them back; leading ones are kept.
            const std::string text = rtrim(record.substr(n.offset, n.width));
            // A blank where a field left out would read "NONE" has to be said.
            if (text.empty()) return n.no_entry.empty() ? ojson(nullptr) : ojson("");
            return cp437_to_utf8(text);
        }
        case Node::Kind::array: {
            std::vector<ojson> parts;
            // All elements are extracted first, since whether a blank one can be dropped depends
            // on what follows it. Blank elements at the end are left off; those before a filled
            // one must keep their place.
            for (const auto& item : n.items) parts.push_back(extract(item, record));
            while (!parts.empty() && parts.back().is_null()) parts.pop_back();
            if (parts.empty()) return nullptr;
            ojson a = ojson::array();
            // A blank element in the middle becomes an empty value of its own kind, so that the
            // later ones keep their index: the texts "A", blank and "C" give ["A", "", "C"]. It
            // still builds to blanks, because a leaf with a no-entry value never extracts as null.
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (!parts[i].is_null())
                    a.push_back(parts[i]);
                else if (n.items[i].kind == Node::Kind::leaf)
                    a.push_back("");
                else if (n.items[i].kind == Node::Kind::array)
                    a.push_back(ojson::array());
                else
                    a.push_back(ojson::object());
            }
            return a;
        }
        case Node::Kind::object: {
            ojson o = ojson::object();
            for (const Node& c : n.children) {
                ojson v = extract(c, record);
                // Blank members are left out altogether, and an object left with no members counts
                // as blank itself, so blankness passes up the tree.
                if (!v.is_null()) o[c.key] = std::move(v);
            }
            if (o.empty()) return nullptr;
            return o;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// Builds one record from either its fields or its "raw" text. Faults go into problems and the
// result may then be empty or of the wrong length, so the caller has to call raise_any before
// using it.
std::string record_bytes(const FileKind& kind, const ojson& record, const std::string& at,
                         Problems& problems, const BuildOptions& options) {
    if (!record.is_object()) {
        problems.add(at, "wrong type: expected an object (one record), found " + type_name(record));
        return {};
    }
    // "raw" is tested before the tree is consulted, so the name is reserved and no field at the
    // top level can use it. Raw text is neither padded nor value-checked and must give the exact
    // record length.
    if (record.contains("raw")) {
        if (record.size() != 1) {
            problems.add(at, "\"raw\" gives the whole record and stands alone");
            return {};
        }
        const ojson& raw = record["raw"];
        if (!raw.is_string()) {
            problems.add(at + ".raw", "wrong type: expected a text, found " + type_name(raw));
            return {};
        }
        std::string bytes;
        try {
            bytes = utf8_to_cp437(raw.get<std::string>(), at + ".raw");
        } catch (const Error& e) {
            problems.list.push_back(e.what());
            return {};
        }
        if (static_cast<int>(bytes.size()) != kind.record_length)
            problems.add(at + ".raw", "record-length mismatch: " + std::to_string(bytes.size()) +
                                          " characters, a " + kind.file_name + " record has " +
                                          std::to_string(kind.record_length));
        return bytes;
    }
    // The order matters: blanks for the full length, then the no-entry values, then the document's
    // values over them.
    std::string bytes(kind.record_length, ' ');
    put_no_entry_values(tree(kind), bytes);
    fill(tree(kind), record, at, bytes, problems, !options.as_stored);
    return bytes;
}

}  // namespace

// For a single record outside a document; where becomes the start of each path in the messages.
std::string build_record(const FileKind& kind, const ojson& record, std::string_view where,
                         const BuildOptions& options) {
    Problems problems;
    std::string bytes = record_bytes(kind, record, std::string(where), problems, options);
    problems.raise_any();
    return bytes;
}

// A record that is blank throughout extracts as null and is returned as an empty object, so that
// the caller gets an object for every record.
ojson dump_record(const FileKind& kind, std::string_view bytes) {
    ojson o = extract(tree(kind), bytes);
    return o.is_null() ? ojson::object() : o;
}

// ---- documents -----------------------------------------------------------------------

namespace {

// Where the case files lie, worked out from the settings record. Either valid is true and both
// paths are set, or it is false; a non-empty problem then gives the reason, while an empty one
// means that no settings were examined.
struct CaseFolder {
    bool valid = false;
    std::string problem;
    std::string dos;                 // C:\CASES\SMITH
    std::filesystem::path relative;  // CASES/SMITH (without extension)
};

// Reads the drive from byte 0, the data path from bytes 1 to 60 and the case name from bytes 69 to
// 76. Drive "C", path "CASES\" and name "SMITH" give dos "C:\CASES\SMITH" and relative
// CASES/SMITH. The drive letter is not part of relative, so all drives share one root.
CaseFolder case_folder(std::string_view setup) {
    CaseFolder cf;
    const std::string drive(setup.substr(0, 1));
    const std::string path = rtrim(setup.substr(1, 60));
    const std::string name = rtrim(setup.substr(69, 8));
    if (drive.empty() || std::string_view("ABCDEF").find(drive[0]) == std::string_view::npos) {
        cf.problem = "setup.drive: the drive must be one of A to F to place the case files";
        return cf;
    }
    // The path and the name are joined without a separator below. The loop over the components
    // relies on this too: each one is followed by a backslash, so find succeeds every time.
    // Without it, end + 1 would wrap to 0 and the loop would start over.
    if (!path.empty() && path.back() != '\\') {
        cf.problem = "setup.data_path: a data path must end with \"\\\"";
        return cf;
    }
    if (name.empty()) {
        cf.problem = "setup.case_name: the case name is empty";
        return cf;
    }
    std::filesystem::path rel;
    std::size_t start = 0;
    while (start < path.size()) {
        const auto end = path.find('\\', start);
        const std::string comp = path.substr(start, end - start);
        start = end + 1;
        // Doubled or leading backslashes give empty components. They are skipped for the host
        // path, while dos keeps the path as it was stored.
        if (comp.empty()) continue;
        // Components that would climb out of the directory or be read as something other than a
        // plain name are refused. The explicit length 3 makes the NUL character part of the
        // searched set; without it the string would end before it.
        if (comp == "." || comp == ".." ||
            comp.find_first_of(std::string("/:\0", 3)) != std::string::npos) {
            cf.problem = "setup.data_path: \"" + cp437_to_utf8(comp) +
                         "\" is not a directory name that stays below the drive root";
            return cf;
        }
        rel /= comp;
    }
    if (name == "." || name == ".." ||
        name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
        cf.problem = "setup.case_name: \"" + cp437_to_utf8(name) + "\" is not a file name";
        return cf;
    }
    cf.valid = true;
    cf.dos = drive + ":\\" + path + name;
    cf.relative = rel / name;
    return cf;
}

// Settings files lie directly in the target directory. For case files += appends to the last
// component without a separator, so CASES/SMITH with ".BSC" becomes CASES/SMITH.BSC. cf must be
// valid for these.
std::filesystem::path file_path(const FileKind& k, const CaseFolder& cf) {
    if (k.settings) return k.file_name;
    std::filesystem::path p = cf.relative;
    p += k.file_name;
    return p;
}

}  // namespace

namespace {

struct Built {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    // The case folder and base name below the directory (CASES/SMITH) when the document has
    // case files.
    std::optional<std::filesystem::path> case_base;
};

// Turns the whole document into file contents in memory and touches no file. Paths are assigned at
// the end, because they depend on the setup record and that may stand anywhere in the document.
Built build_all(const ojson& doc, const BuildOptions& options) {
    if (!doc.is_object())
        fail("(document)", "wrong type: expected an object, found " + type_name(doc));
    Problems problems;
    std::vector<std::pair<const FileKind*, std::string>> files;
    for (const auto& [key, value] : doc.items()) {
        const FileKind* k = find_kind(key);
        if (!k) {
            problems.add(key, "unknown file kind");
            continue;
        }
        std::string bytes;
        // An array is accepted for any kind, and its records are joined without separators. An
        // empty array gives an empty file.
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                bytes += record_bytes(*k, value[i], key + "[" + std::to_string(i + 1) + "]",
                                      problems, options);
        } else if (value.is_object()) {
            // An object is refused for a list kind even when there is one record to give;
            // dump_case writes an array there as well.
            if (k->many) {
                problems.add(key, "wrong type: expected an array of records, found an object");
                continue;
            }
            bytes = record_bytes(*k, value, key, problems, options);
        } else {
            problems.add(key, "wrong type: expected " +
                                  std::string(k->many ? "an array of records" : "an object") +
                                  ", found " + type_name(value));
            continue;
        }
        files.emplace_back(k, std::move(bytes));
    }
    CaseFolder cf;
    bool have_case = false;
    // A second pass over the finished bytes. Several setup records are allowed by the array form,
    // and the first one names the folder.
    for (const auto& [k, bytes] : files) {
        if (k->key == "setup") {
            if (bytes.empty())
                cf.problem = "setup: the settings record is missing";
            else
                cf = case_folder(bytes);
        }
        // Any case file makes the folder necessary, even one with no records.
        if (!k->settings) have_case = true;
    }
    // A bad drive, path or name counts as a fault only when there are case files to place, so a
    // document with settings alone may hold any of them. When setup itself failed to build,
    // cf.problem is empty and its own faults are already in the list.
    if (have_case && !doc.contains("setup"))
        problems.add("setup",
                     "missing: the case files need the settings that name the case folder");
    else if (have_case && !cf.valid && !cf.problem.empty())
        problems.list.push_back(cf.problem);
    problems.raise_any();
    Built out;
    // Past raise_any, cf is valid whenever there is a case file, which file_path needs.
    for (auto& [k, bytes] : files) out.files.emplace_back(file_path(*k, cf), std::move(bytes));
    if (have_case) out.case_base = cf.relative;
    return out;
}

// Changes ASCII letters only; other code page bytes are compared as they are.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// The files of the case folder that the build does not write itself: any spelling of a case
// file's name but the one written (files of kinds the document lacks among them).
std::vector<std::filesystem::path> stale_case_files(const std::filesystem::path& dir,
                                                    const Built& built) {
    std::vector<std::filesystem::path> stale;
    if (!built.case_base) return stale;
    const std::filesystem::path folder = dir / built.case_base->parent_path();
    const std::string base = built.case_base->filename().string();
    std::set<std::string> names, written;
    // Takes every case kind, not just those in the document, so that the file of a kind that was
    // dropped is found too.
    for (const auto& k : file_kinds())
        if (!k.settings) names.insert(upper(base + k.file_name));
    for (const auto& [rel, bytes] : built.files) written.insert(rel.filename().string());
    // A folder that does not exist or cannot be read sets ec and ends the loop, so the list comes
    // back without an error.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The directory entry is matched without regard to case, but compared exactly with the
        // written names. With SMITH.BSC written, an entry smith.bsc is listed and SMITH.BSC is
        // not. Temporary files have a longer name and never match.
        if (names.count(upper(name)) && !written.count(name) && it->is_regular_file(ec))
            stale.push_back(it->path());
    }
    return stale;
}

}  // namespace

std::vector<std::pair<std::filesystem::path, std::string>> build_files(
    const ojson& doc, const BuildOptions& options) {
    return build_all(doc, options).files;
}

// Runs in stages: build in memory, write temporary files, rename them, remove stale files.
// build_all throws on a faulty document before any directory or file is created.
void build_case(const ojson& doc, const std::filesystem::path& dir, const BuildOptions& options) {
    const Built built = build_all(doc, options);
    // Every file is written beside its place first; only when all are written do they take
    // their names, so a failure leaves the old case as it was.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> staged;
    // Uses an error code and ignores it, so that the clean-up cannot replace the error about to be
    // thrown. Names that no longer exist are passed over.
    const auto discard = [&staged] {
        std::error_code ec;
        for (const auto& [temp, final_name] : staged) std::filesystem::remove(temp, ec);
    };
    for (const auto& [rel, bytes] : built.files) {
        const std::filesystem::path p = dir / rel;
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        if (ec) {
            discard();
            throw Error(p.parent_path().string() +
                        ": cannot create the directory: " + ec.message());
        }
        std::filesystem::path temp = p;
        // The temporary file stands in the same directory as its target, so the rename does not
        // have to cross file systems.
        temp += ".casefile-new";
        // Recorded before the file is opened, so that discard also removes one that was written in
        // part.
        staged.emplace_back(temp, p);
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show up only here. The stream has to be
        // tested after it.
        out.close();
        if (!out) {
            discard();
            throw Error(p.string() + ": cannot write the file");
        }
    }
    const auto stale = stale_case_files(dir, built);
    for (const auto& [temp, final_name] : staged) {
        std::error_code ec;
        std::filesystem::rename(temp, final_name, ec);
        if (ec) {
            discard();
            throw Error(final_name.string() + ": cannot write the file: " + ec.message());
        }
    }
    // Comes after all the renames, so an old file is not deleted until the new ones are in place.
    for (const auto& p : stale) {
        std::error_code ec;
        std::filesystem::remove(p, ec);
        if (ec) throw Error(p.string() + ": cannot remove the old case file: " + ec.message());
    }
}

// Converts to the ordered type so that the call picks the other overload. The bytes do not depend
// on member order, though messages appear in the order of the converted document.
void build_case(const nlohmann::json& doc, const std::filesystem::path& dir,
                const BuildOptions& options) {
    build_case(ojson(doc), dir, options);
}

namespace {

std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw Error(p.string() + ": cannot read the file");
    std::ostringstream s;
    // An empty file makes this insertion set the fail bit of s, but str() still returns the empty
    // string, so it reads as zero records.
    s << in.rdbuf();
    return s.str();
}

// The host path of a DOS name if the file exists (names match without regard to case).
std::optional<std::filesystem::path> existing(const DosFiles& fs, const std::string& dos) {
    try {
        if (!fs.exists(dos)) return std::nullopt;
        const auto p = fs.resolve(dos);
        if (!std::filesystem::is_regular_file(p)) return std::nullopt;
        return p;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

// Reads the files through DosFiles, so they are found whatever the case of their host names. Kinds
// without a file are left out of the document.
ojson dump_case(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir)) throw Error(dir.string() + ": not a directory");
    DosFiles fs;
    fs.use_one_directory(dir);
    ojson doc = ojson::object();
    // Filled when the loop reaches "setup". Case kinds that come earlier in file_kinds() would be
    // skipped, so setup has to stand before them in that list.
    CaseFolder cf;
    for (const auto& k : file_kinds()) {
        std::string dos;
        if (k.settings) {
            dos = k.file_name;
        } else {
            // Without usable settings the case files cannot be located; they are left out without
            // an error and the settings are still dumped.
            if (!cf.valid) continue;
            dos = cf.dos + k.file_name;
        }
        const auto host = existing(fs, dos);
        if (!host) continue;
        const std::string bytes = read_bytes(*host);
        // A partial record could not be built back to the same bytes, so the dump stops here
        // instead of dropping the remainder.
        if (bytes.size() % k.record_length != 0)
            throw Error(host->string() + ": " + std::to_string(bytes.size()) +
                        " bytes is not a whole number of " + std::to_string(k.record_length) +
                        "-byte records");
        const std::size_t n = bytes.size() / k.record_length;
        if (k.key == "setup" && n >= 1) cf = case_folder(std::string_view(bytes).substr(0, 91));
        std::string_view all(bytes);
        // Just a one-record kind with exactly one record becomes an object. With 0 or 2 records it
        // becomes an array, which build_all accepts for such a kind and which keeps the file's
        // length.
        if (!k.many && n == 1) {
            doc[k.key] = dump_record(k, all);
        } else {
            ojson a = ojson::array();
            for (std::size_t r = 0; r < n; ++r)
                a.push_back(dump_record(k, all.substr(r * k.record_length, k.record_length)));
            doc[k.key] = std::move(a);
        }
    }
    return doc;
}

// ---- schema document -----------------------------------------------------------------

namespace {

// Collects the leaves depth first and rebuilds their full names on the way. The pointers refer to
// nodes in n, so the tree has to outlive the list; those from tree() do.
void list_leaves(const Node& n, const std::string& name,
                 std::vector<std::pair<std::string, const Node*>>& out) {
    switch (n.kind) {
        case Node::Kind::leaf:
            out.emplace_back(name, &n);
            return;
        case Node::Kind::array:
            for (std::size_t i = 0; i < n.items.size(); ++i)
                list_leaves(n.items[i], name + "[" + std::to_string(i + 1) + "]", out);
            return;
        case Node::Kind::object:
            for (const Node& c : n.children)
                list_leaves(c, name.empty() ? c.key : name + "." + c.key, out);
            return;
    }
}

std::string escape_cell(std::string s) {
    // Resumes two characters on, past the backslash and the bar just written; otherwise the same
    // bar would be found again without end. "a|b" becomes "a\|b" and the search goes on at "b".
    for (auto p = s.find('|'); p != std::string::npos; p = s.find('|', p + 2))
        s.replace(p, 1, "\\|");
    return s;
}

}  // namespace

// The field tables come from the same trees that build and dump use and so follow changes in names
// and rules. The introduction is fixed text and has to be edited by hand when the behaviour it
// describes changes.
std::string schema_markdown() {
    std::ostringstream o;
    o << "# casefile schema\n\n"
         "(This document is the output of `casefile schema`; a test keeps the two alike.)\n\n"
         "`casefile build CASE.json DIR` writes the settings files into DIR and the case files\n"
         "into the case folder that the settings name, with DIR as the root of every drive\n"
         "(drive C, data path `CASES\\`, case name `SMITH`: `DIR/CASES/SMITH.BSC`).\n"
         "`casefile dump DIR` writes the same shape back; building a dump gives the same bytes.\n\n"
         "## Document\n\n"
         "- One key per file kind (below). A kind that holds one record takes an object; a kind\n"
         "  that holds a list takes an array, element n being record n. An array is accepted\n"
         "  for a one-record kind too (an empty array writes an empty file; a dump shows a\n"
         "  one-record file that holds some other number of records that way).\n"
         "- A record is an object of its fields by the names below. `a.b` is member `b` of\n"
         "  object `a`; `a[n]` is element n of array `a`, counted from 1 (messages count the\n"
         "  same way). Elements may be left off at the end of an array; `null` anywhere is\n"
         "  the same as leaving the value out.\n"
         "- Every value is a text, stored as written: flags (\"X\", \"Y\", \"N\"), amounts and\n"
         "  \"NONE\" are texts exactly as CASEDESK stores them. A text is padded with blanks to\n"
         "  its width. An amount may also be given as a JSON number (its text as written).\n"
         "- A field left out (or `null`) takes the value CASEDESK stores for no entry: \"NONE\"\n"
         "  where the table below says \"left out: NONE\" (leave out `bsc.joint` for a case\n"
         "  without a joint debtor, `bsc.caption` for the debtors' own names), blanks\n"
         "  elsewhere; `\"\"` gives blanks. A dump leaves out blank fields and trailing blanks,\n"
         "  and writes `\"\"` for a blank field that would otherwise read \"NONE\".\n"
         "- Texts are code page 437 bytes shown as their Unicode characters: 1 to 31 and 127\n"
         "  as the code page glyphs (U+263A ...), 0 as U+0000, 255 as U+00A0.\n"
         "- `field_<n>` names a field no form reads; `rest` the bytes after the last field;\n"
         "  `\"raw\"` may give a whole record instead of its fields (exactly the record length).\n"
         "- Faults (an unknown name, a value wider than its field, a wrong type, a record of\n"
         "  the wrong length, a character outside code page 437, and values the forms cannot\n"
         "  print: a chapter other than \"07\", \"11\" or \"13\", a date of the plan options not\n"
         "  MM/DD/YY, an amount marked \"checked: amount\" below that is not digits with an\n"
         "  optional sign and point) are all reported, one line each with their JSON path;\n"
         "  casefile then exits with status 1 and writes nothing. `build --as-stored` skips\n"
         "  the value checks.\n"
         "- `build` replaces the case's files as a whole: a case file of a kind the document\n"
         "  lacks is removed from the case folder, and the files are written under temporary\n"
         "  names and renamed into place once all are written.\n"
         "- Case files need `setup` with a drive A to F, an empty data path or one ending in\n"
         "  `\\`, and a case name; a dump reads case files only when SETUP.DAT names such a\n"
         "  case folder.\n";
    for (const auto& k : file_kinds()) {
        o << "\n## " << k.key << ": " << (k.settings ? k.file_name : "case folder + " + k.file_name)
          << " (" << k.title << ")\n\n";
        o << "Record length " << k.record_length << "; "
          << (k.many ? "one record per entry" : "record 1") << ".\n\n";
        o << "| field | bytes | width | name | meaning |\n| --- | --- | --- | --- | --- |\n";
        std::vector<std::pair<std::string, const Node*>> leaves;
        list_leaves(tree(k), "", leaves);
        // In the tree the unnamed fields follow all the named ones, so the rows are sorted back
        // into record order. The stable sort keeps tree order for leaves that start at the same
        // byte.
        std::stable_sort(leaves.begin(), leaves.end(), [](const auto& a, const auto& b) {
            return a.second->offset < b.second->offset;
        });
        for (const auto& [name, n] : leaves) {
            std::string meaning = "kept as stored";
            // The rebuilt name has to match the table's spelling exactly. Leaves that make_tree
            // named itself find no match and keep the default.
            for (const auto& fn : k.names)
                if (fn.name == name) meaning = fn.meaning;
            if (n->field == 0) meaning = "bytes after the last field, kept as stored";
            if (!n->no_entry.empty()) meaning += "; left out: " + n->no_entry;
            if (n->check) meaning += n->amount ? "; checked: amount" : "; checked";
            // Byte positions are shown from 1 and include the last one: offset 69 with width 8
            // prints as "70-77", and a field of one byte prints a single number.
            const std::string bytes = n->width == 1 ? std::to_string(n->offset + 1)
                                                    : std::to_string(n->offset + 1) + "-" +
                                                          std::to_string(n->offset + n->width);
            o << "| " << (n->field ? std::to_string(n->field) : "-") << " | " << bytes << " | "
              << n->width << " | `" << name << "` | " << escape_cell(meaning) << " |\n";
        }
    }
    return o.str();
}

}  // namespace fd::casefile
