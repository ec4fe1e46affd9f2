// Runs the program under gdb as the README does: the batch session it shows,
// and the prompt it leaves a learner at. Checks what both are there to show:
// the address postaviBroj gets is the address of main's broj, the program
// prints that same address, and the store through it changes broj.
#include "case_name.hpp"
#include "expected_output.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using expected_output::linesOf;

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

// The values gdb printed, by their number: "$4 = 7" gives "4" -> "7".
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
// the program prints it; empty where the lines before it are not there.
std::string lineFourIn(const std::vector<std::string>& lines)
{
    const std::vector<std::string> before = expected_output::beforeTheAddress();
    if (before.empty()) {
        return "";
    }
    const auto heading = std::search(lines.begin(), lines.end(), before.begin(), before.end());
    const auto address = heading == lines.end()
                             ? lines.end()
                             : std::next(heading, static_cast<std::ptrdiff_t>(before.size()));
    return address == lines.end() ? "" : *address;
}

// gdb's lines from `from` on, at most `count` of them, each with its number,
// for a failure message: the lines around what a test looked for, never the
// whole session.
std::string excerpt(const std::vector<std::string>& lines,
                    std::vector<std::string>::const_iterator from, std::ptrdiff_t count = 5)
{
    if (from == lines.end()) {
        return "    (nothing more)\n";
    }
    std::ostringstream quoted;
    const auto end =
        std::distance(from, lines.end()) > count ? std::next(from, count) : lines.end();
    for (auto each = from; each != end; ++each) {
        quoted << "    " << std::distance(lines.begin(), each) + 1 << " | " << *each << '\n';
    }
    return quoted.str();
}

// Where a test found nothing to point at: the lines around the first that
// begins with `near`, if there is one, else the last lines gdb wrote and the
// first of its errors, which tell where it stopped.
std::string whatGdbWrote(const process::Outcome& outcome, const std::string& near = "")
{
    const std::vector<std::string> lines = linesOf(outcome.out);
    const auto found = near.empty()
                           ? lines.end()
                           : std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
                                 return line.compare(0, near.size(), near) == 0;
                             });
    if (found != lines.end()) {
        return "around its first \"" + near + "\", gdb wrote:\n" +
               excerpt(lines, found == lines.begin() ? found : std::prev(found));
    }
    constexpr std::ptrdiff_t shown = 6;
    const auto last = std::distance(lines.begin(), lines.end()) > shown
                          ? std::prev(lines.end(), shown)
                          : lines.begin();
    std::string said = "gdb's last lines were:\n" + excerpt(lines, last, shown);
    const std::vector<std::string> errors = linesOf(outcome.err);
    if (!errors.empty()) {
        said += "and its first errors:\n" + excerpt(errors, errors.begin(), 3);
    }
    return said;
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

