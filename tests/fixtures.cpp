/*
 * Builds what form tests feed the program and what they expect it to print. Records are laid out
 * by record_with from a field table, joined by write_records and stored in a test machine's
 * directory, next to the settings files and a printer description whose codes print as readable
 * text. FooterCase and SmithCase install the settings in their constructors and fill the common
 * values, and SmithCase then adds case files on request. On the expected side, statement_page and
 * footer_lines give the printed lines, and pages_of cuts a captured stream at the same "<11>" that
 * ends theirs.
 */
#include "tests/fixtures.hpp"

#include "output/numbers.hpp"
#include "output/page_footer.hpp"

namespace fd::test {

std::string record_with(const FieldTable& table, int length,
                        const std::map<int, std::string>& fields) {
    std::string rec(static_cast<std::size_t>(length), ' ');
    for (const auto& [k, v] : fields) {
        const int w = table.width(k);
        const int at = table.start(k);
        // The replaced span and the padded value are both meant to be w characters, so the record
        // keeps its length and later fields keep their offsets.
        rec.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(w), pad(v, w));
    }
    return rec;
}

namespace {
// One description-file line that appends `bytes` (printable ASCII without "-").
std::string literal_line(const std::string& bytes) {
    // Every group comes out four characters long: "L" and three bytes, or a short chunk closed by
    // "-" and filled with blanks. "<11>" splits into "<11" and ">", giving "L<11L>- " before the
    // closing quote. A chunk of two gets the "-" and no blank.
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::string chunk = bytes.substr(i, 3);
        line += "L" + chunk;
        if (chunk.size() < 3) line += "-" + std::string(2 - chunk.size(), ' ');
    }
    return line + "'   ";
}
}  // namespace

std::string visible_codes_description() {
    // Three sections follow the first line, each closed by an "E" line: the initialisation, the
    // numbered codes, the line-drawing codes. Codes 35 to 37 come straight after 20, so the order
    // of the loops is part of the format and not a plain count.
    std::string d = "000000000\r\n";
    d += literal_line("<INIT>") + "\r\nE\r\n";
    for (int k = 1; k <= 20; ++k) d += literal_line("<" + std::to_string(k) + ">") + "\r\n";
    for (int k = 35; k <= 37; ++k) d += literal_line("<" + std::to_string(k) + ">") + "\r\n";
    d += "E\r\n";
    // A "-" cannot be a literal (it ends one): it is sent as its byte value.
    for (int k = 21; k <= 34; ++k) {
        const char ch = visible_line_char[k];
        // Only code 21 has "-" in visible_line_char, so it alone takes the first branch; 45 is the
        // ASCII value of "-".
        d += (ch == '-' ? std::string("D045'   ") : literal_line(std::string(1, ch))) + "\r\n";
    }
    d += "E\r\n";
    return d;
}

std::string setup_record(const SetupFields& f) {
    namespace st = rec::setup;
    // Bytes outside these five fields stay blank, up to the full record length.
    return record_with(setup_layout(), reclen::setup,
                       {{st::drive, f.drive},
                        {st::data_path, f.data_path},
                        {st::printer_type, f.printer_type},
                        {st::case_name, f.case_name},
                        {st::chapter, f.chapter}});
}

std::string court_record(std::string_view state, std::string_view district,
                         std::string_view division) {
    return record_with(court_layout(), reclen::court,
                       {{rec::court::state, std::string(state)},
                        {rec::court::district, std::string(district)},
                        {rec::court::division, std::string(division)}});
}

// The path is taken by value, so the slashes change in a copy and the caller's DOS form survives
// for SETUP.DAT.
std::string host_folder(std::string data_path) {
    for (char& c : data_path)
        if (c == '\\') c = '/';
    return data_path;
}

