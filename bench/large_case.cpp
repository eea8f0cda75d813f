/*
 * Grows the chapter 13 sample case into one of n creditors for timing runs. write_large_case
 * copies the installation data, has casefile build the sample case in the target folder, then
 * reads the case's files back as bytes and rewrites them longer. The growing functions copy whole
 * fixed-length sample records and overwrite a few fields, so what they don't touch stays as the
 * sample has it. Names, accounts and amounts come from Draw generators with fixed seeds, a
 * separate one in each function, so that a change to one file's draws does not shift another's.
 */
#include "bench/large_case.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "output/case_files.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd::bench {

namespace fs = std::filesystem;

namespace {

// A small deterministic generator, the same on every host.
struct Draw {
    // The whole state is this one number; each draw advances it, so adding or leaving out a draw
    // changes what follows it.
    std::uint64_t state;
    // Seeds 0, 1, 2 and so on start from widely separated states; the + 1 keeps seed 0 from
    // starting at zero.
    explicit Draw(unsigned seed) : state(0x9e3779b97f4a7c15ULL * (seed + 1)) {}
    // Unsigned overflow wraps modulo 2^64, which the step relies on. The shift keeps the top 31
    // bits, because the low bits of such a generator repeat in short cycles.
    std::uint64_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    }
    // Gives 0 to n - 1; n must not be zero. As next() stays below 2^31, a larger n would leave its
    // upper values unreached.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    template <std::size_t N>
    const char* pick(const std::array<const char*, N>& from) {
        return from[below(N)];
    }
};

// About 40% of the names come from these 40, so each takes close to 1% of a list: some 980 places
// in 100,000. Some contain commas, so a comma does not mark a person.
constexpr std::array<const char*, 40> companies = {"FIRST NATIONAL BANK",
                                                   "CITIBANK SOUTH DAKOTA N.A.",
                                                   "CAPITAL CREDIT SERVICES",
                                                   "DISCOVER FINANCIAL SERVICES",
                                                   "AMERICAN GENERAL FINANCE",
                                                   "SEARS ROEBUCK AND CO.",
                                                   "J.C. PENNEY COMPANY",
                                                   "GMAC",
                                                   "FORD MOTOR CREDIT",
                                                   "HOUSEHOLD FINANCE CORP.",
                                                   "BENEFICIAL OHIO INC.",
                                                   "COLUMBIA GAS OF OHIO",
                                                   "OHIO EDISON COMPANY",
                                                   "AMERITECH",
                                                   "RIVERSIDE METHODIST HOSPITAL",
                                                   "MOUNT CARMEL HEALTH",
                                                   "DOCTORS HOSPITAL NORTH",
                                                   "CREDIT BUREAU COLLECTIONS",
                                                   "NATIONAL COLLECTION AGENCY",
                                                   "MIDLAND CREDIT MANAGEMENT",
                                                   "BANK ONE, COLUMBUS, N.A.",
                                                   "HUNTINGTON NATIONAL BANK",
                                                   "FIFTH THIRD BANK",
                                                   "KEY BANK USA",
                                                   "LAZARUS DEPARTMENT STORES",
                                                   "KAUFMANN'S",
                                                   "SPIEGEL",
                                                   "FINGERHUT CORPORATION",
                                                   "AVCO FINANCIAL SERVICES",
                                                   "NORWEST FINANCIAL",
                                                   "TRANSAMERICA FINANCIAL",
                                                   "CHRYSLER FIRST",
                                                   "SHELL OIL COMPANY",
                                                   "AMOCO OIL",
                                                   "MOBIL OIL CREDIT CORP.",
                                                   "AT&T UNIVERSAL CARD",
                                                   "MBNA AMERICA",
                                                   "FIRST USA BANK",
                                                   "STUDENT LOAN MARKETING",
                                                   "OHIO STUDENT LOAN COMMISSION"};