// The change the program makes to broj, as src/output.txt states it (lines
// 2 and 5), is what the watchpoint must report, in postaviBroj.
TEST(DebuggerSession, TheWatchpointSeesPostaviBrojChangeBroj)
{
    using expected_output::line;
    const std::vector<std::string> lines = linesOf(session().out);
    const std::vector<std::string> change{"Old value = " + line(expected_output::Before),
                                          "New value = " + line(expected_output::After)};
    const auto found = std::search(lines.begin(), lines.end(), change.begin(), change.end());
    if (found == lines.end()) {
        FAIL() << "the watchpoint did not report \"" << change[0] << "\" then \"" << change[1]
               << "\" (" << expected_output::path() << ", lines 2 and 5); "
               << whatGdbWrote(session(), "Old value = ");
    }
    const auto where = std::next(found, 2);
    if (where == lines.end()) {
        FAIL() << "gdb wrote nothing after \"" << change[1] << "\", where it names the function";
    }
    static const std::regex inPostaviBroj(R"((\(anonymous namespace\)::)?postaviBroj \(.*)");
    EXPECT_TRUE(std::regex_match(*where, inPostaviBroj))
        << "the watchpoint stopped elsewhere than in postaviBroj:\n"
        << excerpt(lines, found);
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
    ASSERT_FALSE(lineFour.empty())
        << "the program's lines before its address are not in the "
           "session; "
        << whatGdbWrote(session(), expected_output::line(expected_output::Heading));

    ASSERT_FALSE(adresa.empty()) << "print adresa gave no pointer as $1 but \"" << values["1"]
                                 << "\"; " << whatGdbWrote(session(), "$1 = ");
    EXPECT_EQ(brojsAddress, adresa) << "print &broj, in main, gave \"" << values["2"]
                                    << "\"; print adresa, in postaviBroj, \"" << values["1"] << '"';
    EXPECT_EQ(lineFour, adresa) << "the program printed \"" << lineFour
                                << "\" as its address; print adresa gave \"" << values["1"] << '"';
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
        const auto from = next;
        next = std::find_if(next, lines.end(), [&](const std::string& line) {
            return normalized(line) == normalized(expected);
        });
        if (next == lines.end()) {
            FAIL() << POKAZIVAC_GDB_TRANSCRIPT << " shows \"" << expected
                   << "\", which is not in the session after the line before it; there, gdb "
                      "wrote:\n"
                   << excerpt(lines, from);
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

// Whether gdb printed, as $<number>, the value src/output.txt states at
// that place; in words where it did not.
testing::AssertionResult gave(std::map<std::string, std::string>& values, const std::string& number,
                              const char* command, expected_output::Line place)
{
    const std::string expected = expected_output::line(place);
    if (values[number] == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << command << " gave $" << number << " = \"" << values[number] << "\"; "
           << expected_output::path() << " states \"" << expected << "\" on line " << place + 1;
}

// The script must leave the program alive, stopped in postaviBroj before the
// store: a script that let it finish would leave every command to fail with
// "No symbol "adresa" in current context."
TEST(DebuggerPrompt, AnswersTheReadmesCommandsWithTheProgramStoppedInPostaviBroj)
{
    const std::vector<std::string> lines = promptLines();
    auto values = valuesIn(lines);
    const std::string adresa = addressOf(values["1"]);
    ASSERT_FALSE(adresa.empty()) << "print adresa gave no pointer as $1 but \"" << values["1"]
                                 << "\"; " << whatGdbWrote(prompt(), "$1 = ");
    EXPECT_TRUE(gave(values, "2", "print *adresa, before the store,", expected_output::Before));
    EXPECT_EQ(addressOf(values["3"]), adresa)
        << "print &broj, in main, gave \"" << values["3"] << "\", not adresa";
    EXPECT_TRUE(
        gave(values, "4", "print *adresa, after next ran the store,", expected_output::After));
    EXPECT_TRUE(gave(values, "5", "print broj, in main,", expected_output::After));

    static const std::regex exited(R"(\[Inferior 1 \(process [0-9]+\) exited normally\])");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return std::regex_match(line, exited); }))
        << "continue did not let the program end normally; " << whatGdbWrote(prompt());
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

// Names a case in failures, in place of a dump of its bytes.
void PrintTo(const DebuggerExerciseCase& testCase, std::ostream* stream)
{
    *stream << testCase.folder;
}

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
    ASSERT_FALSE(address.empty()) << "the program's lines before its address are not there; "
                                  << whatGdbWrote(outcome);

    const std::vector<std::string> answers = linesOf(contentsOf(folder + "/answers.txt"));
    ASSERT_FALSE(answers.empty()) << folder << "/answers.txt states no answer";
    auto next = lines.begin();
    for (const auto& answer : answers) {
        const std::vector<std::string> expected = withAddress(wordsOf(answer), address);
        const auto from = next;
        next = std::find_if(next, lines.end(),
                            [&](const std::string& line) { return wordsOf(line) == expected; });
        if (next == lines.end()) {
            FAIL() << "gdb did not answer \"" << answer << "\" (A: " << address
                   << ") after the lines before it in answers.txt; there, it wrote:\n"
                   << excerpt(lines, from);
        }
        ++next;
    }
    EXPECT_TRUE(process::exitedWith(outcome, 0)) << "gdb " << process::howItEnded(outcome);
}

INSTANTIATE_TEST_SUITE_P(Exercises, DebuggerExercise, testing::ValuesIn(debuggerExercises()),
                         CaseName());

} // namespace
