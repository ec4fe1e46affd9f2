// The cases and the diagnoses that zamijeni and zamijeniReferencama share:
// the same swap, once through pointers and once through references.
#pragma once

#include "judge.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace check {

// What differs between the two swaps.
struct Swap {
    std::string name;       // "zamijeni"
    bool throughReferences; // or through pointers
    Text nothingChanged;    // why a swap can leave both numbers as they were
};

// The call as the caller writes it, on two variables of its own.
inline std::string callOf(const Swap& swap, const std::string& variable, const std::string& other)
{
    const std::string addressOf = swap.throughReferences ? "" : "&";
    return swap.name + "(" + addressOf + variable + ", " + addressOf + other + ")";
}

inline std::string pair(std::int32_t prvi, std::int32_t drugi)
{
    return "prvi = " + std::to_string(prvi) + ", drugi = " + std::to_string(drugi);
}

// Whether the learner's code, its comments blanked, holds the statement,
// whatever spaces it is written with.
inline bool holds(const std::vector<std::string>& lines, const std::string& statement)
{
    const auto spaceless = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char letter) { return letter == ' ' || letter == '\t'; }),
                   text.end());
        return text;
    };
    const std::string sought = spaceless(statement);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return spaceless(line).find(sought) != std::string::npos;
    });
}

// Why a swap of two different variables, holding first and second, left
// them holding prvi and drugi; starter says that the file is still the
// starter, and written is the learner's code, so that a line is named only
// where the learner wrote it.
inline Text mistakeOf(const Swap& swap, bool starter, const std::vector<std::string>& written,
                      std::int32_t first, std::int32_t second, std::int32_t prvi,
                      std::int32_t drugi)
{
    const std::string firstNumber = std::to_string(first);
    const std::string secondNumber = std::to_string(second);
    // The two numbers as the function's code names them, and the assignment
    // that writes over each.
    const std::string firstInCode = swap.throughReferences ? "prvi" : "*prvi";
    const std::string secondInCode = swap.throughReferences ? "drugi" : "*drugi";
    const std::string overFirstLine = firstInCode + " = " + secondInCode + ";";
    const std::string overSecondLine = secondInCode + " = " + firstInCode + ";";
    const std::string overFirst = code(overFirstLine);
    const std::string overSecond = code(overSecondLine);
    if (prvi == first && drugi == second) {
        return starter ? doesNothingYet(swap.name) : swap.nothingChanged;
    }
    // A number lost: which one, what lost it (the line that did, where the
    // learner wrote that line), and how to keep it.
    struct Lost {
        Text which;
        std::string inCode;
        std::string number;
        Text byLine;
        bool lineWritten;
    };
    const auto lost = [](const Lost& number) {
        const Text how =
            number.lineWritten
                ? number.byLine
                : Text{"The function stores a new number into " + code(number.inCode) +
                           " before the " + number.number + " has been kept anywhere.",
                       "Funkcija upisuje novi broj u " + code(number.inCode) +
                           " prije nego što je broj " + number.number + " igdje sačuvan."};
        return sentences(
            {number.which,
             how,
             {"Keep " + number.inCode + " in a helper variable before you write over it.",
              "Spremite " + number.inCode + " u pomoćnu varijablu prije nego što ga prebrišete."}});
    };
    if (prvi == second && drugi == second) {
        return lost(
            {{"The first number, " + firstNumber + ", is lost: both are now " + secondNumber + ".",
              "Prvi broj, " + firstNumber + ", izgubljen je: oba su broja sada " + secondNumber +
                  "."},
             firstInCode,
             firstNumber,
             {"The line " + overFirst + " writes over the " + firstNumber +
                  " before anything has kept it, and " + overSecond + " then copies the " +
                  secondNumber + " back.",
              "Naredba " + overFirst + " upisuje preko broja " + firstNumber +
                  " prije nego što je igdje sačuvan, a " + overSecond +
                  " zatim samo upisuje natrag isti broj " + secondNumber + "."},
             holds(written, overFirstLine) && holds(written, overSecondLine)});
    }
    if (prvi == first && drugi == first) {
        return lost(
            {{"The second number, " + secondNumber + ", is lost: both are now " + firstNumber + ".",
              "Drugi broj, " + secondNumber + ", izgubljen je: oba su broja sada " + firstNumber +
                  "."},
             secondInCode,
             secondNumber,
             {"The line " + overSecond + " writes over the " + secondNumber +
                  " before anything has kept it.",
              "Naredba " + overSecond + " upisuje preko broja " + secondNumber +
                  " prije nego što je igdje sačuvan."},
             holds(written, overSecondLine)});
    }
    return {"The numbers should have traded places.", "Brojevi su trebali zamijeniti mjesta."};
}

