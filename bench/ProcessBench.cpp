#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The game this build made, or the one PROWL_BENCH_BINARY names (to time another build's the
// same way).
std::string ProwlBinary() {
    const char* other = std::getenv("PROWL_BENCH_BINARY");
    return other && *other ? other : PROWL_BINARY;
}

// A started `prowl`, its standard output read through a pipe.
class ProwlProcess {
public:
    explicit ProwlProcess(std::vector<std::string> args) {
        args.insert(args.begin(), ProwlBinary());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        out_ = pipeEnds[0];
    }
    ~ProwlProcess() {
        if (out_ >= 0) ::close(out_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProwlProcess(const ProwlProcess&) = delete;
    ProwlProcess& operator=(const ProwlProcess&) = delete;

    // Blocks until the process writes a whole line; false when it ends first.
    bool WaitForLine() {
        char c = 0;
        for (;;) {
            const ssize_t got = ::read(out_, &c, 1);
            if (got == 1 && c == '\n') return true;
            if (got == 0 || (got < 0 && errno != EINTR)) return false;
        }
    }
    // The exit status once it ends by itself; `peakMegabytes` gets its largest resident size.
    int Wait(double& peakMegabytes) {
        int status = 0;
        rusage usage{};
        ::wait4(pid_, &status, 0, &usage);
        pid_ = -1;
        peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// A headless `prowl` from its start (the process, the host's systems, the gameplay scene of a
// new game) to the end of its first gameplay frame: the script's snapshot after that frame
// writes the line the timer stops at. The exit after it is not timed; `peak_MB` is the process's
// largest resident size.
void BM_ProcessStartUp(benchmark::State& state) {
    const std::filesystem::path folder = "/tmp/prowl-bench-process";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string script = (folder / "first-frame.jsonl").string();
    std::ofstream(script) << "{\"do\": \"wait\", \"frames\": 1}\n"
                          << "{\"do\": \"snapshot\", \"label\": \"first frame\"}\n"
                          << "{\"do\": \"quit\"}\n";
    const std::string data = (folder / "data").string();
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);  // a new game every time
        state.ResumeTiming();
        ProwlProcess prowl(
            {"--headless", "--scene", "GamePlay", "--data-dir", data, "--script", script});
        const bool seen = prowl.WaitForLine();
        state.PauseTiming();
        if (!seen || prowl.Wait(peak) != 0) {
            state.SkipWithError("prowl did not reach its first gameplay frame");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
