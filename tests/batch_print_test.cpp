// formdeck print: the named menu items printed with no terminal, the status a script can
// trust, and the error handler's message with the host's reason on stderr.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell/batch_print.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;

// An installation directory: the shipped data and the single chapter 7 sample case.
struct Installation {
    test::TempDir dir;
    Installation() {
        const fs::path source = fs::path(FORMDECK_SOURCE_DIR) / "install";
        for (const auto& e : fs::directory_iterator(source))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir.path() / e.path().filename());
        std::ifstream in(source / "samples/single7.json");
        casefile::build_case(nlohmann::ordered_json::parse(in), dir.path());
    }
    fs::path path(std::string_view rel) const { return dir.path() / rel; }
    test::ProgramOutcome print(std::vector<std::string> args, test::EnvVars vars = {}) const {
        args.insert(args.begin(), "print");
        vars.emplace_back("FORMDECK_LPT1", "LPT1.PRN");
        return test::run_program(FORMDECK_BINARY_DIR "/formdeck", args, dir.path(), vars);
    }
    std::string printed() const { return test::read_file(path("LPT1.PRN")); }
};

TEST(BatchPrint, PrintsTheItemsInMenuOrderAndEndsWithStatus0) {
    const Installation inst;
    // Letters in any order and case: the matrix (B) still prints before the verification (Q).
    const auto o = inst.print({"qb", "--answers", "P1NN"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
    const std::string printed = inst.printed();
    const auto matrix = printed.find("EXAMPLE CONSUMER LOANS");
    const auto verification = printed.find("VERIFICATION OF CREDITOR MATRIX");
    ASSERT_NE(matrix, std::string::npos);
    ASSERT_NE(verification, std::string::npos);
    EXPECT_LT(matrix, verification);

    // A message that only waits for any key passes by itself: the plan summary of a case
    // without a plan says so and prints nothing.
    const auto no_plan = inst.print({"L"});
    EXPECT_EQ(no_plan.status, 0) << no_plan.err;
    EXPECT_EQ(inst.printed(), printed);
}

TEST(BatchPrint, FailuresNameTheErrorAndTheHostsReason) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        test::EnvVars vars;
        const char* remove;  // an installation file taken away first
        int status;
        std::vector<std::string> said;  // parts of the stderr line
    };
    const std::vector<Case> cases = {
        {"missing form text",
         {"A", "--answers", "N"},
         {},
         "PETITON7.OVL",
         1,
         {"PETITION (A): run-time error 53, \"UNDEFINED ERROR  53  PRESS ANY KEY\": ",
          "PETITON7.OVL: No such file or directory"}},
        {"printer command fails",
         {"Q"},
         {{"FORMDECK_LPT1", "|cat >/dev/null; exit 3"}},
         nullptr,
         1,
         {"VERIFICATION OF MATRIX (Q): run-time error 25, \"CHECK PRINTER THEN PRESS <ESC>\": ",
          "printer command \"cat >/dev/null; exit 3\" exited with status 3"}},
        {"printer file in no directory",
         {"Q"},
         {{"FORMDECK_LPT1", "nowhere/LPT1.PRN"}},
         nullptr,
         1,
         {"run-time error 25", "nowhere/LPT1.PRN: No such file or directory"}},
        {"question without an answer",
         {"B", "--answers", "P1"},
         {},
         nullptr,
         3,
         {"MATRIX (B) asks \"INCLUDE HEADER/FOOTER   Y/N\" and no answer is left for it"}},
        {"settings that name no case", {"Q"}, {}, "SETUP.DAT", 1, {"SETUP.DAT FILE ERROR"}},
        {"no letters", {}, {}, nullptr, 2, {"which menu items"}},
        {"not a form's letter", {"AS"}, {}, nullptr, 2, {"\"S\" is not a form's menu letter"}},
        {"bad answers", {"A", "--answers", "<NOPE>"}, {}, nullptr, 2, {"--answers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Installation inst;
        if (c.remove) fs::remove(inst.path(c.remove));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "print");
        const test::EnvVars vars =
            c.vars.empty() ? test::EnvVars{{"FORMDECK_LPT1", "LPT1.PRN"}} : c.vars;
        const auto o =
            test::run_program(FORMDECK_BINARY_DIR "/formdeck", args, inst.dir.path(), vars);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("formdeck: ", 0), 0u) << o.err;
        for (const std::string& part : c.said)
            EXPECT_NE(o.err.find(part), std::string::npos) << o.err;
    }
}

TEST(BatchPrint, ARunStopsAtTheFailingForm) {
    const Installation inst;
    fs::remove(inst.path("PETITON7.OVL"));
    const auto o = inst.print({"AQ", "--answers", "N"});
    EXPECT_EQ(o.status, 1) << o.err;
    // The cover sheet went out before the voluntary petition's text was missed; what was
    // printed stays printed, and the verification after it was never started.
    EXPECT_NE(inst.printed().find("BANKRUPTCY PETITION COVER SHEET"), std::string::npos);
    EXPECT_EQ(inst.printed().find("VERIFICATION OF CREDITOR MATRIX"), std::string::npos);
}

TEST(BatchPrint, LettersNameTheFormItemsInMenuOrder) {
    EXPECT_EQ(batch_items("rQa"), (std::vector<int>{1, 17, 18}));
    EXPECT_EQ(batch_items("bbB"), (std::vector<int>{2}));
    EXPECT_EQ(batch_items("ABCDEFGHIJKLMNOPQR").size(), 18u);
    for (const char* bad : {"", "S", "T", "A1", "A B"})
        EXPECT_THROW(batch_items(bad), HostConfigError) << bad;
}

TEST(CommandLine, HelpAndVersionOnStdoutAndUnknownArgumentsRefused) {
    const test::TempDir dir;
    const std::string formdeck = FORMDECK_BINARY_DIR "/formdeck";
    const std::string help =
        test::expect_version_and_help("formdeck", dir.path(), "usage: formdeck");
    EXPECT_NE(help.find("formdeck print LETTERS [--answers KEYS]"), std::string::npos);
    const auto unknown = test::run_program(formdeck, {"--frobnicate"}, dir.path(), {});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos);
    // Nothing was started or made: the settings error screen never came.
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // The other programs of the package answer alike.
    for (const char* program : {"casefile", "lpt2pdf", "formdeck-init"})
        test::expect_version_and_help(program, dir.path(), std::string("usage: ") + program);
}

}  // namespace
}  // namespace fd
