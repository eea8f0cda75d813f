/*
 * Exercises the program's dealings with its host: key scripts, the 80 by 25 screen and its text
 * dump, DOS file names, record and text files, the work file lock, printer output and the settings
 * read at start. The file tests act through DOS names on a machine rooted in a temporary folder,
 * then read the host files directly, so what the program reports and what lies on disk are both
 * checked. Failures arrive as exceptions: RuntimeError with a number for file and printer errors,
 * HostConfigError for bad settings and scripts, ProgramEnd when a key script runs out. Several
 * tests use inner blocks because closing a file, letting go a lock or flushing a job happens in a
 * destructor, and the checks after the block depend on it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "platform/host_config.hpp"
#include "platform/machine.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

// Turns a thrown RuntimeError into its number so that it can be compared in one line. 0 means that
// nothing was thrown; an exception of another type is not caught here and fails the test that
// called.
int error_code_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.code;
    }
    return 0;
}

TEST(KeyScript, NamedAndPlainKeys) {
    // The CR LF after the first <ENTER> yields no key, so five keys come out and not seven. A scan
    // code given by number equals the named key: 72 is the up arrow.
    const auto k = parse_key_script("a<ENTER>\r\n<SCAN:72><CHR:200><LT>");
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[0], Key::chr('a'));
    EXPECT_EQ(k[1], keys::enter);
    EXPECT_EQ(k[2], keys::up);
    EXPECT_EQ(k[3], Key::chr(200));
    EXPECT_EQ(k[4], Key::chr('<'));
}

TEST(KeyScript, EveryNameAndTheEdges) {
    struct Case {
        const char* script;
        std::vector<Key> keys;
    };
    // Numbers are decimal even with a leading zero, so <CHR:013> is 13 and not octal 11, and both
    // ends of the range, 0 and 255, are accepted. An empty script, or one of line ends alone,
    // gives no keys and no error.
    const Case cases[] = {
        {"<ESC><BS><TAB>", {keys::esc, keys::backspace, keys::tab}},
        {"<UP><DOWN><LEFT><RIGHT>", {keys::up, keys::down, keys::left, keys::right}},
        {"<HOME><END><INS><DEL>", {keys::home, keys::end, keys::ins, keys::del}},
        {"<CHR:0><CHR:255><CHR:013>", {Key::chr(0), Key::chr(255), Key::chr(13)}},
        {"<SCAN:0><SCAN:255>", {Key::scan(0), Key::scan(255)}},
        // A literal "<" followed by what looks like a name stays plain text.
        {"<LT>ENTER>",
         {Key::chr('<'), Key::chr('E'), Key::chr('N'), Key::chr('T'), Key::chr('E'), Key::chr('R'),
          Key::chr('>')}},
        // Bytes, not UTF-8 characters; blanks and ">" are keys; CR and LF are not.
        {"\xC3\xA9 >\r\r\n\n", {Key::chr(0xC3), Key::chr(0xA9), Key::chr(' '), Key::chr('>')}},
        {"", {}},
        {"\r\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_key_script(c.script), c.keys) << c.script;
}

TEST(KeyScript, LoneAngleBracketIsAnError) {
    // Covers each way a bracket can go wrong: lower case or unknown names, no closing ">", no
    // digits, a number above 255, a sign, a stray letter, or a blank inside. Line ends are skipped
    // between keys but not within a name, hence "<EN\nTER>".
    for (const char* bad : {"<", "<enter>", "<FOO>", "<SCAN:999>", "ab<ENTER", "<>", "<<ENTER>",
                            "<SCAN:>", "<CHR:256>", "<CHR:1000>", "<CHR:-1>", "<SCAN:7a>",
                            "<CHR: 65>", "<ENTER >", "<EN\nTER>", "x<"}) {
        EXPECT_THROW(parse_key_script(bad), HostConfigError) << bad;
    }
}

TEST(Machine, ScriptUsedUpEndsWithStatus3) {
    Machine m;
    // One key is queued, so the first wait is answered and the second finds the script empty. It
    // must then throw rather than wait for a keyboard that an unattended run does not have.
    m.script_keys("x");
    EXPECT_EQ(m.wait_key(), Key::chr('x'));
    try {
        m.wait_key();
        // Reached only if the second wait returns a key; without it a missing exception would let
        // the test pass unnoticed.
        FAIL();
    } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.kind, EndKind::exit);
        EXPECT_EQ(e.status, 3);
    }
}

// Code points of a UTF-8 line (the dump writes only well-formed UTF-8).
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length of the sequence. A continuation byte (0x80 to 0xBF)
        // in this place would be taken for a two-byte lead, so i must stand at the start of a
        // character each time round.
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte; the loop below adds six bits for each further
        // byte. E2 98 BA gives 2, then 2 * 64 + 0x18 = 0x98, then 0x98 * 64 + 0x3A = 0x263A.
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += c;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Text runs on from column 80 to the next row and stops at the last cell of the screen,
// the cursor then staying on that cell.
TEST(Screen, PrintRunsOnToTheNextRowAndStopsAtTheLastCell) {
    Screen s;
    s.colour(14, 1);
    // Rows and columns count from 1, string offsets from 0. A, B and C fill columns 78 to 80 of
    // row 1, D and E go to columns 1 and 2 of row 2, and the cursor is left at column 3.
    s.print_at(1, 78, "ABCDE");
    EXPECT_EQ(s.row_text(1).substr(77), "ABC");
    EXPECT_EQ(s.row_text(2).substr(0, 3), "DE ");
    EXPECT_EQ(s.cell(2, 2), (Cell{'E', 14, 1}));
    EXPECT_EQ(s.cursor_row(), 2);
    EXPECT_EQ(s.cursor_col(), 3);
    // A text that ends exactly in column 80 moves the cursor on at once; it does not wait at the
    // edge for the next character.
    s.print_at(3, 1, std::string(80, 'x'));
    EXPECT_EQ(s.row_text(3), std::string(80, 'x'));
    EXPECT_EQ(s.cursor_row(), 4);
    EXPECT_EQ(s.cursor_col(), 1);
    // X and Y take columns 79 and 80 and Z has no cell left, so it must not replace Y.
    s.print_at(25, 79, "XYZ");
    EXPECT_EQ(s.row_text(25).substr(78), "XY");
    EXPECT_EQ(s.cursor_row(), 25);
    EXPECT_EQ(s.cursor_col(), 80);
    // The cursor still stands on the last cell, so a new print starts there and overwrites the Y.
    s.print("Q");
    EXPECT_EQ(s.char_at(25, 80), 'Q');
    // Row 24 is still blank, which shows that the full screen did not scroll: row 25 would
    // otherwise have moved up into it.
    EXPECT_EQ(s.row_text(24), std::string(80, ' '));
}

TEST(ScreenDump, TextAndColours) {
    Screen s;
    s.colour(0, 11);
    // The literal is split before "A" because a hex escape takes in every hex digit that follows:
    // "\x01A" would be one character.
    s.print_at(1, 1, std::string("\xDA\x01") + "A");
    const std::string dump = screen_dump(s);
    // Compares bytes, not characters: the two glyphs take three bytes each in UTF-8 and the A one,
    // seven in all.
    EXPECT_EQ(dump.substr(0, std::string("┌☺A").size()), "┌☺A");
    const auto sep = dump.find("--\n");
    ASSERT_NE(sep, std::string::npos);
    // Skips the three bytes of the separator line. Two digits stand for each cell: three cells of
    // colour 0 on 11 give 0B each, and the fourth, never printed to, has the screen's initial 7 on
    // 0.
    EXPECT_EQ(dump.substr(sep + 3, 8), "0B0B0B70");
    EXPECT_EQ(dump.back(), '\n');
}

TEST(ScreenDump, LayoutGlyphsAndColourDigits) {
    Screen s;
    // Every byte once: rows 1 to 4 hold 0..255 (64 a row), with a colour per row.
    for (int b = 0; b < 256; ++b) {
        // For bytes 0, 64, 128 and 192 this gives the pairs 1/15, 5/14, 9/13 and 13/12, which the
        // dump must show as 1F, 5E, 9D and DC. Foreground and background differ in each row, so
        // swapped digits would be noticed.
        s.colour(b / 64 * 4 + 1, 15 - b / 64);
        s.print_at(1 + b / 64, 1 + b % 64, std::string(1, static_cast<char>(b)));
    }
    s.colour(14, 1);
    s.print_at(25, 80, "Z");
    const std::string dump = screen_dump(s);
    ASSERT_EQ(dump.back(), '\n');
    // Byte 13 is on the screen, but the dump must show its glyph and never the raw control byte,
    // which would break up the row.
    EXPECT_EQ(dump.find('\r'), std::string::npos);
    const auto lines = test::split_at(dump, "\n");
    // 25 rows of text, the separator and 25 rows of colours. The final line end adds no empty
    // entry to the split.
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[25], "--");
    for (int r = 0; r < 25; ++r) {
        // Counted after decoding, since the glyphs differ in their number of bytes; the colour
        // rows are plain ASCII, two digits for each of 80 cells.
        EXPECT_EQ(decode(lines[static_cast<std::size_t>(r)]).size(), 80u) << r;
        EXPECT_EQ(lines[static_cast<std::size_t>(26 + r)].size(), 160u) << r;
    }
    const std::u32string row1 = decode(lines[0]);
    EXPECT_EQ(row1[0], U' ');  // 0 shows as a blank
    EXPECT_EQ(row1[1], U'\u263A');
    EXPECT_EQ(row1[2], U'\u263B');
    EXPECT_EQ(row1[3], U'\u2665');
    EXPECT_EQ(row1[13], U'\u266A');
    EXPECT_EQ(row1[31], U'\u25BC');
    EXPECT_EQ(row1[32], U' ');
    EXPECT_EQ(row1[48], U'0');
    const std::u32string row2 = decode(lines[1]);
    // The offsets are written as the byte less the first byte of its row, so the screen code under
    // test can be read straight from the line.
    EXPECT_EQ(row2[65 - 64], U'A');
    EXPECT_EQ(row2[127 - 64], U'\u2302');
    const std::u32string row3 = decode(lines[2]);
    EXPECT_EQ(row3[0], U'\u00C7');
    EXPECT_EQ(row3[176 - 128], U'\u2591');
    EXPECT_EQ(row3[179 - 128], U'\u2502');
    const std::u32string row4 = decode(lines[3]);
    EXPECT_EQ(row4[196 - 192], U'\u2500');
    EXPECT_EQ(row4[219 - 192], U'\u2588');
    EXPECT_EQ(row4[225 - 192], U'\u00DF');
    EXPECT_EQ(row4[254 - 192], U'\u25A0');
    EXPECT_EQ(row4[255 - 192], U' ');  // 255 shows as a blank
    // Offset 64 is column 65, just beyond the bytes printed, so it is an untouched blank cell.
    EXPECT_EQ(row4[64], U' ');
    EXPECT_EQ(decode(lines[24])[79], U'Z');
    // Foreground then background, upper-case hex.
    EXPECT_EQ(lines[26].substr(0, 4), "1F1F");
    EXPECT_EQ(lines[27].substr(0, 2), "5E");
    EXPECT_EQ(lines[28].substr(0, 2), "9D");
    EXPECT_EQ(lines[29].substr(0, 2), "DC");
    // Two digits a cell: offset 128 is cell 64, the first one not printed to, which keeps the
    // initial colour.
    EXPECT_EQ(lines[29].substr(128, 2), "70");
    // Offset 156 is column 79, untouched, followed by column 80, where the Z was printed in 14 on
    // 1.
    EXPECT_EQ(lines[50].substr(156), "70E1");
}

// The text in what tells the cases of one test apart in a failure message. A code of 0 would ask
// for f to succeed.
void expect_code(const std::function<void()>& f, int code, const char* what) {
    EXPECT_EQ(error_code_of(f), code) << what;
}

TEST(DosFiles, ResolvesWithoutRegardToCase) {
    test::TestMachine t;
    test::write_file(t.path("Cases/smith.bsc"), "x");
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\SMITH.BSC"), t.path("Cases/smith.bsc"));
    // The folder exists and takes its spelling from disk; the file does not, so the name is kept
    // as given. That is the path a new file would be created under.
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\NEW.MAT"), t.path("Cases/NEW.MAT"));
    EXPECT_EQ(t.m.files.resolve("c:\\cases\\Smith.Bsc"), t.path("Cases/smith.bsc"));
    // A name with no drive is looked up from the current directory, which on the test machine
    // leads to the same place as the root of C:.
    EXPECT_EQ(t.m.files.resolve("CASES\\SMITH.BSC"), t.path("Cases/smith.bsc"));
}

TEST(DosFiles, ExactSpellingWinsElseFirstInByteOrder) {
    test::TestMachine t;
    for (const char* n : {"d/smith.bsc", "d/Smith.bsc", "d/SMITH.BSC", "D/x"})
        test::write_file(t.path(n), n);
    // With three files differing only in case, a name spelled exactly like one of them must reach
    // that one, whatever its place in the order.
    EXPECT_EQ(t.m.files.resolve("C:\\d\\Smith.bsc"), t.path("d/Smith.bsc"));
    EXPECT_EQ(t.m.files.resolve("C:\\d\\smith.bsc"), t.path("d/smith.bsc"));
    // "SMITH.BSC" < "Smith.bsc" < "smith.bsc" in byte order.
    EXPECT_EQ(t.m.files.resolve("C:\\d\\SMITH.bsc"), t.path("d/SMITH.BSC"));
    // Directories too: "D" < "d".
    EXPECT_EQ(t.m.files.resolve("C:\\d\\x"), t.path("d/x"));
    // The folder is settled before the name inside it is looked up. Above, the exact "d" was kept
    // although only "D" holds an x; here "D" matches exactly and X is then found as "x".
    EXPECT_EQ(t.m.files.resolve("C:\\D\\X"), t.path("D/x"));
}

TEST(DosFiles, DotsDrivesAndMissingDirectories) {
    test::TestMachine t;
    test::write_file(t.path("CASES/A.BSC"), "a");
    test::write_file(t.path("FILE"), "f");
    // Roots are indexed from 0 for A, so 3 is drive D. It points to a folder that does not exist,
    // which must count as a drive that is not there and not as a missing path.
    t.m.files.drive_root[3] = t.path("no-such-dir");
    // The ".." takes back the folder before it, so the name ends in the root itself. Going back
    // further than the root is refused below, which keeps DOS names inside the folder given to the
    // drive.
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\..\\X.DAT"), t.path("X.DAT"));
    EXPECT_EQ(t.m.files.resolve("C:\\.\\CASES\\.\\A.BSC"), t.path("CASES/A.BSC"));
    expect_code([&] { t.m.files.resolve("C:\\..\\ETC\\PASSWD"); }, err::path_not_found, "..");
    expect_code([&] { t.m.files.resolve("C:\\CASES\\..\\..\\X"); }, err::path_not_found, "../..");
    expect_code([&] { t.m.files.resolve("..\\X"); }, err::path_not_found, "no drive ..");
    expect_code([&] { t.m.files.resolve("C:\\NOWHERE\\X.BSC"); }, err::path_not_found, "dir");
    // An ordinary file in the middle of a path gives the same error as a folder that is missing.
    expect_code([&] { t.m.files.resolve("C:\\FILE\\X.BSC"); }, err::path_not_found, "file as dir");
    expect_code([&] { t.m.files.resolve("D:\\X.BSC"); }, err::device_unavailable, "drive D");
    expect_code([&] { t.m.files.resolve("G:\\X.BSC"); }, err::device_unavailable, "drive G");
    expect_code([&] { t.m.files.resolve("C:\\CASES\\   "); }, err::bad_file_name, "blank");
    expect_code([&] { t.m.files.resolve(""); }, err::bad_file_name, "empty");
    // A NUL must not cut the name short to an existing "A" or "CASES".
    test::write_file(t.path("CASES/A"), "a");
    // The length is passed because a plain C string would end at the NUL: ten characters up to A,
    // the NUL, then five more make 16.
    expect_code([&] { t.m.files.resolve(std::string("C:\\CASES\\A\0B.BSC", 16)); },
                err::bad_file_name, "NUL");
    expect_code([&] { t.m.files.resolve(std::string("C:\\CASES\0", 9)); }, err::bad_file_name,
                "NUL at the end");
    expect_code([&] { t.m.files.resolve("C:\\CASES\\A\x01.BSC"); }, err::bad_file_name,
                "control byte");
    // Bytes from 128 up are allowed in a name and reach the host unchanged, with no conversion to
    // UTF-8.
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\A\x80.BSC"), t.path("CASES/A\x80.BSC"));
}

// Bytes below 32 are no part of a DOS name (64), wherever they stand; a blank (32), DEL (127)
// and the bytes above it are kept as the name spells them, as are the longest case name with
// its extension and the longest data path.
TEST(DosFiles, NameBytesAndLengthsAtTheirBounds) {
    test::TestMachine t;
    std::filesystem::create_directories(t.path("CASES"));
    // 59 letters and the closing backslash make 60.
    const std::string path60 = std::string(59, 'P') + "\\";  // a data path of 60 characters
    std::filesystem::create_directories(t.path(std::string(59, 'P')));
    // The names that hold a NUL need a length as well: ten characters, the NUL and ".BSC" make 15.
    // The refused cases put the bad byte in the folder, the name, the extension and at the very
    // end.
    const struct {
        std::string dos_name;
        std::string host;  // empty: refused with 64
    } cases[] = {
        {std::string("C:\\CASES\\A\x1F.BSC"), ""},
        {std::string("C:\\CASES\\\x1F"), ""},
        {std::string("C:\\CAS\x1F\\A.BSC"), ""},
        {std::string("\x1F.DAT"), ""},
        {std::string("C:\\CASES\\A.BS\x1F"), ""},
        {std::string("C:\\CASES\\A.BSC\x1F"), ""},
        {std::string("C:\\CASES\\A\x00.BSC", 15), ""},
        {std::string("C:\\CASES\\A\x01.BSC"), ""},
        {"C:\\CASES\\A B.BSC", "CASES/A B.BSC"},
        {"C:\\CASES\\A\x7F.BSC", "CASES/A\x7F.BSC"},
        {"C:\\CASES\\\x7F", "CASES/\x7F"},
        {"C:\\CASES\\A\xFF.BSC", "CASES/A\xFF.BSC"},
        {"C:\\CASES\\ABCDEFGH.BSC", "CASES/ABCDEFGH.BSC"},
        {"C:\\CASES\\ABCDEFGH.PL3", "CASES/ABCDEFGH.PL3"},
        {"C:\\" + path60 + "ABCDEFGH.ASC", std::string(59, 'P') + "/ABCDEFGH.ASC"},
    };
    for (const auto& c : cases) {
        // Makes the name printable for messages. Bytes outside 32 to 126 are shown by their
        // decimal value, so byte 31 appears as \x31.
        std::string shown;
        for (const char ch : c.dos_name)
            shown += static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126
                         ? "\\x" + std::to_string(static_cast<unsigned char>(ch))
                         : std::string(1, ch);
        // Attaches the name to failures in the rest of this pass of the loop, including those
        // raised inside expect_code.
        SCOPED_TRACE(shown);
        if (!c.host.empty()) {
            EXPECT_EQ(t.m.files.resolve(c.dos_name), t.path(c.host));
        } else {
            expect_code([&] { t.m.files.resolve(c.dos_name); }, err::bad_file_name, "refused");
        }
    }
}

// A work file is deleted by its DOS name, whatever its case on disk; a name with nothing to
// delete is an error, and a folder is never removed.
TEST(DosFiles, RemoveDeletesOneFileByItsDosName) {
    test::TestMachine t;
    test::write_file(t.path("Cases/mattemp.dat"), "x");
    test::write_file(t.path("Cases/KEEP.DAT"), "k");
    t.m.files.remove("C:\\CASES\\MATTEMP.DAT");
    EXPECT_FALSE(std::filesystem::exists(t.path("Cases/mattemp.dat")));
    EXPECT_TRUE(std::filesystem::exists(t.path("Cases/KEEP.DAT")));
    // A second removal of the same name must report that the file is gone; removing is not
    // silently repeatable.
    expect_code([&] { t.m.files.remove("C:\\CASES\\MATTEMP.DAT"); }, err::file_not_found, "gone");
    expect_code([&] { t.m.files.remove("C:\\CASES"); }, err::path_file_access_error, "folder");
    EXPECT_TRUE(std::filesystem::is_directory(t.path("Cases")));
    expect_code([&] { t.m.files.remove("C:\\..\\KEEP.DAT"); }, err::path_not_found, "climbs out");
}

TEST(DosFiles, WorkFileNamesNeverTakeAFileTheFormReads) {
    namespace fs = std::filesystem;
    test::TestMachine t;
    test::write_file(t.path("TRANSFER.MAT"), "the case's creditors");
    test::write_file(t.path("temp.txt"), "left by a run that ended early");
    // Names the form takes as input. A work file must not be given one of these, as writing it
    // would destroy the input.
    const std::vector<std::string> read = {"C:\\TRANSFER.MAT"};
    // Not there: the standard name; nothing is made.
    EXPECT_EQ(work_file_name(t.m.files, "MATTEMP.DAT", read), "MATTEMP.DAT");
    EXPECT_FALSE(fs::exists(t.path("MATTEMP.DAT")));
    // There in another spelling: that file is the work file, as it stands.
    EXPECT_EQ(work_file_name(t.m.files, "TEMP.TXT", read), "TEMP.TXT");
    EXPECT_EQ(test::read_file(t.path("temp.txt")), "left by a run that ended early");
    // A file the form reads: the first free name with a number, nothing made.
    EXPECT_EQ(work_file_name(t.m.files, "TRANSFER.MAT", read), "TRANSFE1.MAT");
    // TRANSFER already has eight characters, the limit of a DOS name, so the number replaces the
    // last letter instead of being added.
    EXPECT_FALSE(fs::exists(t.path("TRANSFE1.MAT")));
    EXPECT_EQ(test::read_file(t.path("TRANSFER.MAT")), "the case's creditors");
}

TEST(DosFiles, WorkFileLockMakesASecondHolderWait) {
    test::TestMachine t;
    // Atomic because one thread writes it while the other reads it.
    std::atomic<bool> second_holds{false};
    // Declared outside the block so that it can be joined after the first lock has gone. A join
    // inside the block would wait for ever on a thread that is itself waiting for the lock.
    std::thread second;
    {
        const WorkFileLock first(t.m.files);
        second = std::thread([&] {
            const WorkFileLock lock(t.m.files);
            second_holds = true;
        });
        // However long the first holds it, the second cannot have it meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A slow start of the second thread cannot make this fail, since the flag is then still
        // false; only a lock that lets two in can.
        EXPECT_FALSE(second_holds);
    }
    second.join();
    EXPECT_TRUE(second_holds);
    // Outside a batch the lock file does not stay behind once its holders are done.
    EXPECT_FALSE(std::filesystem::exists(t.path(work_file_lock_name)));
}

// Under the lock the current directory is read once; what the form makes and removes there
// after that is still found by any spelling, and once the lock is let go the directory is
// read afresh.
TEST(DosFiles, NamesUnderTheWorkFileLockAreMatchedAsOnDisk) {
    namespace fs = std::filesystem;
    test::TestMachine t;
    test::write_file(t.path("spool.tmp"), "left by a run that ended early");
    {
        const WorkFileLock lock(t.m.files);
        // The old spelling on disk is found for the upper-case name, and no new file is made.
        EXPECT_EQ(fs::path(t.m.files.host_name("SPOOL.TMP")).filename(), "spool.tmp");
        {
            // Made after the directory was first looked up under this lock, so the names
            // remembered from then have to take it in for the read below to find it.
            TextOut out(t.m.files, "TEMP.TXT");
            out.write_line("staged");
            out.close();
        }
        EXPECT_EQ(TextIn(t.m.files, "temp.txt").read_line(), "staged");
        {
            RandomFile columns(t.m.files, "TEMP02.DAT", 4, RandomFile::Mode::fresh);
            columns.put(1, "rows");
        }
        // Opening a missing record file creates it, so a failed match here would not throw; it
        // would make an empty second file and return blanks.
        EXPECT_EQ(RandomFile(t.m.files, "Temp02.Dat", 4).get(1), "rows");
        t.m.files.remove("temp02.dat");
        EXPECT_FALSE(t.m.files.exists("TEMP02.DAT"));
        // Shows that the open above in this spelling reached TEMP02.DAT and left no second file of
        // its own.
        EXPECT_FALSE(fs::exists(t.path("Temp02.Dat")));
        // Made again, it takes the spelling it is given: the removed one is gone.
        RandomFile(t.m.files, "Temp02.Dat", 4, RandomFile::Mode::fresh).put(1, "anew");
        EXPECT_TRUE(t.m.files.exists("TEMP02.DAT"));
        t.m.files.remove("TEMP.TXT");
    }
    // Lists what is really on disk. The lock has been let go by now, so its file is gone too and
    // must not appear.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(t.path(""))) left.push_back(e.path().filename());
    // Directory order is not defined, so the names are sorted. This is by byte, which puts the
    // capital T before the small s.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Temp02.Dat", "spool.tmp"}));
    // Written past the machine's own file functions, so only a fresh look at the directory can
    // find it.
    test::write_file(t.path("mattemp.dat"), "made by another program");
    EXPECT_EQ(fs::path(t.m.files.host_name("MATTEMP.DAT")).filename(), "mattemp.dat");
}

// In a batch the forms take the one lock file in turn, and the batch's end removes it; a lock
// file that another holds at that moment is left to its holder.
TEST(DosFiles, ABatchKeepsTheLockFileBetweenFormsAndRemovesItAtItsEnd) {
    namespace fs = std::filesystem;
    test::TestMachine t;
    const fs::path lock_file = t.path(work_file_lock_name);
    // Gives the lock file's inode number, or 0 when there is no file. An unchanged number is taken
    // to mean that the file was kept and not deleted and made again.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(lock_file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    {
        const LockFileKept batch(t.m.files);
        { const WorkFileLock first(t.m.files); }
        // Read after the first form has let go of its lock: within a batch the file must outlast
        // that.
        const auto kept = inode();
        ASSERT_NE(kept, 0u);
        {
            const WorkFileLock second(t.m.files);
            EXPECT_EQ(inode(), kept);
        }
        EXPECT_EQ(inode(), kept);
    }
    EXPECT_FALSE(fs::exists(lock_file));
    int other = -1;
    {
        const LockFileKept batch(t.m.files);
        { const WorkFileLock form(t.m.files); }
        // A flock belongs to the open file and not to the process, so this separate open counts as
        // another holder even within one program.
        other = ::open(lock_file.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(other, 0);
        // Succeeds at once because the form's lock ended with its block; the batch itself keeps
        // the file but does not hold the lock.
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
    }
    // The batch ended while the other descriptor held the lock. Deleting the file then would let a
    // newcomer create and lock a new one beside the present holder.
    EXPECT_TRUE(fs::exists(lock_file));
    ::close(other);
    // A batch in which no form took the lock leaves the file alone.
    { const LockFileKept batch(t.m.files); }
    // Nobody holds the file any more, yet it stays: a batch removes it only if one of its forms
    // used it.
    EXPECT_TRUE(fs::exists(lock_file));
}

// The lock is the lock file's, so that any program holding FORMDECK.LCK keeps the forms from
// the work files, as another run of the program does.
TEST(DosFiles, WorkFileLockWaitsForAnyHolderOfTheLockFile) {
    test::TestMachine t;
    // Creates the file itself, since no form has run on this machine yet.
    const int held =
        ::open(t.path(work_file_lock_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> form_holds{false};
    std::thread form([&] {
        const WorkFileLock lock(t.m.files);
        form_holds = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(form_holds);
    ::close(held);
    // Closing the only descriptor dropped the flock, so the waiting thread can go on. If it did
    // not, this join would never return.
    form.join();
    EXPECT_TRUE(form_holds);
}

TEST(RandomFile, MissingIsCreatedEmptyAndReadsBlanks) {
    test::TestMachine t;
    RandomFile f(t.m.files, "C:\\X.MAT", 4);
    EXPECT_EQ(f.records(), 0);
    // Reading beyond the end is no error: it gives a record of blanks and leaves the count alone.
    EXPECT_EQ(f.get(3), "    ");
    EXPECT_TRUE(std::filesystem::exists(t.path("X.MAT")));
    test::write_file(t.path("Y.DAT"), "abcdefghij");
    RandomFile g(t.m.files, "Y.DAT", 4);
    // Ten bytes at four a record are two whole records. The two bytes left over are not counted,
    // but can still be read as record 3, filled up with blanks.
    EXPECT_EQ(g.records(), 2);
    EXPECT_EQ(g.get(2), "efgh");
    EXPECT_EQ(g.get(3), "ij  ");
}

// Read into a text that held something else: the record alone, whatever was there before.
TEST(RandomFile, ReadIntoRoomHoldsTheRecordOnly) {
    test::TestMachine t;
    test::write_file(t.path("Y.DAT"), "abcdefghij");
    const RandomFile g(t.m.files, "Y.DAT", 4);
    struct Case {
        long n;
        std::string before, want;
    };
    // The room is tried empty, longer than a record and shorter than one. Record 3 is the broken
    // one at the end and 4 lies wholly beyond the file, so old text must give way to blanks there
    // too.
    const Case cases[] = {{1, "", "abcd"},
                          {2, std::string(40, 'x'), "efgh"},
                          {3, "zz", "ij  "},
                          {4, std::string(40, 'x'), "    "},
                          {1, std::string(3, 'q'), "abcd"}};
    for (const Case& c : cases) {
        std::string room = c.before;
        g.get(c.n, room);
        EXPECT_EQ(room, c.want) << c.n;
    }
}

TEST(RandomFile, PutPadsCutsAndGrows) {
    test::TestMachine t;
    {
        RandomFile f(t.m.files, "W.DAT", 5, RandomFile::Mode::work);
        // Record 2 is written first, which makes the file grow past a record 1 that has no content
        // yet.
        f.put(2, "ab");
        f.put(1, "1234567");
        EXPECT_EQ(f.records(), 2);
        EXPECT_EQ(f.get(1), "12345");
        EXPECT_EQ(f.get(2), "ab   ");
        // Records count from 1, so 0 is refused with an error, unlike a number past the end, which
        // reads as blanks.
        EXPECT_EQ(error_code_of([&] { f.get(0); }), 63);
    }
    // Two records of five bytes, one after the other with no line ends or header between them.
    EXPECT_EQ(test::read_file(t.path("W.DAT")), "12345ab   ");
    // Fresh mode empties a file that exists, found here under another spelling, rather than making
    // "w.dat" beside it.
    RandomFile fresh(t.m.files, "w.dat", 5, RandomFile::Mode::fresh);
    EXPECT_EQ(fresh.records(), 0);
    EXPECT_EQ(test::read_file(t.path("W.DAT")), "");
    std::filesystem::create_directory(t.path("DIR.DAT"));
    EXPECT_EQ(error_code_of([&] { RandomFile d(t.m.files, "DIR.DAT", 5); }),
              err::path_file_access_error);
}

// A DOS file is a regular host file: a FIFO (which an open would wait on for a writer) or a
// device is the path error for every kind of file, a folder the access error.
TEST(DosFiles, OnlyRegularFilesOpen) {
    test::TestMachine t;
    ASSERT_EQ(::mkfifo(t.path("PIPE.DAT").c_str(), 0644), 0);
    // A link is judged by what it leads to, here a character device and not a regular file.
    std::filesystem::create_symlink("/dev/null", t.path("NULL.DAT"));
    std::filesystem::create_directory(t.path("DIR.DAT"));
    for (const char* name : {"PIPE.DAT", "NULL.DAT", "DIR.DAT"}) {
        const int code = std::string(name) == "DIR.DAT" ? err::path_file_access_error
                                                        : err::path_not_found;
        expect_code([&] { RandomFile f(t.m.files, name, 5); }, code, name);
        expect_code([&] { RandomFile f(t.m.files, name, 5, RandomFile::Mode::fresh); }, code,
                    name);
        expect_code([&] { TextIn f(t.m.files, name); }, code, name);
        expect_code([&] { TextOut f(t.m.files, name); }, code, name);
    }
}

// A large file read forwards, backwards and here and there, with records written in between
// through the same file: every read sees the file as it stands.
TEST(RandomFile, ReadsInAnyOrderSeeWhatWasWritten) {
    test::TestMachine t;
    constexpr int length = 7, count = 20000;  // several read blocks long
    // The number followed by dots up to seven characters, so that each record differs and a read
    // from the wrong place shows up.
    auto record = [](int n) {
        std::string r = std::to_string(n);
        return r + std::string(static_cast<std::size_t>(length) - r.size(), '.');
    };
    std::string bytes;
    for (int n = 1; n <= count; ++n) bytes += record(n);
    test::write_file(t.path("BIG.DAT"), bytes);
    RandomFile f(t.m.files, "BIG.DAT", length, RandomFile::Mode::work);
    ASSERT_EQ(f.records(), count);
    for (int n = 1; n <= count; ++n) ASSERT_EQ(f.get(n), record(n)) << n;
    // Goes backwards in steps of a whole record count, 20000, 19993 and so on; the next loop jumps
    // ahead with growing gaps: 1, 4, 13, 40.
    for (int n = count; n >= 1; n -= 7) ASSERT_EQ(f.get(n), record(n)) << n;
    for (int n = 1; n <= count; n = n * 3 + 1) ASSERT_EQ(f.get(n), record(n)) << n;
    EXPECT_EQ(f.get(count + 1), std::string(length, ' '));
    // Reads the neighbour first, so that if a block of the file is held in memory it covers record
    // 6 before that is changed. A stale block would then show the old text below.
    f.get(5);
    f.put(6, "six");
    EXPECT_EQ(f.get(5), record(5));
    EXPECT_EQ(f.get(6), "six    ");
    EXPECT_EQ(f.get(7), record(7));
    // Fourteen bytes are two records of seven, written in one go as 20001 and 20002, straight
    // after the last one.
    f.put_records(count + 1, "AAAAAAABBBBBBB");
    EXPECT_EQ(f.records(), count + 2);
    EXPECT_EQ(f.get(count + 2), "BBBBBBB");
}

TEST(RecordAppender, WritesPaddedRecordsInOrderFromItsFirst) {
    test::TestMachine t;
    RandomFile f(t.m.files, "OUT.DAT", 4, RandomFile::Mode::fresh);
    f.put(1, "head");
    {
        RecordAppender out(f, 2);
        out.append("ab");
        out.append("123456");
        for (int k = 0; k < 300000; ++k) out.append("xxxx");  // past one large write
        out.append("");
        out.finish();
        // Two short texts, the 300000 in the loop and the empty one. The record put before the
        // appender began is not counted.
        EXPECT_EQ(out.appended(), 300003);
        out.append("tail");  // written when the appender goes
    }
    const std::string file = test::read_file(t.path("OUT.DAT"));
    // The 300003 appended so far, "head" before them and "tail" after them make 300005 records.
    ASSERT_EQ(file.size(), 4u * 300005);
    EXPECT_EQ(file.substr(0, 12), "headab  1234");
    EXPECT_EQ(file.substr(12, 4), "xxxx");
    // An empty text still takes up a whole record, so four blanks stand before the last one.
    EXPECT_EQ(file.substr(file.size() - 8), "    tail");
    EXPECT_EQ(f.get(300004), "    ");
    EXPECT_EQ(f.get(300005), "tail");
}

TEST(TextIn, LinesAndPastEnd) {
    test::TestMachine t;
    test::write_file(t.path("A.OVL"), "one\r\ntwo\r\n");
    TextIn in(t.m.files, "A.OVL");
    EXPECT_EQ(in.read_line(), "one");
    EXPECT_EQ(in.read_line(), "two");
    // The end is reported right after the last line has been read; the closing CR LF does not
    // count as the start of another, empty line.
    EXPECT_TRUE(in.eof());
    try {
        in.read_line();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::input_past_end);
    }
    try {
        TextIn missing(t.m.files, "B.OVL");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::file_not_found);
    }
}

TEST(TextIn, LineEndsAndEndOfFileMark) {
    test::TestMachine t;
    // Mixes LF and CR LF, with an empty line between them. The byte 1A ends the text wherever it
    // stands: it closes "last" as a line end would, and what follows is never returned.
    test::write_file(t.path("B.OVL"), std::string("a\nb\r\n\r\nlast\x1Ahidden\r\n"));
    TextIn in(t.m.files, "b.ovl");
    EXPECT_EQ(in.read_line(), "a");
    EXPECT_EQ(in.read_line(), "b");
    EXPECT_EQ(in.read_line(), "");
    EXPECT_EQ(in.read_line(), "last");
    EXPECT_TRUE(in.eof());
}

// Lines of every length around the widths the reader looks at in one go, each ended by CR LF,
// LF or CR alone, and a last line with no end at all.
TEST(TextIn, LongAndShortLinesWithEveryLineEnd) {
    test::TestMachine t;
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> lines;
    std::string bytes;
    for (int n = 0; n <= 70; ++n) {
        std::string line;
        // Each line starts one or more letters further on than the line before, so a piece taken
        // from a neighbouring line does not match.
        for (int k = 0; k < n; ++k) line += static_cast<char>('a' + (n + k) % 26);
        lines.push_back(line);
        // The only empty line is the first. A later one ended by LF could follow a lone CR, and
        // the two bytes would then read as a single line end.
        bytes += line + ends[n % 3];
    }
    lines.push_back(std::string(40, 'z'));
    bytes += lines.back();
    test::write_file(t.path("L.OVL"), bytes);
    TextIn in(t.m.files, "L.OVL");
    for (const std::string& line : lines) ASSERT_EQ(in.next_line(), line);
    EXPECT_TRUE(in.eof());
}

TEST(TextOut, WritesCrLfLinesAndAppends) {
    test::TestMachine t;
    {
        TextOut out(t.m.files, "M.ASC");
        out.write_line("first");
        out.close();
    }
    {
        TextOut out(t.m.files, "M.ASC", true);
        // Not closed by hand: the end of the block has to write the line out.
        out.write_line("second");
    }
    EXPECT_EQ(test::read_file(t.path("M.ASC")), "first\r\nsecond\r\n");
    // Opening without the append flag empties the file at once, even if no line is ever written.
    TextOut again(t.m.files, "M.ASC");
    again.close();
    EXPECT_EQ(test::read_file(t.path("M.ASC")), "");
}

// Printer destinations.

TEST(Printer, FileIsAppendedJobByJob) {
    test::TempDir dir;
    const auto file = dir.path() / "LPT1.PRN";
    test::write_file(file, "old\r\n");
    Printer p;
    p.use_file(file);
    p.begin_job('A');
    p.send("one\r\n");
    // A large piece in the middle of a job must keep its place between the small ones before and
    // after it.
    p.send(std::string(70000, 'x'));
    p.end_job();
    p.begin_job('B');
    p.send("two\r\n");
    p.end_job();
    EXPECT_EQ(test::read_file(file), "old\r\none\r\n" + std::string(70000, 'x') + "two\r\n");
    EXPECT_EQ(p.jobs_ended(), 2);
}

TEST(Printer, BytesKeepTheirOrderAcrossWrites) {
    test::TempDir dir;
    const auto file = dir.path() / "LPT1.PRN";
    Printer p;
    p.use_file(file);
    p.begin_job('A');
    // Lines of every length from 0 to 99 until well past what is held for one write, every
    // third sent as a run of its character, then pieces larger than that, then lines again.
    std::string want;
    // Stops by size and not by count. The first 901 lines come to 46352 bytes, so the large pieces
    // at i = 900 are reached, and about 650 more lines follow them.
    for (int i = 0; want.size() < 250000; ++i) {
        const std::string line(static_cast<std::size_t>(i % 100), static_cast<char>('a' + i % 26));
        // Every hundredth line is empty; where it falls to send_run, a run of length 0 is sent,
        // which must write nothing, so the "?" never shows.
        if (i % 3 == 0)
            p.send_run(line.empty() ? '?' : line[0], line.size());
        else
            p.send(line);
        p.send("\r\n");
        want += line + "\r\n";
        if (i == 900) {
            const std::string big(100000, '#');
            p.send(big);
            p.send_run('=', 70000);
            want += big + std::string(70000, '=');
        }
    }
    p.end_job();
    EXPECT_EQ(test::read_file(file), want);
}

TEST(Printer, AbandonedJobKeepsWhatWasSent) {
    test::TempDir dir;
    const auto file = dir.path() / "out.prn";
    {
        Printer p;
        p.use_file(file);
        p.begin_job('C');
        p.send("partial");
        p.abandon_job();
        EXPECT_FALSE(p.in_job());
        // The bytes are on disk as soon as the job is abandoned, while the printer still exists.
        EXPECT_EQ(test::read_file(file), "partial");
        p.begin_job('D');
        // This job is never ended; the printer's destructor has to write it out.
        p.send("+left open");
    }
    EXPECT_EQ(test::read_file(file), "partial+left open");
}

TEST(Printer, DestinationFailures) {
    test::TempDir dir;
    struct Case {
        const char* what;
        std::function<void(Printer&)> use;
        std::size_t bytes;
        int code;
    };
    // Writes to /dev/full fail as on a full disk. The 200000 bytes and the megabyte are there to
    // make the failure come during sending too: a pipe to a command that has stopped reading must
    // end in an error and not in a signal that kills the program.
    const Case cases[] = {
        {"missing folder", [&](Printer& p) { p.use_file(dir.path() / "none" / "x.prn"); }, 10,
         err::device_fault},
        {"a folder", [&](Printer& p) { p.use_file(dir.path()); }, 10, err::device_fault},
        {"full disk", [](Printer& p) { p.use_file("/dev/full"); }, 10, err::disk_full},
        {"full disk, large job", [](Printer& p) { p.use_file("/dev/full"); }, 200000,
         err::disk_full},
        {"command fails", [](Printer& p) { p.use_pipe("cat >/dev/null; exit 3"); }, 10,
         err::device_fault},
        {"command not found", [](Printer& p) { p.use_pipe("/no/such/spooler"); }, 10,
         err::device_fault},
        {"command stops reading", [](Printer& p) { p.use_pipe("exit 0"); }, 1 << 20,
         err::device_fault},
        {"killed command", [](Printer& p) { p.use_pipe("cat >/dev/null; kill -9 $$"); }, 10,
         err::device_fault},
    };
    for (const Case& c : cases) {
        Printer p;
        // Outside the check for an error code, so choosing a destination must not throw, even a
        // useless one; the fault shows only when the job is sent or ended.
        c.use(p);
        p.begin_job('A');
        // Small jobs may fail only at the end, large ones while being sent, so both calls stand
        // under the same check.
        const int code = error_code_of([&] {
            p.send(std::string(c.bytes, 'x'));
            p.end_job();
        });
        EXPECT_EQ(code, c.code) << c.what;
        // Whatever failed, the printer is usable again and ending twice is harmless.
        p.abandon_job();
        EXPECT_FALSE(p.in_job()) << c.what;
    }
}

TEST(Printer, PipeRunsOneCommandPerJob) {
    test::TempDir dir;
    // The command below counts the files before it makes its own, so the jobs are numbered from 0.
    // That works only if one command has finished before the next begins.
    const std::string d = dir.path().string();
    Printer p;
    // Each job goes to its own numbered file.
    p.use_pipe("n=$(ls '" + d + "' | wc -l); cat > '" + d + "'/job$n.txt");
    p.begin_job('A');
    p.end_job();  // a job without bytes starts no command
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    p.begin_job('A');
    p.send("first job\r\n");
    p.send("\x0C");
    p.end_job();
    p.begin_job('B');
    p.send("second job\r\n");
    // A new job ends the one before it.
    p.begin_job('C');
    p.send("third job\r\n");
    p.end_job();
    EXPECT_EQ(test::read_file(dir.path() / "job0.txt"), "first job\r\n\x0C");
    EXPECT_EQ(test::read_file(dir.path() / "job1.txt"), "second job\r\n");
    EXPECT_EQ(test::read_file(dir.path() / "job2.txt"), "third job\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "job3.txt"));
    // The empty job counts as ended although it ran nothing, and so does B, which was ended by the
    // start of C.
    EXPECT_EQ(p.jobs_ended(), 4);
}

// Host configuration.

struct Env {
    std::map<std::string, std::string> vars;
    // Answers like getenv: null for a name that is not set, which differs from one set to an empty
    // text. The function holds a pointer to this Env and returns pointers into its map, so the Env
    // must outlive it, and changing vars can make earlier results invalid.
    EnvLookup lookup() const {
        return [this](const char* name) -> const char* {
            const auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

TEST(HostConfig, Defaults) {
    const Env env;
    const HostConfig cfg = read_host_config(env.lookup(), "/work/case");
    EXPECT_EQ(cfg.current_dir, "/work/case");
    // With nothing set, each drive leads to the current directory.
    for (const auto& root : cfg.drive_root) EXPECT_EQ(root, "/work/case");
    EXPECT_EQ(cfg.printer_kind, HostConfig::PrinterKind::file);
    EXPECT_EQ(cfg.printer_file, "/work/case/LPT1.PRN");
    EXPECT_FALSE(cfg.headless);
    EXPECT_TRUE(cfg.screen_file.empty());
}

TEST(HostConfig, DrivesPrinterKeysAndScreen) {
    test::TempDir dir;
    test::write_file(dir.path() / "keys.txt", "ab<ENTER>\n");
    Env env;
    // An absolute path is kept as it is; a relative one is joined to the directory passed in, as
    // happens to the key and screen files too.
    env.vars = {{"FORMDECK_DRIVE_A", "/floppy"},
                {"FORMDECK_DRIVE_F", "rel/f"},
                {"FORMDECK_LPT1", "|lpr -P court"},
                {"FORMDECK_KEYS", "keys.txt"},
                {"FORMDECK_SCREEN", "screen.txt"}};
    HostConfig cfg = read_host_config(env.lookup(), dir.path());
    EXPECT_EQ(cfg.drive_root[0], "/floppy");
    // Only A and F were set, so C, at index 2, still has the default root.
    EXPECT_EQ(cfg.drive_root[2], dir.path());
    EXPECT_EQ(cfg.drive_root[5], dir.path() / "rel/f");
    EXPECT_EQ(cfg.printer_kind, HostConfig::PrinterKind::pipe);
    // The leading bar picks a command over a file and is not part of the command itself.
    EXPECT_EQ(cfg.printer_command, "lpr -P court");
    EXPECT_TRUE(cfg.headless);
    // The line end that closes the key file gives no key, so an editor's final newline does no
    // harm.
    EXPECT_EQ(cfg.keys, (std::vector<Key>{Key::chr('a'), Key::chr('b'), keys::enter}));
    EXPECT_EQ(cfg.screen_file, dir.path() / "screen.txt");

    // Replaces the whole set, so the drives and keys from before are back to their defaults in the
    // next reading.
    env.vars = {{"FORMDECK_LPT1", "out/printer.txt"}};
    cfg = read_host_config(env.lookup(), dir.path());
    EXPECT_EQ(cfg.printer_kind, HostConfig::PrinterKind::file);
    EXPECT_EQ(cfg.printer_file, dir.path() / "out/printer.txt");

    Machine m;
    apply_host_config(cfg, m);
    EXPECT_EQ(m.files.current_dir, dir.path());
    EXPECT_EQ(m.printer.kind(), Printer::Kind::file);
    EXPECT_TRUE(m.script.empty());
}

TEST(HostConfig, ProblemsAreRefused) {
    test::TempDir dir;
    test::write_file(dir.path() / "bad.keys", "ok<NOPE>");
    std::filesystem::create_directory(dir.path() / "sub");
    // A variable set to nothing is refused, although leaving it out is fine. A screen path in a
    // missing folder, or one that is itself a folder, is already refused when the settings are
    // read, before any form has run.
    const std::map<std::string, std::string> bad[] = {
        {{"FORMDECK_LPT1", "pdf:out"}}, {{"FORMDECK_LPT1", "|"}},
        {{"FORMDECK_LPT1", "|  "}},     {{"FORMDECK_LPT1", ""}},
        {{"FORMDECK_DRIVE_C", ""}},     {{"FORMDECK_KEYS", "missing.keys"}},
        {{"FORMDECK_KEYS", "sub"}},     {{"FORMDECK_KEYS", "bad.keys"}},
        {{"FORMDECK_KEYS", ""}},        {{"FORMDECK_SCREEN", "no-dir/screen.txt"}},
        {{"FORMDECK_SCREEN", "sub"}},
    };
    for (const auto& vars : bad) {
        Env env;
        env.vars = vars;
        EXPECT_THROW(read_host_config(env.lookup(), dir.path()), HostConfigError)
            << vars.begin()->first << "=" << vars.begin()->second;
    }
}

TEST(HostConfig, ScreenDumpIsWrittenOrRefused) {
    test::TempDir dir;
    Screen s;
    s.print_at(1, 1, "HELLO");
    write_screen_dump(dir.path() / "dump.txt", screen_dump(s));
    EXPECT_EQ(test::read_file(dir.path() / "dump.txt"), screen_dump(s));
    EXPECT_THROW(write_screen_dump(dir.path() / "no" / "dump.txt", "x"), HostConfigError);
    // Opening /dev/full works and only the writing fails, so the result of the write has to be
    // checked as well as that of the open.
    EXPECT_THROW(write_screen_dump("/dev/full", "x"), HostConfigError);
}

}  // namespace
}  // namespace fd
