/*
 * Connects a menu item number to the function that prints its form. The numbers are the same ones
 * that index the item texts in shell/menu.cpp and yield the menu letters, so moving a form to
 * another number means changing both places, or the menu would print a different form from the one
 * it shows.
 */
#include "shell/form_table.hpp"

#include "forms/chapter13/chapter13_income.hpp"
#include "forms/chapter13/chapter13_statement.hpp"
#include "forms/chapter13/exhibit_a.hpp"
#include "forms/chapter13/plan_summary.hpp"
#include "forms/creditors/equity_holders.hpp"
#include "forms/creditors/executory_contracts.hpp"
#include "forms/creditors/matrix.hpp"
#include "forms/creditors/schedules_a.hpp"
#include "forms/creditors/schedules_b.hpp"
#include "forms/creditors/statement_of_intent.hpp"
#include "forms/creditors/summary.hpp"
#include "forms/creditors/verification.hpp"
#include "forms/petition/petition.hpp"
#include "forms/statements/income_business.hpp"
#include "forms/statements/income_corporation.hpp"
#include "forms/statements/income_individual.hpp"
#include "forms/statements/statement_in_business.hpp"
#include "forms/statements/statement_not_in_business.hpp"

namespace fd {

FormPrinter form_printer(int item) {
    switch (item) {
        // Each form adds its line here: case 1: return print_petition; ...
        case 1: return print_petition;
        case 2: return print_matrix;
        case 3: return print_schedules_a;
        case 4: return print_schedules_b;
        case 5: return print_statement_in_business;
        case 6: return print_statement_not_in_business;
        // The order of the cases has no effect; only the number decides.
        case 11: return print_income_chapter13;
        case 12: return print_plan_summary;
        case 7: return print_statement_chapter13;
        case 8: return print_income_individual;
        case 9: return print_income_business;
        case 10: return print_income_corporation;
        case 13: return print_summary;
        case 14: return print_executory_contracts;
        case 15: return print_equity_holders;
        case 16: return print_exhibit_a;
        case 17: return print_verification;
        case 18: return print_statement_of_intent;
        default:
            // Numbers outside 1 to 18 end here, so a caller must test the pointer before calling
            // it, as print_form in shell/menu.cpp does.
            return nullptr;
    }
}

}  // namespace fd
