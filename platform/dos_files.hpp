#pragma once
// DOS files on the host. A DOS name such as C:\CASES\SMITH.BSC is resolved under the host
// directory of its drive; a name without a drive under the machine's current directory.
// Every component is matched without regard to case (an exact match wins, else the first in
// byte order); a name that does not exist yet keeps the spelling the program gives it.
// Failures are thrown as RuntimeError with their DOS codes.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fd {

class DosFiles {
public:
    // Host directories of drives A to F, and the current (installation) directory.
    std::array<std::filesystem::path, 6> drive_root;
    std::filesystem::path current_dir;

    // Every drive root and the current directory set to one host directory.
    void use_one_directory(const std::filesystem::path& dir);

    // What resolving a name saw of its file, so that opening it need not look again: its
    // mode when the look found the file itself (no link), or that no entry of any spelling
    // was there; neither when the look could not tell.
    struct Found {
        bool absent = false;
        unsigned mode = 0;  // st_mode; 0 when not seen
    };

    // The host path of a DOS name. Throws 68 (drive root missing), 76 (a directory on the
    // way missing, or the name climbs out of its root), 64 (blank name, or a control byte).
    std::filesystem::path resolve(std::string_view dos_name, Found* found = nullptr) const;
    // The same host path as text, for the files' own use.
    std::string host_name(std::string_view dos_name, Found* found = nullptr) const;
    bool exists(std::string_view dos_name) const;
    // Deletes the file; 53 when it does not exist.
    void remove(std::string_view dos_name) const;

    // A file just made at host path `p`, or just removed from it: the listing of the current
    // directory, when one is kept, learns of it.
    void note_created(const std::string& p) const;
    void note_removed(const std::string& p) const;

    // The entries of the current directory, read once while a form holds the work-file lock
    // (see WorkFileLock) and kept up to date by the files' own creates and removes.
    struct Listing {
        std::string dir;  // the directory as names are resolved in it
        bool read = false;
        std::vector<std::string> names;
    };

private:
    friend class WorkFileLock;
    friend class LockFileKept;
    // The current directory as a directory part of host names.
    std::string current_host_dir() const;
    // The listing in use, or null; set by the holder of the work-file lock.
    Listing* listing() const { return held_.listing.load(std::memory_order_acquire); }
    void use_listing(Listing* l) const { held_.listing.store(l, std::memory_order_release); }

    // What the work-file lock's holders keep here: the listing, and how many batches keep
    // the lock file between forms (LockFileKept), and whether one was left so. A copy of the
    // files starts without either.
    struct HeldForLock {
        HeldForLock() = default;
        HeldForLock(const HeldForLock&) {}
        HeldForLock& operator=(const HeldForLock&) { return *this; }
        std::atomic<Listing*> listing{nullptr};
        std::atomic<int> batches{0};
        std::atomic<bool> lock_file_left{false};
    };
    mutable HeldForLock held_;
};

// Maps a host errno to a DOS run-time error code; `input_file` when opening a text file for
// input, where a missing file is 53 rather than a missing path.
int dos_error_code(int host_errno, bool input_file = false);

// The name a form gives one of its work files: `standard` itself, unless that name is the
// same host file as one of `read` (the files the form reads: by name, or through a link);
// then the first of MATTEMP1.DAT, MATTEMP2.DAT ... (the base name cut to make room for the
// number) that names no file at all, so that a work file never truncates or deletes a file
// of the case.
std::string work_file_name(const DosFiles& fs, std::string_view standard,
                           const std::vector<std::string>& read);

// The work files of one installation belong to one form at a time: a lock on a file in the
// current directory, held from construction to destruction; another run waits for it. The
// file is removed again by its holder, or at the end of the batch of forms (LockFileKept).
// While it is held, the names the form makes and removes in the current directory are its
// own, so the directory is read once to match them without regard to case rather than once
// for every name (DosFiles::Listing).
class WorkFileLock {
public:
    explicit WorkFileLock(const DosFiles& fs);
    WorkFileLock(const WorkFileLock&) = delete;
    WorkFileLock& operator=(const WorkFileLock&) = delete;
    ~WorkFileLock();

private:
    const DosFiles& files_;
    std::string path_;  // the lock file
    int fd_ = -1;
    DosFiles::Listing listing_;
};
inline constexpr const char* work_file_lock_name = "FORMDECK.LCK";

