/*
 * Packs several byte strings into one fuzz input, takes them apart again, and moves them to and
 * from files. A target calls unpack on its input and writes the pieces under scratch_dir() with
 * write_file before it runs the code it tests; the seed writer goes the other way, with read_file
 * and then pack. The scratch folder is created on the first call of scratch_dir() and shared by
 * the later ones.
 */
#include "fuzz/fuzz_support.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fd::fuzz {

namespace fs = std::filesystem;

std::vector<Piece> unpack(const std::uint8_t* data, std::size_t size) {
    std::vector<Piece> out;
    std::size_t at = 0;
    while (at < size) {
        Piece p;
        p.slot = data[at++];
        std::size_t length = 0;
        // Data that ends inside the length leaves the missing high bytes zero. The bytes 05 01 00
        // give 5 + 256 = 261.
        for (int k = 0; k < 3 && at < size; ++k) length |= std::size_t{data[at++]} << (8 * k);
        if (length > size - at) length = size - at;
        p.bytes.assign(reinterpret_cast<const char*>(data + at), length);
        at += length;
        out.push_back(std::move(p));
    }
    return out;
}

std::string pack(const std::vector<Piece>& pieces) {
    std::string out;
    for (const Piece& p : pieces) {
        out += static_cast<char>(p.slot);
        // Just the low 24 bits of the size are stored, so a piece has to stay below 16 MiB for
        // unpack to find the next one.
        for (int k = 0; k < 3; ++k) out += static_cast<char>((p.bytes.size() >> (8 * k)) & 0xff);
        out += p.bytes;
    }
    return out;
}

namespace {
void remove_scratch() {
    std::error_code ec;
    fs::remove_all(scratch_dir(), ec);
}
}  // namespace

const fs::path& scratch_dir() {
    static const fs::path dir = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                          : fs::temp_directory_path();
        // The process id keeps parallel workers apart; a folder left by an earlier process with
        // the same id is cleared first.
        fs::path d = base / ("formdeck-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(d, ec);
        fs::create_directories(d);
        std::atexit(remove_scratch);
        return d;
    }();
    return dir;
}

void write_file(const fs::path& p, std::string_view bytes) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The usual cause is a missing parent folder, so it is made and the open tried once more.
    if (fd < 0) {
        fs::create_directories(p.parent_path());
        fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
    }
    // A write may take fewer bytes than asked; an error ends the loop and leaves a shortened file,
    // unreported.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An entry's index is its slot number in packed inputs, so reordering or inserting entries changes
// what existing corpus files mean.
const std::vector<CaseSlot>& case_slots() {
    static const std::vector<CaseSlot> slots = {
        {"KEYS", false},        {"SETUP.DAT", false},    {"COURT.DAT", false},
        {"ATTORNEY.DAT", false}, {"DISCLS07.DAT", false}, {"DISCLS11.DAT", false},
        {"DISCLS13.DAT", false}, {".BSC", true},          {".MAT", true},
        {".EXP", true},         {".ESH", true},          {".INC", true},
        {".IN2", true},         {".IN3", true},          {".EXA", true},
        {".S13", true},         {".I13", true},          {".PL1", true},
        {".PL2", true},         {".PL3", true},          {".PLO", true},
        {".PLD", true},         {".ST2", true},          {".STE", true},
        {".ADN", true},         {".ADE", true},
    };
    return slots;
}

std::string slot_path(const CaseSlot& s) {
    return s.case_file ? std::string("CASES/CASE") + s.name : std::string(s.name);
}

}  // namespace fd::fuzz
