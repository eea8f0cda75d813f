#pragma once
// The parallel printer LPT1: a byte sink with print jobs. The menu opens a job before each
// form printer and closes it afterwards, so that a spooler sees one job per form. The
// destination is a host file (appended), a pipe to a command (opened at a job's first byte,
// closed and waited for at its end), a folder that receives each job as a PDF file (written
// at the job's end) or, in tests, memory. No line is ever broken.
// Failures: a destination that cannot be opened or written, a command that fails, is killed
// or ends without reading the whole job is 25 device fault; a full file system is 61 disk
// full.

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fd {

class Printer {
  public:
    enum class Kind { memory, file, pipe, pdf };

    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer();

    void use_memory();
    void use_file(const std::filesystem::path& file);
    void use_pipe(const std::string& command);
    void use_pdf(const std::filesystem::path& dir);
    Kind kind() const { return kind_; }

    // Jobs: `letter` is the menu letter of the form being printed, `case_name` the case's
    // (the PDF printer names its files after both).
    void begin_job(char letter, std::string_view case_name = {});
    // Flushes; a pipe is closed and waited for (a command that fails is 25 device fault).
    void end_job();
    // Ends a job that is being abandoned (a run-time error, the program ending) without
    // throwing: what was sent stays sent.
    void abandon_job() noexcept;
    bool in_job() const { return in_job_; }
    char job_letter() const { return letter_; }

    void send(std::string_view bytes) {
        // Most bytes go to a destination already open, into room the buffer has.
        // (Only a file or a pipe destination has a descriptor.)
        if (fd_ < 0 || bytes.empty() || !hold(bytes)) send_otherwise(bytes);
    }

    // n copies of one byte, as if sent as a text.
    void send_run(char c, std::size_t n) {
        if (fd_ >= 0 && n > 0 && held_ + n < buffer_limit) {
            std::memset(out_.get() + held_, c, n);
            held_ += n;
            return;
        }
        if (n > 0) send_otherwise(std::string(n, c));
    }

    // Everything sent to a memory destination.
    const std::string& captured() const { return captured_; }
    void clear_captured() { captured_.clear(); }
    // How many jobs have been ended, and the letters of the jobs begun, in order (tests of
    // the job boundaries).
    int jobs_ended() const { return jobs_ended_; }
    const std::string& job_letters() const { return job_letters_; }

  private:
    // Bytes for a file or pipe destination are gathered and written in large pieces.
    static constexpr std::size_t buffer_limit = 65536;
    void send_otherwise(std::string_view bytes);
    // Keeps the bytes for a file or pipe destination when the buffer has room for them.
    bool hold(std::string_view bytes) {
        if (held_ + bytes.size() >= buffer_limit) return false;
        std::memcpy(out_.get() + held_, bytes.data(), bytes.size());
        held_ += bytes.size();
        return true;
    }
    // Writes bytes to the file or pipe, waiting for a pipe that is full.
    void write_out(const char* bytes, std::size_t size);
    void open_destination();
    // Writes what has been gathered for the destination.
    void write_buffer();
    // Writes what is left, closes the destination and, for a pipe, waits for the command;
    // the first failure is raised when `report` is set.
    void close_destination(bool report);
    // A pipe that is full: waits until the command reads on; one that ended is 25.
    void wait_for_room();
    // Whether the command left bytes of the job in the pipe; closes our read end.
    bool job_left_unread();
    // The PDF printer's end of a job: the file, marked incomplete when `report` is not set
    // (a job cut short), whose failures then go unreported.
    void finish_pdf_job(bool report);
    // The host's reason for a failed write: the destination and the system's words.
    std::string destination_said(int host_errno) const;

    Kind kind_ = Kind::memory;
    std::filesystem::path path_;
    std::string command_;
    std::string captured_;
    std::string buffer_;           // a PDF job's bytes
    std::unique_ptr<char[]> out_;  // bytes held for a file or pipe destination
    std::size_t held_ = 0;
    int fd_ = -1;
    int child_ = -1;
    int pipe_read_ = -1;  // our copy of the pipe's read end
    bool in_job_ = false;
    char letter_ = ' ';
    std::string case_name_;
    int jobs_ended_ = 0;
    std::string job_letters_;
};

}  // namespace fd
