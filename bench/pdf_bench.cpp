// Pages a second: the PDF renderer (the printer stream interpreted and drawn as PDF) against
// writing the same stream to a file, for every form of the joint chapter 13 sample printed on
// the shipped descriptions.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/machine.hpp"
#include "shell/program.hpp"
#include "tools/casefile/lib/casefile.hpp"
#include "tools/lpt2pdf/lib/render.hpp"

namespace {

namespace fs = std::filesystem;

// Every form of the sample, printed in one run of the menu.
std::string print_every_form(const std::string& printer) {
    const fs::path install = fs::path(FORMDECK_SOURCE_DIR) / "install";
    char name[] = "/tmp/formdeck-bench-XXXXXX";
    const fs::path dir = ::mkdtemp(name);
    for (const auto& e : fs::directory_iterator(install))
        if (e.path().filename() != "samples") fs::copy(e.path(), dir / e.path().filename());
    std::ifstream in(install / "samples" / "joint13.json", std::ios::binary);
    auto doc = nlohmann::ordered_json::parse(in);
    doc["setup"]["printer_type"] = printer;
    fd::casefile::build_case(doc, dir);
    fd::Machine m;
    m.files.use_one_directory(dir);
    m.printer.use_memory();
    m.script_keys(
        "A<ENTER>YYB<ENTER>P1NNC<ENTER>D<ENTER>E<ENTER>F<ENTER>G<ENTER>H<ENTER>I<ENTER>"
        "J<ENTER>K<ENTER>1L<ENTER>1YM<ENTER>N<ENTER>O<ENTER>P<ENTER>Q<ENTER>R<ENTER>");
    fd::run_program(m);
    fs::remove_all(dir);
    return m.printer.captured();
}

const std::string& stream_of(const std::string& printer) {
    static std::map<std::string, std::string> streams;
    auto it = streams.find(printer);
    if (it == streams.end()) it = streams.emplace(printer, print_every_form(printer)).first;
    return it->second;
}

const char* const printers[] = {"PLAIN", "HPLASRII", "HPDSKJET", "CANNONLR"};

// Times `write` (the stream written to the file given, the pages it makes returned) on the
// stream of the printer numbered by the benchmark's argument, in pages a second.
template <typename Write>
void time_pages(benchmark::State& state, Write write) {
    const std::string printer = printers[state.range(0)];
    const std::string& stream = stream_of(printer);
    const auto language = *fd::lpt2pdf::language_of_printer(printer);
    const int fd = ::open("/tmp", O_TMPFILE | O_WRONLY, 0600);
    std::size_t pages = 0;
    for (auto _ : state) {
        if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
            state.SkipWithError("cannot rewind the file");
            break;
        }
        pages += write(stream, language, fd);
    }
    ::close(fd);
    state.SetLabel(printer);
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}

void BM_RenderPdf(benchmark::State& state) {
    time_pages(state, [](const std::string& stream, auto language, int fd) {
        const auto result = fd::lpt2pdf::interpret(stream, language);
        fd::lpt2pdf::write_pdf(result, fd);
        return result.size();
    });
}
BENCHMARK(BM_RenderPdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_WriteStreamToFile(benchmark::State& state) {
    const std::string printer = printers[state.range(0)];
    const auto pages_in_stream =
        fd::lpt2pdf::interpret(stream_of(printer), *fd::lpt2pdf::language_of_printer(printer))
            .size();
    time_pages(state, [&](const std::string& stream, auto, int fd) {
        std::size_t done = 0;
        while (done < stream.size()) {
            const ssize_t n = ::write(fd, stream.data() + done, stream.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return pages_in_stream;
    });
}
BENCHMARK(BM_WriteStreamToFile)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