// With 24 given names and 26 initials these make 24,960 different people, or 960 without an
// initial, so long lists must repeat some.
constexpr std::array<const char*, 40> surnames = {
    "SMITH",    "JOHNSON", "WILLIAMS", "JONES",    "BROWN",   "DAVIS",     "MILLER",   "WILSON",
    "MOORE",    "TAYLOR",  "ANDERSON", "THOMAS",   "JACKSON", "WHITE",     "HARRIS",   "MARTIN",
    "THOMPSON", "GARCIA",  "MARTINEZ", "ROBINSON", "CLARK",   "RODRIGUEZ", "LEWIS",    "LEE",
    "WALKER",   "HALL",    "ALLEN",    "YOUNG",    "KING",    "WRIGHT",    "LOPEZ",    "HILL",
    "SCOTT",    "GREEN",   "ADAMS",    "BAKER",    "NELSON",  "CARTER",    "MITCHELL", "PEREZ"};

// The title among them stands in the place of a given name, giving names such as SMITH, DR. K.
constexpr std::array<const char*, 24> given_names = {
    "JAMES", "MARY",      "JOHN",    "PATRICIA", "ROBERT",  "LINDA",  "MICHAEL", "BARBARA",
    "DAVID", "ELIZABETH", "WILLIAM", "JENNIFER", "RICHARD", "MARIA",  "JOSEPH",  "SUSAN",
    "DR.",   "THOMAS",    "KAREN",   "CHARLES",  "NANCY",   "DANIEL", "LISA",    "PAUL"};

constexpr std::array<const char*, 12> streets = {
    "MAIN STREET", "HIGH STREET", "BROAD STREET", "OAK AVENUE",    "ELM DRIVE",     "PARK PLACE",
    "LAKE ROAD",   "MILL LANE",   "CHURCH ST.",   "MARKET SQUARE", "SECOND AVENUE", "RIVER ROAD"};

constexpr std::array<const char*, 8> cities = {
    "COLUMBUS, OH 43215",  "DAYTON, OH 45402",     "TOLEDO, OH 43604",  "AKRON, OH 44308",
    "CLEVELAND, OH 44114", "CINCINNATI, OH 45202", "ATLANTA, GA 30303", "WILMINGTON, DE 19801"};

// Makes the unpadded name for place k. Places 7, 57, 107 and so on return before drawing, so they
// leave the generator where it was.
std::string one_name(Draw& d, long k) {
    // One tax authority takes one place in fifty, at a different address each time.
    if (k % 50 == 7) return "INTERNAL REVENUE SERVICE";
    // Of ten kinds, 0 to 3 give a company, 4 to 8 a person with a middle initial and 9 a person
    // without one.
    const std::size_t kind = d.below(10);
    if (kind < 4) return d.pick(companies);
    std::string name = std::string(d.pick(surnames)) + ", " + d.pick(given_names);
    if (kind < 9) name += std::string(" ") + static_cast<char>('A' + d.below(26)) + ".";
    return name;
}

// A file that cannot be opened gives an empty string and no error; grow_answer then does nothing,
// while plan throws.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's whole content. A failed open is caught by the check after the write too,
// since the stream stays in its failed state.
void write_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// Cents are drawn from 10 to 99, so they have two digits without padding; the largest amount is
// 249999.99.
std::string money(Draw& d) {
    return std::to_string(d.below(250000)) + "." + std::to_string(10 + d.below(90));
}

// Creditors: copies of the sample's creditors (from record 3 on, so every kind of debt comes
// round) with new names, accounts, addresses and amounts, all on the matrix by name.
std::string creditors(const std::string& sample, long n) {
    // The sample must hold more than two records, because the remainder below divides by this
    // count less two.
    const long sample_count = static_cast<long>(sample.size()) / reclen::mat;
    std::string out = sample;
    out.reserve(sample.size() + static_cast<std::size_t>(n) * reclen::mat);
    const std::vector<std::string> names = creditor_names(n);
    Draw d(7);
    for (long k = 0; k < n; ++k) {
        // Record indexes count from 0, so 2 is record 3. With 10 sample records, k = 0 to 7 copy
        // indexes 2 to 9 and k = 8 starts again at 2.
        const long from = 2 + k % (sample_count - 2);
        Record rec(sample.substr(static_cast<std::size_t>(from * reclen::mat), reclen::mat),
                   mat_table());
        rec.set_field(2, names[static_cast<std::size_t>(k)]);
        // Every third creditor, starting with the first, has no account number; the others get six
        // digits, 100000 to 999999. No number is drawn for NONE.
        rec.set_field(3, k % 3 == 0 ? "NONE" : "ACCT " + std::to_string(100000 + d.below(900000)));
        rec.set_field(4, std::to_string(1 + d.below(9999)) + " " + d.pick(streets));
        // One creditor in four gets a box number as a further address line; the rest say NONE.
        rec.set_field(5, k % 4 == 0 ? std::string("P.O. BOX ") + std::to_string(d.below(99999))
                                    : std::string("NONE"));
        rec.set_field(6, d.pick(cities));
        rec.set_field(33, "Y");
        rec.set_field(36, money(d));
        out += rec.bytes();
    }
    return out;
}

