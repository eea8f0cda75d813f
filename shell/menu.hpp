#pragma once
// The print menu: twenty items in two columns, the highlight, the marks and the dispatch of
// the form printers.

#include <array>
#include <string>
#include <vector>

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

namespace menu {
constexpr int items = 20;
constexpr int forms = 18;
constexpr int comment_item = 19;
constexpr int quit_item = 20;
}  // namespace menu

struct MenuState {
    int current = 1;
    std::array<bool, menu::forms + 1> marked{};  // index 1..18
    int count = 0;
};

// The item's text (27 characters) and its screen places.
const std::string& menu_item_text(int item);
int menu_item_row(int item);
int menu_item_col(int item);
int menu_mark_col(int item);
// The menu letter of an item: 'A' for 1 ... 'T' for 20.
char menu_letter(int item);

// The marked items in the order a batch prints them.
std::vector<int> marked_items(const MenuState& st);

// Marks ("+") or unmarks ("-") form item 1 to 18: its mark text on screen and the count.
void set_mark(Machine& m, MenuState& st, int item, bool mark);
// Prints the marked items in menu order, each in its own print job, blanking each mark as
// its form returns.
void print_marked(Machine& m, const CommonValues& cv, MenuState& st);

void draw_menu(Machine& m, const MenuState& st);
// The menu loop; it ends only by a ProgramEnd (quit) or a run-time error.
[[noreturn]] void run_menu(Machine& m, CommonValues& cv, MenuState& st);

}  // namespace fd