// The numbers a case's variables hold afterwards, from the driver's line;
// false if the line is not as the driver writes it.
inline bool numbersOf(const std::string& line, std::vector<std::int32_t>& numbers)
{
    std::istringstream words(line);
    numbers.clear();
    std::int64_t number = 0;
    while (words >> number) {
        numbers.push_back(static_cast<std::int32_t>(number));
    }
    return words.eof();
}

// Why a swap overflowed, where it did: it computed with the numbers rather
// than copying them.
inline Text overflowed(const Run& run)
{
    if (run.ending != Ending::Undefined ||
        run.undefined.what.rfind("signed integer overflow", 0) != 0) {
        return {};
    }
    return {"A swap that adds and subtracts the numbers overflows wherever their sum does not "
            "fit in a std::int32_t, and one that multiplies and divides them wherever their "
            "product does not, and divides by zero where a number is 0. A helper variable that "
            "keeps one number while the other is copied works for any two numbers.",
            "Zamjena koja brojeve zbraja i oduzima dovodi do preljeva kad god njihov zbroj ne "
            "stane u std::int32_t, a ona koja ih množi i dijeli kad god ne stane njihov umnožak, "
            "i dijeli nulom kad je jedan od brojeva 0. Pomoćna varijabla koja čuva jedan broj "
            "dok se drugi kopira radi za bilo koja dva broja."};
}

// Swaps two different variables: they must trade their numbers.
inline int checkTwo(Judge& judge, const Swap& swap, std::int32_t first, std::int32_t second)
{
    const Case given{callOf(swap, "prvi", "drugi"), pair(first, second)};
    const std::optional<std::string> line =
        judge.run(given, {first, second}, [&](const Run& run) { return overflowed(run); });
    std::vector<std::int32_t> after;
    if (!line || !numbersOf(*line, after) || after.size() != 2) {
        return judge.stopped();
    }
    const std::int32_t prvi = after[0];
    const std::int32_t drugi = after[1];
    if (prvi == second && drugi == first) {
        return 0;
    }
    return judge.fail(given,
                      {pair(prvi, drugi), both(pair(second, first)),
                       mistakeOf(swap, judge.starter(), judge.code(), first, second, prvi, drugi)});
}

// Swaps a variable with itself: it must keep its number.
inline int checkSame(Judge& judge, const Swap& swap, std::int32_t number)
{
    const Case given{callOf(swap, "broj", "broj"), "broj = " + std::to_string(number)};
    const std::optional<std::string> line = judge.run(given, {number});
    std::vector<std::int32_t> after;
    if (!line || !numbersOf(*line, after) || after.size() != 1) {
        return judge.stopped();
    }
    const std::int32_t broj = after[0];
    if (broj == number) {
        return 0;
    }
    const std::string now = std::to_string(broj);
    const Text mistake{
        "Swapping a number with itself must leave it as it was, but it became " + now +
            ". A swap without a helper variable (with ^, or with " + code("+ and -)") +
            " fails when both "
            "parameters refer to the same variable: its first step already changes that one "
            "variable. Use a helper variable.",
        "Zamjena broja sa samim sobom mora ga ostaviti nepromijenjenim, a on je postao " + now +
            ". Zamjena bez pomoćne varijable (operatorom ^ ili operatorima " + code("+ i -)") +
            " ne uspijeva kad "
            "oba parametra upućuju na istu varijablu: već prvi korak mijenja tu jedinu "
            "varijablu. Upotrijebite pomoćnu varijablu."};
    return judge.fail(given, {"broj = " + now, both(given.before), mistake});
}

// Every case of a swap, in order; the status of the first that goes wrong.
// Pairs of every kind, so that a function that writes fixed numbers, or
// that is right only for some, is found out: the first is the one the
// README shows.
inline int checkSwap(Judge& judge, const Swap& swap)
{
    const std::array pairs{
        std::pair{3, 7},
        std::pair{-40, 12},
        std::pair{7, 3},
        std::pair{9, 9},
        std::pair{0, -1},
        std::pair{-5, -8},
        std::pair{INT32_MIN, INT32_MAX},
        std::pair{INT32_MAX, INT32_MIN},
        std::pair{INT32_MIN, 0},
        std::pair{123456789, -987654321},
        // A swap that computes with the numbers overflows on these.
        std::pair{INT32_MAX, 1},
        std::pair{INT32_MIN, -1},
    };
    for (const auto& [first, second] : pairs) {
        if (const int status = checkTwo(judge, swap, first, second); status != 0) {
            return status;
        }
    }
    for (const std::int32_t number : {5, INT32_MIN, -1}) {
        if (const int status = checkSame(judge, swap, number); status != 0) {
            return status;
        }
    }
    return judge.solved();
}

} // namespace check