// Property items: copies of the sample's items with their own first description line.
std::string property(const std::string& sample, long n) {
    // At least one sample item is needed, since the copies are taken by remainder of this count.
    const long sample_count = static_cast<long>(sample.size()) / reclen::exp;
    std::string out = sample;
    Draw d(11);
    for (long k = 0; k < n; ++k) {
        const long from = k % sample_count;
        Record rec(sample.substr(static_cast<std::size_t>(from * reclen::exp), reclen::exp),
                   exp_layout());
        // The field is taken out whole because only its first 31 characters change. The new text
        // is padded to the same 31, so the rest of the description keeps its position.
        std::string description(rec.field(4));
        description.replace(0, 31,
                            pad("ITEM " + std::to_string(k + 1) + " " + d.pick(streets), 31));
        rec.set_field(4, description);
        out += rec.bytes();
    }
    return out;
}

// The plan: n unsecured creditors in mixed case, inserted before the plan's last four records
// (which the payment summary leaves out), so the payment rows stay the sample's.
std::string plan(const std::string& sample, long n) {
    const long count = static_cast<long>(sample.size()) / reclen::pl;
    // Index of the first record with U in field 8, the pattern for the new creditors; -1 until one
    // is found, which is also what ends the search.
    long unsecured = -1;
    for (long r = 0; r < count && unsecured < 0; ++r)
        if (Record(sample.substr(static_cast<std::size_t>(r * reclen::pl), reclen::pl), pl_table())
                .field(8) == "U")
            unsecured = r;
    // Eight records is the least accepted, so at least four stay in front of the insertion point
    // as well as the four behind it.
    if (unsecured < 0 || count < 8)
        throw std::runtime_error("the sample plan has no unsecured creditor");
    // Byte offset of the insertion point. For a plan of 20 records the first 16 go before it, then
    // the n new ones, then the last 4.
    const auto cut = static_cast<std::size_t>((count - 4) * reclen::pl);
    std::string out = sample.substr(0, cut);
    // Seed 5 instead of the default 1 gives the plan a different run of names from the creditor
    // file.
    const std::vector<std::string> names = creditor_names(n, 5);
    Draw d(13);
    for (long k = 0; k < n; ++k) {
        Record rec(sample.substr(static_cast<std::size_t>(unsecured * reclen::pl), reclen::pl),
                   pl_table());
        // A copy, because a third of the names are changed below: k = 1, 4, 7 and so on.
        std::string name = names[static_cast<std::size_t>(k)];
        // Some entered in lower case: the plan's list orders them by their upper case.
        if (k % 3 == 1)
            for (char& c : name)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        rec.set_field(1, name);
        // Whole amounts from 0 to 19999, written without cents.
        rec.set_field(4, std::to_string(d.below(20000)));
        out += rec.bytes();
    }
    out += sample.substr(cut);
    return out;
}

