#include "platform/printer.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/run_time_error.hpp"

namespace fd {

Printer::~Printer() { abandon_job(); }

void Printer::use_memory() {
    abandon_job();
    kind_ = Kind::memory;
}

void Printer::use_file(const std::filesystem::path& file) {
    abandon_job();
    kind_ = Kind::file;
    path_ = file;
}

void Printer::use_pipe(const std::string& command) {
    abandon_job();
    kind_ = Kind::pipe;
    command_ = command;
}

void Printer::use_pdf(const std::filesystem::path& dir) {
    abandon_job();
    kind_ = Kind::pdf;
    path_ = dir;
}

void Printer::begin_job(char letter) {
    if (in_job_) end_job();
    in_job_ = true;
    letter_ = letter;
}

void Printer::end_job() {
    in_job_ = false;
    ++jobs_ended_;
    close_destination(true);
}

void Printer::abandon_job() noexcept {
    try {
        if (in_job_) ++jobs_ended_;
        in_job_ = false;
        close_destination(false);
    } catch (...) {
    }
}

void Printer::open_destination() {
    if (fd_ >= 0) return;
    switch (kind_) {
        case Kind::memory:
            return;
        case Kind::file:
        case Kind::pdf: {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (fd < 0) raise(err::device_fault);
            fd_ = fd;
            return;
        }
        case Kind::pipe: {
            std::signal(SIGPIPE, SIG_IGN);
            int p[2];
            if (::pipe2(p, O_CLOEXEC) != 0) raise(err::device_fault);
            const pid_t pid = ::fork();
            if (pid < 0) {
                ::close(p[0]);
                ::close(p[1]);
                raise(err::device_fault);
            }
            if (pid == 0) {
                ::dup2(p[0], 0);
                const int devnull = ::open("/dev/null", O_WRONLY);
                if (devnull >= 0) ::dup2(devnull, 1);
                ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            ::close(p[0]);
            fd_ = p[1];
            child_ = pid;
            return;
        }
    }
}

void Printer::send(std::string_view bytes) {
    if (kind_ == Kind::memory) {
        captured_.append(bytes);
        return;
    }
    open_destination();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise(errno == ENOSPC ? err::disk_full : err::device_fault);
        }
        done += static_cast<std::size_t>(n);
    }
}

void Printer::close_destination(bool report) {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    const bool close_failed = ::close(fd) != 0;
    const int close_errno = errno;
    bool command_failed = false;
    if (child_ > 0) {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        command_failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (!report) return;
    if (close_failed) raise(close_errno == ENOSPC ? err::disk_full : err::device_fault);
    if (command_failed) raise(err::device_fault);
}

}  // namespace fd
