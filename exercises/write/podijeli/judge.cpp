// Judges podijeli.cpp: podijeli stores the quotient and the remainder through
// two pointers and returns true, or returns false and stores nothing.
#include "judge.hpp"
#include "check.hpp"
#include "run.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using check::Text;

// The numbers the caller's variables hold before each call: no case's
// quotient or remainder, so that any store shows.
constexpr std::int32_t kolicnikBefore = 11;
// Differs from kolicnikBefore, so that the two variables can be told apart in a message. Both
// numbers go to the driver with each case, and storedOnFailure compares against them to find which
// variable a failed call wrote to.
constexpr std::int32_t ostatakBefore = 22;

// Why a division must fail, if it must.
enum class Failure : std::uint8_t { None, ZeroDivisor, NullPointer, QuotientTooLarge };

// One row of the table in main: the arguments of a call and the result it must have. The failure
// is written by hand, not worked out from the numbers, and the two must agree: checkDivision
// divides for itself where failure is None, so a zero divisor there would be undefined behaviour
// in the judge.
struct Division {
    std::int32_t djeljenik;
    std::int32_t djelitelj;
    // True makes the driver pass nullptr in place of the variable's address. The driver still
    // reports the variable, which then holds its number from before, but the messages leave it
    // out.
    bool kolicnikNull;
    bool ostatakNull;
    // Where a call has two reasons to fail, this picks the one that the learner is told about:
    // INT32_MIN / -1 with a null kolicnik is listed as QuotientTooLarge, so its message speaks of
    // the division.
    Failure failure;
};

// The extremes by the names a learner knows them by.
std::string literal(std::int32_t number)
{
    // Only the two extremes get a name. A neighbour such as INT32_MIN + 1 is printed in digits, as
    // -2147483647.
    if (number == INT32_MIN) {
        return "INT32_MIN";
    }
    if (number == INT32_MAX) {
        return "INT32_MAX";
    }
    return std::to_string(number);
}

// The caller's variables that a division has, with their numbers.
std::string variables(const Division& division, std::int32_t kolicnik, std::int32_t ostatak)
{
    // Used for the numbers before the call, those after it and those expected, so that the three
    // read alike. For a null kolicnik before the call the text is just "ostatak = 22".
    std::string text;
    if (!division.kolicnikNull) {
        text = "kolicnik = " + std::to_string(kolicnik);
    }
    if (!division.ostatakNull) {
        // The inner parentheses are needed: the separator is a plain const char*, and adding it to
        // another string literal would not compile. Joined first with the number, the right side
        // is a std::string.
        text += (text.empty() ? "" : ", ") + ("ostatak = " + std::to_string(ostatak));
    }
    return text;
}

// Writes the case as source code a learner could paste, with the numbers the variables start from.
// The row 7, 2 without null pointers gives "podijeli(7, 2, &kolicnik, &ostatak)" and "kolicnik =
// 11, ostatak = 22".
check::Case caseOf(const Division& division)
{
    return {"podijeli(" + literal(division.djeljenik) + ", " + literal(division.djelitelj) + ", " +
                (division.kolicnikNull ? "nullptr" : "&kolicnik") + ", " +
                (division.ostatakNull ? "nullptr" : "&ostatak") + ")",
            variables(division, kolicnikBefore, ostatakBefore)};
}

// Builds both what happened and what was expected, so the two lines differ only where the result
// does, as in "returned true; kolicnik = 3, ostatak = 1". The words true and false are C++, so
// both languages keep them.
Text outcome(bool returned, const std::string& variablesText)
{
    const std::string rest = std::string(returned ? "true" : "false") + "; " + variablesText;
    return {"returned " + rest, "vraćeno " + rest};
}

