#include <gtest/gtest.h>

#include "platform/machine.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

TEST(KeyScript, NamedAndPlainKeys) {
    const auto k = parse_key_script("a<ENTER>\r\n<SCAN:72><CHR:200><LT>");
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[0], Key::chr('a'));
    EXPECT_EQ(k[1], keys::enter);
    EXPECT_EQ(k[2], keys::up);
    EXPECT_EQ(k[3], Key::chr(200));
    EXPECT_EQ(k[4], Key::chr('<'));
}

TEST(KeyScript, LoneAngleBracketIsAnError) {
    for (const char* bad : {"<", "<enter>", "<FOO>", "<SCAN:999>", "ab<ENTER"}) {
        EXPECT_THROW(parse_key_script(bad), HostConfigError) << bad;
    }
}

TEST(Machine, ScriptUsedUpEndsWithStatus3) {
    Machine m;
    m.script_keys("x");
    EXPECT_EQ(m.wait_key(), Key::chr('x'));
    try {
        m.wait_key();
        FAIL();
    } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.kind, EndKind::exit);
        EXPECT_EQ(e.status, 3);
    }
}

TEST(ScreenDump, TextAndColours) {
    Screen s;
    s.colour(0, 11);
    s.print_at(1, 1, std::string("\xDA\x01") + "A");
    const std::string dump = screen_dump(s);
    EXPECT_EQ(dump.substr(0, std::string("┌☺A").size()), "┌☺A");
    const auto sep = dump.find("--\n");
    ASSERT_NE(sep, std::string::npos);
    EXPECT_EQ(dump.substr(sep + 3, 8), "0B0B0B70");
    EXPECT_EQ(dump.back(), '\n');
}

TEST(DosFiles, ResolvesWithoutRegardToCase) {
    test::TestMachine t;
    test::write_file(t.path("Cases/smith.bsc"), "x");
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\SMITH.BSC"), t.path("Cases/smith.bsc"));
    EXPECT_EQ(t.m.files.resolve("C:\\CASES\\NEW.MAT"), t.path("Cases/NEW.MAT"));
    try {
        t.m.files.resolve("C:\\..\\ETC\\PASSWD");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::path_not_found);
    }
    try {
        t.m.files.resolve("C:\\NOWHERE\\X.BSC");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::path_not_found);
    }
}

TEST(RandomFile, MissingIsCreatedEmptyAndReadsBlanks) {
    test::TestMachine t;
    RandomFile f(t.m.files, "C:\\X.MAT", 4);
    EXPECT_EQ(f.records(), 0);
    EXPECT_EQ(f.get(3), "    ");
    EXPECT_TRUE(std::filesystem::exists(t.path("X.MAT")));
    test::write_file(t.path("Y.DAT"), "abcdefghij");
    RandomFile g(t.m.files, "Y.DAT", 4);
    EXPECT_EQ(g.records(), 2);
    EXPECT_EQ(g.get(2), "efgh");
    EXPECT_EQ(g.get(3), "ij  ");
}

TEST(TextIn, LinesAndPastEnd) {
    test::TestMachine t;
    test::write_file(t.path("A.OVL"), "one\r\ntwo\r\n");
    TextIn in(t.m.files, "A.OVL");
    EXPECT_EQ(in.read_line(), "one");
    EXPECT_EQ(in.read_line(), "two");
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

}  // namespace
}  // namespace fd
