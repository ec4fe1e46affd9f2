// Times whole runs of two programs, launched alternately in rounds, and
// prints the median over the rounds of how many times longer the second
// takes than the first. Usage:
//   startup_benchmark REFERENCE PROGRAM [LAUNCHES_PER_ROUND] [ROUNDS]
// Each launch writes to /dev/null, so the terminal's speed is not measured.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long defaultLaunches = 1000;
constexpr long defaultRounds = 11;

[[noreturn]] void fail(const std::string& message)
{
    std::cerr << "startup_benchmark: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

// Launches the program `launches` times, one after another, and returns the
// seconds taken in all. Ends the benchmark if a launch fails.
double timeLaunches(const std::string& program, long launches)
{
    std::string name = program; // posix_spawn wants argv as char*, not const char*
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{name.data(), nullptr};

    const auto start = Clock::now();
    for (long launch = 0; launch < launches; ++launch) {
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        if (spawned != 0) {
            fail(program + ": " + std::strerror(spawned));
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fail(program + " did not end with status 0");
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

long positiveNumber(const std::string& text, const std::string& what)
{
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value <= 0) {
        fail(what + " must be a positive whole number, not \"" + text + '"');
    }
    return value;
}

double microsecondsPerRun(double seconds, long launches)
{
    return 1e6 * seconds / static_cast<double>(launches);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv, std::next(argv, argc));
    if (args.size() < 3 || args.size() > 5) {
        std::cerr << "usage: startup_benchmark REFERENCE PROGRAM [LAUNCHES_PER_ROUND] [ROUNDS]\n";
        return EXIT_FAILURE;
    }
    const std::string& reference = args[1];
    const std::string& program = args[2];
    const long launches =
        args.size() > 3 ? positiveNumber(args[3], "LAUNCHES_PER_ROUND") : defaultLaunches;
    const long rounds = args.size() > 4 ? positiveNumber(args[4], "ROUNDS") : defaultRounds;

    std::cout << std::fixed;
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
        std::cout << "round " << std::setw(2) << round + 1 << ": reference " << std::setw(7)
                  << std::setprecision(1) << microsecondsPerRun(referenceTime, launches)
                  << " us, program " << std::setw(7) << microsecondsPerRun(programTime, launches)
                  << " us a run, ratio " << std::setprecision(3) << ratios.back() << std::endl;
    }
    std::cout << "median of " << rounds << " rounds of " << launches << " launches each:\n"
              << std::setprecision(1) << "  reference "
              << microsecondsPerRun(median(referenceTimes), launches) << " us a run, program "
              << microsecondsPerRun(median(programTimes), launches) << " us a run\n"
              << std::setprecision(3) << "  program / reference: " << median(ratios)
              << " (target: at most 1.25)\n";
    return 0;
}
