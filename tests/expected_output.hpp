// What the program prints, as src/output.txt states it: one line a line, A
// standing for the address of broj. The tests read the file when they run,
// so a value changed in the program and in that file reaches every test, and
// a test that kept the old value cannot exist.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace expected_output {

// The seven lines by their place: the heading; broj, read directly and
// through pokBroj, before the call; the address; the same two after the
// call; the address again.
enum Line : std::uint8_t {
    Heading,
    Before,
    BeforeThroughPointer,
    Address,
    After,
    AfterThroughPointer,
    AddressAgain,
    LineCount
};

// The lines of a text, each without its newline.
std::vector<std::string> linesOf(const std::string& text);

// Where the file is, for a failure message.
const char* path();

// The file's lines; the test fails, naming the file, where it cannot be read
// or does not hold seven lines with A at the address's two places.
const std::vector<std::string>& lines();

// The line at that place, as the file states it; empty where lines() failed.
std::string line(Line place);

// The lines before the address, as the program prints them; where a run of
// them is found among other lines (gdb's), the address follows.
std::vector<std::string> beforeTheAddress();

// Whether `out` is the file's lines, each A the same address, the form the
// stream writes a pointer in. A mismatch is told in words: the line's number,
// what the file states and what was printed, and the lines around it.
testing::AssertionResult printedIn(const std::string& out);

} // namespace expected_output
