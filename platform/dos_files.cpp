#include "platform/dos_files.hpp"

#include <dirent.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/run_time_error.hpp"

namespace fd {

namespace fs = std::filesystem;

void DosFiles::use_one_directory(const fs::path& dir) {
    for (auto& r : drive_root) r = dir;
    current_dir = dir;
}

namespace {

// The host's reason for a failure on `p`.
std::string host_said(const std::string& p, int host_errno) {
    return p + ": " + std::strerror(host_errno);
}

bool is_dir(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const std::string current_directory_mark = ".";

// Adds one more part of a name to `path`.
void append_part(std::string& path, std::string_view part) {
    if (path.empty() || path.back() != '/') path += '/';
    path += part;
}

// `dir` followed by one more part of a name.
std::string joined(const std::string& dir, std::string_view part) {
    std::string p;
    p.reserve(dir.size() + 1 + part.size());
    p = dir;
    append_part(p, part);
    return p;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

struct Entry {
    std::string name;           // empty when none matched
    bool known_folder = false;  // the exact spelling is a folder itself (not a link to one)
    bool listed = false;        // `dir` was read, so it is a folder
};

// The entries of `dir` other than "." and ".."; false when it cannot be read.
bool read_folder(const std::string& dir, std::vector<std::string>& names) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return false;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry != "." && entry != "..") names.emplace_back(entry);
    }
    ::closedir(d);
    return true;
}

// The entry of `dir` that matches `name`: the exact spelling if present, else the first
// case-insensitive match in byte order. `found` learns what the look saw of it.
// `spelt_errno` is the host's answer when the exact spelling was already looked up in vain.
// `listing`, when it lists `dir`, stands for reading it.
Entry match_entry(const std::string& dir, std::string_view name, DosFiles::Found* found,
                  int spelt_errno, DosFiles::Listing* listing) {
    if (spelt_errno == 0) {
        struct stat st {};
        if (::lstat(joined(dir, name).c_str(), &st) == 0) {
            if (found != nullptr && !S_ISLNK(st.st_mode)) found->mode = st.st_mode;
            return {std::string(name), S_ISDIR(st.st_mode)};
        }
        spelt_errno = errno;
    }
    // A folder we may not look into is a permission problem, not a missing path.
    if (spelt_errno == EACCES) raise(err::permission_denied, host_said(dir, EACCES));
    Entry best;
    std::vector<std::string> read_now;
    const std::vector<std::string>* names = &read_now;
    if (listing != nullptr && listing->dir == dir) {
        if (!listing->read) listing->read = read_folder(dir, listing->names);
        if (listing->read) names = &listing->names;
    }
    if (names == &read_now && !read_folder(dir, read_now)) return best;
    best.listed = true;
    for (const std::string& entry : *names)
        if (same_ignoring_case(entry, name) && (best.name.empty() || entry < best.name))
            best.name = entry;
    if (found != nullptr) found->absent = best.name.empty();
    return best;
}

}  // namespace

fs::path DosFiles::resolve(std::string_view name, Found* found) const {
    return host_name(name, found);
}

