#pragma once
// What the fuzz targets share: a scratch folder on a memory file system for the files the DOS
// file layer reads, the packing of several files into one fuzz input, and the names of the
// files a fuzzed case directory may hold.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fd::fuzz {

// One file of a packed input: its slot in the target's name table and its bytes.
struct Piece {
    int slot;
    std::string bytes;
};

// A packed input is a row of pieces: a slot byte, a three-byte little-endian length and the
// bytes (a length past the end takes what is left).
std::vector<Piece> unpack(const std::uint8_t* data, std::size_t size);
std::string pack(const std::vector<Piece>& pieces);

// A folder of this process on /dev/shm (tmpfs), or under the temporary folder where there is
// none; removed when the process ends normally.
const std::filesystem::path& scratch_dir();

void write_file(const std::filesystem::path& p, std::string_view bytes);
std::string read_file(const std::filesystem::path& p);

// The slots of the whole-form target: slot 0 is a key script prepended to each form's own
// answers; the others are settings files (installation directory) or case files (extension
// of the case folder C:\CASES\CASE).
struct CaseSlot {
    const char* name;  // "SETUP.DAT" or ".BSC"
    bool case_file;
};
const std::vector<CaseSlot>& case_slots();
// The host path (relative to the installation directory) of a slot's file.
std::string slot_path(const CaseSlot& s);

}  // namespace fd::fuzz
