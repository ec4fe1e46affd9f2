// Runs the program under gdb as the README does: the batch session it shows,
// and the prompt it leaves a learner at. Checks what both are there to show:
// the address postaviBroj gets is the address of main's broj, the program
// prints that same address, and the store through it changes broj.
#include "case_name.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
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
// addresses, process numbers and the kind of watchpoint. The scripts have gdb
// name the source file without its directory, so where the checkout is
// (a path with spaces, say) does not show.
std::string normalized(const std::string& line)
{
    static const std::regex address("0x[0-9a-f]+");
    static const std::regex processNumber("process [0-9]+");
    static const std::regex hardware("Hardware watchpoint");
    std::string result = std::regex_replace(line, address, "0x?");
    result = std::regex_replace(result, processNumber, "process ?");
    return std::regex_replace(result, hardware, "Watchpoint");
}

// The values gdb printed, by their number: "$4 = 505" gives "4" -> "505".
std::map<std::string, std::string> valuesIn(const std::vector<std::string>& lines)
{
    static const std::regex numbered(R"(\$([0-9]+) = (.*))");
    std::map<std::string, std::string> values;
    for (const auto& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, numbered)) {
            values[match[1]] = match[2];
        }
    }
    return values;
}

// The address in a pointer value; empty where the value is not a pointer.
// gdb prints a pointer's value as its type and address, and the name of a
// symbol there if there is one: "(int32_t *) 0x7fffffffe524", or
// "(int32_t *) 0x555555558010 <broj>".
std::string addressOf(const std::string& value)
{
    static const std::regex pointer(R"(\([^()]*\*\) (0x[0-9a-f]+)( <.*>)?)");
    std::smatch match;
    return std::regex_match(value, match, pointer) ? std::string(match[1]) : "";
}

// Line 4 of the program's output among gdb's lines: the address of broj, as
// the program prints it; empty where the first four lines are not there.
std::string lineFourIn(const std::vector<std::string>& lines)
{
    const std::vector<std::string> report{"Prije pozivanja funkcije", "5", "5"};
    const auto heading = std::search(lines.begin(), lines.end(), report.begin(), report.end());
    return std::distance(heading, lines.end()) > 3 ? *std::next(heading, 3) : "";
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs gdb on the debug program with the script, and with what it reads
// from standard input.
process::Outcome underGdb(std::vector<std::string> options, const std::string& script,
                          process::Input input, const std::string& inputText = "")
{
    process::Invocation invocation;
    invocation.arguments = std::move(options);
    invocation.arguments.insert(invocation.arguments.end(),
                                {"-q", "-nx", "-x", script, POKAZIVAC_PROGRAM});
    invocation.input = input;
    invocation.inputText = inputText;
    invocation.deadline = std::chrono::seconds{30};
    return process::run(POKAZIVAC_GDB, invocation);
}

// One gdb run serves every test of the batch session. gdb -batch reads no
// commands from standard input, and a program that wrongly read it would
// meet end of file rather than hang gdb.
const process::Outcome& session()
{
    static const process::Outcome outcome =
        underGdb({"-batch"}, POKAZIVAC_GDB_SCRIPT, process::Input::AtEndOfFile);
    return outcome;
}

// What gdb and the program wrote, for a failure message.
std::string said(const process::Outcome& outcome = session())
{
    return "gdb said:\n" + outcome.out + outcome.err;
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
    auto values = valuesIn(lines);
    const std::string adresa = addressOf(values["1"]);
    const std::string brojsAddress = addressOf(values["2"]);
    const std::string lineFour = lineFourIn(lines);
    ASSERT_FALSE(lineFour.empty()) << "the program's first four lines are not in the session\n"
                                   << said();

    ASSERT_FALSE(adresa.empty()) << "print adresa gave no pointer as $1\n" << said();
    EXPECT_EQ(brojsAddress, adresa) << said();
    EXPECT_EQ(lineFour, adresa) << said();
}

// The transcript in both READMEs comes from docs/gdb-session.txt; every line
// of it must turn up, in order, in a real session.
TEST(DebuggerSession, MatchesTheTranscriptTheReadmesShow)
{
    ASSERT_TRUE(std::ifstream(POKAZIVAC_GDB_TRANSCRIPT))
        << "cannot read " << POKAZIVAC_GDB_TRANSCRIPT;
    const std::string transcript = contentsOf(POKAZIVAC_GDB_TRANSCRIPT);
    const std::vector<std::string> lines = linesOf(session().out);
    auto next = lines.begin();
    for (const auto& expected : linesOf(transcript)) {
        next = std::find_if(next, lines.end(), [&](const std::string& line) {
            return normalized(line) == normalized(expected);
        });
        if (next == lines.end()) {
            FAIL() << "not in the session, or out of order: \"" << expected << "\"\n" << said();
        }
        ++next;
    }
    EXPECT_TRUE(process::exitedWith(session(), 0)) << "gdb " << process::howItEnded(session());
}

// The README's interactive command, with the commands the lesson has a
// learner type (gdb/prompt.gdb) fed to the prompt through standard input.
// They print, in order: adresa ($1), *adresa ($2), &broj in main ($3),
// *adresa after next ($4) and broj in main ($5).
const process::Outcome& prompt()
{
    static const process::Outcome outcome =
        underGdb({}, POKAZIVAC_GDB_PROMPT_SCRIPT, process::Input::Text,
                 contentsOf(POKAZIVAC_GDB_PROMPT_COMMANDS));
    return outcome;
}

// The lines gdb wrote at a prompt, each without the "(gdb) " that gdb, at a
// prompt fed from a pipe, writes before each answer.
std::vector<std::string> promptLines(const process::Outcome& outcome = prompt())
{
    const std::string gdbPrompt = "(gdb) ";
    std::vector<std::string> lines = linesOf(outcome.out);
    for (std::string& line : lines) {
        if (line.compare(0, gdbPrompt.size(), gdbPrompt) == 0) {
            line.erase(0, gdbPrompt.size());
        }
    }
    return lines;
}

// The script must leave the program alive, stopped in postaviBroj before the
// store: a script that let it finish would leave every command to fail with
// "No symbol "adresa" in current context."
TEST(DebuggerPrompt, AnswersTheReadmesCommandsWithTheProgramStoppedInPostaviBroj)
{
    const std::vector<std::string> lines = promptLines();
    auto values = valuesIn(lines);
    const std::string adresa = addressOf(values["1"]);
    ASSERT_FALSE(adresa.empty()) << "print adresa gave no pointer as $1\n" << said(prompt());
    EXPECT_EQ(values["2"], "5") << "print *adresa, before the store\n" << said(prompt());
    EXPECT_EQ(addressOf(values["3"]), adresa) << "print &broj, in main\n" << said(prompt());
    EXPECT_EQ(values["4"], "505") << "print *adresa, after next ran the store\n" << said(prompt());
    EXPECT_EQ(values["5"], "505") << "print broj, in main\n" << said(prompt());

    static const std::regex exited(R"(\[Inferior 1 \(process [0-9]+\) exited normally\])");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return std::regex_match(line, exited); }))
        << "continue did not let the program end normally\n"
        << said(prompt());
    EXPECT_TRUE(process::exitedWith(prompt(), 0)) << "gdb " << process::howItEnded(prompt());
}

