// Tests of the runner the other tests start the program with: a program that
// hangs must fail its test at the deadline, never hang the suite, and what a
// program leaves running must end with it.
#include "case_name.hpp"
#include "process.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

namespace {

struct HangCase {
    const char* name;
    // Read through GetParam(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char* script; // run by sh -c
    // cppcheck-suppress unusedStructMember
    const char* failure; // what the test's failure must say
};

void PrintTo(const HangCase& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class AHangingChild : public testing::TestWithParam<HangCase> {};

TEST_P(AHangingChild, IsKilledAtTheDeadlineAndTheTestFailsSayingSo)
{
    process::Invocation invocation;
    invocation.arguments = {"-c", GetParam().script};
    invocation.deadline = std::chrono::seconds{1};
    process::Outcome outcome;
    EXPECT_NONFATAL_FAILURE(outcome = process::run("/bin/sh", invocation), GetParam().failure);
    EXPECT_TRUE(process::killedBy(outcome, SIGKILL))
        << "the child " << process::howItEnded(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Hangs, AHangingChild,
    testing::Values(HangCase{"WithItsStreamsOpen", "exec sleep 30",
                             "its standard output or error was still open"},
                    HangCase{"AfterClosingItsStreams", "exec >&- 2>&-; exec sleep 30",
                             "it had closed its standard output and error, but did not exit"}),
    CaseName());

// Whether the process is still running: neither gone nor a zombie that its
// new parent has yet to reap.
bool running(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        return false;
    }
    const std::string after = line.substr(line.rfind(')') + 1);
    return after.size() > 1 && after[1] != 'Z' && after[1] != 'X';
}

// A child that leaves a process behind, holding its streams: the child's
// whole group is ended with it, so the test neither waits for the process
// nor leaves it running.
TEST(AChildThatLeavesAProcess, HasItEndedWithIt)
{
    process::Invocation invocation;
    invocation.arguments = {"-c", "sleep 30 & echo $!"};
    const process::Outcome outcome = process::run("/bin/sh", invocation);
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "the child " << process::howItEnded(outcome);
    const std::string pid = outcome.out.substr(0, outcome.out.find('\n'));
    ASSERT_FALSE(pid.empty()) << "the child did not say what it left";
    // SIGKILL is sent, not waited for: it takes a moment to land.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{2};
    while (running(pid) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_FALSE(running(pid)) << "the process it left, " << pid << ", is still running";
}

} // namespace
