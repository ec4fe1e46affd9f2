// The cases and the diagnoses that zamijeni and zamijeniReferencama share:
// the same swap, once through pointers and once through references.
#pragma once

#include "check.hpp"

#include <cstdint>
#include <string>

namespace check {

// What differs between the two swaps.
struct Swap {
    void (*call)(std::int32_t& prvi, std::int32_t& drugi); // calls the learner's function
    std::string name;                                      // "zamijeni"
    bool throughReferences;                                // or through pointers
    Text nothingChanged; // why a swap can leave both numbers as they were
};

// The call as the caller writes it, on two variables of its own.
inline std::string call(const Swap& swap, const std::string& prvi, const std::string& drugi)
{
    const std::string addressOf = swap.throughReferences ? "" : "&";
    return swap.name + "(" + addressOf + prvi + ", " + addressOf + drugi + ")";
}

inline std::string pair(std::int32_t prvi, std::int32_t drugi)
{
    return "prvi = " + std::to_string(prvi) + ", drugi = " + std::to_string(drugi);
}

// Swaps two different variables: they must trade their numbers.
inline int checkTwo(Language language, const Swap& swap, std::int32_t a, std::int32_t b)
{
    const std::string theCall = call(swap, "prvi", "drugi");
    announce(language, theCall, pair(a, b));
    std::int32_t prvi = a;
    std::int32_t drugi = b;
    swap.call(prvi, drugi);
    if (prvi == b && drugi == a) {
        return 0;
    }

    const std::string sa = std::to_string(a);
    const std::string sb = std::to_string(b);
    // The two numbers as the function's code names them, and the two
    // assignments that lose one of them.
    const std::string f = swap.throughReferences ? "prvi" : "*prvi";
    const std::string s = swap.throughReferences ? "drugi" : "*drugi";
    const std::string fromSecond = code(f + " = " + s + ";");
    const std::string fromFirst = code(s + " = " + f + ";");
    Text mistake{"The numbers should have traded places.", "Brojevi su trebali zamijeniti mjesta."};
    if (prvi == a && drugi == b) {
        mistake = swap.nothingChanged;
    } else if (prvi == b && drugi == b) {
        mistake = {"The first number, " + sa + ", is lost: both are now " + sb + ". The line " + f +
                       " = " + s + "; writes over the " + sa +
                       " before anything has kept it, and " + s + " = " + f + "; then copies the " +
                       sb + " back. Keep " + f + " in a helper variable before you write over it.",
                   "Prvi broj, " + sa + ", izgubljen je: oba su sada " + sb + ". Naredba " + f +
                       " = " + s + "; prepisuje broj " + sa +
                       " prije nego što je igdje sačuvan, a " + s + " = " + f +
                       "; zatim samo vraća isti broj " + sb + ". Spremite " + f +
                       " u pomoćnu varijablu prije nego što ga prepišete."};
    } else if (prvi == a && drugi == a) {
        mistake = {
            "The second number, " + sb + ", is lost: both are now " + sa + ". The line " + s +
                " = " + f + "; writes over the " + sb + " before anything has kept it. Keep " + s +
                " in a helper variable before you write over it.",
            "Drugi broj, " + sb + ", izgubljen je: oba su sada " + sa + ". Naredba " + s + " = " +
                f + "; prepisuje broj " + sb + " prije nego što je igdje sačuvan. Spremite " + s +
                " u pomoćnu varijablu prije nego što ga prepišete."};
    }
    return fail(language,
                {theCall, pair(a, b), pair(prvi, drugi), pair(b, a), mistake.in(language)});
}

// Swaps a variable with itself: it must keep its number.
inline int checkSame(Language language, const Swap& swap, std::int32_t a)
{
    const std::string theCall = call(swap, "broj", "broj");
    const std::string before = "broj = " + std::to_string(a);
    announce(language, theCall, before);
    std::int32_t broj = a;
    swap.call(broj, broj);
    if (broj == a) {
        return 0;
    }
    const std::string now = std::to_string(broj);
    const Text mistake{
        "Swapping a number with itself must leave it as it was, but it became " + now +
            ". A swap without a helper variable (with ^, or with + and -) fails when both "
            "parameters stand for the same number: its first step already changes that one "
            "number. Use a helper variable.",
        "Zamjena broja sa samim sobom mora ga ostaviti kakav jest, a on je postao " + now +
            ". Zamjena bez pomoćne varijable (s ^ ili s + i -) ne uspijeva kad oba parametra "
            "označavaju isti broj: već prvi korak mijenja taj jedini broj. Upotrijebite "
            "pomoćnu varijablu."};
    return fail(language, {theCall, before, "broj = " + now, before, mistake.in(language)});
}

// Every case of a swap, in order; the status of the first that goes wrong.
inline int checkSwap(Language language, const Swap& swap)
{
    struct Numbers {
        std::int32_t prvi;
        std::int32_t drugi;
    };
    // Two pairs, so that a function that writes fixed numbers is found out.
    for (const Numbers numbers : {Numbers{3, 7}, Numbers{-40, 12}}) {
        if (const int status = checkTwo(language, swap, numbers.prvi, numbers.drugi); status != 0) {
            return status;
        }
    }
    if (const int status = checkSame(language, swap, 5); status != 0) {
        return status;
    }
    return solved();
}

} // namespace check