// What a call that should have failed, but crashed or returned true, most
// likely did not check: what is missing, that the operation is undefined
// behaviour (unless the sanitizer's report has just said so), and what to do.
Text unchecked(const Division& division, bool saidUndefined)
{
    // The message in three parts, kept separate so that the middle one can be left out below
    // without rewording the others.
    struct Missing {
        Text check;
        Text undefined;
        Text instead;
    };
    Missing missing;
    switch (division.failure) {
    case Failure::ZeroDivisor: {
        // Quotes the division with the case's own dividend, such as "7 / 0" or "INT32_MIN / 0", so
        // that the message matches the call shown above it.
        const std::string byZero = check::code(literal(division.djeljenik) + " / 0");
        missing = {
            {"Division by zero was not checked for.", "Funkcija ne provjerava dijeli li nulom."},
            {byZero + " is undefined behaviour in C++: on x86-64 it ends the program.",
             byZero + " je u C++-u nedefinirano ponašanje: na x86-64 prekida program."},
            {"Before dividing, check whether djelitelj is 0, and if it is, return false.",
             "Prije dijeljenja funkcija mora provjeriti je li djelitelj jednak 0 i, ako "
             "jest, vratiti false."}};
        break;
    }
    case Failure::QuotientTooLarge:
        missing = {{"The division of INT32_MIN by -1 was not checked for: its quotient, "
                    "2147483648, is one more than the largest std::int32_t.",
                    "Funkcija ne provjerava dijeli li INT32_MIN brojem -1: količnik, 2147483648, "
                    "za jedan je veći od najvećeg broja tipa std::int32_t."},
                   {"That division is undefined behaviour in C++: on x86-64 it ends the program.",
                    "To je dijeljenje u C++-u nedefinirano ponašanje: na x86-64 prekida program."},
                   {"Before dividing, check whether djeljenik is INT32_MIN and djelitelj is -1, "
                    "and if they are, return false.",
                    "Prije dijeljenja funkcija mora provjeriti jesu li djeljenik INT32_MIN i "
                    "djelitelj -1 te, ako jesu, vratiti false."}};
        break;
    case Failure::NullPointer:
        missing = {{"A null pointer was not checked for.",
                    "Funkcija ne provjerava je li pokazivač nul-pokazivač."},
                   {"Storing through nullptr is undefined behaviour in C++: on most systems it "
                    "ends the program.",
                    "U C++-u je spremanje preko pokazivača nullptr nedefinirano ponašanje: na "
                    "većini sustava prekida program."},
                   {"Before storing, check whether kolicnik or ostatak is nullptr, and if either "
                    "is, return false.",
                    "Prije spremanja funkcija mora provjeriti je li kolicnik ili ostatak jednak "
                    "nullptr i, ako jest, vratiti false."}};
        break;
    // An ordinary division has no check that could be missing, so the text stays empty. This is
    // reached when a call that should have succeeded crashes, because checkDivision asks for an
    // explanation whatever the row's failure is.
    case Failure::None:
        return {};
    }
    // Depends on how the run ended, not on the failure: the sentence on undefined behaviour would
    // only repeat a sanitizer's report.
    if (saidUndefined) {
        return check::sentences({missing.check, missing.instead});
    }
    return check::sentences({missing.check, missing.undefined, missing.instead});
}

// The first line of the learner's code, counted from 1, on which found says
// true, after the line skip; 0 where there is none.
template <typename Found>
unsigned lineWhere(const std::vector<std::string>& code, unsigned skip, Found found)
{
    for (std::size_t index = skip; index < code.size(); ++index) {
        if (found(code[index])) {
            return static_cast<unsigned>(index + 1);
        }
    }
    return 0;
}

// A plain search for any one of the words, with spaces compared as they stand. That is why callers
// list a pattern both with and without its spaces, such as "djelitelj == 0" and "djelitelj==0".
bool holds(const std::string& line, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return line.find(word) != std::string::npos; });
}

