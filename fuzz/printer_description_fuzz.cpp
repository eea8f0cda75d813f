// The printer description parser: the input is a .DEV file; set-up sends its initialisation
// to a memory printer and fills the code table, or stops in a run-time error.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "output/printer_setup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fd::fuzz::scratch_dir();
    fd::fuzz::write_file(dir / "FUZZ.DEV",
                         std::string_view(reinterpret_cast<const char*>(data), size));
    fd::Machine m;
    m.files.use_one_directory(dir);
    m.printer.use_memory();
    fd::PrinterCodes codes;
    fd::LayoutNumbers layout{50, 50, 35};
    try {
        fd::set_up_printer(m, codes, "FUZZ    ", layout);
    } catch (const fd::RuntimeError&) {
    }
    return 0;
}
