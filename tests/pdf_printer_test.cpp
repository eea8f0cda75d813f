// The PDF printer: one file per print job, named after the case, the menu letter and the next
// free number, never replacing another; a job cut short is kept as INCOMPLETE; a job that
// prints nothing makes no file.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/host_config.hpp"
#include "platform/pdf_printer.hpp"
#include "platform/run_time_error.hpp"
#include "shell/program.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> files_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

const std::string page = "UNITED STATES BANKRUPTCY COURT\r\n\f\r\n";

TEST(PdfPrinter, EachJobIsItsOwnFileNamedByCaseLetterAndNextNumber) {
    test::TempDir dir;
    test::write_file(dir.path() / "SMITH-B-007-INCOMPLETE.pdf", "earlier");
    test::write_file(dir.path() / "SMITH-C-002.pdf", "earlier");
    test::write_file(dir.path() / "SMITH-B-notes.pdf", "not a job");
    Printer p;
    p.use_pdf(dir.path());
    const auto job = [&](char letter, std::string_view name, std::string_view bytes) {
        p.begin_job(letter, name);
        p.send(bytes);
        p.end_job();
    };
    job('B', "SMITH", page);
    job('C', "SMITH", page + page);
    job('B', "SMITH", page);
    job('A', "O'BRIEN J.", page);
    job('D', "SMITH", "");  // no bytes
    job('E', "SMITH",
        "\x1B"
        "E\x1B&l2a0O\x1B(10U\r\n");  // set-up codes, nothing printed
    p.begin_job('F', "SMITH");
    p.send(page + "ASSETS");
    p.abandon_job();  // cut short by a run-time error
    EXPECT_EQ(files_in(dir.path()),
              (std::vector<std::string>{"OBRIENJ-A-001.pdf", "SMITH-B-007-INCOMPLETE.pdf",
                                        "SMITH-B-008.pdf", "SMITH-B-009.pdf", "SMITH-B-notes.pdf",
                                        "SMITH-C-002.pdf", "SMITH-C-003.pdf",
                                        "SMITH-F-001-INCOMPLETE.pdf"}));
    EXPECT_EQ(test::read_file(dir.path() / "SMITH-C-002.pdf"), "earlier");
    EXPECT_EQ(test::read_file(dir.path() / "SMITH-B-008.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(p.jobs_ended(), 7);
}

TEST(PdfPrinter, NamesKeepLettersDigitsDashAndUnderscore) {
    EXPECT_EQ(pdf_job_stem("SMITH", 'B'), "SMITH-B");
    EXPECT_EQ(pdf_job_stem("DE LA O_2-X", 'R'), "DELAO_2-X-R");
    EXPECT_EQ(pdf_job_stem("../..", 'A'), "CASE-A");
    EXPECT_EQ(pdf_job_stem("\xC9TIENNE", 'A'), "TIENNE-A");
    EXPECT_EQ(pdf_job_stem("SMITH", ' '), "SMITH");
}

TEST(PdfPrinter, AFolderThatCannotBeWrittenIsADeviceFault) {
    test::TempDir dir;
    Printer p;
    p.use_pdf(dir.path() / "gone");
    p.begin_job('B', "SMITH");
    p.send(page);
    try {
        p.end_job();
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::device_fault);
    }
    EXPECT_TRUE(files_in(dir.path()).empty());
}

TEST(PdfPrinter, HostConfigurationTakesAnExistingFolder) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "out");
    const auto env = [](std::string value) {
        return [value](const char* name) -> const char* {
            return std::string(name) == "FORMDECK_LPT1" ? value.c_str() : nullptr;
        };
    };
    const std::string relative = "pdf:out", absolute = "pdf:" + (dir.path() / "out").string();
    for (const std::string& v : {relative, absolute}) {
        const HostConfig cfg = read_host_config(env(v), dir.path());
        EXPECT_EQ(cfg.printer_kind, HostConfig::PrinterKind::pdf);
        EXPECT_EQ(cfg.printer_file, dir.path() / "out");
        Machine m;
        apply_host_config(cfg, m);
        EXPECT_EQ(m.printer.kind(), Printer::Kind::pdf);
    }
    test::write_file(dir.path() / "file", "x");
    const std::string pdf = "pdf:", missing = "pdf:missing", file = "pdf:file";
    for (const std::string& v : {pdf, missing, file})
        EXPECT_THROW(read_host_config(env(v), dir.path()), HostConfigError) << v;
}

// Without DejaVu Sans Mono the PDF printer cannot work: formdeck says so and ends with
// status 2 before it draws anything (fontconfig here given a configuration with no fonts).
TEST(PdfPrinter, NoFontIsAProblemOfTheHostConfiguration) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "out");
    test::write_file(dir.path() / "keys", "");
    test::write_file(dir.path() / "fonts.conf", "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                                                    dir.path().string() +
                                                    "/cache</cachedir></fontconfig>");
    const std::string command = "cd " + dir.path().string() +
                                " && FONTCONFIG_FILE=$PWD/fonts.conf FORMDECK_KEYS=keys "
                                "FORMDECK_LPT1=pdf:out " FORMDECK_BINARY_DIR "/formdeck 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string said;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
    const int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << said;
    EXPECT_NE(said.find("formdeck: FORMDECK_LPT1:"), std::string::npos) << said;
    EXPECT_NE(said.find("DejaVu Sans Mono"), std::string::npos) << said;
    EXPECT_TRUE(files_in(dir.path() / "out").empty());
}

// Through the menu: the case name comes from the settings, the letter from the menu; a form
// that stops at a missing form text is kept as INCOMPLETE, and the next run goes on counting.
TEST(PdfPrinter, TheMenuNamesTheJobsAndErrorRecoveryKeepsTheCutShortOne) {
    const fs::path install = fs::path(FORMDECK_SOURCE_DIR) / "install";
    test::TestMachine t;
    for (const auto& e : fs::directory_iterator(install))
        if (e.path().filename() != "samples")
            fs::copy(e.path(), t.dir.path() / e.path().filename());
    std::ifstream in(install / "samples" / "single7.json", std::ios::binary);
    auto doc = nlohmann::ordered_json::parse(in);
    doc["setup"]["printer_type"] = "HPLASRII";
    casefile::build_case(doc, t.dir.path());
    const std::string name = doc["setup"].value("case_name", "");
    fs::remove(t.dir.path() / "NOTICE.OVL");  // the petition's last part stops there
    const fs::path out = t.dir.path() / "pdf";
    fs::create_directory(out);
    t.m.printer.use_pdf(out);
    // The petition, cut short (the error's key starts CASEDESK).
    t.m.script_keys("A<ENTER>N<ENTER>");
    EXPECT_EQ(run_program(t.m).kind, EndKind::start_casedesk);
    EXPECT_EQ(files_in(out), std::vector<std::string>{name + "-A-001-INCOMPLETE.pdf"});
    t.m.script_keys("C<ENTER>A<ENTER>N");
    fs::copy(install / "NOTICE.OVL", t.dir.path() / "NOTICE.OVL");
    run_program(t.m);
    EXPECT_EQ(files_in(out), (std::vector<std::string>{name + "-A-001-INCOMPLETE.pdf",
                                                       name + "-A-002.pdf", name + "-C-001.pdf"}));
    EXPECT_TRUE(t.m.printer.captured().empty());
}

}  // namespace
}  // namespace fd
