// The forms on a fuzzed case: the shipped installation in a scratch folder (tmpfs), the
// settings and case files of the input over it, start-up, then the menu item the input names,
// or each of the eighteen in turn, printed to a memory printer as the menu dispatches them. A
// run-time error or keys that run out end that form only; the next one starts afresh, as after
// a restart.
//
// Input: one byte naming the menu item (its value modulo 19; 0 prints all eighteen), then
// packed pieces (fuzz_support.hpp) whose slots are case_slots(): slot 0 a key script put
// before each form's own answers, the others the settings and case files of the case
// C:\CASES\CASE (a missing SETUP.DAT is one that names it, printer PLAIN, chapter 13).
//
// One form an input keeps a worker at hundreds of inputs a second where all eighteen allow a
// few dozen; the seeds print all eighteen, so that their replay covers every form.

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "output/case_files.hpp"
#include "platform/keyboard.hpp"
#include "shell/form_table.hpp"
#include "shell/menu.hpp"
#include "shell/startup.hpp"

namespace {

namespace fs = std::filesystem;

// The files every run starts from: the shipped installation and a SETUP.DAT naming the case.
struct InstalledFile {
    std::string name;
    std::string bytes;
    struct stat laid {};  // as written; a file found otherwise is written again
};

std::vector<InstalledFile>& installation() {
    static std::vector<InstalledFile> files;
    return files;
}

bool unchanged(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Brings the scratch folder back to the installation alone: whatever the last run added (case
// files, work files, the lock file) goes, and an installation file that the last input
// replaced or a form wrote is laid again. Writing all of them for every input cost more than
// most forms take.
void lay_installation(const fs::path& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        const bool installed = std::any_of(installation().begin(), installation().end(),
                                           [&](const InstalledFile& f) { return f.name == name; });
        if (!installed) fs::remove_all(e.path(), ec);
    }
    for (InstalledFile& f : installation()) {
        const fs::path p = dir / f.name;
        struct stat now {};
        if (::lstat(p.c_str(), &now) == 0 && S_ISREG(now.st_mode) && unchanged(now, f.laid))
            continue;
        fs::remove_all(p, ec);
        fd::fuzz::write_file(p, f.bytes);
        ::lstat(p.c_str(), &f.laid);
    }
    fs::create_directories(dir / "CASES", ec);
}

// What each form asks, answered so that it prints everything it can: the petition with the
// estimates, the matrix to the printer in three columns with headings and accounts, plan 1
// rounded for the chapter 13 forms.
std::string answers(int item) {
    switch (item) {
        case 1: return "YN";
        case 2: return "P3YY";
        case 11: return "123";
        case 12: return "123Y";
        default: return "";
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& e : fs::directory_iterator(FORMDECK_SOURCE_DIR "/install"))
        if (e.is_regular_file())
            installation().push_back(
                {e.path().filename().string(), fd::fuzz::read_file(e.path()), {}});
    const std::string setup = "C" + fd::pad("CASES\\", 60) + "PLAIN   " + "CASE    " + "13";
    installation().push_back({"SETUP.DAT", fd::pad(setup, fd::reclen::setup), {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fd::fuzz::scratch_dir();
    lay_installation(dir);

    int only_item = 0;
    if (size > 0) {
        only_item = data[0] % (fd::menu::forms + 1);
        ++data;
        --size;
    }
    const auto& slots = fd::fuzz::case_slots();
    std::string key_text;
    for (const fd::fuzz::Piece& p : fd::fuzz::unpack(data, size)) {
        const auto& slot = slots[static_cast<std::size_t>(p.slot) % slots.size()];
        if (&slot == &slots[0]) {
            key_text = p.bytes;
        } else {
            fd::fuzz::write_file(dir / fd::fuzz::slot_path(slot), p.bytes);
        }
    }
    std::vector<fd::Key> keys;
    try {
        keys = fd::parse_key_script(key_text);
    } catch (const fd::HostConfigError&) {
    }

    fd::Machine m;
    m.files.use_one_directory(dir);
    m.printer.use_memory();
    fd::CommonValues cv;
    try {
        cv = fd::start_up(m);
    } catch (const fd::RuntimeError&) {
        return 0;
    } catch (const fd::ProgramEnd&) {
        return 0;
    }
    for (int item = 1; item <= fd::menu::forms; ++item) {
        if (only_item != 0 && item != only_item) continue;
        m.script.assign(keys.begin(), keys.end());
        m.script_keys(answers(item));
        m.printer.begin_job(fd::menu_letter(item));
        try {
            if (const fd::FormPrinter form = fd::form_printer(item)) form(m, cv);
            m.printer.end_job();
        } catch (const fd::RuntimeError&) {
        } catch (const fd::ProgramEnd&) {
        }
        m.printer.abandon_job();
        m.printer.clear_captured();
    }
    return 0;
}
