#pragma once
// Where the DOS machine's parts are on the host, read once at start from the environment.
// The DOS program has no options of its own; these variables only place its drives, its
// printer port, its keyboard (a key script for headless runs) and a screen dump.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.hpp"

namespace fd {

struct Machine;

struct HostConfig {
    enum class PrinterKind { file, pipe, pdf };

    std::filesystem::path current_dir;
    // Host directories of drives A to F.
    std::array<std::filesystem::path, 6> drive_root;
    PrinterKind printer_kind = PrinterKind::file;
    std::filesystem::path printer_file;  // the file, or the PDF printer's folder
    std::string printer_command;
    // Headless mode: keys come from the script and no terminal is used.
    bool headless = false;
    std::vector<Key> keys;
    // Where the screen is written when the program ends; empty for none.
    std::filesystem::path screen_file;
};

// An environment lookup: the value of a variable, or nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// Reads the host configuration; relative paths are taken from `cwd`. Throws HostConfigError
// for anything that cannot work (an unreadable or malformed key script, a malformed printer
// destination, an empty value).
HostConfig read_host_config(const EnvLookup& env, const std::filesystem::path& cwd);
// The same from the process environment and its current directory.
HostConfig read_host_config();

// Places the machine's drives, current directory, printer and scripted keys.
void apply_host_config(const HostConfig& cfg, Machine& m);

// Writes the screen dump of the headless mode to `file`; throws HostConfigError on failure.
void write_screen_dump(const std::filesystem::path& file, const std::string& dump);

}  // namespace fd
