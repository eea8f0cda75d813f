// The sample cases in install/samples: they build, keep every byte through a dump, and
// between them cover what the forms need (both debtor kinds, every declaration kind, every
// creditor type and schedule, plans, statements).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/declaration.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd::casefile {
namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

// A built sample: the bytes of each file kind by its JSON key.
struct Sample {
    std::string name;
    // A kind that the JSON names but that built no matching file stays here as an empty string, so
    // a key being present does not mean there is data.
    std::map<std::string, std::string> files;

    // Cuts the file into back-to-back records of the length its kind gives, not the length the
    // table adds up to, so the two must agree. A tail shorter than one record is dropped: 25 bytes
    // at length 10 give records at 0 and 10, and the loop stops at 20 because 30 > 25. An unknown
    // key gives an empty list.
    std::vector<Record> records(const std::string& key, const FieldTable& table) const {
        std::vector<Record> out;
        const auto it = files.find(key);
        if (it == files.end()) return out;
        const int len = find_kind(key)->record_length;
        for (std::size_t at = 0; at + len <= it->second.size(); at += len)
            out.emplace_back(it->second.substr(at, len), table);
        return out;
    }
    // The count comes first because at() throws on a missing key. An empty file counts as not
    // there.
    bool has(const std::string& key) const { return files.count(key) && !files.at(key).empty(); }
};

fs::path samples_dir() {
    return fs::path(FORMDECK_SOURCE_DIR) / "install/samples";
}

ojson load(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return ojson::parse(in);
}