// What a call that should have failed, but crashed or was stopped at
// undefined behaviour, most likely did: where the learner's code has the
// check that would have kept it, but only after the division or the store
// that it guards, it says so; else, that the check is not there.
Text uncheckedOrLate(const Division& division, const std::vector<std::string>& code,
                     const check::Run& run)
{
    // The line that divided (or stored): the sanitizer's, or the first that does.
    const bool divides = division.failure != Failure::NullPointer;
    // A sanitizer's line is preferred because it is where the program really stopped. It can be 0,
    // since AddressSanitizer's report may lack a line, and after a plain crash there is none; the
    // text search below then stands in for it.
    unsigned done = run.ending == check::Ending::Undefined ? run.undefined.line : 0;
    if (done == 0) {
        done = lineWhere(code, 0, [&](const std::string& line) {
            // For a null pointer the harmful step is the store, for the other failures the
            // division, so the search looks for different text. Both rely on the parameter names
            // of the starter file.
            return divides ? holds(line, {"/ djelitelj", "/djelitelj", "% djelitelj", "%djelitelj"})
                           : holds(line, {"*kolicnik =", "*ostatak =", "*kolicnik=", "*ostatak="});
        });
    }
    const unsigned checked = done == 0 ? 0 : lineWhere(code, done, [&](const std::string& line) {
        switch (division.failure) {
        case Failure::QuotientTooLarge:
            // A learner can write this check in several ways: with the macro, with
            // std::numeric_limits, with the digits, or with the -1 on a line of its own. One of
            // these is enough.
            return holds(line, {"INT32_MIN", "numeric_limits", "2147483648", "-1"});
        case Failure::ZeroDivisor:
            return holds(line, {"djelitelj == 0", "djelitelj==0", "0 == djelitelj",
                                "djelitelj != 0", "!djelitelj"});
        case Failure::NullPointer:
            return holds(line, {"nullptr", "NULL", "!kolicnik", "!ostatak"});
        // No line matches for an ordinary division, so checked is 0 and the empty text of
        // unchecked is what comes back.
        case Failure::None:
            break;
        }
        return false;
    });
    // Without a later check the advice is to add one, not to move one. The second argument drops
    // the sentence on undefined behaviour when the sanitizer has stopped the run.
    if (checked == 0) {
        return unchecked(division, run.ending == check::Ending::Undefined);
    }
    // From here on both lines are known and done is smaller than checked, which the messages below
    // count on when they say that one comes before the other.
    const std::string doneLine = std::to_string(done);
    const std::string checkedLine = std::to_string(checked);
    switch (division.failure) {
    case Failure::QuotientTooLarge:
        return {"The check for INT32_MIN / -1 comes too late: line " + doneLine +
                    " divides before line " + checkedLine +
                    " checks, and that division itself is undefined behaviour in C++. Move the "
                    "check before the division.",
                "Provjera za INT32_MIN / -1 dolazi prekasno: redak " + doneLine +
                    " dijeli prije nego što redak " + checkedLine +
                    " obavi provjeru, a upravo je to dijeljenje u C++-u nedefinirano ponašanje. "
                    "Premjestite provjeru ispred dijeljenja."};
    case Failure::ZeroDivisor:
        return {"The check for a zero divisor comes too late: line " + doneLine +
                    " divides before line " + checkedLine +
                    " checks djelitelj, and that division by zero itself is undefined "
                    "behaviour in C++. Move the check before the division.",
                "Provjera je li djelitelj jednak nuli dolazi prekasno: redak " + doneLine +
                    " dijeli prije nego što redak " + checkedLine +
                    " provjeri djelitelj, a upravo je to dijeljenje nulom u C++-u nedefinirano "
                    "ponašanje. Premjestite provjeru ispred dijeljenja."};
    case Failure::NullPointer:
        return {"The check for a null pointer comes too late: line " + doneLine +
                    " stores through the pointer before line " + checkedLine +
                    " checks it. Move the check before the first store.",
                "Provjera nul-pokazivača dolazi prekasno: redak " + doneLine +
                    " sprema preko pokazivača prije nego što ga redak " + checkedLine +
                    " provjeri. Premjestite provjeru ispred prvog spremanja."};
    // Not reached, since checked is 0 for such a row and the function has returned by now. It is
    // listed so that the switch names every Failure.
    case Failure::None:
        break;
    }
    return {};
}

// Why a call that should have failed, and returned false, is still wrong: it
// stored.
Text storedOnFailure(std::int32_t kolicnik, std::int32_t ostatak)
{
    // checkDivision calls this only when the call rightly returned false and yet the case went
    // wrong, so at least one variable differs from its number before and these texts do not stay
    // empty.
    std::string english;
    std::string croatian;
    // Adds a phrase for a variable only if its number changed, joining a second one to the first.
    // If 7 / 0 stored 0 in kolicnik alone, the English part is "kolicnik went from 11 to 0".
    const auto changed = [&](const char* name, std::int32_t before, std::int32_t after) {
        if (before == after) {
            return;
        }
        const std::string from = std::to_string(before);
        const std::string into = std::to_string(after);
        english +=
            (english.empty() ? "" : " and ") + (name + (" went from " + from + " to " + into));
        croatian += (croatian.empty() ? "" : ", a ") +
                    (name + (" se promijenio s " + from + " na " + into));
    };
    changed("kolicnik", kolicnikBefore, kolicnik);
    changed("ostatak", ostatakBefore, ostatak);
    return {"The function returned false but stored all the same: " + english +
                ". A call that fails must store nothing, so that the caller's variables keep "
                "their numbers. Make every check before the first store.",
            "Funkcija je vratila false, ali je ipak nešto spremila: " + croatian +
                ". Neuspjeli poziv ne smije ništa spremiti, kako bi varijable pozivatelja "
                "zadržale svoje vrijednosti. Sve provjere napravite prije prvog spremanja."};
}