std::string DosFiles::current_host_dir() const {
    std::string dir = current_dir.empty() ? current_directory_mark : current_dir.native();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

namespace {

// Whether host path `p` is an entry of the folder listed (that entry then in `entry`).
bool listed_entry(const DosFiles::Listing* l, const std::string& p, std::string_view& entry) {
    if (l == nullptr || !l->read) return false;
    const std::size_t cut = p.rfind('/');
    if (cut == std::string::npos) return false;
    entry = std::string_view(p).substr(cut + 1);
    return joined(l->dir, entry) == p;
}

}  // namespace

void DosFiles::note_created(const std::string& p) const {
    Listing* l = listing();
    std::string_view entry;
    if (!listed_entry(l, p, entry)) return;
    if (std::find(l->names.begin(), l->names.end(), entry) == l->names.end())
        l->names.emplace_back(entry);
}

void DosFiles::note_removed(const std::string& p) const {
    Listing* l = listing();
    std::string_view entry;
    if (!listed_entry(l, p, entry)) return;
    if (const auto it = std::find(l->names.begin(), l->names.end(), entry); it != l->names.end())
        l->names.erase(it);
}

std::string DosFiles::host_name(std::string_view name, Found* found) const {
    if (found != nullptr) *found = Found{};
    // Control bytes are no part of a DOS name; a NUL would also cut the host name short and
    // open another file.
    const std::string_view dos_name = name;  // for the reasons of failures
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32)
            raise(err::bad_file_name, "the file name holds a control character");
    const fs::path* root_dir = &current_dir;
    if (name.size() >= 2 && name[1] == ':') {
        char d = name[0];
        if (d >= 'a' && d <= 'z') d = static_cast<char>(d - 32);
        if (d < 'A' || d > 'F')
            raise(err::device_unavailable, std::string(dos_name) + ": no such drive");
        root_dir = &drive_root[d - 'A'];
        name.remove_prefix(2);
    }
    const std::string& root = root_dir->empty() ? current_directory_mark : root_dir->native();
    // A missing drive root is told before anything else about the name. Its folder is looked
    // at only when the name's first part is not found in it: finding that part proves it.
    const auto check_root = [&] {
        if (!is_dir(root))
            raise(err::device_unavailable,
                  std::string(dos_name) + ": the drive's directory " + root + " does not exist");
    };

    // The parts of the name, as views of it; "." and ".." are worked out here.
    std::vector<std::string_view> parts;
    parts.reserve(8);
    for (std::size_t from = 0, at = 0; at <= name.size(); ++at) {
        if (at < name.size() && name[at] != '\\' && name[at] != '/') continue;
        const std::string_view part = name.substr(from, at - from);
        from = at + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) {
                check_root();
                raise(err::path_not_found, std::string(dos_name) + ": climbs out of its drive");
            }
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    const auto blank = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
    };
    if (parts.empty() || blank(parts.back())) {
        check_root();
        raise(err::bad_file_name, "\"" + std::string(dos_name) + "\" names no file");
    }

    std::string_view root_dir_part = root;
    while (root_dir_part.size() > 1 && root_dir_part.back() == '/') root_dir_part.remove_suffix(1);
    // Names as the program spells them are the common case: when the whole name is there as
    // spelt, every part of it is its own exact match, and one look settles it.
    std::string spelt;
    spelt.reserve(root_dir_part.size() + name.size() + 1);
    spelt = root_dir_part;
    for (const std::string_view p : parts) append_part(spelt, p);
    struct stat st {};
    if (::lstat(spelt.c_str(), &st) == 0) {
        if (found != nullptr && !S_ISLNK(st.st_mode)) found->mode = st.st_mode;
        return spelt;
    }
    const int spelt_errno = errno;
    std::string host(root_dir_part);
    // Parts so far matched as spelt: the last part's own spelling was looked up above.
    bool as_spelt = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const Entry found_part = match_entry(host, parts[i], last ? found : nullptr,
                                             last && as_spelt ? spelt_errno : 0, listing());
        as_spelt = as_spelt && found_part.name == parts[i];
        if (i == 0 && found_part.name.empty() && !found_part.listed) check_root();
        if (found_part.name.empty()) {
            if (!last) raise(err::path_not_found, host_said(joined(host, parts[i]), ENOENT));
            host = joined(host, parts[i]);
        } else {
            host = joined(host, found_part.name);
            if (!last && !found_part.known_folder && !is_dir(host))
                raise(err::path_not_found, host_said(host, ENOTDIR));
        }
    }
    return host;
}

