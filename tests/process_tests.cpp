// Tests of the runner the other tests start the program with: a program that
// hangs must fail its test at the deadline, never hang the suite.
#include "case_name.hpp"
#include "process.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>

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

} // namespace
