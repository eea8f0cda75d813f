// Work files never are the user's files: a form whose work-file name is a case file it reads
// (the same host file, by name or through a link) reads that file and leaves it as it was,
// using another name for its work file; and runs in one installation take turns with their
// work files, each printing what it prints alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

fs::path install_dir() {
    return fs::path(FORMDECK_SOURCE_DIR) / "install";
}

ojson sample_named(const std::string& sample, const std::string& case_name) {
    std::ifstream in(install_dir() / "samples" / (sample + ".json"), std::ios::binary);
    ojson doc = ojson::parse(in);
    doc["setup"]["data_path"] = "";
    doc["setup"]["case_name"] = case_name;
    return doc;
}

// Every file of the folder with its bytes (symbolic links as where they point).
std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        out[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
                                   : test::read_file(e.path());
    }
    return out;
}

struct Printout {
    std::string printed;
    std::string status_row;
    std::map<std::string, std::string> before, after;
};

// The installation and the sample case in one folder, `links` made (name -> target), then the
// menu letter, ENTER and the form's answers.
Printout print(const ojson& doc, char letter, const std::string& answers,
               const std::vector<std::pair<std::string, std::string>>& links = {}) {
    test::TestMachine t;
    for (const auto& e : fs::directory_iterator(install_dir()))
        if (e.is_regular_file()) fs::copy(e.path(), t.dir.path() / e.path().filename());
    casefile::build_case(doc, t.dir.path());
    for (const auto& [name, target] : links) fs::create_symlink(target, t.path(name));
    Printout p;
    p.before = files_in(t.dir.path());
    t.m.script_keys(std::string(1, letter) + "<ENTER>" + answers);
    run_program(t.m);
    p.printed = t.m.printer.captured();
    p.status_row = t.m.screen.row_text(25);
    p.after = files_in(t.dir.path());
    return p;
}

TEST(WorkFiles, ACaseFileThatIsAWorkFileIsReadAndKept) {
    const struct {
        const char* what;
        const char* sample;
        const char* case_name;
        char letter;
        const char* answers;
        std::vector<std::pair<std::string, std::string>> links;
    } cases[] = {
        {"creditor file named as the block file", "joint13", "TRANSFER", 'B', "P1YY", {}},
        {"creditor file linked as the selection file", "joint13", "MATTEMP", 'B', "P3YY",
         {{"MATTEMP.DAT", "MATTEMP.MAT"}}},
        {"answer and free-text files linked as staging and column files", "joint13", "TEMP",
         'F', "", {{"TEMP.TXT", "TEMP.ST2"}, {"TEMP02.DAT", "TEMP.ADN"}}},
        {"answer file linked as the spool file", "business7", "SPOOL", 'E', "",
         {{"SPOOL.TMP", "SPOOL.STE"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same case under a name no work file shares, without links, prints the reference.
        const Printout alone = print(sample_named(c.sample, "SMITH"), c.letter, c.answers);
        ASSERT_FALSE(alone.printed.empty());
        const Printout p = print(sample_named(c.sample, c.case_name), c.letter, c.answers, c.links);
        EXPECT_EQ(p.printed, alone.printed);
        EXPECT_EQ(p.status_row, alone.status_row);
        // Every file as it was, links included, and no work file left behind.
        EXPECT_EQ(p.after, p.before);
    }
}

}  // namespace
}  // namespace fd