bool DosFiles::exists(std::string_view dos_name) const {
    Found seen;
    const std::string p = host_name(dos_name, &seen);
    if (seen.mode != 0 || seen.absent) return seen.mode != 0;
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

void DosFiles::remove(std::string_view dos_name) const {
    Found seen;
    const std::string p = host_name(dos_name, &seen);
    if (seen.mode != 0 ? S_ISDIR(seen.mode) : is_dir(p))
        raise(err::path_file_access_error, host_said(p, EISDIR));
    if (::unlink(p.c_str()) != 0)
        raise(errno == ENOENT ? err::file_not_found : dos_error_code(errno), host_said(p, errno));
    note_removed(p);
}

std::string work_file_name(const DosFiles& fs, std::string_view standard,
                           const std::vector<std::string>& read) {
    DosFiles::Found seen;
    const std::string work = fs.host_name(standard, &seen);
    struct stat held {};
    // A work file not there yet is no file of the case.
    bool taken = false;
    if (!seen.absent && ::stat(work.c_str(), &held) == 0) {
        for (const std::string& name : read) {
            try {
                struct stat other {};
                taken = ::stat(fs.resolve(name).c_str(), &other) == 0 &&
                        other.st_dev == held.st_dev && other.st_ino == held.st_ino;
            } catch (const RuntimeError&) {
                // A name that does not resolve is no file the work file could be.
            }
            if (taken) break;
        }
    }
    if (!taken) return std::string(standard);
    const std::string name(standard);
    const std::size_t dot = name.rfind('.');
    const std::string base = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    for (int n = 1; n <= 999; ++n) {
        const std::string digits = std::to_string(n);
        const std::string candidate = base.substr(0, 8 - digits.size()) + digits + extension;
        struct stat st {};
        if (::lstat(fs.resolve(candidate).c_str(), &st) != 0 && errno == ENOENT) return candidate;
    }
    raise(err::path_file_access_error);
}

namespace {

// The lock file is the program's own, always spelt alike, so its name needs no DOS matching.
std::string lock_file_path(const std::string& current_dir) {
    return joined(current_dir, work_file_lock_name);
}

// Whether the open file `fd` is still the file named `path` (not removed or replaced since).
bool still_named(int fd, const std::string& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

WorkFileLock::WorkFileLock(const DosFiles& fs) : files_(fs) {
    listing_.dir = fs.current_host_dir();
    path_ = lock_file_path(listing_.dir);
    for (;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) raise(dos_error_code(errno));
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // A file system without locks: the work files are used as they always were.
        if (locked != 0) {
            fd_ = fd;
            return;
        }
        // The holder before us removed the file when it was done: a lock on a removed file
        // guards nothing, so take the one now there.
        if (still_named(fd, path_)) {
            fd_ = fd;
            break;
        }
        ::close(fd);
    }
    fs.use_listing(&listing_);
}

WorkFileLock::~WorkFileLock() {
    if (fd_ < 0) return;
    if (files_.listing() == &listing_) files_.use_listing(nullptr);
    if (files_.held_.batches.load() > 0)
        files_.held_.lock_file_left = true;
    else
        ::unlink(path_.c_str());
    ::close(fd_);
}

LockFileKept::LockFileKept(const DosFiles& fs) : files_(fs) {
    ++files_.held_.batches;
}

LockFileKept::~LockFileKept() {
    if (--files_.held_.batches > 0 || !files_.held_.lock_file_left.exchange(false)) return;
    const std::string path = lock_file_path(files_.current_host_dir());
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    // Only a lock file that no one holds is removed, and only the one still under its name.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path)) ::unlink(path.c_str());
    ::close(fd);
}

int dos_error_code(int e, bool input_file) {
    switch (e) {
        case ENOENT:
            return input_file ? err::file_not_found : err::path_not_found;
        case ENOTDIR:
        case ELOOP:
        case ENXIO:  // a FIFO without a reader, a socket: no file
            return err::path_not_found;
        case EACCES:
        case EPERM:
        case EROFS:
            return err::permission_denied;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
        case EFBIG:
            return err::disk_full;
        case EIO:
            return err::device_io_error;
        default:
            return err::path_file_access_error;
    }
}

namespace {

// A DOS file is a regular host file. A folder there is an access error; a FIFO, socket or
// device is no file the program can have meant, so it is a path error, found before an open
// could block on it (a FIFO without a writer) or touch a device.
[[noreturn]] void not_a_file(const std::string& p, mode_t mode) {
    if (S_ISDIR(mode)) raise(err::path_file_access_error, host_said(p, EISDIR));
    raise(err::path_not_found, p + ": not a regular file");
}

// Opens a name already known to be no folder, FIFO or device (or not to exist); `size` gets
// the file's length.
int open_regular(const std::string& p, int flags, bool input_file, std::uint64_t* size) {
    // Non-blocking, in case a FIFO took the name's place since: the open then returns at
    // once and fstat finds it. For a regular file the flag changes nothing, so it stays.
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) raise(dos_error_code(errno, input_file), host_said(p, errno));
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (known) not_a_file(p, st.st_mode);
        raise(err::path_file_access_error, p + ": cannot be examined");
    }
    if (size != nullptr) *size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

// Opens `p` after a look at what it is, unless resolving it has just looked (`seen`).
int open_checked(const std::string& p, const DosFiles::Found& seen, int flags,
                 bool input_file = false, std::uint64_t* size = nullptr) {
    struct stat st {};
    if (seen.mode != 0) {
        if (!S_ISREG(seen.mode)) not_a_file(p, seen.mode);
    } else if (!seen.absent && ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        not_a_file(p, st.st_mode);
    }
    return open_regular(p, flags, input_file, size);
}

void write_all(int fd, std::string_view bytes, off_t at, bool positioned, const std::string& p) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = positioned ? ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                                at + static_cast<off_t>(done))
                                     : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise(dos_error_code(errno), host_said(p, errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

RandomFile::RandomFile(const DosFiles& fs, std::string_view name, int record_length, Mode mode)
    : record_length_(record_length > 0 ? record_length : 1) {
    DosFiles::Found seen;
    path_ = fs.host_name(name, &seen);
    const std::string& p = path_;
    if (mode == Mode::read) {
        struct stat st {};
        if (seen.mode == 0 && !seen.absent && ::stat(p.c_str(), &st) == 0) seen.mode = st.st_mode;
        if (seen.mode == 0) {
            if (!seen.absent && errno != ENOENT) raise(dos_error_code(errno), host_said(p, errno));
            ::close(open_checked(p, seen, O_WRONLY | O_CREAT));
            fs.note_created(p);
        } else if (!S_ISREG(seen.mode)) {
            not_a_file(p, seen.mode);
        }
        fd_ = open_regular(p, O_RDONLY, false, &size_);
        read_only_ = true;
    } else {
        fd_ = open_checked(p, seen, O_RDWR | O_CREAT | (mode == Mode::fresh ? O_TRUNC : 0), false,
                           &size_);
        fs.note_created(p);
    }
}

RandomFile::RandomFile(RandomFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(other.fd_),
      record_length_(other.record_length_),
      size_(other.size_),
      window_(std::move(other.window_)),
      window_room_(other.window_room_),
      window_size_(other.window_size_),
      window_at_(other.window_at_),
      read_ahead_(other.read_ahead_),
      read_only_(other.read_only_) {
    other.fd_ = -1;
    other.window_room_ = other.window_size_ = 0;
}

RandomFile::~RandomFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RandomFile::fill_window(std::uint64_t at) const {
    constexpr std::uint64_t first_block = 16384, largest_block = 1 << 20, small_file = 65536;
    const auto length = static_cast<std::uint64_t>(record_length_);
    const bool in_order = at == window_at_ + window_size_;
    read_ahead_ = in_order ? std::clamp(read_ahead_ * 2, first_block, largest_block) : 0;
    // A small file only read is read whole at the first look, wherever that is.
    if (read_only_ && size_ <= small_file) {
        at = 0;
        read_ahead_ = size_;
    }
    const auto want = static_cast<std::size_t>(std::min(std::max(read_ahead_, length), size_ - at));
    // The bytes are read over, so the room is taken as it is.
    if (want > window_room_) {
        window_.reset(new char[want]);
        window_room_ = want;
    }
    window_size_ = 0;
    std::size_t done = 0;
    while (done < want) {
        const ssize_t got =
            ::pread(fd_, window_.get() + done, want - done, static_cast<off_t>(at + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            raise(err::device_io_error, host_said(path_, e));
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    window_size_ = done;
    window_at_ = at;
}

std::string RandomFile::get(long n) const {
    std::string rec;
    get(n, rec);
    return rec;
}

void RandomFile::get(long n, std::string& rec) const {
    const auto length = static_cast<std::size_t>(record_length_);
    if (n < 1) raise(63);  // bad record number
    const auto at = static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(record_length_);
    rec.clear();
    if (at >= size_) {
        rec.append(length, ' ');
        return;
    }
    if (at < window_at_ || at + length > window_at_ + window_size_) fill_window(at);
    // A file cut short since it was opened leaves the rest of the record blank.
    const std::size_t from = static_cast<std::size_t>(at - window_at_);
    const std::size_t held = from < window_size_ ? std::min(length, window_size_ - from) : 0;
    rec.reserve(length);
    if (held > 0) rec.append(window_.get() + from, held);
    rec.append(length - held, ' ');
}

void RandomFile::put(long n, std::string_view record) {
    std::string rec(record.substr(0, static_cast<std::size_t>(record_length_)));
    rec.resize(static_cast<std::size_t>(record_length_), ' ');
    put_records(n, rec);
}

void RandomFile::put_records(long first, std::string_view records) {
    if (first < 1) raise(63);
    const auto at =
        static_cast<std::uint64_t>(first - 1) * static_cast<std::uint64_t>(record_length_);
    // What the window holds may be written over.
    window_size_ = 0;
    window_at_ = 0;
    write_all(fd_, records, static_cast<off_t>(at), true, path_);
    size_ = std::max<std::uint64_t>(size_, at + records.size());
}

RecordAppender::~RecordAppender() {
    try {
        finish();
    } catch (const RuntimeError&) {
    }
}

void RecordAppender::append(std::string_view record) {
    const auto length = static_cast<std::size_t>(file_.record_length());
    const std::string_view kept = record.substr(0, length);
    held_.append(kept);
    held_.append(length - kept.size(), ' ');
    ++count_;
    if (held_.size() >= (1u << 20)) finish();
}

void RecordAppender::finish() {
    if (held_.empty()) return;
    std::string pending;
    pending.swap(held_);
    const auto length = static_cast<long>(file_.record_length());
    const long records = static_cast<long>(pending.size()) / length;
    file_.put_records(next_, pending);
    next_ += records;
}

TextIn::TextIn(const DosFiles& fs, std::string_view name) {
    DosFiles::Found seen;
    path_ = fs.host_name(name, &seen);
    std::uint64_t size = 0;
    const int fd = open_checked(path_, seen, O_RDONLY, true, &size);
    // Read in one go: room for the whole file and one byte more, so that a read that comes
    // back short has met the end (a file that grows meanwhile is read on to its end). The room
    // is read over, so it is not cleared first.
    std::size_t room = static_cast<std::size_t>(size) + 1, done = 0;
    data_ = std::make_unique_for_overwrite<char[]>(room);
    for (;;) {
        const ssize_t n = ::read(fd, data_.get() + done, room - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            raise(err::device_io_error, host_said(path_, e));
        }
        done += static_cast<std::size_t>(n);
        if (n == 0 || done < room) break;
        auto more = std::make_unique_for_overwrite<char[]>(room + 65536);
        std::memcpy(more.get(), data_.get(), done);
        data_ = std::move(more);
        room += 65536;
    }
    ::close(fd);
    // A DOS text file ends at its first end-of-file mark.
    const void* z = std::memchr(data_.get(), '\x1a', done);
    size_ = z != nullptr ? static_cast<std::size_t>(static_cast<const char*>(z) - data_.get())
                         : done;
}

namespace {

// The first CR or LF from `p` on, or `end`: sixteen bytes at a time where the machine can.
const char* first_line_end(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found != 0) return p + __builtin_ctz(static_cast<unsigned>(found));
        p += 16;
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

}  // namespace

std::string_view TextIn::next_line() {
    if (eof()) raise(err::input_past_end, path_ + ": the file ends before the line read");
    // The line ends at its first CR or LF; one CR and then one LF after it end the line.
    const char* const begin = data_.get() + pos_;
    const char* const end = data_.get() + size_;
    const char* const line_end = first_line_end(begin, end);
    const char* next = line_end;
    if (next < end && *next == '\r') ++next;
    if (next < end && *next == '\n') ++next;
    pos_ = static_cast<std::size_t>(next - data_.get());
    return {begin, static_cast<std::size_t>(line_end - begin)};
}

TextOut::TextOut(const DosFiles& fs, std::string_view name, bool append) {
    DosFiles::Found seen;
    path_ = fs.host_name(name, &seen);
    fd_ = open_checked(path_, seen, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
    fs.note_created(path_);
}

TextOut::~TextOut() {
    if (fd_ < 0) return;
    try {
        flush();
    } catch (const RuntimeError&) {
    }
    ::close(fd_);
}

void TextOut::write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= 65536) flush();
}

void TextOut::flush() {
    std::string pending;
    pending.swap(buffer_);
    write_all(fd_, pending, 0, false, path_);
}

void TextOut::close() {
    if (fd_ < 0) return;
    flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) raise(dos_error_code(errno), host_said(path_, errno));
}

}  // namespace fd
