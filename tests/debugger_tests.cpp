// Runs the program under gdb with the session the README shows, and checks
// what that session is there to show: the address postaviBroj gets is the
// address of main's broj, and the program prints that same address.
#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The session, as the README shows it, is the same on every machine but for
// addresses, directories, process numbers and the kind of watchpoint.
std::string normalized(const std::string& line)
{
    static const std::regex address("0x[0-9a-f]+");
    static const std::regex directory("[^ ]*/src/");
    static const std::regex processNumber("process [0-9]+");
    static const std::regex hardware("Hardware watchpoint");
    std::string result = std::regex_replace(line, address, "0x?");
    result = std::regex_replace(result, directory, "src/");
    result = std::regex_replace(result, processNumber, "process ?");
    return std::regex_replace(result, hardware, "Watchpoint");
}

// The address in the first line that matches the pattern, whose one group
// is the address; empty where no line matches.
std::string addressIn(const std::vector<std::string>& lines, const std::regex& pattern)
{
    for (const auto& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, pattern)) {
            return match[1];
        }
    }
    return "";
}

// One gdb run serves every test of the session.
const process::Outcome& session()
{
    static const process::Outcome outcome = [] {
        process::Invocation invocation;
        invocation.arguments = {
            "-q", "-batch", "-nx", "-x", POKAZIVAC_GDB_SCRIPT, POKAZIVAC_PROGRAM};
        // gdb -batch reads no commands from standard input, and a program
        // that wrongly read it would meet end of file rather than hang gdb.
        invocation.input = process::Input::AtEndOfFile;
        invocation.deadline = std::chrono::seconds{30};
        return process::run(POKAZIVAC_GDB, invocation);
    }();
    return outcome;
}

// What gdb and the program wrote, for a failure message.
std::string said()
{
    return "gdb said:\n" + session().out + session().err;
}

TEST(DebuggerSession, TheWatchpointSeesPostaviBrojStore505InBroj)
{
    const std::vector<std::string> lines = linesOf(session().out);
    const std::vector<std::string> change{"Old value = 5", "New value = 505"};
    const auto found = std::search(lines.begin(), lines.end(), change.begin(), change.end());
    ASSERT_NE(found, lines.end()) << said();
    const auto where = std::next(found, 2);
    ASSERT_NE(where, lines.end()) << said();
    static const std::regex inPostaviBroj(R"((\(anonymous namespace\)::)?postaviBroj \(.*)");
    EXPECT_TRUE(std::regex_match(*where, inPostaviBroj))
        << "the watchpoint stopped elsewhere: " << *where;
}

// A program that printed &pokBroj in place of pokBroj would print an
// address, and the same one twice; only gdb shows it is not broj's.
TEST(DebuggerSession, AdresaAndBrojsAddressAndLineFourAreOneAddress)
{
    const std::vector<std::string> lines = linesOf(session().out);
    const std::string adresa = addressIn(lines, std::regex(R"(\$1 = \(.*\) (0x[0-9a-f]+))"));
    const std::string brojsAddress = addressIn(lines, std::regex(R"(\$2 = \(.*\) (0x[0-9a-f]+))"));
    const std::vector<std::string> report{"Prije pozivanja funkcije", "5", "5"};
    const auto heading = std::search(lines.begin(), lines.end(), report.begin(), report.end());
    ASSERT_GT(std::distance(heading, lines.end()), 3) << said();
    const std::string lineFour = *std::next(heading, 3);

    ASSERT_FALSE(adresa.empty()) << said();
    EXPECT_EQ(brojsAddress, adresa) << said();
    EXPECT_EQ(lineFour, adresa) << said();
}

// The transcript in both READMEs comes from docs/gdb-session.txt; every line
// of it must turn up, in order, in a real session.
TEST(DebuggerSession, MatchesTheTranscriptTheReadmesShow)
{
    std::ifstream file(POKAZIVAC_GDB_TRANSCRIPT);
    ASSERT_TRUE(file) << "cannot read " << POKAZIVAC_GDB_TRANSCRIPT;
    const std::string transcript{std::istreambuf_iterator<char>(file), {}};
    const std::vector<std::string> lines = linesOf(session().out);
    auto next = lines.begin();
    for (const auto& expected : linesOf(transcript)) {
        next = std::find_if(next, lines.end(), [&](const std::string& line) {
            return normalized(line) == normalized(expected);
        });
        ASSERT_NE(next, lines.end())
            << "not in the session, or out of order: \"" << expected << "\"\n"
            << said();
        ++next;
    }
    EXPECT_TRUE(process::exitedWith(session(), 0)) << "wait status " << session().waitStatus;
}

} // namespace
