// End-to-end tests: each runs the built program as a child process, the way a
// user meets it, and reads its standard output, standard error and exit status.
#include "case_name.hpp"
#include "expected_output.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using process::Input;
using process::Invocation;
using process::Outcome;
using process::Output;

constexpr const char* program = POKAZIVAC_PROGRAM;
constexpr const char* failureMessage =
    "pokazivac: pogreška: ispis na standardni izlaz nije uspio\n";

Outcome run(const Invocation& invocation)
{
    return process::run(program, invocation);
}

// Checks the seven lines to the letter, against src/output.txt. The address
// is the one thing that may differ between runs, so it is taken from line 4
// and must stand again, unchanged, on line 7.
void expectDemonstration(const std::string& out)
{
    EXPECT_TRUE(expected_output::printedIn(out));
}

struct Case {
    const char* name;
    // Read through GetParam(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    Invocation invocation;
};

// Names a case in test listings and failures, in place of a dump of its bytes.
void PrintTo(const Case& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class PrintsTheDemonstration : public testing::TestWithParam<Case> {};

// The default standard input is an open pipe that never gets data, so a
// program that read it would wait, and the runner's deadline would end it.
TEST_P(PrintsTheDemonstration, SevenLinesEmptyStandardErrorAndStatusZero)
{
    const Outcome outcome = run(GetParam().invocation);
    expectDemonstration(outcome.out);
    EXPECT_EQ(outcome.err, "") << "the program wrote to standard error";
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "the program " << process::howItEnded(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Invocations, PrintsTheDemonstration,
    testing::Values(Case{"NoArguments", {}},
                    Case{"ArgumentsAreIgnored", {{"--help", "", "-v", "two words"}}},
                    Case{"StandardInputClosed", {{}, Input::Closed}},
                    Case{"StandardInputAtEndOfFile", {{}, Input::AtEndOfFile}}),
    CaseName());

// A reader on a pipe must get each line as soon as it is written, so each
// line must leave the program in a write() of its own.
TEST(Flushing, EveryLineReachesAPipeInAWriteOfItsOwn)
{
    if (!process::packetPipesWork()) {
        GTEST_SKIP() << "the kernel refuses packet-mode pipes";
    }
    Invocation invocation;
    invocation.output = Output::PacketPipe;
    const Outcome outcome = run(invocation);
    expectDemonstration(outcome.out);
    EXPECT_EQ(outcome.outReads.size(), expected_output::lines().size())
        << "the " << expected_output::lines().size() << " lines reached the pipe in "
        << outcome.outReads.size() << " write() calls, not one each";
    for (const auto& packet : outcome.outReads) {
        EXPECT_EQ(packet.find('\n'), packet.size() - 1)
            << "a write() held other than one whole line: \"" << packet << '"';
    }
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "the program " << process::howItEnded(outcome);
}

// Writing all seven lines of a normal run to a file gives the lines whose
// size sets the limits in the cases below.
std::size_t outputSize()
{
    Invocation invocation;
    invocation.output = Output::LimitedFile;
    invocation.fileSizeLimit = 1U << 20U;
    return run(invocation).out.size();
}

// Which bytes of the output can be written: all of them but the last (so
// only the seventh line fails), or none at all.
enum class Room : std::uint8_t { AllButTheLastByte, None };

// How SIGPIPE stands when the program starts.
enum class Sigpipe : std::uint8_t { Default, Ignored };

struct FailureCase {
    const char* name;
    // Read through GetParam(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    Output output;
    // cppcheck-suppress unusedStructMember
    Room room;
    // cppcheck-suppress unusedStructMember
    Sigpipe sigpipe = Sigpipe::Default;
};

void PrintTo(const FailureCase& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class FailedOutput : public testing::TestWithParam<FailureCase> {};

// When the lines cannot be written, even when only the last one fails, the
// program must say so on standard error, in one line written at once, and
// end with a failure status. A reader that went away is such a failure too
// where SIGPIPE was ignored: each write then fails with EPIPE.
TEST_P(FailedOutput, IsReportedInOneWriteOnStandardErrorWithStatusFailure)
{
    Invocation invocation;
    invocation.output = GetParam().output;
    invocation.sigpipeIgnored = GetParam().sigpipe == Sigpipe::Ignored;
    invocation.packetStandardError = process::packetPipesWork();
    if (GetParam().room == Room::AllButTheLastByte) {
        const std::size_t size = outputSize();
        ASSERT_GT(size, 1U) << "a normal run wrote " << size
                            << " bytes to a file, too few to fail only at its last";
        invocation.fileSizeLimit = size - 1;
    }
    const Outcome outcome = run(invocation);
    EXPECT_TRUE(process::exitedWith(outcome, EXIT_FAILURE))
        << "the program " << process::howItEnded(outcome);
    EXPECT_EQ(outcome.err, failureMessage) << "standard error did not hold the one message";
    if (invocation.packetStandardError && !outcome.errReads.empty()) {
        EXPECT_EQ(outcome.errReads.size(), 1U)
            << "the message took " << outcome.errReads.size() << " write() calls, not one";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedOutput,
    testing::Values(FailureCase{"DiskFull", Output::DevFull, Room::None},
                    FailureCase{"StandardOutputClosed", Output::Closed, Room::None},
                    FailureCase{"OnlyTheSeventhLineFails", Output::LimitedFile,
                                Room::AllButTheLastByte},
                    FailureCase{"ReaderGoneWithSigpipeIgnored", Output::ReaderGone, Room::None,
                                Sigpipe::Ignored}),
    CaseName());

// A reader that went away ends the program the usual Unix way, as it does
// `head` or `cat`, rather than with an error message of its own.
TEST(BrokenPipe, ReaderThatWentAwayEndsTheProgramBySigpipe)
{
    Invocation invocation;
    invocation.output = Output::ReaderGone;
    const Outcome outcome = run(invocation);
    EXPECT_TRUE(process::killedBy(outcome, SIGPIPE))
        << "the program " << process::howItEnded(outcome);
    EXPECT_EQ(outcome.err, "");
}

} // namespace
