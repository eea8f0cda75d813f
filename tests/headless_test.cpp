// The real program run headless: host configuration, exit statuses, the screen dump and the
// start of CASEDESK, as outside checks see them.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "output/case_files.hpp"
#include "tests/screen_fixture.hpp"
#include "tests/test_support.hpp"

extern char** environ;

namespace fd {
namespace {

namespace fs = std::filesystem;

using Outcome = test::ProgramOutcome;
using Vars = test::EnvVars;

// Runs build/formdeck without arguments in `dir` with the FORMDECK_ variables `vars`.
Outcome run_formdeck(const fs::path& dir, const Vars& vars) {
    return test::run_program(FORMDECK_BINARY_DIR "/formdeck", {}, dir, vars);
}

// Settings for a case C:\SMITH with printer PLAIN, chapter 7.
void write_setup(const fs::path& dir) {
    test::write_file(dir / "SETUP.DAT", test::setup_record({.data_path = ""}));
}

std::vector<std::string> dump_lines(const std::string& dump) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < dump.size()) {
        const auto end = dump.find('\n', pos);
        if (end == std::string::npos) break;
        lines.push_back(dump.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

TEST(Headless, HostConfigurationProblemsEndWithStatus2BeforeAnything) {
    test::TempDir dir;
    test::write_file(dir.path() / "bad.keys", "ab<NOPE>");
    test::write_file(dir.path() / "good.keys", "x");
    const fs::path screen = dir.path() / "screen.txt";
    const Vars cases[] = {
        {{"FORMDECK_KEYS", "bad.keys"}, {"FORMDECK_SCREEN", screen}},
        {{"FORMDECK_KEYS", "no-such.keys"}, {"FORMDECK_SCREEN", screen}},
        {{"FORMDECK_KEYS", "good.keys"}, {"FORMDECK_LPT1", "pdf:out"}, {"FORMDECK_SCREEN", screen}},
        {{"FORMDECK_KEYS", "good.keys"}, {"FORMDECK_LPT1", "|"}},
        // No key script and no terminal (stdin is /dev/null).
        {{"FORMDECK_SCREEN", screen}},
    };
    for (const Vars& vars : cases) {
        const Outcome o = run_formdeck(dir.path(), vars);
        const std::string what = vars[0].second + (vars.size() > 1 ? " " + vars[1].second : "");
        EXPECT_EQ(o.status, 2) << what;
        EXPECT_NE(o.err.find("formdeck: "), std::string::npos) << what;
        EXPECT_EQ(o.out, "") << what;
        EXPECT_FALSE(fs::exists(screen)) << what;
        EXPECT_FALSE(fs::exists(dir.path() / "SETUP.DAT")) << what;
    }
}

TEST(Headless, KeysUsedUpEndWithStatus3AndTheDump) {
    test::TempDir dir;
    test::write_file(dir.path() / "keys", "");
    // No SETUP.DAT: start-up stops at the settings error screen and waits for a key.
    const Outcome o =
        run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "screen.txt"}});
    EXPECT_EQ(o.status, 3);
    EXPECT_EQ(o.out, "");
    const auto lines = dump_lines(test::read_file(dir.path() / "screen.txt"));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[9].substr(30, 20), "SETUP.DAT FILE ERROR");
    EXPECT_EQ(lines[25], "--");
    // The settings error screen ends the program with status 0 after its key.
    // The dump then shows the screen cleared in black on bright white.
    test::write_file(dir.path() / "keys", "x");
    EXPECT_EQ(
        run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "screen.txt"}})
            .status,
        0);
    const auto after = dump_lines(test::read_file(dir.path() / "screen.txt"));
    ASSERT_EQ(after.size(), 51u);
    for (std::size_t r = 0; r < 25; ++r) {
        EXPECT_EQ(after[r], std::string(80, ' ')) << r;
        std::string colours;
        for (int c = 0; c < 80; ++c) colours += "0F";
        EXPECT_EQ(after[26 + r], colours) << r;
    }
}

