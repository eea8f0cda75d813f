// Writes the seed corpora of the fuzz targets from the shipped installation and the sample
// cases: formdeck_fuzz_seeds SOURCE_DIR OUT_DIR (OUT_DIR/<target>/<seed>).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "output/case_files.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace {

namespace fs = std::filesystem;
using fd::fuzz::Piece;

// A second seed with the same target and name replaces the first, so callers build names from a
// file name, a sample's stem or a counter.
void seed(const fs::path& out, const std::string& target, const std::string& name,
          const std::string& bytes) {
    fd::fuzz::write_file(out / target / name, bytes);
}

// The result keeps its dot and is in upper case, so plan.dev gives ".DEV" and the comparisons
// below work whatever the case on disk. Only ASCII letters are changed.
std::string extension(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return e;
}

// Both the kind and the name must match. The result is the index in case_slots(), which the
// whole-form target uses to choose the file to write, or -1 for a file without a slot.
int slot_of(const std::string& name, bool case_file) {
    const auto& slots = fd::fuzz::case_slots();
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k].case_file == case_file && name == slots[k].name) return static_cast<int>(k);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: formdeck_fuzz_seeds SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path src = argv[1], out = argv[2];
    const fs::path install = src / "install";

    const char* scripts[] = {"B<ENTER>P1NN", "<DOWN><DOWN>+<DOWN>+<ENTER><ESC>",
                             "S<CHR:065><BS><DEL><INS><HOME><END><LEFT><RIGHT><TAB><ENTER>",
                             "<SCAN:72><UP><LT>x<ESC>", "L<ENTER>1Y"};
    int n = 0;
    for (const char* s : scripts) seed(out, "key_script", "script" + std::to_string(++n), s);

    std::vector<fs::path> installed;
    for (const auto& e : fs::directory_iterator(install))
        if (e.is_regular_file()) installed.push_back(e.path());
    // Directory order is unspecified; sorting makes each run write the seeds in the same order.
    std::sort(installed.begin(), installed.end());
    for (const fs::path& p : installed)
        if (extension(p) == ".DEV")
            seed(out, "printer_description", p.filename().string(), fd::fuzz::read_file(p));

    // The question sets, each with an empty answer file, and every form text on its own.
    const struct {
        const char* index;
        const char* labels;
        const char* questions;
        // Goes into the first control byte, whose low bit selects the statement kind in the
        // target. It also equals the entry's position in this array.
        int kind;
    } sets[] = {{"STATENOT.IDX", "STATENOT.ID2", "STATNOTQ.TXT", 0},
                {"STATEENG.IDX", "STATEENG.ID2", "STATENGQ.TXT", 1}};
    for (const auto& s : sets) {
        // After the kind come the line counts of four sections: 3 + 0 + 2 + 1 = 6 lines, while the
        // staged text below has 4, so this seed covers staged lines running short. The list form
        // keeps the zero in the middle, where a string literal would end at it.
        const std::string control = {static_cast<char>(s.kind), 3, 0, 2, 1};
        seed(out, "form_text", s.index,
             fd::fuzz::pack({{0, fd::fuzz::read_file(install / s.index)},
                             {1, fd::fuzz::read_file(install / s.labels)},
                             {2, fd::fuzz::read_file(install / s.questions)},
                             {3, "ANSWER ONE\r\nANSWER TWO\r\n\r\nLAST\r\n"},
                             {7, control}}));
    }
    // With slot 6 alone, the target writes its other files empty.
    for (const fs::path& p : installed)
        if (extension(p) == ".OVL")
            seed(out, "form_text", p.filename().string(),
                 fd::fuzz::pack({{6, fd::fuzz::read_file(p)}}));

    std::vector<fs::path> samples;
    for (const auto& e : fs::directory_iterator(install / "samples")) samples.push_back(e.path());
    std::sort(samples.begin(), samples.end());
    for (const fs::path& sample : samples) {
        std::ifstream in(sample);
        const auto doc = nlohmann::ordered_json::parse(in);
        const std::string stem = sample.stem().string();
        std::vector<Piece> pieces;
        for (const auto& [path, bytes] : fd::casefile::build_files(doc)) {
            // Settings files by their names, case files (in any folder) by their extensions.
            int slot = slot_of(path.filename().string(), false);
            // A name that is not a settings file is looked up again by extension, so the case's
            // own name does not matter. Files with neither match are left out of the seed.
            const bool case_file = slot < 0;
            const std::string name = case_file ? extension(path) : path.filename().string();
            if (case_file) slot = slot_of(name, true);
            if (slot < 0) continue;
            std::string b = bytes;
            // The fields lie at fixed offsets: drive at 0, folder at 1 to 60, printer at 61 to 68,
            // case name at 69 to 76. That makes 77 bytes, and a shorter record is left as it is.
            // Each replacement is padded to its field's width so that the bytes after it stay in
            // place.
            if (name == "SETUP.DAT" && b.size() >= 77) {
                // The case folder the target lays out: C:\CASES\CASE.
                b[0] = 'C';
                b.replace(1, 60, fd::pad("CASES\\", 60));
                b.replace(69, 8, fd::pad("CASE", 8));
            }
            pieces.push_back({slot, b});
            // The statement answers also seed the question-set target.
            if (name == ".ST2" || name == ".STE") {
                const bool eng = name == ".STE";
                const auto& s = sets[eng ? 1 : 0];
                std::string free_text;
                // The answers and their free texts are separate files of the case, so the files
                // are built again to find the partner. A case without one gives an empty piece.
                for (const auto& [p2, b2] : fd::casefile::build_files(doc))
                    if (extension(p2) == (eng ? ".ADE" : ".ADN")) free_text = b2;
                // The control piece is the kind byte alone, so the merge is given no section
                // counts; these seeds are for the reading of the answer chains.
                seed(out, "form_text", stem + name,
                     fd::fuzz::pack({{0, fd::fuzz::read_file(install / s.index)},
                                     {1, fd::fuzz::read_file(install / s.labels)},
                                     {2, fd::fuzz::read_file(install / s.questions)},
                                     {4, b},
                                     {5, free_text},
                                     {7, std::string(1, static_cast<char>(s.kind))}}));
            }
            // One record of each file cut by a table seeds the record cutter.
            const struct {
                // Holds the whole file name for a settings file, because name is an extension for
                // case files only. The slot must be the position of the matching table in the
                // record target's list, or the record would be cut by the wrong widths.
                const char* ext;
                int slot, length;
            } tables[] = {{".BSC", 0, fd::reclen::bsc}, {".MAT", 1, fd::reclen::mat},
                          {".INC", 2, fd::reclen::inc}, {".EXA", 3, fd::reclen::exa},
                          {".I13", 4, fd::reclen::i13}, {".PL1", 5, fd::reclen::pl},
                          {".PLO", 6, fd::reclen::plo}, {".S13", 7, fd::reclen::s13},
                          {".EXP", 8, fd::reclen::exp}, {"ATTORNEY.DAT", 9, fd::reclen::attorney}};
            // A file shorter than one record is seeded with what it has; an empty one is skipped.
            for (const auto& t : tables)
                if (name == t.ext && !b.empty())
                    seed(out, "record_value", stem + name,
                         std::string(1, static_cast<char>(t.slot)) +
                             b.substr(0, static_cast<std::size_t>(t.length)));
        }
        // A leading 0: all eighteen forms, so that the replay covers each of them.
        seed(out, "whole_form", stem, std::string(1, '\0') + fd::fuzz::pack(pieces));
        // The same case with the matrix as a text file in one column and plan 2 not rounded.
        pieces.push_back({0, "A1NY"});
        // The key script may come last because the target goes through all pieces before it runs a
        // form.
        seed(out, "whole_form", stem + "-keys", std::string(1, '\0') + fd::fuzz::pack(pieces));
    }
    return 0;
}