void install_settings(TestMachine& t, const Settings& s) {
    write_file(t.path("SETUP.DAT"), setup_record({.drive = std::string(1, s.drive),
                                                  .data_path = s.data_path,
                                                  .printer_type = s.printer_type,
                                                  .case_name = s.case_name,
                                                  .chapter = s.chapter}));
    write_file(t.path("COURT.DAT"), court_record(s.state, s.district, s.division));
    // Trailing blanks are trimmed because a printer type may be stored padded, and they would
    // otherwise end up in the file name.
    write_file(t.path(rtrim(s.printer_type) + ".DEV"), visible_codes_description());
    const std::string dir = host_folder(s.data_path);
    // An empty data path means the machine's own directory, hence ".".
    std::filesystem::create_directories(t.path(dir.empty() ? "." : dir));
}

void write_records(const std::filesystem::path& p, const std::vector<std::string>& records) {
    std::string all;
    // With nothing between records, each one must already have its full length; a short one would
    // shift all that follow.
    for (const auto& r : records) all += r;
    write_file(p, all);
}

// Holds for n from 0 to 99: 28 gives '2' and '8', while 100 would give ':' as its first digit.
std::string text_line(char prefix, int n) {
    return std::string(1, prefix) + static_cast<char>('0' + n / 10) +
           static_cast<char>('0' + n % 10);
}

std::string numbered_text(char prefix, int count) {
    std::string s;
    for (int n = 1; n <= count; ++n) s += text_line(prefix, n) + "\r\n";
    return s;
}

std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& lines) {
    // Starting with one page means even an empty stream returns one, empty page.
    std::vector<std::vector<std::string>> pages(1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        pages.back().push_back(lines[i]);
        // Only a line that is exactly "<11>" ends a page. {"<INIT>", "A01", "<11>"} gives {"A01",
        // "<11>"} and then an empty page.
        if (lines[i] == "<11>") pages.emplace_back();
    }
    return pages;
}

// The page has 110 fixed lines plus three for each entry of services, further and attorney (the
// text and two empty lines). With 12, 3 and 5 entries that is 110 + 60 = 170.
std::vector<std::string> statement_page(const StatementFacts& f) {
    std::vector<std::string> p;
    // Appends the lines, then `empty` empty lines.
    auto add = [&p](std::initializer_list<std::string> lines, int empty) {
        p.insert(p.end(), lines);
        p.insert(p.end(), static_cast<std::size_t>(empty), "");
    };
    const std::string b55(55, ' '), b62(62, ' '), b77(77, ' ');
    add({"<18>", b62 + "STATEMENT"}, 2);
    add({b55 + "Pursuant to Rule 2016(b)"}, 2);
    // For hp the second string is an empty line rather than no line, so both variants have the
    // same line count.
    add({"<19><8>", f.hp ? "" : "<20>"}, 1);
    add({"The undersigned, pursuant to Rule 2016(b), Rules of Bankruptcy Procedure,"}, 2);
    add({"states that the compensation paid or promised by the Debtor(s), to the"}, 2);
    add({"undersigned, is as follows:"}, 4);
    add({"  (1) For the legal services set forth below, Debtor agreed"}, 2);
    add({"      to pay (including spouse, if both file)                    $ " + f.agreed}, 2);
    add({"  (2) Prior to the filing this statement, debtor has paid"}, 2);
    add({"      to the undersigned                                         $ " + f.paid}, 2);
    add({"  (3) Balance due                                                $ " + f.balance}, 3);
    add({"The filing fee has been paid."}, 4);
    add({"The services rendered or to be rendered include the following:"}, 2);
    for (const std::string& s : f.services) add({s}, 2);
    // These six add to the two empty lines already there, so eight separate the list from the next
    // paragraph, even when the list is empty.
    add({}, 6);
    add({"    The undersigned further states that the source of monies paid or to be"}, 2);
    add({"paid by the debtor to the undersigned was and is, or will be, earnings, wages"}, 2);
    add({"and compensation for services performed by the debtor(s)."}, 4);
    add({"    The undersigned further states that the undersigned has not shared or"}, 2);
    add({"agreed to share with any other person, other than with members of the"}, 2);
    add({"undersigned's law firm, any compensation, except as herein set forth."}, 2);
    for (const std::string& s : f.further) add({s}, 2);
    add({}, 6);
    add({f.hp ? "<3><7>" : "<5><3><7>", "ATTORNEY FOR PETITIONER(S):", "<4>"}, 3);
    for (const std::string& s : f.attorney) add({s}, 2);
    add({"<3>"}, 5);
    add({"DATE : ____________________________________"}, 10);
    add({"___________________________________________"}, 2);
    add({"         ATTORNEY FOR PETITIONER(S)"}, 3);
    add({"<3>" + b77 + "      Tidewell Ink    -FULL DOCKET DESK- (555) 014-2290", "<4>", "<11>"},
        0);
    return p;
}