// A dump that cannot be written is a host problem whatever way the program ended: status 2 and
// the reason on stderr, never the status of the end it would have had.
TEST(Headless, ScreenDumpThatCannotBeWrittenEndsWithStatus2) {
    test::TempDir dir;
    const struct {
        const char* what;
        bool setup;
        const char* keys;
    } cases[] = {
        {"keys used up (3)", false, ""},
        {"settings error screen (0)", false, "x"},
        {"quit without CASEDESK (4)", true, "<ESC>"},
    };
    for (const auto& c : cases) {
        fs::remove(dir.path() / "SETUP.DAT");
        if (c.setup) write_setup(dir.path());
        test::write_file(dir.path() / "keys", c.keys);
        const Outcome o =
            run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "/dev/full"}});
        EXPECT_EQ(o.status, 2) << c.what;
        EXPECT_NE(o.err.find("formdeck: FORMDECK_SCREEN: cannot write /dev/full"),
                  std::string::npos)
            << c.what << ": " << o.err;
        EXPECT_EQ(o.out, "") << c.what;
    }
}

TEST(Headless, QuitWithoutCasedeskEndsWithStatus4) {
    test::TempDir dir;
    write_setup(dir.path());
    test::write_file(dir.path() / "keys", "<DOWN><ESC>");
    test::write_file(dir.path() / "CASEDESK.EX", "not it");
    fs::create_directory(dir.path() / "casedesk.exe");  // a folder is not a program
    const Outcome o =
        run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "screen.txt"}});
    EXPECT_EQ(o.status, 4);
    EXPECT_NE(o.err.find("CASEDESK.EXE"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
    // The dump shows the menu as it was when the program ended; the message is not in it.
    const std::string dump = test::read_file(dir.path() / "screen.txt");
    const auto lines = dump_lines(dump);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_NE(lines[5].find("PRINT MENU"), std::string::npos) << lines[5];
    EXPECT_EQ(dump.find("CASEDESK.EXE"), std::string::npos);

    // One that is there but cannot be started is said on stderr too.
    fs::remove(dir.path() / "casedesk.exe");
    test::write_file(dir.path() / "CASEDESK.EXE", "#!/bin/sh\nexit 0\n");
    fs::permissions(dir.path() / "CASEDESK.EXE", fs::perms::owner_read | fs::perms::owner_write);
    const Outcome o2 = run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}});
    EXPECT_EQ(o2.status, 4);
    EXPECT_NE(o2.err.find("cannot start"), std::string::npos) << o2.err;
}

TEST(Headless, QuitStartsCasedeskInPlaceOfFormdeck) {
    test::TempDir dir;
    write_setup(dir.path());
    test::write_file(dir.path() / "keys", "<ESC>");
    // Found without regard to case; it reports where it ran, what it inherited, and ends with
    // a status of its own.
    test::write_file(dir.path() / "CaseDesk.exe",
                     "#!/bin/sh\n"
                     "pwd > started.txt\n"
                     "ls /proc/self/fd | tr '\\n' ' ' > fds.txt\n"
                     "exit 9\n");
    fs::permissions(dir.path() / "CaseDesk.exe", fs::perms::owner_all);
    const Outcome o =
        run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "screen.txt"}});
    EXPECT_EQ(o.status, 9) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(test::read_file(dir.path() / "started.txt"),
              fs::canonical(dir.path()).string() + "\n");
    // Nothing of FORMDECK's stays open in CASEDESK: only 0, 1, 2 and ls's own directory.
    EXPECT_EQ(test::read_file(dir.path() / "fds.txt"), "0 1 2 3 ");
    // The dump was written just before CASEDESK started.
    EXPECT_EQ(dump_lines(test::read_file(dir.path() / "screen.txt")).size(), 51u);
}

