// The cases and the diagnoses that zamijeni and zamijeniReferencama share:
// the same swap, once through pointers and once through references.
#pragma once

#include "check.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace check {

// What differs between the two swaps.
struct Swap {
    // Calls the learner's function on the two variables.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the exercise's own parameters
    void (*call)(std::int32_t& prvi, std::int32_t& drugi);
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

// Why a swap of two different variables, holding first and second, left
// them holding prvi and drugi; starter says that the file is still the
// starter.
inline Text mistakeOf(const Swap& swap, bool starter, std::int32_t first, std::int32_t second,
                      std::int32_t prvi, std::int32_t drugi)
{
    const std::string firstNumber = std::to_string(first);
    const std::string secondNumber = std::to_string(second);
    // The two numbers as the function's code names them, and the assignment
    // that writes over each.
    const std::string firstInCode = swap.throughReferences ? "prvi" : "*prvi";
    const std::string secondInCode = swap.throughReferences ? "drugi" : "*drugi";
    const std::string overFirst = code(firstInCode + " = " + secondInCode + ";");
    const std::string overSecond = code(secondInCode + " = " + firstInCode + ";");
    if (prvi == first && drugi == second) {
        return starter ? doesNothingYet(swap.name) : swap.nothingChanged;
    }
    if (prvi == second && drugi == second) {
        return {"The first number, " + firstNumber + ", is lost: both are now " + secondNumber +
                    ". The line " + overFirst + " writes over the " + firstNumber +
                    " before anything has kept it, and " + overSecond + " then copies the " +
                    secondNumber + " back. Keep " + firstInCode +
                    " in a helper variable before you write over it.",
                "Prvi broj, " + firstNumber + ", izgubljen je: oba su sada " + secondNumber +
                    ". Naredba " + overFirst + " prepisuje broj " + firstNumber +
                    " prije nego što je igdje sačuvan, a " + overSecond +
                    " zatim samo upisuje natrag isti broj " + secondNumber + ". Spremite " +
                    firstInCode + " u pomoćnu varijablu prije nego što ga prepišete."};
    }
    if (prvi == first && drugi == first) {
        return {"The second number, " + secondNumber + ", is lost: both are now " + firstNumber +
                    ". The line " + overSecond + " writes over the " + secondNumber +
                    " before anything has kept it. Keep " + secondInCode +
                    " in a helper variable before you write over it.",
                "Drugi broj, " + secondNumber + ", izgubljen je: oba su sada " + firstNumber +
                    ". Naredba " + overSecond + " prepisuje broj " + secondNumber +
                    " prije nego što je igdje sačuvan. Spremite " + secondInCode +
                    " u pomoćnu varijablu prije nego što ga prepišete."};
    }
    return {"The numbers should have traded places.", "Brojevi su trebali zamijeniti mjesta."};
}

// Swaps two different variables: they must trade their numbers.
inline int checkTwo(Language language, const Swap& swap, bool starter, std::int32_t first,
                    std::int32_t second)
{
    const Case given{callOf(swap, "prvi", "drugi"), pair(first, second)};
    announce(language, given);
    std::int32_t prvi = first;
    std::int32_t drugi = second;
    swap.call(prvi, drugi);
    if (prvi == second && drugi == first) {
        return 0;
    }
    return fail(language, given,
                {pair(prvi, drugi), pair(second, first),
                 in(language, mistakeOf(swap, starter, first, second, prvi, drugi))});
}

// Swaps a variable with itself: it must keep its number.
inline int checkSame(Language language, const Swap& swap, std::int32_t number)
{
    const Case given{callOf(swap, "broj", "broj"), "broj = " + std::to_string(number)};
    announce(language, given);
    std::int32_t broj = number;
    swap.call(broj, broj);
    if (broj == number) {
        return 0;
    }
    const std::string now = std::to_string(broj);
    const Text mistake{
        "Swapping a number with itself must leave it as it was, but it became " + now +
            ". A swap without a helper variable (with ^, or with + and -) fails when both "
            "parameters stand for the same number: its first step already changes that one "
            "number. Use a helper variable.",
        "Zamjena broja sa samim sobom mora ga ostaviti nepromijenjenim, a on je postao " + now +
            ". Zamjena bez pomoćne varijable (operatorom ^ ili operatorima + i -) ne uspijeva kad "
            "oba parametra "
            "označavaju isti broj: već prvi korak mijenja taj jedini broj. Upotrijebite "
            "pomoćnu varijablu."};
    return fail(language, given, {"broj = " + now, given.before, in(language, mistake)});
}

// Every case of a swap, in order; the status of the first that goes wrong.
inline int checkSwap(Language language, const Swap& swap, bool starter)
{
    // Two pairs, so that a function that writes fixed numbers is found out.
    const std::array pairs{std::pair{3, 7}, std::pair{-40, 12}};
    for (const auto& [first, second] : pairs) {
        if (const int status = checkTwo(language, swap, starter, first, second); status != 0) {
            return status;
        }
    }
    if (const int status = checkSame(language, swap, 5); status != 0) {
        return status;
    }
    return solved();
}

} // namespace check
