// Forms on large cases, run in-process from start-up through the menu as the headless mode
// runs them (printer output to /dev/null), and the whole program started as a process: all 18
// forms of the chapter 13 sample against start-up and quit, side by side.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/large_case.hpp"
#include "platform/machine.hpp"
#include "shell/program.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace {

namespace fs = std::filesystem;

// Case folders made once per size and removed at the end of the run.
class Cases {
  public:
    ~Cases() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& large(long n, bool whole_case = true) {
        const std::string key = std::to_string(n) + (whole_case ? "" : "-creditors");
        auto it = made_.find(key);
        if (it == made_.end()) {
            const fs::path dir = root_ / key;
            fd::bench::write_large_case(dir, n, "PLAIN", whole_case);
            it = made_.emplace(key, dir).first;
        }
        return it->second;
    }
    const fs::path& sample() {
        if (sample_.empty()) {
            sample_ = root_ / "sample";
            fd::bench::write_large_case(sample_, 0);
        }
        return sample_;
    }

  private:
    fs::path root_ = fs::temp_directory_path() / ("formdeck-bench-" + std::to_string(::getpid()));
    std::map<std::string, fs::path> made_;
    fs::path sample_;
};

Cases& cases() {
    static Cases c;
    return c;
}

// One run of the program in this process: start-up, the menu keys, the form, the menu again.
void run_keys(const fs::path& dir, const std::string& keys) {
    fd::Machine m;
    m.files.use_one_directory(dir);
    m.printer.use_file("/dev/null");
    m.script_keys(keys);
    const fd::ProgramEnd end = fd::run_program(m);
    if (end.status != 3) throw std::runtime_error("the run did not end at the menu: " + keys);
}

void form_on_large_case(benchmark::State& state, const std::string& keys, bool whole_case = true) {
    const fs::path& dir = cases().large(state.range(0), whole_case);
    for (auto _ : state) run_keys(dir, keys);
    state.SetComplexityN(state.range(0));
}

void BM_MatrixToTextFile(benchmark::State& state) {
    form_on_large_case(state, "B<ENTER>A1NN", false);
}
BENCHMARK(BM_MatrixToTextFile)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

void BM_SchedulesA(benchmark::State& state) {
    form_on_large_case(state, "C<ENTER>");
}
void BM_StatementOfIntent(benchmark::State& state) {
    form_on_large_case(state, "R<ENTER>");
}
void BM_SchedulesB(benchmark::State& state) {
    form_on_large_case(state, "D<ENTER>");
}
void BM_Summary(benchmark::State& state) {
    form_on_large_case(state, "M<ENTER>");
}
void BM_ExecutoryContracts(benchmark::State& state) {
    form_on_large_case(state, "N<ENTER>");
}
void BM_PlanSummary(benchmark::State& state) {
    form_on_large_case(state, "L<ENTER>1Y");
}
void BM_Petition(benchmark::State& state) {
    form_on_large_case(state, "A<ENTER>YY");
}
void BM_Verification(benchmark::State& state) {
    form_on_large_case(state, "Q<ENTER>");
}
void BM_StatementInBusiness(benchmark::State& state) {
    form_on_large_case(state, "E<ENTER>");
}
void BM_StatementNotInBusiness(benchmark::State& state) {
    form_on_large_case(state, "F<ENTER>");
}
#define FORM_SIZES RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_SchedulesA)->FORM_SIZES;
BENCHMARK(BM_StatementOfIntent)->FORM_SIZES;
BENCHMARK(BM_SchedulesB)->FORM_SIZES;
BENCHMARK(BM_Summary)->FORM_SIZES;
BENCHMARK(BM_ExecutoryContracts)->FORM_SIZES;
BENCHMARK(BM_PlanSummary)->FORM_SIZES;
BENCHMARK(BM_Petition)->FORM_SIZES;
BENCHMARK(BM_Verification)->FORM_SIZES;
BENCHMARK(BM_StatementInBusiness)->FORM_SIZES;
BENCHMARK(BM_StatementNotInBusiness)->FORM_SIZES;

