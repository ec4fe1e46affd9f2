/*
 * Holds a program's printed text to the lines stated in a text file. lines() reads and checks that
 * file, and line(), beforeTheAddress() and printedIn() all take its result, so a faulty file gives
 * each of them an empty list and fails the calling test. The address changes between runs, so the
 * file has a mark in its place, and printedIn() asks there for a pointer that is the same both
 * times.
 */
#include "expected_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace expected_output {

namespace {

constexpr const char* addressMark = "A";

// What is wrong with the file's lines, in words; empty where nothing is.
// The file is held to what the lesson shows: broj read through pokBroj is
// broj read directly, the address stands twice, and the call changes broj.
std::string faultsOf(const std::vector<std::string>& stated)
{
    // Must come first: the lookups below index by Line and need all LineCount lines to exist.
    if (stated.size() != LineCount) {
        return "it holds " + std::to_string(stated.size()) + " lines, not " +
               std::to_string(LineCount);
    }
    if (stated[Address] != addressMark || stated[AddressAgain] != addressMark) {
        return "lines 4 and 7, the address, must each be A";
    }
    if (stated[Before] != stated[BeforeThroughPointer] ||
        stated[After] != stated[AfterThroughPointer]) {
        return "line 3 must be line 2, and line 6 line 5: each reads broj through pokBroj";
    }
    if (stated[Before] == stated[After]) {
        return "line 5 must differ from line 2: the call changes broj";
    }
    return "";
}

// Lines `marked` - 1 to `marked` + 1 of what was printed, numbered from 1,
// `marked` marked, for a failure message.
std::string around(const std::vector<std::string>& printed, std::size_t marked)
{
    std::ostringstream quoted;
    const std::size_t first = marked == 0 ? 0 : marked - 1;
    const std::size_t end = std::min(printed.size(), marked + 2);
    for (std::size_t index = first; index < end; ++index) {
        quoted << (index == marked ? "  > " : "    ") << index + 1 << " | " << printed[index]
               << '\n';
    }
    return quoted.str();
}

// Whether the line is an address as the stream writes a pointer: read back
// as one, it gives a pointer that is not null, and uses the whole line.
bool isAnAddress(const std::string& text)
{
    std::istringstream parse(text);
    void* pointer = nullptr;
    parse >> pointer;
    return parse && parse.peek() == std::char_traits<char>::eof() && pointer != nullptr;
}

} // namespace

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    // "a\nb" and "a\nb\n" both give two lines, which is why printedIn() looks at the last
    // character itself.
    for (std::string each; std::getline(stream, each);) {
        result.push_back(each);
    }
    return result;
}

const char* path()
{
    return POKAZIVAC_OUTPUT;
}

const std::vector<std::string>& lines()
{
    static const std::vector<std::string> stated = [] {
        std::ifstream file(path());
        const std::vector<std::string> read =
            linesOf({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
        // Reading through buffer iterators leaves the stream's state alone, so this tests whether
        // the file opened.
        return file ? read : std::vector<std::string>{};
    }();
    static const std::string faults = stated.empty() ? "it cannot be read" : faultsOf(stated);
    if (!faults.empty()) {
        // Kept out of the static initialisers, so that every test that asks for the lines fails,
        // not just the first.
        ADD_FAILURE() << path() << ": " << faults;
        // Static because a reference to it is returned.
        static const std::vector<std::string> none;
        return none;
    }
    return stated;
}

std::string line(Line place)
{
    const std::vector<std::string>& stated = lines();
    // A list that is not empty has passed faultsOf(), so it holds LineCount lines.
    return stated.empty() ? "" : stated[place];
}

std::vector<std::string> beforeTheAddress()
{
    const std::vector<std::string>& stated = lines();
    if (stated.empty()) {
        return {};
    }
    const auto address = std::next(stated.begin(), Address);
    return {stated.begin(), address};
}

testing::AssertionResult printedIn(const std::string& out)
{
    const std::vector<std::string>& stated = lines();
    if (stated.empty()) {
        return testing::AssertionFailure() << path() << " states no lines to compare with";
    }
    const std::vector<std::string> printed = linesOf(out);
    if (printed.empty()) {
        return testing::AssertionFailure() << "the program printed nothing";
    }
    // The empty fallback is never compared: with so few lines, the loop fails at or before the
    // first missing one.
    const std::string address = printed.size() > Address ? printed.at(Address) : "";
    // Runs to the longer of the two, so both missing and extra lines are found, but an earlier
    // line that differs is reported first.
    for (std::size_t index = 0; index < std::max(stated.size(), printed.size()); ++index) {
        if (index >= printed.size()) {
            return testing::AssertionFailure() << "the program printed " << printed.size()
                                               << " lines, not " << stated.size() << "; the last:\n"
                                               << around(printed, printed.size() - 1);
        }
        if (index >= stated.size()) {
            return testing::AssertionFailure()
                   << "the program printed a line more than " << path() << " states:\n"
                   << around(printed, index);
        }
        const bool isAddress = stated[index] == addressMark;
        if (isAddress && !isAnAddress(printed[index])) {
            return testing::AssertionFailure()
                   << "line " << index + 1 << " should be the address of broj, and is not one:\n"
                   << around(printed, index);
        }
        // The first address is compared with itself, so it only has to read as a pointer; the
        // later one must match it as text.
        const std::string& expected = isAddress ? address : stated[index];
        if (printed[index] != expected) {
            testing::AssertionResult failure = testing::AssertionFailure();
            failure << "line " << index + 1 << ": ";
            if (isAddress) {
                failure << "the address should be the one of line " << Address + 1 << ", "
                        << address;
            } else {
                failure << path() << " states \"" << expected << '"';
            }
            return failure << ", the program printed \"" << printed[index] << "\":\n"
                           << around(printed, index);
        }
    }
    // out has a last character here, since output without lines was turned away above.
    if (out.back() != '\n') {
        return testing::AssertionFailure() << "the last line is not ended by a newline:\n"
                                           << around(printed, printed.size() - 1);
    }
    return testing::AssertionSuccess();
}

} // namespace expected_output
