#include "platform/printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/pdf_printer.hpp"
#include "platform/run_time_error.hpp"

namespace fd {

namespace {
int write_error_code(int e) {
    return e == ENOSPC ? err::disk_full : err::device_fault;
}

// How a printer command ended, in words, for a status waitpid gave.
std::string command_end(int status) {
    if (status == -1) return "could not be waited for";
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}
}  // namespace

Printer::~Printer() {
    abandon_job();
}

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

void Printer::begin_job(char letter, std::string_view case_name) {
    if (in_job_) end_job();
    in_job_ = true;
    letter_ = letter;
    case_name_ = case_name;
    job_letters_ += letter;
}

void Printer::end_job() {
    if (in_job_) ++jobs_ended_;
    in_job_ = false;
    close_destination(true);
}

void Printer::abandon_job() noexcept {
    if (in_job_) ++jobs_ended_;
    in_job_ = false;
    try {
        close_destination(false);
    } catch (...) {
    }
}

void Printer::open_destination() {
    if (fd_ >= 0) return;
    if (!out_ && (kind_ == Kind::file || kind_ == Kind::pipe)) out_.reset(new char[buffer_limit]);
    switch (kind_) {
        case Kind::memory:
            return;
        case Kind::file: {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (fd < 0)
                raise(write_error_code(errno), path_.string() + ": " + std::strerror(errno));
            fd_ = fd;
            return;
        }
        case Kind::pdf:
            return;  // the job is gathered and written at its end
        case Kind::pipe: {
            // A command that stops reading must show as a write error, not end the program.
            std::signal(SIGPIPE, SIG_IGN);
            int p[2];
            if (::pipe2(p, O_CLOEXEC) != 0)
                raise(err::device_fault, "printer command: " + std::string(std::strerror(errno)));
            const pid_t pid = ::fork();
            if (pid < 0) {
                const int e = errno;
                ::close(p[0]);
                ::close(p[1]);
                raise(err::device_fault, "printer command: " + std::string(std::strerror(e)));
            }
            if (pid == 0) {
                // The spooler gets the ordinary SIGPIPE behaviour back, and never our stdout.
                std::signal(SIGPIPE, SIG_DFL);
                ::dup2(p[0], 0);
                const int devnull = ::open("/dev/null", O_WRONLY);
                if (devnull >= 0) ::dup2(devnull, 1);
                ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            // The read end stays open here too, so that what the command leaves unread can
            // be counted when the job ends; the write end never blocks, so that a command
            // that ends early is noticed while the pipe is full.
            pipe_read_ = p[0];
            fd_ = p[1];
            child_ = pid;
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
            return;
        }
    }
}

void Printer::send_otherwise(std::string_view bytes) {
    if (kind_ == Kind::memory) {
        captured_.append(bytes);
        return;
    }
    if (bytes.empty()) return;
    if (kind_ == Kind::pdf) {
        buffer_.append(bytes);
        return;
    }
    open_destination();
    if (hold(bytes)) return;
    // What is held goes out first, then these bytes.
    write_buffer();
    write_out(bytes.data(), bytes.size());
}

void Printer::write_buffer() {
    const std::size_t n = held_;
    held_ = 0;
    write_out(out_.get(), n);
}

void Printer::write_out(const char* bytes, std::size_t size) {
    // What failed to go out is dropped.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && child_ > 0) {
                wait_for_room();
                continue;
            }
            raise(write_error_code(errno), destination_said(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

void Printer::wait_for_room() {
    pollfd p{fd_, POLLOUT, 0};
    // The command may end without reading on: look at it now and then while the pipe is full.
    while (::poll(&p, 1, 100) <= 0) {
        int status = 0;
        const pid_t done = ::waitpid(child_, &status, WNOHANG);
        if (done == child_ || (done < 0 && errno != EINTR)) {
            // Bytes of the job are still to be written: it cannot have been read whole.
            if (done < 0) status = -1;
            child_ = -1;
            raise(err::device_fault, "printer command \"" + command_ + "\" " +
                                         command_end(status) + " before reading the whole job");
        }
    }
}

bool Printer::job_left_unread() {
    if (pipe_read_ < 0) return false;
    int unread = 0;
    const bool left = ::ioctl(pipe_read_, FIONREAD, &unread) == 0 && unread > 0;
    ::close(pipe_read_);
    pipe_read_ = -1;
    return left;
}

void Printer::finish_pdf_job(bool report) {
    std::string job;
    job.swap(buffer_);
    if (report) {
        write_pdf_job(path_, case_name_, letter_, job, false);
        return;
    }
    try {
        write_pdf_job(path_, case_name_, letter_, job, true);
    } catch (const RuntimeError&) {
    }
}

void Printer::close_destination(bool report) {
    if (kind_ == Kind::pdf) return finish_pdf_job(report);
    if (fd_ < 0) {
        buffer_.clear();
        held_ = 0;
        return;
    }
    RuntimeError failure{0};
    try {
        write_buffer();
    } catch (const RuntimeError& e) {
        failure = e;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && failure.code == 0 && errno != EINTR)
        failure = RuntimeError{write_error_code(errno), destination_said(errno)};
    if (child_ > 0) {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0) {
            if (errno != EINTR) {
                status = -1;
                break;
            }
        }
        child_ = -1;
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // A command that stopped reading says more by how it ended than the broken pipe.
            if (failure.code == 0)
                failure = RuntimeError{err::device_fault, "printer command \"" + command_ + "\" " +
                                                              command_end(status)};
            else
                failure.reason += "; the command " + command_end(status);
        }
    }
    // A command that ended in success but left part of the job in the pipe lost it.
    if (job_left_unread() && failure.code == 0)
        failure = RuntimeError{err::device_fault,
                               "printer command \"" + command_ + "\" left part of the job unread"};
    if (report && failure.code != 0) throw failure;
}

std::string Printer::destination_said(int host_errno) const {
    const std::string what =
        kind_ == Kind::pipe ? "printer command \"" + command_ + "\"" : path_.string();
    return what + ": " + std::strerror(host_errno);
}

}  // namespace fd
