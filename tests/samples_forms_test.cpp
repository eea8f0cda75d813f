// Every form that exists prints every sample case, on every shipped printer, without reaching
// the error handler: the program runs in-process from start-up through the menu and the form
// and is left waiting at the menu when the keys run out.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/form_table.hpp"
#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd::casefile {
namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

fs::path install_dir() {
    return fs::path(FORMDECK_SOURCE_DIR) / "install";
}

std::vector<fs::path> sample_paths() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(install_dir() / "samples"))
        if (e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> printer_types() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(install_dir()))
        if (e.path().extension() == ".DEV") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The answers each form's own questions take, after the menu's ENTER; a form without
// questions needs none. Several answer sets walk the different paths of a dialogue.
std::vector<std::string> answers(int item, const std::string& chapter) {
    const bool plan_question = chapter == "13";
    switch (item) {
        case 1:  // estimates, then (chapter 13) whether the plan is filed with the petition
            return {plan_question ? "YY" : "Y", plan_question ? "NN" : "N"};
        case 2:  // printer or file, columns, heading and footer, account numbers
            return {"P1NN", "P2YY", "P3YN", "A3NY"};
        case 11:  // the plan, only when a plan is on file
            if (plan_question) return {"1", "2", "3"};
            return {""};
        case 12:  // plan and rounding; a case without a plan shows the no-plan message
            if (plan_question) return {"1Y", "1N", "2Y", "2N", "3Y", "3N"};
            return {" "};
        default:
            return {""};
    }
}

struct FormRun {
    ProgramEnd end{EndKind::exit, 0};
    std::string printed;
    std::string status_row;
    std::string comment_box_row;  // where comment entry shows its prompt
    int beeps = 0;
    int jobs = 0;
    std::vector<std::string> work_files;  // work files left in the current directory
    std::string text_file;                // the matrix text file (case folder + ".ASC")
};

// The case folder of a sample on the host, every drive being `dir`.
fs::path case_folder(const fs::path& dir, const ojson& setup) {
    fs::path p = dir;
    std::string part;
    for (const char c : setup.value("data_path", "") + "\\") {
        if (c != '\\') {
            part += c;
        } else if (!part.empty()) {
            p /= part;
            part.clear();
        }
    }
    return p / setup.value("case_name", "");
}

FormRun run_form(const ojson& sample, const std::string& printer, int item,
                 const std::string& keys) {
    test::TestMachine t;
    for (const auto& e : fs::directory_iterator(install_dir()))
        if (e.path().filename() != "samples")
            fs::copy(e.path(), t.dir.path() / e.path().filename());
    ojson doc = sample;
    doc["setup"]["printer_type"] = printer;
    build_case(doc, t.dir.path());
    t.m.script_keys(std::string(1, menu_letter(item)) + "<ENTER>" + keys);
    FormRun r;
    r.end = run_program(t.m);
    r.printed = t.m.printer.captured();
    r.status_row = t.m.screen.row_text(25);
    r.comment_box_row = t.m.screen.row_text(22).substr(2, 34);
    r.beeps = t.m.beeps;
    r.jobs = t.m.printer.jobs_ended();
    for (const char* w : {"MATTEMP.DAT", "TRANSFER.MAT", "TEMP.TXT", "SPOOL.TMP", "TEMP02.DAT"})
        if (fs::exists(t.dir.path() / w)) r.work_files.push_back(w);
    fs::path asc = case_folder(t.dir.path(), doc["setup"]);
    asc += ".ASC";
    if (fs::exists(asc)) r.text_file = test::read_file(asc);
    return r;
}

fs::path sample_path(const std::string& name) {
    return install_dir() / "samples" / (name + ".json");
}

ojson load_sample(const std::string& name) {
    std::ifstream in(sample_path(name), std::ios::binary);
    return ojson::parse(in);
}

