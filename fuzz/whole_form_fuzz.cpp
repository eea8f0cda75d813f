// Every form on a fuzzed case: the shipped installation in a scratch folder (tmpfs), the
// settings and case files of the input over it, start-up, then each of the eighteen menu
// items printed in turn to a memory printer, as the menu dispatches them. A run-time error or
// keys that run out end that form only; the next one starts afresh, as after a restart.
//
// Input: packed pieces (fuzz_support.hpp) whose slots are case_slots(): slot 0 a key script
// put before each form's own answers, the others the settings and case files of the case
// C:\CASES\CASE (a missing SETUP.DAT is one that names it, printer PLAIN, chapter 13).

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

std::vector<std::pair<std::string, std::string>>& installation() {
    static std::vector<std::pair<std::string, std::string>> files;
    return files;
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
            installation().emplace_back(e.path().filename().string(),
                                        fd::fuzz::read_file(e.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fd::fuzz::scratch_dir();
    fd::fuzz::empty_dir(dir);
    for (const auto& [name, bytes] : installation()) fd::fuzz::write_file(dir / name, bytes);
    std::string setup = "C" + fd::pad("CASES\\", 60) + "PLAIN   " + "CASE    " + "13";
    fd::fuzz::write_file(dir / "SETUP.DAT", fd::pad(setup, fd::reclen::setup));
    fs::create_directories(dir / "CASES");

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