// The exercises done in gdb, the debug/ folders of exercises/list.txt: each
// gives the commands typed at the prompt (commands.gdb) and the lines gdb
// must answer with, in that order (answers.txt), A standing for the address
// of broj, as line 4 of the output shows it. Spaces and tabs count alike.
struct DebuggerExerciseCase {
    // Read through GetParam() and CaseName(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    std::string folder; // debug/bytes
    // cppcheck-suppress unusedStructMember
    std::string name;
};

std::vector<DebuggerExerciseCase> debuggerExercises()
{
    std::vector<DebuggerExerciseCase> cases;
    std::istringstream list(POKAZIVAC_DEBUG_EXERCISES);
    for (std::string folder; std::getline(list, folder, ',');) {
        std::string name = folder.substr(folder.find('/') + 1);
        std::replace(name.begin(), name.end(), '-', '_');
        cases.push_back({folder, name});
    }
    return cases;
}

// The words of a line, each run of spaces and tabs one break.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// An answer's words with A, as a word or before a colon, made the address.
std::vector<std::string> withAddress(std::vector<std::string> words, const std::string& address)
{
    for (std::string& word : words) {
        if (word == "A" || word == "A:") {
            word.replace(0, 1, address);
        }
    }
    return words;
}

class DebuggerExercise : public testing::TestWithParam<DebuggerExerciseCase> {};

TEST_P(DebuggerExercise, GdbAnswersTheExercisesCommandsAsItStates)
{
    const std::string folder = std::string(POKAZIVAC_EXERCISES) + "/" + GetParam().folder;
    ASSERT_TRUE(std::ifstream(folder + "/commands.gdb"))
        << "cannot read " << folder << "/commands.gdb";
    ASSERT_TRUE(std::ifstream(folder + "/answers.txt"))
        << "cannot read " << folder << "/answers.txt";
    const process::Outcome outcome = underGdb({}, POKAZIVAC_GDB_PROMPT_SCRIPT, process::Input::Text,
                                              contentsOf(folder + "/commands.gdb"));
    const std::vector<std::string> lines = promptLines(outcome);
    const std::string address = lineFourIn(lines);
    ASSERT_FALSE(address.empty()) << "the program's first four lines are not there\n"
                                  << said(outcome);

    const std::vector<std::string> answers = linesOf(contentsOf(folder + "/answers.txt"));
    ASSERT_FALSE(answers.empty()) << folder << "/answers.txt states no answer";
    auto next = lines.begin();
    for (const auto& answer : answers) {
        const std::vector<std::string> expected = withAddress(wordsOf(answer), address);
        next = std::find_if(next, lines.end(),
                            [&](const std::string& line) { return wordsOf(line) == expected; });
        if (next == lines.end()) {
            FAIL() << "gdb did not answer \"" << answer << "\" (A: " << address
                   << ") after the lines before it in answers.txt\n"
                   << said(outcome);
        }
        ++next;
    }
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "gdb " << process::howItEnded(outcome);
}

INSTANTIATE_TEST_SUITE_P(Exercises, DebuggerExercise, testing::ValuesIn(debuggerExercises()),
                         CaseName());

} // namespace
