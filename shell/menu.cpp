/*
 * Draws the print menu, turns keys into highlight moves, marks and actions, and runs each form
 * inside a print job. run_menu feeds keys to on_key, which changes the MenuState and repaints just
 * the item concerned. Form printing goes through print_form, for a single item or a marked batch.
 * Quitting is a thrown ProgramEnd, which unwinds the endless loop.
 */
#include "shell/menu.hpp"

#include "shell/comment.hpp"
#include "shell/form_table.hpp"
#include "shell/screen_box.hpp"

namespace fd {

namespace {

// Indexed by item number, hence the empty first entry. The letter after '>' must agree with
// menu_letter, and batch printing cuts the name at that '>'.
const std::array<std::string, menu::items + 1> item_texts = {
    "",
    "PETITION.................>A",
    "MATRIX...................>B",
    "-A- SCHEDULES............>C",
    "-B- SCHEDULES............>D",
    "STATEMENT (IN BUSINESS)..>E",
    "STATEMENT (NOT/BUSINESS).>F",
    "STATEMENT (CHAPTER 13)...>G",
    "INCOME/EXP. (INDIVIDUAL).>H",
    "INCOME/EXP. (BUSINESS)...>I",
    "INCOME/EXP.(CORP./PARTNR)>J",
    "INCOME/EXP. (CHAP. 13)...>K",
    "CHAPTER 13 PLAN SUMMARY..>L",
    "SUMMARY DEBTS AND PROP...>M",
    "EXECUTORY CONTRACTS......>N",
    "EQUITY SECURITY HOLDERS..>O",
    "EXHIBIT 'A'..............>P",
    "VERIFICATION OF MATRIX...>Q",
    "STATEMENT OF INTENT......>R",
    "ENTER A COMMENT..........>S",
    "QUIT PROGRAM.............>T",
};

const std::string hint = std::string("SELECT USING [") + '\x18' + " " + '\x19' + " " + '\x1A' +
                         " " + '\x1B' + "] OR [A-T] THEN PRESS <ENTER>. MULTIPLES USE +/- KEYS.";

void show_item(Screen& s, int item, bool current) {
    if (current)
        s.colour(15, 0);
    else
        s.colour(0, 15);
    s.print_at(menu_item_row(item), menu_item_col(item), menu_item_text(item));
}

void move_to(Machine& m, MenuState& st, int item) {
    show_item(m.screen, st.current, false);
    st.current = item;
    show_item(m.screen, st.current, true);
}

// The three texts are all ten characters wide, so each one fully covers the one before it.
void show_mark(Screen& s, int item, bool on) {
    s.colour(0, 15);
    s.print_at(menu_item_row(item), menu_mark_col(item),
               !on          ? "          "
               : item <= 10 ? "<-SELECTED"
                            : "SELECTED->");
}

[[noreturn]] void quit(Machine& m) {
    m.screen.locate(12, 1);
    m.screen.colour(15, 0);
    throw ProgramEnd{EndKind::start_casedesk, 0};
}

// The case name: the last part of the case folder (C:\CASES\SMITH).
std::string_view case_name(const CommonValues& cv) {
    // The result is a view into cv, so it must not outlive it. "A:SMITH" gives "SMITH", and a
    // folder without a separator is returned whole.
    const std::string_view folder = cv.case_folder;
    const std::size_t cut = folder.find_last_of(":\\");
    return cut == std::string_view::npos ? folder : folder.substr(cut + 1);
}

// One form printer inside its own print job. A form that does not exist yet prints nothing:
// its job stays empty, which starts no spooler job.
void print_form(Machine& m, const CommonValues& cv, int item) {
    // If the form throws, end_job is skipped and the job stays open; run_program and print_batch
    // then call abandon_job.
    m.printer.begin_job(menu_letter(item), case_name(cv));
    if (const FormPrinter form = form_printer(item)) form(m, cv);
    m.printer.end_job();
}

void perform(Machine& m, CommonValues& cv, MenuState& st) {
    if (st.current <= menu::forms) {
        print_form(m, cv, st.current);
    } else if (st.current == menu::comment_item) {
        show_item(m.screen, st.current, false);
        enter_comment(m, cv.comment);
        show_item(m.screen, st.current, true);
    } else {
        quit(m);
    }
}

void on_key(Machine& m, CommonValues& cv, MenuState& st, Key k) {
    if (k.extended) {
        if (k.code == keys::scan_down)
            move_to(m, st, st.current == menu::items ? 1 : st.current + 1);
        else if (k.code == keys::scan_up)
            move_to(m, st, st.current == 1 ? menu::items : st.current - 1);
        else if (k.code == keys::scan_right && st.current <= 10)
            move_to(m, st, st.current + 10);
        else if (k.code == keys::scan_left && st.current >= 11)
            move_to(m, st, st.current - 10);
        // Extended keys stop here because a scan code can have the same number as a letter tested
        // below.
        return;
    }
    const std::uint8_t c = k.code;
    if (c >= 'A' && c <= 'T') return move_to(m, st, c - 'A' + 1);
    if (c >= 'a' && c <= 't') return move_to(m, st, c - 'a' + 1);
    if (c == '+' || c == '-') {
        // The marked array ends at index 18, so the comment and quit items must not reach
        // set_mark.
        if (st.current > menu::forms) return;
        return set_mark(m, st, st.current, c == '+');
    }
    if (k == keys::esc) quit(m);
    // On the comment item any key that gets this far opens the box, not just Enter. Elsewhere
    // Enter performs the highlighted item when nothing is marked; with marks set it prints the
    // marked forms instead, whichever item is highlighted.
    if (st.current == menu::comment_item || (k == keys::enter && st.count == 0))
        perform(m, cv, st);
    else if (k == keys::enter)
        print_marked(m, cv, st);
}

}  // namespace

// The item must be 1 to 18. The count changes only when the flag does, so pressing '+' twice on
// one item still counts 1.
void set_mark(Machine& m, MenuState& st, int item, bool mark) {
    show_mark(m.screen, item, mark);
    if (st.marked[static_cast<std::size_t>(item)] != mark) {
        st.marked[static_cast<std::size_t>(item)] = mark;
        st.count += mark ? 1 : -1;
    }
}

void print_marked(Machine& m, const CommonValues& cv, MenuState& st) {
    // The guard is a named object so that it lives until the whole batch is done, not just for one
    // form.
    const LockFileKept batch(m.files);
    // The list is a copy, so marks can be cleared during the loop. If a form throws, its own mark
    // and the later ones remain set.
    for (const int item : marked_items(st)) {
        print_form(m, cv, item);
        show_mark(m.screen, item, false);
        st.marked[static_cast<std::size_t>(item)] = false;
        --st.count;
    }
}

const std::string& menu_item_text(int item) {
    return item_texts.at(static_cast<std::size_t>(item));
}
// Items 1 to 10 and 11 to 20 both take rows 7 to 16, so items 3 and 13 share row 9 and a step of
// 10 changes only the column.
int menu_item_row(int item) {
    return item <= 10 ? 6 + item : item - 4;
}
int menu_item_col(int item) {
    return item <= 10 ? 3 : 51;
}
int menu_mark_col(int item) {
    return item <= 10 ? 30 : 41;
}
char menu_letter(int item) {
    return static_cast<char>('A' + item - 1);
}

std::vector<int> marked_items(const MenuState& st) {
    std::vector<int> items;
    for (int i = 1; i <= menu::forms; ++i)
        if (st.marked[static_cast<std::size_t>(i)]) items.push_back(i);
    return items;
}

// Paints the highlight but not the marks in st, so marks are set after this call.
void draw_menu(Machine& m, const MenuState& st) {
    Screen& s = m.screen;
    s.colour(0, 11);
    s.fill_rows(5, 24);
    draw_box(s, 6, 19, 2, 79);
    s.colour(0, 15);
    for (int i = 1; i <= menu::items; ++i)
        s.print_at(menu_item_row(i), menu_item_col(i), item_texts[i]);
    s.print_at(6, 34, "PRINT MENU");
    show_item(s, st.current, true);
    s.colour(0, 15);
    s.print_at(17, 3, hint);
    // 8 + 1 + 71 characters fill row 25 exactly and wipe any old message. Batch printing relies on
    // questions starting at column 10.
    s.print_at(25, 1, "ESC=Quit" + std::string(1, '\xB0') + std::string(71, ' '));
}

void run_menu(Machine& m, CommonValues& cv, MenuState& st) {
    for (;;) on_key(m, cv, st, m.wait_key());
}

}  // namespace fd
