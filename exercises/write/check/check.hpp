// What the judges of the exercises share: the texts of a report in the
// learner's language and the way they are laid out. A judge (judge.hpp)
// runs the learner's function on a table of cases, each in a driver of its
// own, and at the first case that goes wrong writes what is wrong.
#pragma once

#include "guard.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// The language of the report, which check.cmake passes to the judge.
enum class Language : std::uint8_t { English, Croatian };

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

inline void writeLine(std::string line)
{
    std::replace(line.begin(), line.end(), unbroken, ' ');
    std::cout << line << '\n';
}

// What a wrapped text's first line and each line after it begin with.
struct Margins {
    std::string_view first;
    std::string_view rest;
};

// Writes text, its lines broken between words before column 80.
inline void wrapped(std::string_view text, Margins margins)
{
    constexpr std::size_t lineWidth = 79;
    std::string line(margins.first);
    bool bare = true; // no word yet on this line
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!bare && width(line) + 1 + width(word) > lineWidth) {
            writeLine(line);
            line = margins.rest;
            bare = true;
        }
        if (!bare) {
            line += ' ';
        }
        line += word;
        bare = false;
    }
    writeLine(line);
}

// Writes a paragraph indented by four spaces.
inline void paragraph(std::string_view text)
{
    wrapped(text, {"    ", "    "});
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

// What a case left beside what was expected, and what that most likely means:
// the report says them in the learner's language, and the step page, made in
// both, says the expected values and the mistake beside the steps.
struct Outcome {
    std::string after;
    Text expected;
    Text mistake;
};

// A text that reads the same in both languages, such as a line of numbers.
inline Text both(const std::string& text)
{
    return {text, text};
}

// Texts of whole sentences, one after another in each language.
inline Text sentences(const std::vector<Text>& parts)
{
    Text joined;
    for (const Text& part : parts) {
        joined.english += (joined.english.empty() ? "" : " ") + part.english;
        joined.croatian += (joined.croatian.empty() ? "" : " ") + part.croatian;
    }
    return joined;
}

} // namespace check
