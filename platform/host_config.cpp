/*
 * Turns environment variables into a HostConfig and carries that over to a Machine. Values are
 * checked while they are read, and a bad one found here ends the reading with a HostConfigError
 * whose message names the variable. Drives, printer and keys then reach the machine through
 * apply_host_config, while the screen file stays in the configuration and its path is what
 * write_screen_dump expects. The environment and working directory come in as arguments, so the
 * reading can run on made-up ones; the overload without arguments supplies the real ones.
 */
#include "platform/host_config.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/machine.hpp"
#include "platform/pdf_printer.hpp"

namespace fd {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void config_error(std::string message) {
    throw HostConfigError{std::move(message)};
}

// A set variable must say something: an empty value is more likely a slip than a wish for
// the default.
const char* value_of(const EnvLookup& env, const char* name) {
    // Null means unset and is passed on, so each caller picks its own default; a non-null result
    // has at least one character.
    const char* v = env(name);
    if (v && *v == '\0') config_error(std::string(name) + " is set but empty");
    return v;
}

fs::path absolute_from(const fs::path& cwd, const char* value) {
    const fs::path p(value);
    return p.is_absolute() ? p : cwd / p;
}

// Reads until end of file rather than asking for the size first, so a pipe works as well as a
// plain file. `variable` serves only the error messages.
std::string read_whole_file(const fs::path& p, const char* variable) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        config_error(std::string(variable) + ": cannot read " + p.string() + ": " +
                     std::strerror(errno));
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before the close, which may change errno.
            const int e = errno;
            ::close(fd);
            config_error(std::string(variable) + ": cannot read " + p.string() + ": " +
                         std::strerror(e));
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

}  // namespace

HostConfig read_host_config(const EnvLookup& env, const fs::path& cwd) {
    HostConfig cfg;
    cfg.current_dir = cwd;
    for (int d = 0; d < 6; ++d) {
        // d = 2 gives FORMDECK_DRIVE_C.
        const std::string name = std::string("FORMDECK_DRIVE_") + static_cast<char>('A' + d);
        const char* v = value_of(env, name.c_str());
        cfg.drive_root[static_cast<std::size_t>(d)] = v ? absolute_from(cwd, v) : cwd;
    }

    if (const char* v = value_of(env, "FORMDECK_LPT1")) {
        const std::string s(v);
        // The first character exists because value_of refuses empty values.
        if (s[0] == '|') {
            if (s.find_first_not_of(" \t", 1) == std::string::npos)
                config_error("FORMDECK_LPT1: \"|\" must be followed by a command");
            cfg.printer_kind = HostConfig::PrinterKind::pipe;
            // Blanks after the bar stay in the command: "| lpr" gives " lpr".
            cfg.printer_command = s.substr(1);
        } else if (s.rfind("pdf:", 0) == 0) {
            if (s.size() == 4) config_error("FORMDECK_LPT1: \"pdf:\" must be followed by a folder");
            cfg.printer_kind = HostConfig::PrinterKind::pdf;
            // Skips the four characters of "pdf:", so "pdf:out" under /home/a becomes /home/a/out.
            cfg.printer_file = absolute_from(cwd, v + 4);
            check_pdf_printer(cfg.printer_file);
        } else {
            cfg.printer_file = absolute_from(cwd, v);
        }
    } else {
        cfg.printer_file = cwd / "LPT1.PRN";
    }

    if (const char* v = value_of(env, "FORMDECK_KEYS")) {
        const std::string script = read_whole_file(absolute_from(cwd, v), "FORMDECK_KEYS");
        try {
            cfg.keys = parse_key_script(script);
        } catch (const HostConfigError& e) {
            // Thrown again with the variable's name in front, which the parser's own message is
            // not relied on to give.
            config_error("FORMDECK_KEYS: " + e.message);
        }
        cfg.headless = true;
    }

    if (const char* v = value_of(env, "FORMDECK_SCREEN")) {
        cfg.screen_file = absolute_from(cwd, v);
        std::error_code ec;
        // With an error code the test returns false instead of throwing, so a folder that cannot
        // be looked up is reported here too.
        if (!fs::is_directory(cfg.screen_file.parent_path(), ec))
            config_error("FORMDECK_SCREEN: no directory " + cfg.screen_file.parent_path().string());
        // A file that does not exist yet passes.
        if (fs::is_directory(cfg.screen_file, ec))
            config_error("FORMDECK_SCREEN: " + cfg.screen_file.string() + " is a directory");
    }
    return cfg;
}

HostConfig read_host_config() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) config_error("cannot determine the current directory: " + ec.message());
    return read_host_config([](const char* name) { return std::getenv(name); }, cwd);
}

void apply_host_config(const HostConfig& cfg, Machine& m) {
    m.files.drive_root = cfg.drive_root;
    m.files.current_dir = cfg.current_dir;
    if (cfg.printer_kind == HostConfig::PrinterKind::pipe) {
        m.printer.use_pipe(cfg.printer_command);
    } else if (cfg.printer_kind == HostConfig::PrinterKind::pdf) {
        m.printer.use_pdf(cfg.printer_file);
    } else {
        m.printer.use_file(cfg.printer_file);
    }
    m.script.assign(cfg.keys.begin(), cfg.keys.end());
}

void write_screen_dump(const fs::path& file, const std::string& dump) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        config_error("FORMDECK_SCREEN: cannot write " + file.string() + ": " +
                     std::strerror(errno));
    std::size_t done = 0;
    while (done < dump.size()) {
        // One write may take only part: of 10000 bytes with 4096 taken, the next call starts at
        // 4096 and offers 5904.
        const ssize_t n = ::write(fd, dump.data() + done, dump.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            config_error("FORMDECK_SCREEN: cannot write " + file.string() + ": " +
                         std::strerror(e));
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so the dump counts as written only
    // after this.
    if (::close(fd) != 0)
        config_error("FORMDECK_SCREEN: cannot write " + file.string() + ": " +
                     std::strerror(errno));
}

}  // namespace fd