// A batch of forms printed one after another: while it lasts, a form that lets go of the
// work-file lock leaves the lock file for the next one, which then only takes the lock again;
// at its end the lock file is removed, unless another run holds it at that moment (that run
// removes it in turn).
class LockFileKept {
public:
    explicit LockFileKept(const DosFiles& fs);
    LockFileKept(const LockFileKept&) = delete;
    LockFileKept& operator=(const LockFileKept&) = delete;
    ~LockFileKept();

private:
    const DosFiles& files_;
};

// A random-access file of fixed-length records.
class RandomFile {
public:
    enum class Mode {
        read,  // an existing file is opened read-only; a missing one is created empty first
        work,  // read and write (work files), created when missing
        fresh, // read and write, emptied first
    };
    RandomFile(const DosFiles& fs, std::string_view dos_name, int record_length,
               Mode mode = Mode::read);
    RandomFile(const RandomFile&) = delete;
    RandomFile& operator=(const RandomFile&) = delete;
    RandomFile(RandomFile&& other) noexcept;
    RandomFile& operator=(RandomFile&&) = delete;
    ~RandomFile();

    int record_length() const { return record_length_; }
    std::uint64_t size_bytes() const { return size_; }
    // Whole records only.
    long records() const { return static_cast<long>(size_ / record_length_); }
    // Record n (from 1) as record_length bytes; past the end, blanks.
    std::string get(long n) const;
    // The same into `record`, whose room serves again.
    void get(long n, std::string& record) const;
    // Writes record n, padded with blanks or cut to the record length.
    void put(long n, std::string_view record);
    // Writes records first, first + 1, ... in one go; `records` holds whole records.
    void put_records(long first, std::string_view records);

private:
    // Records are read through a window of the file: a run of reads in file order fetches
    // ever larger blocks (up to a megabyte), a read elsewhere fetches little, so that a file
    // read from start to end costs a few reads and a file read here and there no more than
    // one record a read. A file opened only to be read and of at most 64 KB is read whole at
    // once.
    void fill_window(std::uint64_t at) const;

    std::string path_;  // the host file, for the reasons of failures
    int fd_ = -1;
    int record_length_;
    std::uint64_t size_ = 0;
    mutable std::unique_ptr<char[]> window_;
    mutable std::size_t window_room_ = 0;  // bytes window_ has room for
    mutable std::size_t window_size_ = 0;  // bytes it holds, from window_at_ on
    mutable std::uint64_t window_at_ = 0;
    mutable std::uint64_t read_ahead_ = 0;  // bytes of the next window in file order
    bool read_only_ = false;                // opened to be read only (Mode::read)
};

// Appends records to a random-access file in large writes, from record `first` on.
// `finish` writes what is still held and reports a failure; the destructor writes silently.
class RecordAppender {
public:
    RecordAppender(RandomFile& file, long first = 1) : file_(file), next_(first) {}
    RecordAppender(const RecordAppender&) = delete;
    RecordAppender& operator=(const RecordAppender&) = delete;
    ~RecordAppender();
    // Adds one record, padded with blanks or cut to the record length.
    void append(std::string_view record);
    void finish();
    long appended() const { return count_; }

private:
    RandomFile& file_;
    long next_;  // record number of the first record held
    long count_ = 0;
    std::string held_;
};

// A text file of CRLF lines opened for input. A missing file is 53; reading past the end 62.
class TextIn {
public:
    TextIn(const DosFiles& fs, std::string_view dos_name);
    bool eof() const { return pos_ >= size_; }
    std::string read_line() { return std::string(next_line()); }
    // The same line as a view of the file's bytes, good while this TextIn lives.
    std::string_view next_line();
    // Reads and drops n lines.
    void skip_lines(int n) {
        for (int i = 0; i < n; ++i) next_line();
    }

private:
    std::string path_;
    std::unique_ptr<char[]> data_;  // the file's bytes up to its end-of-file mark
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
};

// A text file opened for output (written anew) or append.
class TextOut {
public:
    TextOut(const DosFiles& fs, std::string_view dos_name, bool append = false);
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut();
    void write(std::string_view bytes);
    void write_line(std::string_view text) {
        write(text);
        write("\r\n");
    }
    // Flushes and closes, reporting a failure; the destructor closes silently.
    void close();

private:
    void flush();
    std::string path_;
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace fd
