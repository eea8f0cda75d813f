// The key-script parser of the headless mode: any bytes give keys or a HostConfigError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/keyboard.hpp"
#include "platform/run_time_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto keys =
            fd::parse_key_script(std::string_view(reinterpret_cast<const char*>(data), size));
        // Never more keys than bytes.
        if (keys.size() > size) __builtin_trap();
    } catch (const fd::HostConfigError&) {
    }
    return 0;
}
