/*
 * Runs chosen forms through the menu's own marking and printing code with no terminal attached,
 * and turns the way the run ended into a status and a message. batch_items makes the item list,
 * and print_batch starts up, draws the menu, marks the items and prints them. Failures arrive as
 * exceptions, and the place of the failure comes from the printer's job letter.
 */
#include "shell/batch_print.hpp"

#include "output/case_files.hpp"
#include "shell/error_recovery.hpp"
#include "shell/menu.hpp"
#include "shell/startup.hpp"

namespace fd {

namespace {

// "PETITION.................>A" -> "PETITION (A)"
std::string item_name(int item) {
    // Works on a copy, since the menu's text is shared. The text must contain '>', because erase
    // throws when find gives npos.
    std::string text = menu_item_text(item);
    text.erase(text.find('>'));
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text + " (" + menu_letter(item) + ")";
}

// The item whose job the printer was in when the run stopped; empty before the first form.
std::string where_stopped(const Machine& m) {
    if (m.printer.job_letters().empty()) return "start-up";
    return item_name(m.printer.job_letter() - 'A' + 1);
}

}  // namespace

std::vector<int> batch_items(std::string_view letters) {
    // One slot per item number, with slot 0 unused. Setting flags removes duplicates and sorts:
    // "caC" gives items 1 and 3.
    std::vector<bool> named(menu::forms + 1, false);
    for (const char c : letters) {
        const char up = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        if (up < 'A' || up >= 'A' + menu::forms)
            throw HostConfigError{std::string("\"") + c +
                                  "\" is not a form's menu letter (A to R)"};
        named[static_cast<std::size_t>(up - 'A' + 1)] = true;
    }
    std::vector<int> items;
    for (int i = 1; i <= menu::forms; ++i)
        if (named[static_cast<std::size_t>(i)]) items.push_back(i);
    if (items.empty()) throw HostConfigError{"no menu letter to print"};
    return items;
}

BatchOutcome print_batch(Machine& m, const std::vector<int>& items,
                         const std::vector<Key>& answers) {
    m.batch = true;
    m.terminal = nullptr;
    m.script.clear();
    try {
        MenuState st;
        const CommonValues cv = start_up(m);
        draw_menu(m, st);
        // Marking comes after draw_menu, which would blank mark texts already on the screen.
        for (const int item : items) set_mark(m, st, item, true);
        // The answers are the forms' alone: start-up's messages never take one.
        m.script.assign(answers.begin(), answers.end());
        print_marked(m, cv, st);
        m.printer.abandon_job();
        return {};
    } catch (const RuntimeError& e) {
        // The job letter is read before the job is abandoned, so the message names the form that
        // was interrupted.
        const std::string where = where_stopped(m);
        m.printer.abandon_job();
        recover_from_error(m, e.code);
        std::string message = where + ": run-time error " + std::to_string(e.code) + ", \"" +
                              trim(error_message(e.code).text) + "\"";
        if (!e.reason.empty()) message += ": " + e.reason;
        return {batch_status::failed, message};
    } catch (const ProgramEnd& end) {
        const std::string where = where_stopped(m);
        m.printer.abandon_job();
        // An exit with status 3 is taken as a question left without a key; any other ProgramEnd
        // gets the settings message below.
        if (end.kind == EndKind::exit && end.status == 3) {
            // The question is still on the status row where the form asked it, after the
            // row's own "ESC=Quit" and its mark in columns 1 to 9.
            std::string question;
            for (int col = 10; col <= 80; ++col)
                question += static_cast<char>(m.screen.char_at(25, col));
            return {batch_status::unanswered,
                    where + " asks \"" + trim(question) + "\" and no answer is left for it"};
        }
        return {batch_status::failed,
                "SETUP.DAT FILE ERROR: SETUP.DAT names no case (a drive A to F, a data path "
                "that is empty or ends in \"\\\", a case name)"};
    }
}

}  // namespace fd