// Built on the first call and then shared by the tests, which is why it is handed out as const and
// references into it stay good for the whole run.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = [] {
        std::vector<Sample> out;
        std::vector<fs::path> paths;
        for (const auto& e : fs::directory_iterator(samples_dir()))
            if (e.path().extension() == ".json") paths.push_back(e.path());
        // Directory order is unspecified; sorting makes failures come out in the same order on
        // each run.
        std::sort(paths.begin(), paths.end());
        for (const auto& p : paths) {
            Sample s{p.stem().string(), {}};
            const ojson doc = load(p);
            for (const auto& [key, value] : doc.items()) {
                (void)value;
                // Indexing creates the empty entry. The matching loop below fills existing entries
                // and adds none, so without this line nothing would be stored.
                s.files[key];
            }
            for (const auto& [rel, bytes] : build_files(doc)) {
                for (auto& [key, b] : s.files) {
                    const FileKind* k = find_kind(key);
                    const std::string fname = rel.filename().string();
                    // A settings file is known by its whole name, while a file of the case carries
                    // the case's own name and is known by its extension. file_name therefore holds
                    // either a full name or an extension with its dot.
                    const bool match = k->settings ? fname == k->file_name
                                                   : rel.extension().string() == k->file_name;
                    if (match) b = bytes;
                }
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
}

// A wrong name marks the test as failed but does not stop it. The caller gets an empty static
// sample, so the reference stays valid, and a later files.at() on it throws.
const Sample& sample(const std::string& name) {
    for (const auto& s : samples())
        if (s.name == name) return s;
    ADD_FAILURE() << "no sample " << name;
    static const Sample none;
    return none;
}

bool x(const Record& r, int f) {
    return r.field(f) == "X";
}

// The words must match those in the set the coverage test compares with. The switch has no
// default, so a compiler can warn when a new kind is added; a value outside the four would give
// "?" and fail that comparison.
std::string declaration(const Record& bsc) {
    switch (declaration_kind(bsc)) {
        case DeclarationKind::individual:
            return "individual";
        case DeclarationKind::joint:
            return "joint individual";
        case DeclarationKind::corporation:
            return "corporation";
        case DeclarationKind::partnership:
            return "partnership";
    }
    return "?";
}

TEST(Samples, EveryRecordIsExactAndSurvivesADump) {
    // Without a minimum, an empty samples folder would let the loop below pass with nothing
    // checked.
    ASSERT_GE(samples().size(), 2u);
    for (const auto& e : fs::directory_iterator(samples_dir())) {
        if (e.path().extension() != ".json") continue;
        const ojson doc = load(e.path());
        test::TempDir a, b;
        build_case(doc, a.path());  // throws on any field wider than its width
        const ojson back = dump_case(a.path());
        // Compares the number of top-level keys, so a file kind lost or invented by the dump shows
        // up even before the bytes are compared.
        EXPECT_EQ(nlohmann::json(back).size(), nlohmann::json(doc).size()) << e.path();
        build_case(back, b.path());
        std::size_t count = 0;
        for (const auto& f : fs::recursive_directory_iterator(a.path())) {
            if (!f.is_regular_file()) continue;
            ++count;
            const auto rel = fs::relative(f.path(), a.path());
            EXPECT_EQ(test::read_file(b.path() / rel), test::read_file(f.path())) << rel;
        }
        // Each top-level key must come out as exactly one file; a key that builds nothing, or two
        // that land on the same path, makes the count fall short.
        EXPECT_EQ(count, doc.size()) << e.path();
    }
}

TEST(Samples, CoverBothDebtorKindsAndEveryDeclaration) {
    std::set<std::string> kinds;
    std::set<std::string> chapters;
    for (const auto& s : samples()) {
        const auto bsc = s.records("bsc", bsc_table());
        // Fatal on purpose, since bsc[0] is read next.
        ASSERT_EQ(bsc.size(), 1u) << s.name;
        kinds.insert(declaration(bsc[0]));
        // The chapter is two digits at offset 77 of the settings file, with a leading zero for
        // chapter 7.
        chapters.insert(s.files.at("setup").substr(77, 2));
    }
    // Both sets are compared for equality, so a sample with a further chapter fails here until the
    // set is extended.
    EXPECT_EQ(kinds, (std::set<std::string>{"individual", "joint individual", "partnership",
                                            "corporation"}));
    EXPECT_EQ(chapters, (std::set<std::string>{"07", "11", "13"}));
}

// Records 1 and 2 of .MAT have fixed roles: record 1 is listed on no schedule, the statement
// of intentions or the contracts list, so it holds no claim; record 2 is the attorney's
// record, its fee the agreed fee (field 49) and the balance still due (field 36). The
// statement of intentions and the contracts list also pass over record 3, so no secured
// creditor or contract stands there.
TEST(Samples, CreditorRecordsOneAndTwoKeepTheirRoles) {
    for (const auto& s : samples()) {
        SCOPED_TRACE(s.name);
        const auto mat = s.records("mat", mat_table());
        ASSERT_GE(mat.size(), 3u);
        // The range takes in the type flags (7 to 12), the schedule flags (14 to 16) and the
        // intent flags (17 to 26).
        for (int f = 7; f <= 26; ++f) EXPECT_FALSE(x(mat[0], f)) << "record 1, field " << f;
        EXPECT_TRUE(Decimal::value_of(mat[0].field(36)).is_zero());
        EXPECT_FALSE(x(mat[2], 12) || x(mat[2], 15)) << "record 3";
        const auto attorney = s.records("attorney", attorney_layout());
        ASSERT_EQ(attorney.size(), 1u);
        const Record& fee = mat[1];
        if (is_none(attorney[0].field(1))) {
            // A debtor without an attorney: record 2 is empty and on no list.
            EXPECT_TRUE(is_none(fee.field(2)));
            for (int f = 7; f <= 26; ++f) EXPECT_FALSE(x(fee, f)) << "record 2, field " << f;
            EXPECT_TRUE(Decimal::value_of(fee.field(49)).is_zero());
            continue;
        }
        // Trimmed on both sides so that trailing padding cannot make equal names differ.
        EXPECT_EQ(rtrim(fee.field(2)), rtrim(attorney[0].field(1)));
        EXPECT_TRUE(x(fee, 14)) << "the fee box of Schedule A-1";
        EXPECT_FALSE(x(fee, 15) || x(fee, 16));
        EXPECT_EQ(fee.field(33), "T") << "the attorney heads the matrix";
        const Decimal agreed = Decimal::value_of(fee.field(49));
        const Decimal due = Decimal::value_of(fee.field(36));
        EXPECT_FALSE(agreed.is_zero());
        // Equal amounts pass, as when nothing has been paid yet; 750.00 due on 1500.00 agreed
        // passes too.
        EXPECT_FALSE(due > agreed);
    }
}

TEST(Samples, JointChapter13FillsEveryForm) {
    const Sample& s = sample("joint13");
    EXPECT_EQ(s.files.at("setup").substr(77, 2), "13");
    const Record bsc = s.records("bsc", bsc_table()).at(0);
    EXPECT_EQ(declaration(bsc), "joint individual");
    const auto mat = s.records("mat", mat_table());
    ASSERT_GE(mat.size(), 10u);
    // Records 3 on: every type and schedule; records 4 on: several intents.
    for (int f = 7; f <= 16; ++f) {
        // No sample creditor is required to have field 13 set.
        if (f == 13) continue;
        bool found = false;
        for (std::size_t r = 2; r < mat.size(); ++r) found = found || x(mat[r], f);
        EXPECT_TRUE(found) << "no creditor with field " << f;
    }
    std::set<int> intents;
    std::map<std::string, int> names;
    // Address lines the matrix drops: "NONE" in upper and in lower case with a filled line
    // below it, so the lines below move up.
    bool none_first = false, lower_none_middle = false;
    for (std::size_t r = 3; r < mat.size(); ++r) {
        for (int f = 17; f <= 26; ++f)
            if (x(mat[r], f)) intents.insert(f);
        // Counts equal names, because the sample must hold at least two creditor records under one
        // name.
        ++names[mat[r].field(2)];
        // Fields 4, 5 and 6 are the address lines. The last one must hold real text, neither blank
        // nor "NONE" in any case, or dropping a line above it would move nothing up. Field 4
        // "NONE" over field 6 "RICHMOND VA 23218" sets none_first.
        const bool filled_3 = !is_none_any_case(mat[r].field(6)) && !rtrim(mat[r].field(6)).empty();
        none_first = none_first || (is_none(mat[r].field(4)) && filled_3);
        lower_none_middle =
            lower_none_middle || (mat[r].field(5).substr(0, 4) == "none" && filled_3);
    }
    EXPECT_GE(intents.size(), 6u);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](auto& n) { return n.second > 1; }));
    EXPECT_TRUE(none_first);
    EXPECT_TRUE(lower_none_middle);
    std::set<std::string> matrix;
    for (const auto& r : mat) matrix.insert(r.field(33));
    EXPECT_TRUE(matrix.count("T") && matrix.count("Y"));
    // Record 2 is the attorney's fee: agreed fee and balance due.
    EXPECT_GT(Decimal::value_of(mat[1].field(49)), Decimal::value_of(mat[1].field(36)));
    // Together with the line above this asks for a fee that is partly paid, stricter than the
    // roles test, which also accepts an unpaid or fully paid one.
    EXPECT_FALSE(Decimal::value_of(mat[1].field(36)).is_zero());
    // Property in many categories, with exemptions.
    std::set<long long> categories;
    bool exemption = false, second_list = false;
    for (const auto& p : s.records("exp", exp_layout())) {
        categories.insert(Decimal::value_of(p.field(3)).to_integer());
        exemption = exemption || !Decimal::value_of(p.field(7)).is_zero();
        second_list = second_list || Decimal::value_of(p.field(9)).to_integer() == 23 ||
                      Decimal::value_of(p.field(10)).to_integer() == 23;
    }
    EXPECT_GE(categories.size(), 8u);
    // The two conditions may be met by different property records.
    EXPECT_TRUE(exemption && second_list);
    for (const char* k : {"inc", "i13", "s13", "exa", "in2", "pl1", "pl2", "pl3"})
        EXPECT_TRUE(s.has(k)) << k;
    // The whole file is compared, so a line end or a fourth byte would fail.
    EXPECT_EQ(s.files.at("pld"), "111");
    EXPECT_EQ(s.records("plo", plo_table()).size(), 3u);
    std::set<std::string> classes;
    for (const auto& r : s.records("pl1", pl_table())) classes.insert(r.field(8));
    // Set equality also rejects a blank or unlisted class in any pl1 record.
    EXPECT_EQ(classes, (std::set<std::string>{"A", "M", "S", "P", "I", "U", "E"}));
}