// A FIFO, socket or device where a settings file, a case file, a printer description, a form
// text or a question set should be is the path error at once (no open that waits for a writer
// for ever); the printer itself may well be a FIFO or a character device.
TEST(Headless, OnlyRegularFilesAreReadAsFilesThePrinterMayBeADevice) {
    const std::string path_message = "SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP";
    const struct {
        const char* what;
        const char* name;
        bool socket;
        const char* keys;
    } cases[] = {
        {"settings FIFO", "SETUP.DAT", false, ""},
        {"case record FIFO", "SMITH.BSC", false, ""},
        {"creditor file socket", "SMITH.MAT", true, "B<ENTER>P1NN"},
        {"printer description FIFO", "PLAIN.DEV", false, "B<ENTER>P1NN"},
        {"form text FIFO", "EXHAPRNT.OVL", false, "P<ENTER>"},
        {"question set FIFO", "STATNOTQ.TXT", false, "F<ENTER>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        write_setup(dir.path());
        for (const auto& e : fs::directory_iterator(fs::path(FORMDECK_SOURCE_DIR) / "install"))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir.path() / e.path().filename());
        test::write_file(dir.path() / "SMITH.EXA", std::string(reclen::exa, ' '));
        const fs::path special = dir.path() / c.name;
        fs::remove(special);
        if (c.socket) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, special.c_str(), sizeof addr.sun_path - 1);
            ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            ::close(s);
        } else {
            ASSERT_EQ(::mkfifo(special.c_str(), 0644), 0);
        }
        test::write_file(dir.path() / "keys", c.keys);
        const Outcome o =
            run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"}, {"FORMDECK_SCREEN", "screen.txt"}});
        EXPECT_EQ(o.status, 3) << o.err;
        const auto lines = dump_lines(test::read_file(dir.path() / "screen.txt"));
        ASSERT_EQ(lines.size(), 51u);
        EXPECT_NE(lines[24].find(path_message), std::string::npos) << lines[24];
    }

    // The printer as a FIFO read by a spooler, and as a character device.
    test::TempDir dir;
    write_setup(dir.path());
    test::write_file(dir.path() / "PLAIN.DEV",
                     test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "install/PLAIN.DEV"));
    test::write_file(dir.path() / "keys", "Q<ENTER>");
    const fs::path fifo = dir.path() / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string spooled;
    std::thread spooler([&] { spooled = test::read_file(fifo); });
    const Outcome o = run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"},
                                                {"FORMDECK_SCREEN", "screen.txt"},
                                                {"FORMDECK_LPT1", fifo.string()}});
    spooler.join();
    EXPECT_EQ(o.status, 3) << o.err;
    EXPECT_NE(spooled.find("VERIFICATION OF CREDITOR MATRIX"), std::string::npos);
    const Outcome d = run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"},
                                                {"FORMDECK_SCREEN", "screen.txt"},
                                                {"FORMDECK_LPT1", "/dev/null"}});
    EXPECT_EQ(d.status, 3) << d.err;
    const auto lines = dump_lines(test::read_file(dir.path() / "screen.txt"));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[24].find("CHECK PRINTER"), std::string::npos) << lines[24];
}

// A print job that its command did not read whole is lost, and says so: the printer message
// for a command that ends with part of the job unread, fails or is killed, for a job of a few
// kilobytes (written at its end) and for one larger than the pipe holds. A command that reads
// everything prints quietly.
TEST(Headless, PrinterCommandThatDoesNotReadTheWholeJobIsAPrinterFault) {
    test::TempDir dir;
    std::string setup = "C" + std::string(60, ' ') + "PLAIN   " + "SMITH   " + "07";
    test::write_file(dir.path() / "SETUP.DAT", pad(setup, reclen::setup));
    test::write_file(dir.path() / "PLAIN.DEV",
                     test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "install/PLAIN.DEV"));
    std::string many;
    for (int k = 0; k < 1000; ++k) {
        Record creditor(std::string(reclen::mat, ' '), mat_table());
        creditor.set_field(2, "CREDITOR " + std::to_string(k));
        for (int f = 3; f <= 6; ++f) creditor.set_field(f, "STREET LINE " + std::to_string(f));
        creditor.set_field(33, "Y");
        many += creditor.bytes();
    }
    test::write_file(dir.path() / "SMITH.MAT", many);
    const std::string small = "Q<ENTER>", large = "B<ENTER>P1NN";
    const struct {
        const char* command;
        const std::string& keys;
        bool fault;
    } cases[] = {
        {"|head -c 100 >/dev/null", small, true},
        {"|head -c 100 >/dev/null", large, true},
        {"|exit 0", small, true},
        {"|cat >/dev/null; exit 3", small, true},
        {"|cat >/dev/null; exit 3", large, true},
        {"|kill -9 $$", small, true},
        {"|cat >/dev/null", small, false},
        {"|cat >/dev/null", large, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.keys);
        test::write_file(dir.path() / "keys", c.keys);
        const Outcome o = run_formdeck(dir.path(), {{"FORMDECK_KEYS", "keys"},
                                                    {"FORMDECK_SCREEN", "screen.txt"},
                                                    {"FORMDECK_LPT1", c.command}});
        EXPECT_EQ(o.status, 3) << o.err;
        const auto lines = dump_lines(test::read_file(dir.path() / "screen.txt"));
        ASSERT_EQ(lines.size(), 51u);
        EXPECT_EQ(lines[24].find("CHECK PRINTER THEN PRESS <ESC>") != std::string::npos, c.fault)
            << lines[24];
    }
}

