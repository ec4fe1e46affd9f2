// Times whole runs of two programs, launched alternately in rounds, and
// prints the median over the rounds of how many times longer the second
// takes than the first. Usage:
//   startup_benchmark REFERENCE PROGRAM [LAUNCHES_PER_ROUND] [ROUNDS]
// Each launch writes to /dev/null, so the terminal's speed is not measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Launches the program `launches` times, one after another, and returns the
// seconds taken in all. Ends the benchmark if a launch fails.
double timeLaunches(const char* program, long launches)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    const auto start = Clock::now();
    for (long i = 0; i < launches; ++i) {
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
        int status = 0;
        if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "startup_benchmark: %s did not run cleanly (%s)\n", program,
                         spawned != 0 ? std::strerror(spawned) : "bad exit status");
            std::exit(EXIT_FAILURE);
        }
    }
    const std::chrono::duration<double> taken = Clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    return taken.count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long positiveArgument(const char* text, const char* what)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0) {
        std::fprintf(stderr, "startup_benchmark: %s must be a positive whole number: %s\n", what,
                     text);
        std::exit(EXIT_FAILURE);
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr,
                     "usage: startup_benchmark REFERENCE PROGRAM [LAUNCHES_PER_ROUND] [ROUNDS]\n");
        return EXIT_FAILURE;
    }
    const char* reference = argv[1];
    const char* program = argv[2];
    const long launches = argc > 3 ? positiveArgument(argv[3], "LAUNCHES_PER_ROUND") : 1000;
    const long rounds = argc > 4 ? positiveArgument(argv[4], "ROUNDS") : 11;

    std::vector<double> referenceTimes;
    std::vector<double> programTimes;
    std::vector<double> ratios;
    for (long round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always runs on a warmer machine.
        double referenceTime = 0;
        double programTime = 0;
        if (round % 2 == 0) {
            referenceTime = timeLaunches(reference, launches);
            programTime = timeLaunches(program, launches);
        } else {
            programTime = timeLaunches(program, launches);
            referenceTime = timeLaunches(reference, launches);
        }
        referenceTimes.push_back(referenceTime);
        programTimes.push_back(programTime);
        ratios.push_back(programTime / referenceTime);
        std::printf("round %2ld: reference %7.1f us, program %7.1f us a run, ratio %.3f\n",
                    round + 1, 1e6 * referenceTime / static_cast<double>(launches),
                    1e6 * programTime / static_cast<double>(launches), ratios.back());
    }
    const auto perRun = [launches](const std::vector<double>& times) {
        return 1e6 * median(times) / static_cast<double>(launches);
    };
    std::printf("median of %ld rounds of %ld launches each:\n", rounds, launches);
    std::printf("  reference %.1f us a run, program %.1f us a run\n", perRun(referenceTimes),
                perRun(programTimes));
    std::printf("  program / reference: %.3f (target: at most 1.25)\n", median(ratios));
    return 0;
}