// The program as a process in the sample's folder, headless, its printer output discarded;
// started by posix_spawn, so that this benchmark's own memory costs the child nothing. The key
// script is written before the clock starts: `script` names it in `dir`.
const fs::path& key_script(const fs::path& dir, const std::string& keys) {
    static std::map<std::string, fs::path> written;
    auto it = written.find(keys);
    if (it == written.end()) {
        const fs::path script = dir / ("bench-" + std::to_string(written.size()) + ".keys");
        FILE* f = std::fopen(script.c_str(), "wb");
        if (f == nullptr) throw std::runtime_error("cannot write the key script");
        std::fputs(keys.c_str(), f);
        std::fclose(f);
        it = written.emplace(keys, script).first;
    }
    return it->second;
}

// Returns the child's processor time (user and system) in milliseconds.
double run_program_process(const fs::path& dir, const fs::path& script) {
    // FORMDECK_BENCH_PROGRAM times another build of the program side by side.
    const char* other = std::getenv("FORMDECK_BENCH_PROGRAM");
    const std::string program =
        other != nullptr ? std::string(other) : std::string(FORMDECK_BINARY_DIR) + "/formdeck";
    const std::string keys_env = "FORMDECK_KEYS=" + script.string();
    char lpt1_env[] = "FORMDECK_LPT1=/dev/null";
    char* const envp[] = {const_cast<char*>(keys_env.c_str()), lpt1_env, nullptr};
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot run " + program);
    int status = 0;
    rusage used {};
    ::wait4(pid, &status, 0, &used);
    if (!WIFEXITED(status)) throw std::runtime_error(program + " did not end normally");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

// Every form of the menu marked and printed in one go, with each one's answers.
constexpr const char* all_forms = "A+B+C+D+E+F+G+H+I+J+K+L+M+N+O+P+Q+R+<ENTER>YYP1NN11Y";

void BM_AllFormsOfTheSampleProcess(benchmark::State& state) {
    const fs::path& dir = cases().sample();
    const fs::path& script = key_script(dir, all_forms);
    for (auto _ : state) run_program_process(dir, script);
}
BENCHMARK(BM_AllFormsOfTheSampleProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartUpAndQuitProcess(benchmark::State& state) {
    const fs::path& dir = cases().sample();
    const fs::path& script = key_script(dir, "<ESC>");
    for (auto _ : state) run_program_process(dir, script);
}
BENCHMARK(BM_StartUpAndQuitProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two runs above side by side: each iteration runs all 18 forms and then start-up and
// quit, so that both meet the machine in the same state; the counters are the medians of the
// wall times of each and their ratio, and the same of the processor time the two children
// used (less disturbed by other work on the machine).
void BM_AllFormsAgainstStartUpProcess(benchmark::State& state) {
    const fs::path& dir = cases().sample();
    const fs::path& forms_script = key_script(dir, all_forms);
    const fs::path& quit_script = key_script(dir, "<ESC>");
    std::vector<double> forms, start_up, forms_cpu, start_up_cpu;
    const auto timed = [&](const fs::path& script, std::vector<double>& wall,
                           std::vector<double>& cpu) {
        const auto from = std::chrono::steady_clock::now();
        cpu.push_back(run_program_process(dir, script));
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
                .count());
    };
    for (auto _ : state) {
        timed(forms_script, forms, forms_cpu);
        timed(quit_script, start_up, start_up_cpu);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["forms_ms"] = median(forms);
    state.counters["start_up_ms"] = median(start_up);
    state.counters["ratio"] = median(forms) / median(start_up);
    state.counters["forms_cpu_ms"] = median(forms_cpu);
    state.counters["start_up_cpu_ms"] = median(start_up_cpu);
    state.counters["cpu_ratio"] = median(forms_cpu) / median(start_up_cpu);
}
BENCHMARK(BM_AllFormsAgainstStartUpProcess)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4.0)
    ->UseRealTime();

void BM_AllFormsOfTheSample(benchmark::State& state) {
    const fs::path& dir = cases().sample();
    for (auto _ : state) run_keys(dir, all_forms);
}
BENCHMARK(BM_AllFormsOfTheSample)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    const fs::path& dir = cases().sample();
    for (auto _ : state) run_keys(dir, "");
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