// Two runs in one installation, each with its case on a drive C of its own, print the matrix
// at once: the second waits for the first one's work files, and each prints exactly its own
// creditors, as it would alone.
TEST(Headless, RunsInOneInstallationTakeTurnsWithTheirWorkFiles) {
    test::TempDir dir;
    const fs::path run = dir.path() / "run";
    test::write_file(run / "SETUP.DAT", test::setup_record({}));
    test::write_file(run / "PLAIN.DEV",
                     test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "install/PLAIN.DEV"));
    test::write_file(run / "keys", "B<ENTER>P1NN");
    const int count = 1000;  // several times what the pipe and the printer buffer hold
    for (const std::string who : {"ALPHA", "BRAVO"}) {
        std::string mat;
        for (int k = 0; k < count; ++k) {
            Record creditor(std::string(reclen::mat, ' '), mat_table());
            creditor.set_field(2, who + " CREDITOR " + std::to_string(1000 + k));
            for (int f = 3; f <= 6; ++f) creditor.set_field(f, "NONE");
            creditor.set_field(33, "Y");
            mat += creditor.bytes();
        }
        test::write_file(dir.path() / who / "CASES/SMITH.MAT", mat);
        test::write_file(dir.path() / who / "CASES/SMITH.BSC", std::string(reclen::bsc, ' '));
    }
    // The first run's spooler says when it has started, then keeps the job waiting.
    Outcome first;
    std::thread alpha([&] {
        first = run_formdeck(run, {{"FORMDECK_KEYS", "keys"},
                                   {"FORMDECK_SCREEN", "alpha.txt"},
                                   {"FORMDECK_DRIVE_C", (dir.path() / "ALPHA").string()},
                                   {"FORMDECK_LPT1", "|touch started; sleep 2; cat > alpha.prn"}});
    });
    for (int i = 0; i < 2000 && !fs::exists(run / "started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const Outcome second = run_formdeck(run, {{"FORMDECK_KEYS", "keys"},
                                              {"FORMDECK_SCREEN", "bravo.txt"},
                                              {"FORMDECK_DRIVE_C", (dir.path() / "BRAVO").string()},
                                              {"FORMDECK_LPT1", "bravo.prn"}});
    alpha.join();
    const struct {
        const char *who, *other, *file;
        const Outcome& o;
    } runs[] = {{"ALPHA", "BRAVO", "alpha", first}, {"BRAVO", "ALPHA", "bravo", second}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.who);
        EXPECT_EQ(r.o.status, 3) << r.o.err;
        const auto lines = dump_lines(test::read_file(run / (std::string(r.file) + ".txt")));
        ASSERT_EQ(lines.size(), 51u);
        EXPECT_EQ(lines[24], "ESC=Quit\u2591" + std::string(71, ' '));
        const std::string printed = test::read_file(run / (std::string(r.file) + ".prn"));
        const auto times = [&printed](const std::string& text) {
            std::size_t n = 0;
            for (auto at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(times(std::string(r.who) + " CREDITOR "), static_cast<std::size_t>(count));
        EXPECT_EQ(times(r.other), 0u);
    }
    EXPECT_FALSE(fs::exists(run / "FORMDECK.LCK"));
    EXPECT_FALSE(fs::exists(run / "MATTEMP.DAT"));
    EXPECT_FALSE(fs::exists(run / "TRANSFER.MAT"));
}