// Why a call that should have succeeded went wrong, from what it returned and
// left in kolicnik and ostatak, beside the quotient and the remainder that
// C++'s / and % give.
Text wrongResult(const Division& division, bool returned, std::int32_t kolicnik,
                 std::int32_t ostatak, std::int32_t quotient, std::int32_t remainder)
{
    // The tests below go from the narrow mistake to the general one, and the first that fits gives
    // the text, so their order matters: the general refusal placed first would hide the two more
    // exact ones.
    const std::string dividend = literal(division.djeljenik);
    const std::string divisor = literal(division.djelitelj);
    const std::string quotientInCode = check::code(dividend + " / " + divisor);
    const std::string remainderInCode = check::code(dividend + " % " + divisor);
    const std::string quotientText = std::to_string(quotient);
    const std::string remainderText = std::to_string(remainder);
    // INT32_MIN / -1 is marked as a failure and does not come here, so a refused INT32_MIN means a
    // check that is too broad. For INT32_MIN / 2 the text says that the quotient is -1073741824,
    // which fits. A function that refuses everything has already stopped at 7 / 2.
    if (!returned && division.djeljenik == INT32_MIN) {
        const std::string onlyOne = check::code("INT32_MIN / -1");
        return {quotientInCode + " is " + quotientText +
                    ", which fits: of the divisions of "
                    "INT32_MIN only " +
                    onlyOne +
                    " does not. Return false only when djelitelj is -1 as well, not for every "
                    "INT32_MIN.",
                quotientInCode + " iznosi " + quotientText +
                    ", a to stane u std::int32_t: od dijeljenja broja INT32_MIN ne stane samo " +
                    onlyOne +
                    ". Vratite false samo kad je i djelitelj jednak -1, a ne za svaki "
                    "INT32_MIN."};
    }
    // The same for a check that looks at the divisor alone. The first row to show it is INT32_MAX
    // / -1, whose quotient, -2147483647, fits.
    if (!returned && division.djelitelj == -1) {
        const std::string onlyOne = check::code("INT32_MIN / -1");
        return {quotientInCode + " is " + quotientText + ", which fits: only " + onlyOne +
                    " does not. Return false for that one division by -1, not for every one.",
                quotientInCode + " iznosi " + quotientText +
                    ", a to stane u std::int32_t: ne stane samo " + onlyOne +
                    ". Vratite false samo za to jedno dijeljenje brojem -1, a ne za svako."};
    }
    // A refusal that neither extreme explains, as when 7 / 2 returns false in a file that is no
    // longer the starter.
    if (!returned) {
        return {quotientInCode +
                    " fits in a std::int32_t, so podijeli must store the quotient and the "
                    "remainder and return true.",
                quotientInCode +
                    " stane u std::int32_t, pa podijeli mora spremiti količnik i ostatak te "
                    "vratiti true."};
    }
    // For 7 / 2 the quotient is 3 and the remainder 1, so finding 1 in kolicnik and 3 in ostatak
    // means that they were stored the wrong way round. Where quotient and remainder are equal,
    // such a mix-up could not be seen.
    if (quotient != remainder && kolicnik == remainder && ostatak == quotient) {
        return {"kolicnik and ostatak are swapped: the quotient, " + quotientText +
                    ", belongs in *kolicnik and the remainder, " + remainderText + ", in *ostatak.",
                "kolicnik i ostatak zamijenjeni su: količnik, " + quotientText +
                    ", treba spremiti u *kolicnik, a ostatak, " + remainderText + ", u *ostatak."};
    }
    // Division that rounds down rather than toward zero, as Python's // does.
    const bool signsDiffer = (remainder < 0) != (division.djelitelj < 0);
    // Rounding down differs from C++ only when there is a remainder and its sign is not the
    // divisor's. For -7 / 2, C++ gives -3 and remainder -1, so floored is -4; for -7 / -2 the
    // signs agree and the quotient stays 3.
    const std::int32_t floored = quotient - (remainder != 0 && signsDiffer ? 1 : 0);
    // The remainder must fit the rounded-down quotient too: for -7 / 2 that is -7 - (-4) * 2 = 1.
    // A right result does not get this far, so a match means that the learner rounded down.
    if (kolicnik == floored && ostatak == division.djeljenik - floored * division.djelitelj) {
        const std::string got = std::to_string(kolicnik);
        // The rule that ties / and % together, spelled with the case's numbers: (-7 / 2) * 2 + -7
        // % 2 is -6 + -1, which is -7 again.
        const std::string identity = check::code("(" + dividend + " / " + divisor + ") * " +
                                                 divisor + " + " + dividend + " % " + divisor);
        return {"C++'s / rounds toward zero: " + quotientInCode + " is " + quotientText + ", not " +
                    got + ", and " + remainderInCode + " is " + remainderText + ", so that " +
                    identity + " gives back " + dividend + ". Use / and % as they are.",
                "Operator / u C++-u zaokružuje prema nuli: " + quotientInCode + " iznosi " +
                    quotientText + ", a ne " + got + ", dok " + remainderInCode + " iznosi " +
                    remainderText + ", tako da " + identity + " opet daje " + dividend +
                    ". Upotrijebite same operatore / i %."};
    }
    // No known mistake fits, so the text only states the two right results.
    return {"kolicnik and ostatak must hold what C++'s / and % give: " + quotientInCode + " is " +
                quotientText + " and " + remainderInCode + " is " + remainderText + ".",
            "kolicnik i ostatak moraju sadržavati ono što u C++-u daju / i %: " + quotientInCode +
                " iznosi " + quotientText + ", a " + remainderInCode + " iznosi " + remainderText +
                "."};
}

