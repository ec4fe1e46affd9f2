// Checks podijeli.cpp: podijeli stores the quotient and the remainder through
// two pointers and returns true, or returns false and stores nothing.
#include "check.hpp"

#include <cstdint>
#include <string>

// Runs podijeli through a fixed table of calls and stops at the first one that goes wrong. Before
// each call, checkCase announces the call and the likely cause of a crash, then compares the
// returned bool and both variables with what the case demands. On a mismatch it picks one
// explanation, in English and Croatian, by how the result differs, and hands it to check::fail.
// Expected numbers are computed here with / and %, so a case's failure field has to be right: it
// alone decides whether that division is done.
bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak);

namespace {

using check::Language;
using check::Text;

// The numbers the caller's variables hold before each call: no case's
// quotient or remainder, so that any store shows.
constexpr std::int32_t kolicnikBefore = 11;
// A new case must keep clear of both numbers. 22 / 2, for example, has the quotient 11, so a
// podijeli that never stored it would still leave the expected number in kolicnik.
constexpr std::int32_t ostatakBefore = 22;

// Why a case must fail, if it must.
enum class Failure : std::uint8_t { None, ZeroDivisor, NullPointer, QuotientTooLarge };

// One call and the result it must have. The failure is stated by hand, not worked out from the
// other fields: a case marked None must have a divisor other than 0 and must not be INT32_MIN /
// -1, because the checker then does the division itself, and it must have both pointers, because
// both numbers are compared.
struct Case {
    std::int32_t djeljenik;
    std::int32_t djelitelj;
    // When set, nullptr is passed instead of the variable's address, and the variable is left out
    // of the texts shown.
    bool kolicnikNull;
    bool ostatakNull;
    Failure failure;
};

// The extremes by the names a learner knows them by.
std::string literal(std::int32_t number)
{
    if (number == INT32_MIN) {
        return "INT32_MIN";
    }
    if (number == INT32_MAX) {
        return "INT32_MAX";
    }
    return std::to_string(number);
}

std::string callOf(const Case& c)
{
    return "podijeli(" + literal(c.djeljenik) + ", " + literal(c.djelitelj) + ", " +
           (c.kolicnikNull ? "nullptr" : "&kolicnik") + ", " +
           (c.ostatakNull ? "nullptr" : "&ostatak") + ")";
}

// The caller's variables that a case has, with their numbers.
std::string variables(const Case& c, std::int32_t kolicnik, std::int32_t ostatak)
{
    std::string text;
    if (!c.kolicnikNull) {
        text = "kolicnik = " + std::to_string(kolicnik);
    }
    if (!c.ostatakNull) {
        // The comma goes in only when kolicnik was written first: "kolicnik = 11, ostatak = 22"
        // with both variables, "ostatak = 22" alone when kolicnik is null.
        text += (text.empty() ? "" : ", ") + ("ostatak = " + std::to_string(ostatak));
    }
    return text;
}

// Used for both the actual and the expected result, so that the two read alike, as in "returned
// true; kolicnik = 3, ostatak = 1".
std::string outcome(Language language, bool returned, const std::string& variablesText)
{
    const std::string word = language == Language::Croatian ? "vraćeno " : "returned ";
    return word + (returned ? "true" : "false") + "; " + variablesText;
}

// What a call that should have failed but crashed or returned true most
// likely did not check.
Text unchecked(const Case& c)
{
    const std::string byZero = check::code(literal(c.djeljenik) + " / 0");
    switch (c.failure) {
    case Failure::ZeroDivisor:
        return {"Division by zero was not checked for. " + byZero +
                    " has no value in C++: on most machines it ends the program. Check "
                    "whether djelitelj is 0 before dividing, and then return false.",
                "Dijeljenje nulom nije provjereno. " + byZero +
                    " u C++-u nema vrijednost: na većini računala prekida program. Prije "
                    "dijeljenja provjerite je li djelitelj jednak 0 i tada vratite false."};
    case Failure::QuotientTooLarge:
        return {"The division of INT32_MIN by -1 was not checked for. Its quotient, "
                "2147483648, is one more than the largest std::int32_t, so the division has "
                "no value in C++: on most machines it ends the program. Check whether "
                "djeljenik is INT32_MIN and djelitelj is -1 before dividing, and then return "
                "false.",
                "Dijeljenje broja INT32_MIN s -1 nije provjereno. Količnik, 2147483648, za "
                "jedan je veći od najvećeg broja tipa std::int32_t, pa to dijeljenje u C++-u "
                "nema vrijednost: na većini računala prekida program. Prije dijeljenja "
                "provjerite je li djeljenik jednak INT32_MIN, a djelitelj jednak -1, i tada "
                "vratite false."};
    case Failure::NullPointer:
        return {"A null pointer was not checked for. Storing through nullptr has no meaning "
                "in C++: on most systems it ends the program. Check whether kolicnik or "
                "ostatak is nullptr before storing, and then return false.",
                "Nul-pokazivač nije provjeren. Spremanje preko pokazivača nullptr u C++-u "
                "nema smisla: na većini sustava prekida program. Prije spremanja provjerite je "
                "li kolicnik ili ostatak jednak nullptr i tada vratite false."};
    case Failure::None:
        break;
    }
    // Reached for a case that must succeed: its text is empty, as there is no check the learner
    // could have forgotten.
    return {};
}

// Why a call that should have failed, and returned false, is still wrong: it
// stored.
Text storedOnFailure(std::int32_t kolicnik, std::int32_t ostatak)
{
    std::string english;
    std::string croatian;
    // Adds a variable to both sentences only if its number changed. If 7 / 2 is stored despite a
    // null ostatak, the English one says "kolicnik went from 11 to 3"; had both changed, " and "
    // would join the two parts. The caller comes here only when at least one number differs, so
    // the list is never empty.
    const auto changed = [&](const char* name, std::int32_t before, std::int32_t after) {
        if (before == after) {
            return;
        }
        const std::string from = std::to_string(before);
        const std::string to = std::to_string(after);
        english += (english.empty() ? "" : " and ") + (name + (" went from " + from + " to " + to));
        croatian +=
            (croatian.empty() ? "" : ", a ") + (name + (" se promijenio s " + from + " na " + to));
    };
    changed("kolicnik", kolicnikBefore, kolicnik);
    changed("ostatak", ostatakBefore, ostatak);
    return {"The function returned false but stored all the same: " + english +
                ". A call that fails must store nothing, so that the caller's variables keep "
                "their numbers. Make every check before the first store.",
            "Funkcija je vratila false, ali je ipak spremila vrijednost: " + croatian +
                ". Neuspjeli poziv ne smije ništa spremiti, kako bi varijable pozivatelja "
                "zadržale svoje vrijednosti. Sve provjere napravite prije prvog spremanja."};
}

// Why a call that should have succeeded went wrong.
Text wrongResult(const Case& c, bool returned, std::int32_t kolicnik, std::int32_t ostatak)
{
    const std::string a = literal(c.djeljenik);
    const std::string b = literal(c.djelitelj);
    const std::string division = check::code(a + " / " + b);
    const std::string remainder = check::code(a + " % " + b);
    // Only cases marked None get here, so neither operation divides by zero or overflows.
    const std::int32_t q = c.djeljenik / c.djelitelj;
    const std::int32_t r = c.djeljenik % c.djelitelj;
    const std::string sq = std::to_string(q);
    const std::string sr = std::to_string(r);
    const std::string onlyOne = check::code("INT32_MIN / -1");
    // Tested before the general refusal below, since it has a likelier cause: a learner who guards
    // against INT32_MIN / -1 by refusing every divisor of -1. INT32_MAX / -1 is -2147483647, which
    // fits, and brings that out.
    if (!returned && c.djelitelj == -1) {
        return {division + " is " + sq + ", which fits: only " + onlyOne +
                    " does not. Return false for that one division by -1, not for every one.",
                division + " iznosi " + sq + ", a to stane u std::int32_t: ne stane samo " +
                    onlyOne + ". Vratite false samo za to jedno dijeljenje s -1, a ne za svako."};
    }
    if (!returned) {
        return {division + " fits in a std::int32_t, so podijeli must store the quotient and the "
                           "remainder and return true.",
                division + " stane u std::int32_t, pa podijeli mora spremiti količnik i ostatak te "
                           "vratiti true."};
    }
    // With equal numbers a swap could not be told from a right answer, as in 0 / 5, where both are
    // 0. For 7 / 2 a swap shows as kolicnik 1 and ostatak 3.
    if (q != r && kolicnik == r && ostatak == q) {
        return {"kolicnik and ostatak are swapped: the quotient, " + sq +
                    ", belongs in *kolicnik and the remainder, " + sr + ", in *ostatak.",
                "kolicnik i ostatak zamijenjeni su: količnik, " + sq +
                    ", pripada u *kolicnik, a ostatak, " + sr + ", u *ostatak."};
    }
    // Division that rounds down rather than toward zero, as in Python.
    const std::int32_t floored = q - (r != 0 && (r < 0) != (c.djelitelj < 0) ? 1 : 0);
    // For -7 / 2, q is -3 and r is -1. The remainder is not 0 and its sign differs from the
    // divisor's, so floored is -4 and the matching remainder is -7 - (-4 * 2) = 1. Where the signs
    // agree or the remainder is 0, floored equals q, and this pair would be the right answer,
    // which does not get this far.
    if (kolicnik == floored && ostatak == c.djeljenik - floored * c.djelitelj) {
        const std::string got = std::to_string(kolicnik);
        const std::string identity =
            check::code("(" + a + " / " + b + ") * " + b + " + " + a + " % " + b);
        return {"C++'s / rounds toward zero: " + division + " is " + sq + ", not " + got +
                    ", and " + remainder + " is " + sr + ", so that " + identity + " gives back " +
                    a + ". Use / and % as they are.",
                "Operator / u C++-u zaokružuje prema nuli: " + division + " iznosi " + sq +
                    ", a ne " + got + ", dok " + remainder + " iznosi " + sr + ", tako da " +
                    identity + " opet daje " + a + ". Upotrijebite / i % kakvi jesu."};
    }
    return {"kolicnik and ostatak must hold what C++'s / and % give: " + division + " is " + sq +
                " and " + remainder + " is " + sr + ".",
            "kolicnik i ostatak moraju sadržavati ono što u C++-u daju / i %: " + division +
                " iznosi " + sq + ", a " + remainder + " iznosi " + sr + "."};
}

int checkCase(Language language, const Case& c)
{
    // The explanation has to be handed over before the call: if podijeli crashes, nothing below
    // this line runs.
    check::announce(language, callOf(c), variables(c, kolicnikBefore, ostatakBefore),
                    unchecked(c).in(language));
    std::int32_t kolicnik = kolicnikBefore;
    std::int32_t ostatak = ostatakBefore;
    // Both variables start afresh for each case, so a store made in one case cannot show up in the
    // next. One whose address is withheld simply keeps its starting number.
    const bool returned = podijeli(c.djeljenik, c.djelitelj, c.kolicnikNull ? nullptr : &kolicnik,
                                   c.ostatakNull ? nullptr : &ostatak);

    const bool fails = c.failure != Failure::None;
    std::int32_t expectedKolicnik = kolicnikBefore;
    std::int32_t expectedOstatak = ostatakBefore;
    // A failing case skips this, as dividing by 0 or INT32_MIN by -1 here would crash the checker
    // itself. Its expected numbers stay 11 and 22, which is how "stores nothing" is tested.
    if (!fails) {
        expectedKolicnik = c.djeljenik / c.djelitelj;
        expectedOstatak = c.djeljenik % c.djelitelj;
    }
    // returned must be the opposite of fails. The numbers are compared as well, so a call that
    // returns false after storing is still caught.
    if (returned != fails && kolicnik == expectedKolicnik && ostatak == expectedOstatak) {
        return 0;
    }

    Text mistake;
    if (!fails) {
        mistake = wrongResult(c, returned, kolicnik, ostatak);
    } else if (!returned) {
        // Having returned false as it should, the call can only have been caught by a changed
        // number.
        mistake = storedOnFailure(kolicnik, ostatak);
    } else if (c.failure == Failure::NullPointer) {
        // The call came back, so the text about a crash from storing through nullptr would mislead
        // here. A function that skips the null pointer, stores the other result and returns true
        // ends up in this branch.
        mistake = {"With a null pointer the function must return false: the caller asked for "
                   "both results and cannot have them.",
                   "Uz nul-pokazivač funkcija mora vratiti false: pozivatelj je tražio oba "
                   "rezultata, a ne može ih dobiti."};
    } else {
        mistake = unchecked(c);
    }
    // For 7 / 2 refused without a store, the two outcomes read "returned false; kolicnik = 11,
    // ostatak = 22" and "returned true; kolicnik = 3, ostatak = 1".
    return check::fail(language,
                       {callOf(c), variables(c, kolicnikBefore, ostatakBefore),
                        outcome(language, returned, variables(c, kolicnik, ostatak)),
                        outcome(language, !fails, variables(c, expectedKolicnik, expectedOstatak)),
                        mistake.in(language)});
}

} // namespace

int main(int argc, char** argv)
{
    const Language language = check::languageOf(argc, argv);
    // The ordinary divisions first, each sign once, then the three failures,
    // then the one division by -1 near them that does fit.
    const Case cases[] = {
        {7, 2, false, false, Failure::None},
        {-7, 2, false, false, Failure::None},
        {7, -2, false, false, Failure::None},
        {0, 5, false, false, Failure::None},
        {7, 0, false, false, Failure::ZeroDivisor},
        {7, 2, true, false, Failure::NullPointer},
        {7, 2, false, true, Failure::NullPointer},
        {INT32_MIN, -1, false, false, Failure::QuotientTooLarge},
        {INT32_MAX, -1, false, false, Failure::None},
    };
    for (const Case& c : cases) {
        // A non-zero status ends the run and becomes the exit code, so the learner sees one
        // mistake at a time and later cases are not called.
        if (const int status = checkCase(language, c); status != 0) {
            return status;
        }
    }
    return check::solved();
}
