#pragma once
// Menu item K: the chapter 13 debtor's schedule of current income and current expenditures,
// with the plan payment of a chosen plan and what is left after it.

#include <array>
#include <string>
#include <string_view>

#include "forms/chapter13/plan_computation.hpp"
#include "output/common_values.hpp"
#include "output/decimal.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_income_chapter13(Machine& m, const CommonValues& cv);

// The plan payment in whole dollars: the first trustee payment that is not 0 (cents), floored,
// divided by 100 and floored again; 0 when every month is 0.
Decimal chapter13_plan_payment(const Plan& plan);

// One person of the support and dependents lists, each part at its stored width: views of
// the income record (which outlives the list) or of blanks.
struct ListedPerson {
    std::string_view name, relationship, age;
};
// The five persons of a list from its first name field, with the "NONE" entries blanked:
// a "NONE" first entry keeps its name and loses relationship and age, a later one is blank.
std::array<ListedPerson, 5> chapter13_person_list(const Record& i13, int first_field);

}  // namespace fd