// Answers: a chain with a continuation record, and a free-text record with its lines.
TEST(Samples, StatementAnswersHaveChainsAndFreeText) {
    static const FieldTable answer{1, {1, 10, 10, 426}};
    for (const auto& [name, st, ad, questions] :
         {std::tuple{"joint13", "st2", "adn", 28}, std::tuple{"joint13", "ste", "ade", 40},
          std::tuple{"business7", "ste", "ade", 40}}) {
        const Sample& s = sample(name);
        const auto recs = s.records(st, answer);
        // The first records belong to the questions, one apiece, and continuation records follow
        // them, so a file with a chain must hold more records than there are questions.
        ASSERT_GT(static_cast<int>(recs.size()), questions) << name << " " << st;
        bool chain = false, free_text = false;
        for (std::size_t r = 0; r < recs.size(); ++r) {
            const long next = Decimal::value_of(recs[r].field(3)).to_integer();
            // Links are record numbers counted from 1. With 28 questions and 30 records, 29 and 30
            // count as continuations; 28 or less points into the questions and 31 past the end.
            if (next > questions && next <= static_cast<long>(recs.size())) chain = true;
            const std::string data = rtrim(recs[r].field(4));
            // The size test keeps size() - 2 from wrapping round on data shorter than two
            // characters.
            if (data.size() >= 2 && data.substr(data.size() - 2) == "+T") {
                // A free-text record is seven lines of equal width, and it sits at the same index
                // as its answer record. If w were 80, the answer at r = 2 would have its text at
                // byte 1120, 560 bytes long.
                const int w = find_kind(ad)->record_length / 7;
                const std::string lines = s.files.at(ad).substr(r * 7 * w, 7 * w);
                free_text = free_text ||
                            (!is_none(lines) && lines.find_first_not_of(' ') != std::string::npos);
            }
        }
        EXPECT_TRUE(chain) << name << " " << st;
        EXPECT_TRUE(free_text) << name << " " << st;
    }
}

TEST(Samples, BusinessChapter7HasContractsAndHolders) {
    const Sample& s = sample("business7");
    EXPECT_EQ(s.files.at("setup").substr(77, 2), "07");
    const Record bsc = s.records("bsc", bsc_table()).at(0);
    EXPECT_EQ(bsc.field(52), "N");
    EXPECT_TRUE(x(bsc, 62) || x(bsc, 63));
    EXPECT_FALSE(is_none(bsc.field(105)));
    const auto mat = s.records("mat", mat_table());
    int contracts = 0;
    // Starts at record 4 because the contracts list passes over the first three; a contract placed
    // earlier would not be printed. Each set flag adds 1.
    for (std::size_t r = 3; r < mat.size(); ++r) contracts += x(mat[r], 12);
    EXPECT_GE(contracts, 2);
    EXPECT_GE(s.records("esh", FieldTable{1, {40, 35, 35, 1, 10, 13}}).size(), 2u);
    EXPECT_TRUE(s.has("in3"));
}

}  // namespace
}  // namespace fd::casefile
