// The benchmark's C programs (bench/stdio_reference.c) must print what the
// program prints, as src/output.txt states it: the benchmark times them
// against the program as doing the same work.
#include "case_name.hpp"
#include "expected_output.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Peer {
    const char* name;
    // Read through GetParam(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char* program;
};

void PrintTo(const Peer& peer, std::ostream* stream)
{
    *stream << peer.name;
}

class CPeer : public testing::TestWithParam<Peer> {};

TEST_P(CPeer, PrintsTheProgramsLines)
{
    const process::Outcome outcome = process::run(GetParam().program, {});
    EXPECT_TRUE(expected_output::printedIn(outcome.out));
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "the program " << process::howItEnded(outcome);
}

INSTANTIATE_TEST_SUITE_P(Benchmark, CPeer,
                         testing::Values(Peer{"Dynamic", POKAZIVAC_STDIO_DYNAMIC},
                                         Peer{"Static", POKAZIVAC_STDIO_STATIC}),
                         CaseName());

} // namespace