// A statement answer grown long: the question's answer chain goes on through n more records
// (copies of its last record with its free text), appended to both files.
void grow_answer(const fs::path& answers_file, const fs::path& free_file, int free_length,
                 long question, long n) {
    // Record r of one file belongs to record r of the other, so both must grow by the same number
    // of records. `question` must be the number, counted from 1, of an existing record.
    std::string answers = read_bytes(answers_file), free_text = read_bytes(free_file);
    const long count = static_cast<long>(answers.size()) / reclen::st;
    if (count < 1) return;
    const auto next_of = [](long r) {
        const std::string number = std::to_string(r);
        return std::string(10 - number.size(), ' ') + number;
    };
    // Brings the free text to exactly one entry for each answer record, filled with blanks if
    // short and cut if long; otherwise the appended texts would not line up with their records.
    free_text.resize(static_cast<std::size_t>(count * free_length), ' ');
    // The last record of the chain leads on to the first new record.
    long last = question;
    // Each record holds the number of the next in the 10 characters at offset 11. If record 9
    // holds 15 and record 15 holds 0, the walk stops with last = 15. A blank link reads as 0, and
    // guard ends the walk after count steps should the links form a circle.
    for (long r = question, guard = 0; r >= 1 && r <= count && guard < count; ++guard) {
        last = r;
        r = std::atol(
            answers.substr(static_cast<std::size_t>((r - 1) * reclen::st) + 11, 10).c_str());
    }
    const std::string first =
        answers.substr(static_cast<std::size_t>((last - 1) * reclen::st), reclen::st);
    // The free text has its own record length, so its offset is worked out from free_length and
    // not from reclen::st.
    const std::string first_free = free_text.substr(
        static_cast<std::size_t>((last - 1) * free_length), static_cast<std::size_t>(free_length));
    answers.replace(static_cast<std::size_t>((last - 1) * reclen::st) + 11, 10, next_of(count + 1));
    for (long k = 1; k <= n; ++k) {
        std::string rec = first;
        // New records are numbered from count + 1. With count = 20 and n = 3, record 21 leads to
        // 22, 22 to 23, and 23 holds 0, which ends the chain.
        rec.replace(11, 10, next_of(k < n ? count + k + 1 : 0));
        answers += rec;
        free_text += first_free;
    }
    write_bytes(answers_file, answers);
    write_bytes(free_file, free_text);
}

}  // namespace

// The path is fixed when the program is compiled and points into the source tree, so that tree
// must be present at run time.
fs::path install_dir() {
    return fs::path(FORMDECK_SOURCE_DIR) / "install";
}

// The generator is local, so the result depends on n and seed alone, and a shorter list is the
// beginning of a longer one with the same seed. n must not be negative.
std::vector<std::string> creditor_names(long n, unsigned seed) {
    Draw d(seed);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n));
    for (long k = 0; k < n; ++k) out.push_back(pad(one_name(d, k), 35));
    return out;
}

void write_large_case(const fs::path& dir, long n, const std::string& printer, bool whole_case) {
    fs::create_directories(dir);
    // Only regular files directly in the installation folder are copied; subfolders such as
    // samples are passed over. Overwriting lets the same folder be filled again.
    for (const auto& e : fs::directory_iterator(install_dir()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename(),
                          fs::copy_options::overwrite_existing);
    std::ifstream in(install_dir() / "samples" / "joint13.json", std::ios::binary);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
    // Must be set before build_case, which takes its settings from this document.
    doc["setup"]["printer_type"] = printer;
    casefile::build_case(doc, dir);
    const fs::path folder = dir / "CASES";
    const std::string name = doc["setup"]["case_name"];
    const auto file = [&](const char* ext) { return folder / (name + ext); };
    // The read is finished before write_bytes opens the file and empties it, so the same path can
    // serve as source and target.
    write_bytes(file(".MAT"), creditors(read_bytes(file(".MAT")), n));
    // The remaining files then stay as build_case wrote them.
    if (!whole_case) return;
    write_bytes(file(".EXP"), property(read_bytes(file(".EXP")), n));
    write_bytes(file(".PL1"), plan(read_bytes(file(".PL1")), n));
    // The two statement files have different free text lengths and grow at different questions, 9
    // here and 1 in the next.
    grow_answer(file(".ST2"), file(".ADN"), reclen::adn, 9, n);
    grow_answer(file(".STE"), file(".ADE"), reclen::ade, 1, n);
}

}  // namespace fd::bench