// Divides as the case says.
int checkDivision(check::Judge& judge, const Division& division)
{
    const check::Case given = caseOf(division);
    // The six numbers must keep the order in which the driver reads them: dividend, divisor, the
    // two null flags, then the starting numbers. The row 7, 2 with a null kolicnik is sent as 7,
    // 2, 1, 0, 11, 22. The lambda explains a run from the way it ended.
    const std::optional<std::string> line = judge.run(
        given,
        {division.djeljenik, division.djelitelj, division.kolicnikNull ? 1 : 0,
         division.ostatakNull ? 1 : 0, kolicnikBefore, ostatakBefore},
        [&](const check::Run& run) { return uncheckedOrLate(division, judge.code(), run); });
    // An empty string stands in for a missing line only so that the stream can be built; the test
    // below looks at the line itself first.
    std::istringstream words(line.value_or(""));
    int returnedNumber = 0;
    std::int32_t kolicnik = 0;
    std::int32_t ostatak = 0;
    // Without a line holding three numbers there is no result to compare, so the status comes from
    // the judge and none of the diagnoses below are made.
    if (!line || !(words >> returnedNumber >> kolicnik >> ostatak)) {
        return judge.stopped();
    }
    const bool returned = returnedNumber != 0;

    const bool fails = division.failure != Failure::None;
    // A call that must fail has to leave both variables alone, so the starting numbers are the
    // expected ones unless the division is done below.
    std::int32_t expectedKolicnik = kolicnikBefore;
    std::int32_t expectedOstatak = ostatakBefore;
    // This guard also protects the judge: for a zero divisor or INT32_MIN / -1, the two operations
    // here would themselves be undefined behaviour.
    if (!fails) {
        expectedKolicnik = division.djeljenik / division.djelitelj;
        expectedOstatak = division.djeljenik % division.djelitelj;
    }
    // The call must return true exactly when it should not fail, and both variables must match.
    // For 7 / 0 that means false with 11 and 22 still in place.
    if (returned != fails && kolicnik == expectedKolicnik && ostatak == expectedOstatak) {
        return 0;
    }

    Text mistake;
    // An untouched starter is told that it does nothing yet, not that it is wrong. A row that must
    // fail does not come here with these values, because returning false and storing nothing is
    // right there and has already passed.
    if (judge.starter() && !returned && kolicnik == kolicnikBefore && ostatak == ostatakBefore) {
        mistake = check::doesNothingYet("podijeli");
    } else if (!fails) {
        mistake =
            wrongResult(division, returned, kolicnik, ostatak, expectedKolicnik, expectedOstatak);
    } else if (!returned) {
        mistake = storedOnFailure(kolicnik, ostatak);
    } else if (division.failure == Failure::NullPointer) {
        // Has a text of its own because the function may well have tested the pointer and just
        // skipped that store; saying that the check is missing could then be untrue.
        mistake = {"With a null pointer the function must return false: the caller asked for "
                   "both results and cannot have them.",
                   "Uz nul-pokazivač funkcija mora vratiti false: pozivatelj je tražio oba "
                   "rezultata, a ne može ih dobiti."};
    } else {
        // The function returned true for a division that must fail, without being stopped. No
        // sanitizer has spoken, so false keeps the sentence on undefined behaviour in the message.
        mistake = unchecked(division, false);
    }
    // Shows the result beside the expected one, both made by outcome and variables, so a null
    // pointer's variable is missing from both. For 7 / 0 the expected line is "returned false;
    // kolicnik = 11, ostatak = 22".
    return judge.fail(
        given,
        {check::in(judge.language(), outcome(returned, variables(division, kolicnik, ostatak))),
         outcome(!fails, variables(division, expectedKolicnik, expectedOstatak)), mistake});
}

} // namespace

