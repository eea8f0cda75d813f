#include "forms/petition/petition.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "forms/petition/cover_sheet.hpp"
#include "forms/petition/petition_values.hpp"
#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"
#include "output/prompt.hpp"

namespace fd {

namespace {

namespace field = rec::bsc;

// Sets field k of the working copy: the text keeps its own length for the forms that print
// it, the record copy keeps its stored width.
void set(PetitionValues& v, int k, const std::string& text) {
    set_working_field(v, k, text);
    v.working.set_field(k, text);
}

// Clears the five boxes of an estimate and marks the one at `index` (0 to 4).
void mark_range(PetitionValues& v, int first_box, int index) {
    for (int k = first_box; k < first_box + 5; ++k) set(v, k, " ");
    set(v, first_box + index, "X");
}

// The dollar ranges of the asset and liability boxes: under 50,000, to 100,000, to
// 500,000, to 1,000,000, and more.
int dollar_range(const Decimal& amount) {
    if (amount < Decimal(50000)) return 0;
    if (amount < Decimal(100000)) return 1;
    if (amount < Decimal(500000)) return 2;
    if (amount < Decimal(1000000)) return 3;
    return 4;
}

// The creditor count as the boxes read it: the .MAT length in records, rounded half to even,
// less the two records that are not creditors. Integer arithmetic keeps the halves exact.
long long creditor_count(std::uint64_t mat_bytes) {
    const std::uint64_t whole = mat_bytes / reclen::mat;
    const std::uint64_t rest = mat_bytes % reclen::mat;
    std::uint64_t rounded = whole;
    if (2 * rest > reclen::mat || (2 * rest == reclen::mat && whole % 2 == 1)) ++rounded;
    return static_cast<long long>(rounded) - 2;
}

int creditor_range(long long n) {
    const long long counted = n - 3;
    if (counted <= 15) return 0;
    if (counted <= 49) return 1;
    if (counted <= 99) return 2;
    if (counted <= 999) return 3;
    return 4;
}

int holder_range(long holders) {
    if (holders == 0) return 0;
    if (holders <= 19) return 1;
    if (holders <= 99) return 2;
    if (holders <= 999) return 3;
    return 4;
}

// Reads the creditor file: the estimate of creditors, the fee values of the attorney's
// record 2 and the total of all claims.
void read_creditors(Machine& m, const CommonValues& cv, PetitionValues& v, bool estimate) {
    const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
    if (estimate) {
        mark_range(v, field::first_creditor_box, creditor_range(creditor_count(mat.size_bytes())));
    }

    const Record attorney_record = read_record(mat, 2, mat_table());
    v.agreed_fee = attorney_record.field(rec::mat::agreed_fee);
    v.balance_due = attorney_record.field(rec::mat::amount);
    const Decimal paid = Decimal::value_of(v.agreed_fee) - Decimal::value_of(v.balance_due);
    // The fee fields are 10 wide: the number right-justified in 10, its last 10 characters.
    v.fee_paid = right_justify(number_text(paid), 10);

    Decimal liabilities;
    for (long n = 1; n <= mat.records(); ++n) {
        liabilities +=
            Decimal::value_of(read_record(mat, n, mat_table()).field_view(rec::mat::amount));
    }
    if (estimate) mark_range(v, field::first_liability_box, dollar_range(liabilities));
}

// Reads the property file for the asset estimate. Opening a missing .EXP creates it; such an
// empty file is removed again. A file too short for one record still holds the user's bytes
// and is kept.
void read_property(Machine& m, const CommonValues& cv, PetitionValues& v, bool estimate) {
    const std::string name = cv.case_file(".EXP");
    Decimal assets;
    bool empty_file = false;
    {
        const RandomFile exp(m.files, name, reclen::exp);
        for (long n = 1; n <= exp.records(); ++n) {
            assets += Decimal::value_of(
                read_record(exp, n, exp_layout()).field_view(rec::exp::market_value));
        }
        empty_file = exp.size_bytes() == 0;
    }
    if (empty_file) m.files.remove(name);
    if (estimate) mark_range(v, field::first_asset_box, dollar_range(assets));
}

void read_holders(Machine& m, const CommonValues& cv, PetitionValues& v, bool estimate) {
    const RandomFile esh(m.files, cv.case_file(".ESH"), reclen::esh);
    if (estimate) mark_range(v, field::first_holder_box, holder_range(esh.records()));
}

void read_attorney(Machine& m, PetitionValues& v) {
    const RandomFile file(m.files, "ATTORNEY.DAT", reclen::attorney);
    const Record attorney = read_record(file, 1, attorney_layout());
    namespace a = rec::attorney;
    constexpr int line_fields[5] = {a::name, a::first_line, a::first_line + 1, a::first_line + 2,
                                    a::last_line};
    for (int i = 0; i < 5; ++i) {
        std::string line = attorney.field(line_fields[i]);
        if (i > 0 && is_none(line)) line = blanks(4);
        v.attorney_lines[static_cast<std::size_t>(i)] = line;
    }
    // The petitioning attorney's lines of an involuntary petition.
    for (int k = field::involuntary_attorney + 1; k <= field::involuntary_attorney + 3; ++k) {
        if (is_none(working_text(v, k))) set(v, k, blanks(4));
    }
}

}  // namespace

PetitionValues prepare_petition(Machine& m, const CommonValues& cv, bool estimate) {
    PetitionValues v;
    v.district = cv.district;
    v.state = cv.state;
    v.printer_type = cv.printer_type;
    v.chapter = cv.chapter;
    v.comment = cv.comment;
    {
        const RandomFile bsc(m.files, cv.case_file(".BSC"), reclen::bsc);
        v.working = read_record(bsc, 1, bsc_table());
    }
    v.fields.resize(field::fields + 1);
    for (int k = 1; k <= field::fields; ++k) {
        v.fields[static_cast<std::size_t>(k)] = v.working.field(k);
    }

    read_creditors(m, cv, v, estimate);
    read_property(m, cv, v, estimate);
    read_holders(m, cv, v, estimate);

    // Employees and equity security holders are chapter 11 matters only.
    if (cv.chapter != "11") {
        for (int k = field::first_employee_box; k <= field::last_holder_box; ++k) set(v, k, " ");
    }
    if (is_none(working_text(v, field::case_number))) set(v, field::case_number, blanks(21));

    read_attorney(m, v);
    return v;
}

void print_petition(Machine& m, const CommonValues& cv) {
    const char answer = ask_key(m, 25, 21, "CALCULATE DEBTOR'S ESTIMATES    Y/N ", "YN\x1b", 36);
    if (answer == '\x1b') return;

    PetitionValues v = prepare_petition(m, cv, answer == 'Y');
    PageWriter w(m, cv);

    prepare_names_and_addresses(v);
    print_cover_sheet(w, v);
    print_voluntary_petition(w, std::move(v));
    w.end_form();
}

}  // namespace fd