// Each menu letter prints its own form: a line that only that form prints shows up, and the
// lines of every other form do not. The sample of each row has data for the form.
TEST(SamplesForms, EachMenuLetterPrintsItsOwnForm) {
    const struct {
        int item;
        const char* sample;
        const char* keys;
        const char* own_line;
    } forms[] = {
        {1, "joint13", "YY", "BANKRUPTCY PETITION COVER SHEET"},
        {2, "joint13", "P3YY", " DIVISION                                            MATRIX"},
        {3, "joint13", "", "CREDITORS HOLDING SECURITY"},
        {4, "joint13", "", "PROPERTY AND EXEMPTION ELECTION"},
        {5, "joint13", "", "FINANCIAL AFFAIRS FOR DEBTOR ENGAGED IN BUSINESS"},
        {6, "joint13", "", "FINANCIAL AFFAIRS FOR DEBTOR NOT ENGAGED IN BUSINESS"},
        {7, "joint13", "", "CHAPTER 13 STATEMENT"},
        {8, "joint13", "", "TOTAL UTILITIES $"},
        {9, "joint13", "", "     Source of income is...> "},
        {10, "business7", "", "Beginning date > "},
        {11, "joint13", "1", "ALL DATA REPRESENTED BY AVERAGES"},
        {12, "joint13", "1Y", "CHAPTER 13 PLAN (SUMMARY)"},
        {13, "joint13", "", "SUMMARY OF DEBTS AND PROPERTY"},
        {14, "joint13", "", "STATEMENT OF EXECUTORY CONTRACTS"},
        {15, "business7", "", "LIST OF EQUITY SECURITY HOLDERS"},
        {16, "joint13", "", "Debtor (include here all names used by Debtor within last 6 years)"},
        {17, "joint13", "", "VERIFICATION OF CREDITOR MATRIX"},
        {18, "joint13", "", "STATEMENT OF INTENTIONS"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE("item " + std::to_string(f.item) + " (" + menu_letter(f.item) + ")");
        const FormRun r = run_form(load_sample(f.sample), "PLAIN", f.item, f.keys);
        EXPECT_EQ(r.end.kind, EndKind::exit);
        EXPECT_EQ(r.end.status, 3);
        EXPECT_NE(r.printed.find(f.own_line), std::string::npos) << "its own line is missing";
        for (const auto& other : forms) {
            if (other.item == f.item) continue;
            EXPECT_EQ(r.printed.find(other.own_line), std::string::npos)
                << "prints the line of item " << other.item;
        }
    }
}

// S opens comment entry and prints nothing; T starts CASEDESK and prints nothing.
TEST(SamplesForms, LettersSAndTOpenCommentEntryAndQuit) {
    const ojson sample = load_sample("joint13");
    const FormRun comment = run_form(sample, "PLAIN", 19, "");
    EXPECT_EQ(comment.end.kind, EndKind::exit);
    EXPECT_EQ(comment.end.status, 3);
    EXPECT_EQ(comment.comment_box_row, "Enter a comment then press <ENTER>");
    EXPECT_TRUE(comment.printed.empty());
    const FormRun quit = run_form(sample, "PLAIN", 20, "");
    EXPECT_EQ(quit.end.kind, EndKind::start_casedesk);
    EXPECT_TRUE(quit.printed.empty());
}

TEST(SamplesForms, EveryFormPrintsEverySampleWithoutAnError) {
    const std::string menu_status_row = "ESC=Quit\xB0" + std::string(71, ' ');
    const auto printers = printer_types();
    ASSERT_GE(printers.size(), 4u);
    int forms = 0;
    for (const auto& path : sample_paths()) {
        std::ifstream in(path, std::ios::binary);
        const ojson sample = ojson::parse(in);
        const std::string chapter = sample["setup"].value("chapter", "");
        for (int item = 1; item <= 18; ++item) {
            if (!form_printer(item)) continue;
            ++forms;
            for (const auto& keys : answers(item, chapter)) {
                for (const auto& printer : printers) {
                    SCOPED_TRACE(path.stem().string() + " item " + std::to_string(item) +
                                 " keys \"" + keys + "\" printer " + printer);
                    const FormRun r = run_form(sample, printer, item, keys);
                    // Waiting at the menu for the next key: no restart, no CASEDESK, no message.
                    EXPECT_EQ(r.end.kind, EndKind::exit);
                    EXPECT_EQ(r.end.status, 3);
                    EXPECT_EQ(r.beeps, 1) << "start-up ran again";
                    EXPECT_EQ(r.status_row, menu_status_row);
                    EXPECT_EQ(r.jobs, 1);
                    if (item == 12 && chapter != "13") {
                        EXPECT_TRUE(r.printed.empty());
                    } else if (item == 2 && keys.rfind("A", 0) == 0) {
                        EXPECT_TRUE(r.printed.empty());
                        EXPECT_GT(r.text_file.size(), 100u);
                    } else {
                        EXPECT_GT(r.printed.size(), 200u);
                    }
                    EXPECT_TRUE(r.work_files.empty()) << r.work_files.front();
                }
            }
        }
    }
    EXPECT_GE(forms, 3 * 4);
}

}  // namespace
}  // namespace fd::casefile