// Runs the table from top to bottom and ends with the status of the first row that goes wrong, so
// the learner gets one mistake at a time.
int main(int argc, char** argv)
{
    check::Judge judge("podijeli", argc, argv);
    // The ordinary divisions first, each sign on each side, then every
    // condition at its edge and just past it: a zero divisor, each null
    // pointer alone and both, INT32_MIN / -1 and the divisions beside it
    // that do fit (INT32_MIN by other divisors, other dividends by -1).
    constexpr bool null = true;
    // Names for the two flags, so that a row reads like the call it stands for.
    constexpr bool given = false;
    // The array counts its own rows. A new one needs a failure that agrees with its numbers, and a
    // quotient and remainder other than 11 and 22, or a missing store could go unseen. Simple rows
    // belong near the top, since the later diagnoses assume that those have passed.
    const std::array divisions{
        Division{7, 2, given, given, Failure::None},
        Division{-7, 2, given, given, Failure::None},
        Division{7, -2, given, given, Failure::None},
        Division{-7, -2, given, given, Failure::None},
        Division{0, 5, given, given, Failure::None},
        Division{6, 3, given, given, Failure::None},
        Division{2, 7, given, given, Failure::None},
        Division{7, 0, given, given, Failure::ZeroDivisor},
        Division{0, 0, given, given, Failure::ZeroDivisor},
        Division{-7, 0, given, given, Failure::ZeroDivisor},
        Division{INT32_MIN, 0, given, given, Failure::ZeroDivisor},
        Division{7, 1, given, given, Failure::None},
        Division{7, 2, null, given, Failure::NullPointer},
        Division{7, 2, given, null, Failure::NullPointer},
        Division{INT32_MIN, -1, given, given, Failure::QuotientTooLarge},
        Division{INT32_MIN, -1, null, given, Failure::QuotientTooLarge},
        Division{INT32_MAX, -1, given, given, Failure::None},
        Division{INT32_MIN + 1, -1, given, given, Failure::None},
        Division{7, -1, given, given, Failure::None},
        Division{-7, -1, given, given, Failure::None},
        Division{0, -1, given, given, Failure::None},
        Division{INT32_MIN, 1, given, given, Failure::None},
        Division{INT32_MIN, -2, given, given, Failure::None},
        Division{INT32_MIN, 2, given, given, Failure::None},
        Division{INT32_MIN, INT32_MAX, given, given, Failure::None},
        Division{INT32_MIN, INT32_MIN, given, given, Failure::None},
        Division{INT32_MAX, 2, given, given, Failure::None},
        Division{INT32_MAX, INT32_MIN, given, given, Failure::None},
    };
    // A status of 0 means that the row passed. Anything else is returned at once as the exit
    // status, so solved is reached only when every row has passed.
    for (const Division& division : divisions) {
        if (const int status = checkDivision(judge, division); status != 0) {
            return status;
        }
    }
    return judge.solved();
}