// The installation (settings, printer description) in the current directory, the case on a
// drive of its own: C:\CASES\SMITH with one creditor on the matrix. The printer type is
// stored blank-padded, as CASEDESK writes it.
struct SplitInstallation {
    test::TempDir dir;
    fs::path run = dir.path() / "run", drive = dir.path() / "drive";
    SplitInstallation() {
        std::string setup = "C" + pad("CASES\\", 60) + "PLAIN   " + "SMITH   " + "07";
        setup.resize(91, ' ');
        test::write_file(run / "SETUP.DAT", setup);
        test::write_file(run / "PLAIN.DEV",
                         test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "install/PLAIN.DEV"));
        test::write_file(drive / "CASES/SMITH.BSC", std::string(reclen::bsc, ' '));
        Record creditor(std::string(reclen::mat, ' '), mat_table());
        creditor.set_field(2, "FIRST EXAMPLE BANK");
        for (int f = 3; f <= 6; ++f) creditor.set_field(f, "NONE");
        creditor.set_field(33, "Y");
        test::write_file(drive / "CASES/SMITH.MAT", creditor.bytes());
    }
    std::vector<std::string> files_under(const fs::path& root) const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(root))
            names.push_back(fs::relative(e.path(), root).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The matrix (B, to the printer) and the verification (Q), then quit: both forms are appended
// to the printer file after what it held, the case is read from drive C's own directory, the
// description is PLAIN.DEV, and the work files live in the current directory only.
TEST(Headless, PrinterFileAppendedDriveRootAndWorkFiles) {
    SplitInstallation inst;
    test::write_file(inst.run / "keys", "B<ENTER>P1NNQ<ENTER><ESC>");
    test::write_file(inst.dir.path() / "lpt1.prn", "EARLIER JOB\r\n");
    const Outcome o = run_formdeck(inst.run, {{"FORMDECK_KEYS", "keys"},
                                              {"FORMDECK_SCREEN", "screen.txt"},
                                              {"FORMDECK_DRIVE_C", inst.drive.string()},
                                              {"FORMDECK_LPT1", "../lpt1.prn"}});
    EXPECT_EQ(o.status, 4) << o.err;
    EXPECT_EQ(o.out, "");
    // No run-time error on the way: the status row is the menu's.
    const auto lines = dump_lines(test::read_file(inst.run / "screen.txt"));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[24], "ESC=Quit\u2591" + std::string(71, ' '));
    const std::string printed = test::read_file(inst.dir.path() / "lpt1.prn");
    EXPECT_EQ(printed.rfind("EARLIER JOB\r\n", 0), 0u);
    const auto bank = printed.find("FIRST EXAMPLE BANK");
    const auto verification = printed.find("VERIFICATION OF CREDITOR MATRIX");
    EXPECT_NE(bank, std::string::npos);
    EXPECT_NE(verification, std::string::npos);
    EXPECT_LT(bank, verification);
    // Nothing was made on drive C; the current directory got only the empty COURT.DAT that
    // start-up creates when it is missing, and no work file stayed behind.
    EXPECT_EQ(inst.files_under(inst.drive),
              (std::vector<std::string>{"CASES", "CASES/SMITH.BSC", "CASES/SMITH.MAT"}));
    EXPECT_EQ(
        inst.files_under(inst.run),
        (std::vector<std::string>{"COURT.DAT", "PLAIN.DEV", "SETUP.DAT", "keys", "screen.txt"}));

    // While the matrix prints, its work files are in the current directory: a printer command
    // looks once the first bytes arrive. The case is large enough (over half a megabyte of
    // print) that FORMDECK waits on the full pipe, before its work files go, until the
    // command has looked.
    std::string many;
    for (int k = 0; k < 1200; ++k) {
        Record creditor(std::string(reclen::mat, ' '), mat_table());
        creditor.set_field(2, "CREDITOR " + std::to_string(100000 - k));
        for (int f = 3; f <= 6; ++f) creditor.set_field(f, "STREET LINE " + std::to_string(f));
        creditor.set_field(33, "Y");
        many += creditor.bytes();
    }
    test::write_file(inst.drive / "CASES/SMITH.MAT", many);
    test::write_file(inst.run / "keys", "B<ENTER>P1NN");
    const Outcome p = run_formdeck(
        inst.run, {{"FORMDECK_KEYS", "keys"},
                   {"FORMDECK_DRIVE_C", inst.drive.string()},
                   {"FORMDECK_LPT1", "|head -c 1 >/dev/null; ls > here.txt; ls -R '" +
                                         inst.drive.string() + "' > drive.txt; wc -c > size.txt"}});
    EXPECT_EQ(p.status, 3) << p.err;
    EXPECT_GT(std::atol(test::read_file(inst.run / "size.txt").c_str()), 500000);
    const std::string here = test::read_file(inst.run / "here.txt");
    EXPECT_NE(here.find("MATTEMP.DAT\n"), std::string::npos) << here;
    EXPECT_NE(here.find("TRANSFER.MAT\n"), std::string::npos) << here;
    const std::string on_drive = test::read_file(inst.run / "drive.txt");
    EXPECT_NE(on_drive.find("SMITH.MAT"), std::string::npos) << on_drive;
    EXPECT_EQ(on_drive.find("MATTEMP"), std::string::npos) << on_drive;
    EXPECT_EQ(on_drive.find("TRANSFER"), std::string::npos) << on_drive;
    EXPECT_FALSE(fs::exists(inst.run / "MATTEMP.DAT"));
    EXPECT_FALSE(fs::exists(inst.run / "TRANSFER.MAT"));
}

}  // namespace
}  // namespace fd
