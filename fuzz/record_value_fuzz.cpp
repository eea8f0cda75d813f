// The record cutter and the value of a text: the first byte picks a field-width table, the
// rest is a record cut by it; every field is read, its value taken and printed as the forms
// print numbers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/numbers.hpp"
#include "platform/run_time_error.hpp"

namespace {

const fd::FieldTable* table_of(std::uint8_t pick) {
    const fd::FieldTable* tables[] = {
        &fd::bsc_table(), &fd::mat_table(),      &fd::inc_table(),        &fd::exa_table(),
        &fd::i13_table(), &fd::pl_table(),       &fd::plo_table(),        &fd::s13_table(),
        &fd::exp_layout(), &fd::attorney_layout(), &fd::discls_layout()};
    return tables[pick % (sizeof tables / sizeof tables[0])];
}

// What every form does with a field's value: print it as a number or in a picture.
void print_value(const fd::Decimal& v) {
    (void)fd::number_text(v);
    (void)fd::picture(v, "###,###.##");
}

// The arithmetic the forms do with a total.
void compute_with(const fd::Decimal& v) {
    (void)fd::money_cell(v);
    for (const char* pic : {"$###,###", "  $##,###.##", "###,###"}) (void)fd::picture(v, pic);
    (void)v.floor();
    (void)v.round_half_even().to_integer();
    (void)v.round_half_away(2);
    (void)(v + fd::Decimal(1)).digits_text();
    (void)(v * v).is_zero();
    try {
        (void)v.divided(100, 0);
        (void)fd::Decimal(100).divided(v, 2);
    } catch (const fd::RuntimeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fd::FieldTable& table = *table_of(data[0]);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fd::Record rec(bytes, table);
    for (int k = table.first_field() - 1; k <= table.last_field() + 1; ++k) {
        const std::string f = rec.field(k);
        (void)fd::is_none(f);
        (void)fd::is_none_any_case(f);
        (void)fd::trim(f);
        print_value(fd::Decimal::value_of(f));
    }
    rec.set_field(table.first_field(), bytes);
    compute_with(fd::Decimal::value_of(bytes));
    return 0;
}
