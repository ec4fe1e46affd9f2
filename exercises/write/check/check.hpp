// What the checkers of the exercises share. A checker calls the learner's
// function on a table of cases and, at the first case that goes wrong, writes
// what is wrong and ends with status 1; with every case right, it ends with
// status 0 (see fail and solved). check.cmake runs it and shows what it
// writes, except the lines that begin with "@": before each case the checker
// writes "@case", the lines that say which case it is, each behind "@ ", and
// what a crash in it would most likely mean, each line behind "@why ";
// check.cmake shows those only when the function crashes or hangs there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// The language check.cmake asks for, as the checker's first argument.
enum class Language : std::uint8_t { English, Croatian };

// What check.cmake tells the checker: the language, and by a second
// argument, "starter", whether the exercise's file is still the starter as
// it comes.
struct Arguments {
    Language language;
    bool starter;
};

inline Arguments argumentsOf(int argc, char** argv)
{
    // main's arguments come as a C array; this is the one place they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::vector<std::string_view> given(argv, argv + argc);
    return {given.size() > 1 && given[1] == "hr" ? Language::Croatian : Language::English,
            given.size() > 2 && given[2] == "starter"};
}

// A text in both languages.
struct Text {
    std::string english;
    std::string croatian;
};

// What a starter that leaves everything as it was means: no mistake, only
// a function not written yet.
inline Text doesNothingYet(const std::string& function)
{
    return {"The file is unchanged: " + function + " does nothing yet. Write its body.",
            "Datoteka je nepromijenjena: funkcija " + function +
                " još ništa ne radi. Napišite njezino tijelo."};
}

inline const std::string& in(Language language, const Text& text)
{
    return language == Language::Croatian ? text.croatian : text.english;
}

// Characters, not bytes, so that Croatian letters count as one: every byte
// but a UTF-8 continuation byte, 10xxxxxx, begins a character.
inline std::size_t width(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// A piece of code in a paragraph, which its lines are never broken inside:
// its spaces are kept as a character that paragraph writes as a space.
constexpr char unbroken = '\x1f';

inline std::string code(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', unbroken);
    return text;
}

// Whether check.cmake shows a line always, or only when the run ends in the
// case it belongs to.
enum class Shown : std::uint8_t { Always, OnlyIfItEndsThere };

inline void writeLine(Shown shown, std::string line)
{
    std::replace(line.begin(), line.end(), unbroken, ' ');
    std::cout << (shown == Shown::Always ? "" : "@why ") << "    " << line << '\n';
}

// Writes a paragraph indented by four spaces, its lines broken between words
// before column 80.
inline void paragraph(std::string_view text, Shown shown = Shown::Always)
{
    constexpr std::size_t lineWidth = 79 - 4;
    std::string line;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && width(line) + 1 + width(word) > lineWidth) {
            writeLine(shown, line);
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    writeLine(shown, line);
}

// The lines of a diagnosis, their labels padded by hand to one width in
// each language.
enum class Line : std::uint8_t { Call, Before, After, Expected };

inline const char* label(Language language, Line line)
{
    const bool croatian = language == Language::Croatian;
    switch (line) {
    case Line::Call:
        return croatian ? "    Poziv:         " : "    Call:      ";
    case Line::Before:
        return croatian ? "    Prije poziva:  " : "    Before:    ";
    case Line::After:
        return croatian ? "    Nakon poziva:  " : "    After:     ";
    case Line::Expected:
        return croatian ? "    Očekivano:     " : "    Expected:  ";
    }
    return "";
}

// A case as the learner reads it: the call, and what the caller's variables
// hold before it.
struct Case {
    std::string call;
    std::string before;
};

// Says, before a case runs, which it is and what a crash in it would most
// likely mean. Flushed, so that the lines are out even if the call crashes.
inline void announce(Language language, const Case& given, std::string_view crash = "")
{
    std::cout << "@case\n"
              << "@ " << label(language, Line::Call) << given.call << '\n'
              << "@ " << label(language, Line::Before) << given.before << '\n';
    if (!crash.empty()) {
        paragraph(crash, Shown::OnlyIfItEndsThere);
    }
    std::cout << std::flush;
}

// What a case left beside what was expected, and what that most likely means.
struct Outcome {
    std::string after;
    std::string expected;
    std::string mistake;
};

// Writes the diagnosis of the first case that went wrong, and gives the
// checker's status for it. "@unsolved" tells check.cmake that the checker,
// not the learner's function, ended the run.
inline int fail(Language language, const Case& given, const Outcome& outcome)
{
    std::cout << label(language, Line::Call) << given.call << '\n'
              << label(language, Line::Before) << given.before << '\n'
              << label(language, Line::After) << outcome.after << '\n'
              << label(language, Line::Expected) << outcome.expected << '\n';
    paragraph(outcome.mistake);
    std::cout << "@unsolved" << std::endl;
    return 1;
}

// The checker's status once every case has been right.
inline int solved()
{
    std::cout << "@solved" << std::endl;
    return 0;
}

} // namespace check