CommonValues footer_case_values(const std::string& printer_type, const std::string& chapter,
                                const std::string& comment) {
    CommonValues cv;
    cv.case_folder = "C:\\CASES\\SMITH";
    cv.printer_type = printer_type;
    cv.chapter = chapter;
    cv.district = "EASTERN";
    cv.state = "VIRGINIA";
    cv.division = "NORFOLK";
    cv.case_number = right_justify("93-10442", 21);
    cv.debtor_caption = "SMITH, JOHN Q";
    cv.comment = pad(comment, 25);
    return cv;
}

std::string footer_case_line(const std::string& case_number) {
    // Expects the number already justified and at most 70 characters long; with 21 characters, 49
    // blanks follow.
    return "CASE # " + case_number + blanks(70 - static_cast<int>(case_number.size())) +
           "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone);
}

std::vector<std::string> footer_lines(const std::string& caption, const std::string& chapter,
                                      const std::string& case_number) {
    // Justifies the number itself, so callers pass it bare, as in "93-10442".
    return {footer_case_line(right_justify(case_number, 21)),
            "",
            "",
            "<3>",
            "DEBTOR - " + caption + "  ***** CHAPTER " + chapter + " *****",
            "<4>",
            "<11>"};
}

FooterCase::FooterCase(const std::string& printer_type, const std::string& chapter,
                       const std::string& comment) {
    // SETUP.DAT keeps the default printer type and chapter; the constructor's arguments reach only
    // the second description file and cv.
    install_settings(t);
    write_file(t.path(rtrim(printer_type) + ".DEV"), visible_codes_description());
    cv = footer_case_values(printer_type, chapter, comment);
}

SmithCase::SmithCase(const std::string& printer_type, const std::string& chapter) {
    Settings s;
    s.printer_type = printer_type;
    s.chapter = chapter;
    install_settings(t, s);
    // Must name the same case as file(), which puts the case files under CASES/SMITH in the
    // machine's directory.
    cv.case_folder = "C:\\CASES\\SMITH";
    cv.printer_type = pad(printer_type, 8);
    cv.chapter = chapter;
    cv.district = "EASTERN";
    cv.state = "VIRGINIA";
    cv.comment = pad("FIRST DRAFT", 25);
}

void SmithCase::case_record(const std::map<int, std::string>& fields) {
    write_records(file(".BSC"), {record_with(bsc_table(), reclen::bsc, fields)});
}

void SmithCase::creditors(int count, const std::string& agreed, const std::string& balance,
                          const std::map<int, std::string>& claims) {
    std::vector<std::string> recs;
    for (int n = 1; n <= count; ++n) {
        std::map<int, std::string> f;
        // The fees exist only when count is at least 2. A claim for record 2 is applied afterwards
        // and so replaces the balance in field 36; claims numbered above count are ignored.
        if (n == 2) f = {{36, balance}, {49, agreed}};
        if (auto it = claims.find(n); it != claims.end()) f[36] = it->second;
        recs.push_back(record_with(mat_table(), reclen::mat, f));
    }
    write_records(file(".MAT"), recs);
}

void SmithCase::property(const std::vector<std::string>& values) {
    std::vector<std::string> recs;
    // Each value goes into field 5 and the rest of its record stays blank.
    for (const auto& v : values) recs.push_back(record_with(exp_layout(), reclen::exp, {{5, v}}));
    write_records(file(".EXP"), recs);
}

void SmithCase::holders(int count) {
    // Holder records are solid 'H' with no field layout, so they suit tests that depend on the
    // number of holders and not on their contents.
    write_records(file(".ESH"), std::vector<std::string>(static_cast<std::size_t>(count),
                                                         std::string(reclen::esh, 'H')));
}

}  // namespace fd::test
