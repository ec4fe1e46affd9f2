// What a judge says of each way a case can end.
#include "judge.hpp"

#include "check.hpp"
#include "run.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace check {

namespace {

// A Croatian noun in the three forms a number takes.
struct Noun {
    // The 21 in the example holds because the choice goes by the last digit: a number ending in 1
    // takes this form unless it ends in 11.
    const char* one;  // 1 sekunda, 21 sekunda
    const char* few;  // 3 sekunde
    const char* many; // 5 sekundi, 12 sekundi
};

// Writes the number and the noun's form for it. The last digit chooses, except that numbers ending
// in 11 to 14 take many: 21 gives one, 3 and 104 give few, and 0, 7, 11 and 112 give many.
std::string counted(std::uint64_t number, const Noun& noun)
{
    // Both remainders are needed: 2 and 12 end in the same digit but take different forms, and
    // only the last two digits tell them apart. Hundreds do not matter, so 112 is treated as 12.
    const std::uint64_t last = number % 10;
    const std::uint64_t lastTwo = number % 100;
    const char* form = noun.many;
    if (last == 1 && lastTwo != 11) {
        form = noun.one;
    } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        form = noun.few;
    }
    return std::to_string(number) + " " + form;
}

// In Croatian, in the genitive that "ni nakon" and "više od" take: 1 and
// 3 sekunde, 5 sekundi. A verdict's line is never broken between the number
// and its unit, so they are joined as code is.
std::string seconds(Language language, std::chrono::milliseconds time)
{
    // Rounds up to whole seconds: 1500 ms gives 2499 / 1000 = 2, while 2000 ms gives 2999 / 1000
    // and stays 2. A limit below a second therefore reads as 1, not as 0.
    const auto whole = static_cast<std::uint64_t>((time.count() + 999) / 1000);
    if (language == Language::Croatian) {
        return code(counted(whole, {"sekunde", "sekunde", "sekundi"}));
    }
    return code(std::to_string(whole) + (whole == 1 ? " second" : " seconds"));
}

// Shifting right by 20 bits divides by 1048576 and drops the remainder, so 67108864 bytes read as
// 64 MiB. Like a time, the number and its unit are joined so that wrapping cannot part them.
std::string mebibytes(std::uint64_t bytes)
{
    return code(std::to_string(bytes >> 20U) + " MiB");
}

// The label of the signal that ended a crashed run, padded as the case's
// labels are, and what the signal means in the learner's words.
std::string signalLine(Language language, int signal)
{
    // Signal lines go straight to standard output, not through wrapped, so their line breaks are
    // set by hand. The continuation starts under the first word because next holds as many spaces
    // as the label has bytes; that works since both labels are plain ASCII, one byte to a column.
    const bool croatian = language == Language::Croatian;
    const std::string signalLabel = croatian ? "    Signal:        " : "    Signal:    ";
    const std::string next = "\n" + std::string(signalLabel.size(), ' ');
    // A signal with no wording of its own below is still named, by its number.
    Text words{"signal " + std::to_string(signal), "signal " + std::to_string(signal)};
    // These four signals are in the C standard, so they need no guard. The ones further down exist
    // only on some platforms and are separate ifs, so that each can be compiled out without
    // breaking a chain of else branches.
    if (signal == SIGSEGV) {
        words = {"SIGSEGV, a segmentation fault: a read or a write of memory" + next +
                     "that the program may not touch",
                 "SIGSEGV, pogreška segmentacije: čitanje ili pisanje" + next +
                     "memorije kojoj program ne smije pristupiti"};
    } else if (signal == SIGFPE) {
        words = {"SIGFPE, an arithmetic error, such as an integer division by zero",
                 "SIGFPE, aritmetička pogreška, primjerice cjelobrojno" + next +
                     "dijeljenje nulom"};
    } else if (signal == SIGABRT) {
        words = {"SIGABRT, an abort (std::abort, or an assert that failed)",
                 "SIGABRT, prekid programa (std::abort ili assert" + next +
                     "čiji uvjet nije ispunjen)"};
    } else if (signal == SIGILL) {
        words = {"SIGILL, an illegal instruction", "SIGILL, nedopuštena instrukcija"};
    }
#ifdef SIGKILL
    if (signal == SIGKILL) {
        words = {"SIGKILL, which ends a program at once", "SIGKILL, koji odmah prekida program"};
    }
#endif
#ifdef SIGTRAP
    if (signal == SIGTRAP) {
        words = {"SIGTRAP, a trap: a breakpoint left in the code, or" + next + "raise(SIGTRAP)",
                 "SIGTRAP, zamka: prekidna točka ostavljena u kodu ili" + next + "raise(SIGTRAP)"};
    }
#endif
#ifdef SIGBUS
    if (signal == SIGBUS) {
        words = {"SIGBUS, a bus error: an access to memory at an address" + next +
                     "that cannot be used",
                 "SIGBUS, pogreška sabirnice: pristup memoriji na adresi" + next +
                     "koja se ne može upotrijebiti"};
    }
#endif
    return signalLabel + in(language, words);
}

// How a run that a signal ended is told: as a crash, or, for SIGKILL, which
// no crash sends, as a kill, with what to do about it.
struct Signalled {
    // Worded without a capital or a full stop, because inTheCase adds words before or after it.
    Text header;
    // Left empty for an ordinary crash, which tells signalledCase to ask the exercise's own crash
    // function for an explanation instead.
    Text advice;
};

// Chooses the wording by signal number. Anything but SIGKILL counts as a crash; what that
// particular signal means is left to signalLine.
Signalled signalled(int signal)
{
#ifdef SIGKILL
    if (signal == SIGKILL) {
        return {{"the program was killed with SIGKILL before the check was done",
                 "program je prekinut signalom SIGKILL prije kraja provjere"},
                {"SIGKILL ends a program at once, and no program can catch or ignore it. Either "
                 "the function sent it itself (raise(SIGKILL), or kill with getpid()), or the "
                 "system did, as it does when it runs short of memory. A function must not end "
                 "the program that calls it.",
                 "SIGKILL odmah prekida program, a program ga ne može ni presresti ni zanemariti. "
                 "Poslala ga je ili sama funkcija (raise(SIGKILL) ili kill s getpid()) ili "
                 "sustav, kao što to čini kad mu ponestane memorije. Funkcija ne smije prekinuti "
                 "program koji je poziva."}};
    }
#else
    static_cast<void>(signal); // Windows has no SIGKILL
#endif
    return {{"the function crashed", "funkcija se srušila"}, {}};
}

// A verdict's header as the report gives it before the case's lines: what
// happened, in a sentence that says it happened in this test case.
Text inTheCase(const Text& what)
{
    // English puts the phrase after the sentence and Croatian puts it in front, so "the function
    // crashed" becomes "the function crashed, in this test case:". The colon leads into the lines
    // that caseLines writes next.
    return {what.english + ", in this test case:",
            "u ovom testnom primjeru " + what.croatian + ":"};
}

// A text as a JSON string: the spaces kept inside code are plain spaces
// there, and a line break or any other control character is escaped.
std::string jsonString(const std::string& text)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // This test has to come before the one for control characters: unbroken is 0x1f, below
        // 0x20, and would otherwise come out as an escape instead of a space.
        if (character == unbroken) {
            quoted += ' ';
        } else if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (character == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20U) {
            quoted += "\\u00";
            quoted += hex[byte >> 4U];
            quoted += hex[byte & 0xFU];
        } else {
            // Bytes of 0x80 and above, the parts of Croatian letters in UTF-8, pass through
            // unchanged, so the JSON is UTF-8 when the text is.
            quoted += character;
        }
    }
    return quoted + '"';
}

// Gives a JSON object with one string for each language, so a reader of the file can choose the
// language later, whichever one this report is written in.
std::string jsonText(const Text& text)
{
    return "{\"en\": " + jsonString(text.english) + ", \"hr\": " + jsonString(text.croatian) + "}";
}

// A line cut after its first characters, should it be longer.
std::string cutAfter(const std::string& line, std::size_t characters)
{
    // The limit is in characters and not bytes, so a line of Croatian letters may be longer in
    // bytes than the limit and still be returned whole.
    if (width(line) <= characters) {
        return line;
    }
    std::size_t cut = 0;
    // Walks over bytes but counts only those that begin a character, and stops at the first byte
    // of the character after the last one kept. With a limit of 2, "čaj" takes three bytes for
    // "ča" and stops at j, so a letter of two bytes is never cut in half.
    for (std::size_t seen = 0; cut < line.size(); ++cut) {
        const bool begins = (static_cast<unsigned char>(line[cut]) & 0xC0U) != 0x80U;
        if (begins && seen++ == characters) {
            break;
        }
    }
    return line.substr(0, cut) + " …";
}

// Characters a terminal would act on, shown as '?' in a quote.
std::string printable(const std::string& text)
{
    // Replaces byte for byte, so the length does not change. An escape byte, which could start a
    // colour or cursor command, becomes '?', while tabs and the bytes of UTF-8 letters are kept.
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        shown += byte < 0x20U && character != '\t' ? '?' : character;
    }
    return shown;
}

// Why an index outside an array is a mistake, and what to do.
Text outsideArray()
{
    // Kept as a function because two diagnoses end with the same advice: an overflow found by
    // AddressSanitizer and an index found by UndefinedBehaviorSanitizer.
    return {"An index below 0, or not less than the array's size, reaches memory that is not "
            "the array's: before you use an index, check that it is at least 0 and less than "
            "the array's size.",
            "Indeks manji od 0 ili barem jednak veličini polja dohvaća memoriju koja ne pripada "
            "polju: prije upotrebe indeksa provjerite je li najmanje 0 i manji od veličine "
            "polja."};
}

// What AddressSanitizer found, in plain words: the line, the read or the
// write through an address that no longer holds a variable (or never
// did), and what to do instead.
Text addressMistake(const Undefined& found)
{
    // The kind of error is recognized by a piece of the message, not by the whole of it, so one
    // test covers a family: "buffer-overflow" matches overflows on the stack, on the heap and in
    // global arrays alike.
    const std::string line = std::to_string(found.line);
    const std::string& what = found.what;
    const auto names = [&](std::string_view kind) { return what.find(kind) != std::string::npos; };
    if (found.line == 0) {
        return {"AddressSanitizer, the memory checker that the check builds your code with, "
                "found a read or a write of memory that the program may not touch (" +
                    code(what) + "), but could not name the line.",
                "AddressSanitizer, alat za provjeru memorije uz koji provjera prevodi vaš kod, "
                "pronašao je čitanje ili pisanje memorije kojoj program ne smije pristupiti (" +
                    code(what) + "), ali nije mogao navesti redak."};
    }
    // What the line did, as a read and as a write, and what to do instead.
    struct Said {
        Text reads;
        Text writes;
        Text instead;
    };
    // Each branch fills in both the read and the write wording, and the return at the end picks
    // the one that fits. A new kind of error has to fill in all three texts, or its message will
    // have a gap.
    Said said;
    if (names("stack-use-after-return")) {
        said = {{"Line " + line +
                     " reads a local variable of a function that has already "
                     "returned, through an address kept from it: the variable no longer exists "
                     "once its function returns, and its memory on the stack is soon another "
                     "call's.",
                 "Redak " + line +
                     " čita lokalnu varijablu funkcije koja je već završila, i "
                     "to preko adrese koja je od nje ostala: varijabla prestaje postojati čim "
                     "njezina funkcija završi, a njezinu memoriju na stogu ubrzo zauzme drugi "
                     "poziv."},
                {"Line " + line +
                     " writes to a local variable of a function that has already "
                     "returned, through an address kept from it: the variable no longer exists "
                     "once its function returns, and its memory on the stack is soon another "
                     "call's.",
                 "Redak " + line +
                     " piše u lokalnu varijablu funkcije koja je već završila, i "
                     "to preko adrese koja je od nje ostala: varijabla prestaje postojati čim "
                     "njezina funkcija završi, a njezinu memoriju na stogu ubrzo zauzme drugi "
                     "poziv."},
                {"Keep no address of a local variable past its function's return: keep the "
                 "number itself, or work through the addresses the caller handed over.",
                 "Ne čuvajte adresu lokalne varijable nakon što njezina funkcija završi: "
                 "sačuvajte sam broj ili upotrijebite adrese koje je predao pozivatelj."}};
    } else if (names("stack-use-after-scope")) {
        said = {{"Line " + line +
                     " reads a variable whose block has already ended, through an "
                     "address kept from it: the variable no longer exists after the closing "
                     "brace of the block that declares it.",
                 "Redak " + line +
                     " čita varijablu čiji je blok već završio, i to preko adrese "
                     "koja je od nje ostala: varijabla ne postoji nakon vitičaste zagrade } "
                     "kojom završava blok u kojem je deklarirana."},
                {"Line " + line +
                     " writes to a variable whose block has already ended, through "
                     "an address kept from it: the variable no longer exists after the closing "
                     "brace of the block that declares it.",
                 "Redak " + line +
                     " piše u varijablu čiji je blok već završio, i to preko "
                     "adrese koja je od nje ostala: varijabla ne postoji nakon vitičaste "
                     "zagrade } kojom završava blok u kojem je deklarirana."},
                {"Declare the variable in the block where its address is still used.",
                 "Deklarirajte varijablu u bloku u kojem se njezina adresa još upotrebljava."}};
    } else if (names("use-after-free")) {
        said = {{"Line " + line +
                     " reads memory that delete (or free) has already given back, "
                     "through a pointer left dangling: that memory may already hold something "
                     "else.",
                 "Redak " + line +
                     " čita memoriju koju je delete (ili free) već oslobodio, i "
                     "to preko visećeg pokazivača: u toj memoriji možda je već nešto drugo."},
                {"Line " + line +
                     " writes to memory that delete (or free) has already given "
                     "back, through a pointer left dangling: that memory may already hold "
                     "something else.",
                 "Redak " + line +
                     " piše u memoriju koju je delete (ili free) već oslobodio, "
                     "i to preko visećeg pokazivača: u toj memoriji možda je već nešto drugo."},
                {"Read and write through the pointer only before the delete.",
                 "Čitajte i pišite preko pokazivača samo prije naredbe delete."}};
    } else if (names("buffer-overflow") || names("buffer-underflow")) {
        said = {{"Line " + line + " reads outside an array, past its end or before its start.",
                 "Redak " + line +
                     " čita izvan polja, iza njegova kraja ili ispred njegova "
                     "početka."},
                {"Line " + line + " writes outside an array, past its end or before its start.",
                 "Redak " + line +
                     " piše izvan polja, iza njegova kraja ili ispred njegova "
                     "početka."},
                outsideArray()};
    } else if (names("double-free") || names("attempting free") || names("mismatch")) {
        // Giving memory back is neither a read nor a write, so the same text fills both places and
        // the result does not depend on found.writes.
        const Text freed{"Line " + line +
                             " gives back memory that is not its to give: memory "
                             "already deleted, an address that new did not give (a local "
                             "variable's), or memory from new[] given to delete rather than "
                             "delete[].",
                         "Redak " + line +
                             " oslobađa memoriju koju ne smije osloboditi: već "
                             "oslobođenu memoriju, adresu koju nije dao new (adresu lokalne "
                             "varijable) ili memoriju iz new[] predanu naredbi delete umjesto "
                             "delete[]."};
        said = {freed,
                freed,
                {"Delete exactly once what new gave, and with delete[] what new[] gave.",
                 "Ono što je dao new oslobodite naredbom delete točno jednom, a ono što je dao "
                 "new[] naredbom delete[]."}};
    } else {
        // A kind not known here is quoted in the tool's own words and returned at once, because
        // there is no read, write or advice text to join.
        return {"On line " + line +
                    ", AddressSanitizer, the memory checker that the check builds your code "
                    "with, reports: " +
                    code(what) + ".",
                "U retku " + line +
                    " AddressSanitizer, alat za provjeru memorije uz koji provjera prevodi vaš "
                    "kod, javlja na engleskom: " +
                    code(what) + "."};
    }
    // Joins what happened and what to do into one text in each language, with a space between the
    // two.
    return sentences({found.writes ? said.writes : said.reads, said.instead});
}

// What the sanitizer found, in plain words: the line, what it did, and
// why that matters although the code may seem to work.
Text undefinedBehaviour(const Undefined& found)
{
    const std::string line = std::to_string(found.line);
    const std::string& what = found.what;
    // Drops as many characters as the prefix has, without comparing them. With an empty prefix it
    // gives the whole message, which is how the last branch uses it.
    const auto after = [&](std::string_view prefix) { return what.substr(prefix.size()); };
    // Gives what stands between the first start and the first end in the message: from "signed
    // integer overflow: 2147483647 + 1 cannot be represented in type 'int'" it takes "2147483647 +
    // 1". If either is missing, or end comes before start, it gives an empty string.
    const auto before = [&](std::string_view start, std::string_view end) {
        const std::size_t from = what.find(start);
        const std::size_t until = what.find(end);
        return from == std::string::npos || until == std::string::npos || until < from
                   ? std::string()
                   : what.substr(from + start.size(), until - from - start.size());
    };
    Text said;
    // Findings about addresses go first, to their own function, because the tests below are
    // written for the messages of the other sanitizer. In those tests, rfind with position 0 asks
    // whether the message begins with the given words.
    if (found.address) {
        said = addressMistake(found);
    } else if (what.rfind("signed integer overflow: ", 0) == 0) {
        // Passing the sum through code keeps it on one line of the report, since its spaces are
        // then not places to break.
        const std::string computed =
            code(before("signed integer overflow: ", " cannot be represented"));
        said = {"Line " + line + " computes " + computed +
                    ", which does not fit in a std::int32_t (its numbers run from -2147483648 "
                    "to 2147483647): a signed integer overflow, which is undefined behaviour in "
                    "C++. That most machines then give a number from the other end of the "
                    "range is luck, and an optimizing compiler may not keep it.",
                "Redak " + line + " računa " + computed +
                    ", a to ne stane u std::int32_t (njegovi brojevi sežu od -2147483648 do "
                    "2147483647): to je preljev cijelog broja s predznakom, a on je u C++-u "
                    "nedefinirano ponašanje. To što većina računala tada daje broj s drugog "
                    "kraja raspona samo je sreća, na koju se ne možete osloniti kad prevoditelj "
                    "optimizira kod."};
    } else if (what.rfind("division by zero", 0) == 0) {
        said = {"Line " + line + " divides by zero, which is undefined behaviour in C++.",
                "Redak " + line + " dijeli nulom, a to je u C++-u nedefinirano ponašanje."};
    } else if (what.rfind("division of ", 0) == 0) {
        // "division of <dividend> by <divisor> cannot be represented ...": the
        // English "by" is the sanitizer's, so Croatian writes the division as code.
        const std::string division = code(before("division of ", " cannot be represented"));
        // From "division of -2147483648 by -1 cannot be represented in type 'int'" these take
        // -2147483648 and -1, and the Croatian text shows -2147483648 / -1. The quotient would be
        // 2147483648, one more than the largest std::int32_t.
        const std::string dividend = before("division of ", " by ");
        const std::string divisor = before(" by ", " cannot be represented");
        said = {"Line " + line + " computes the division of " + division +
                    ", whose quotient does not fit in a std::int32_t: that is undefined "
                    "behaviour in C++.",
                "Redak " + line + " računa " + code(dividend + " / " + divisor) +
                    ", a količnik ne stane u std::int32_t: to je u C++-u nedefinirano "
                    "ponašanje."};
    } else if (what.find("null pointer") != std::string::npos && what.rfind("store to", 0) == 0) {
        // A store has to be tested before the next branch, which takes any other message about a
        // null pointer and tells it as a read.
        said = {"Line " + line +
                    " stores a number through a null pointer (nullptr, which points to no "
                    "variable), which is undefined behaviour in C++.",
                "Redak " + line +
                    " sprema broj preko nul-pokazivača (nullptr, koji ne pokazuje ni na jednu "
                    "varijablu), a to je u C++-u nedefinirano ponašanje."};
    } else if (what.find("null pointer") != std::string::npos) {
        said = {"Line " + line +
                    " reads through a null pointer (nullptr, which points to no variable), "
                    "which is undefined behaviour in C++.",
                "Redak " + line +
                    " čita preko nul-pokazivača (nullptr, koji ne pokazuje ni na jednu "
                    "varijablu), a to je u C++-u nedefinirano ponašanje."};
    } else if (what.rfind("execution reached the end of a value-returning function", 0) == 0) {
        said = {"On line " + line +
                    " the function reaches its end without a return, which "
                    "is undefined behaviour in a function that returns a value.",
                "U retku " + line +
                    " funkcija dolazi do svojeg kraja bez naredbe return, a u funkciji koja "
                    "vraća vrijednost to je nedefinirano ponašanje."};
    } else if (what.rfind("index ", 0) == 0 && what.find("out of bounds") != std::string::npos) {
        said = {"Line " + line + " uses an index outside an array's bounds. " +
                    outsideArray().english,
                "Redak " + line + " upotrebljava indeks izvan granica polja. " +
                    outsideArray().croatian};
    } else if (what.find("shift") != std::string::npos) {
        said = {"Line " + line +
                    " shifts a number by a negative count of bits or by at least as "
                    "many bits as it has, or shifts a negative number left, which is "
                    "undefined behaviour in C++.",
                "Redak " + line +
                    " pomiče broj za negativan broj bitova ili za barem onoliko bitova "
                    "koliko ih ima, ili ulijevo pomiče negativan broj, a to je u C++-u "
                    "nedefinirano ponašanje."};
    } else {
        // A message that none of the tests knows is quoted as it stands, in English in both texts,
        // so a new kind of finding is still reported with its line.
        said = {"On line " + line +
                    ", UndefinedBehaviorSanitizer, the checker of undefined behaviour that the "
                    "check builds your code with, reports: " +
                    code(after("")) + ".",
                "U retku " + line +
                    " UndefinedBehaviorSanitizer, alat za otkrivanje nedefiniranog ponašanja uz "
                    "koji provjera prevodi vaš kod, javlja na engleskom: " +
                    code(after("")) + "."};
    }
    // Added after whichever branch was taken, address findings included. Both additions begin with
    // a space because they follow a finished sentence.
    said.english += " Such code may seem to work, then fail on another machine, with another "
                    "compiler or once optimized: change the code so that it never does this, "
                    "whatever the call's arguments.";
    said.croatian += " Takav se kod može činiti ispravnim, a zatim zakazati na drugom računalu, "
                     "s drugim prevoditeljem ili uz optimizaciju: promijenite kod tako da se to "
                     "ne dogodi ni u jednom pozivu, s kojim god argumentima funkcija bila "
                     "pozvana.";
    return said;
}

// Spaces over the characters of text from from to until (or its end), its
// line breaks kept.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from, then until, as substr takes them
void blank(std::string& text, std::size_t from, std::size_t until)
{
    // The range is half open: the character at until is left alone. Characters are overwritten and
    // not erased, so the text keeps its length, positions already found in it stay valid and the
    // lines keep their numbers.
    for (std::size_t index = from; index < until && index < text.size(); ++index) {
        if (text[index] != '\n') {
            text[index] = ' ';
        }
    }
}

// Where a string or character literal that begins at start ends: after its
// closing quote, or at the end of its line.
std::size_t afterLiteral(const std::string& text, std::size_t start)
{
    const char quote = text[start];
    std::size_t index = start + 1;
    while (index < text.size() && text[index] != quote && text[index] != '\n') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal: in "a\"b" the scan goes from the backslash at 2 to the b at 4 and ends at the
        // quote at 5.
        index += text[index] == '\\' ? std::size_t{2} : std::size_t{1};
    }
    // For a literal left open at the end of the text this can lie past the end. That does no harm
    // in codeLines, whose next search from there finds nothing and ends the loop.
    return index + 1;
}

} // namespace

// Gives the lines of a source file with its comments blanked out, so that a search in them finds
// code and not remarks. No more than the first 64 KiB are read. A file that cannot be opened gives
// one empty line, not an error.
std::vector<std::string> codeLines(const std::string& path)
{
    constexpr std::size_t mostBytes = std::size_t{64} * 1024;
    std::ifstream file(path, std::ios::binary);
    std::string text(mostBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes read stop early, so gcount gives the number of bytes
    // that really came; without the resize the text would end in zero bytes.
    text.resize(static_cast<std::size_t>(file.gcount()));
    // Comments become spaces, their line breaks kept; string and character
    // literals are left as they are, so that "//" in one starts no comment.
    std::size_t index = 0;
    // These three characters are the only ones that can begin a comment or a literal. Each pass
    // handles one of them and moves index past what it began, so a quote inside a comment, or a
    // comment sign inside a literal, is never looked at.
    while ((index = text.find_first_of("/\"'", index)) != std::string::npos) {
        const char next = index + 1 < text.size() ? text[index + 1] : '\0';
        // The default for a slash that starts no comment, such as a division: step over that one
        // character and go on.
        std::size_t end = index + 1;
        if (text[index] != '/') {
            end = afterLiteral(text, index);
        } else if (next == '/') {
            end = text.find('\n', index);
            // The line break itself stays outside the comment. A comment on the last line, with no
            // break after it, runs to the end of the text.
            end = end == std::string::npos ? text.size() : end;
            blank(text, index, end);
        } else if (next == '*') {
            end = text.find("*/", index + 2);
            end = end == std::string::npos ? text.size() : end + 2;
            blank(text, index, end);
        }
        index = end;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= instead of <, a text that ends in a line break gives one more, empty line: "a\n"
    // gives "a" and "". The loop still ends, because after the last line start is one past the
    // size.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The copy's first line is the #line that names the learner's file.
    if (!lines.empty() && lines.front().rfind("#line", 0) == 0) {
        // Once this line is gone, index 0 holds the line that the directive describes, so
        // positions in the vector match lines of the learner's file and not of the copy.
        lines.erase(lines.begin());
    }
    return lines;
}

// Reads the command line and sets the time for all cases to the total limit. left_ is initialized
// from driver_, so driver_ has to be declared before left_ in the class: members are initialized
// in the order of their declaration, not of this list.
Judge::Judge(std::string exercise, int argc, char** argv)
    : exercise_(std::move(exercise)), left_(driver_.limits.total)
{
    // main's arguments come as a C array; this is the one place they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::vector<std::string> given(argv, argv + argc);
    // The count includes the program's own name, so this accepts four arguments, or five with the
    // learner's copy.
    if (given.size() != 5 && given.size() != 6) {
        std::cerr << "usage: " << (given.empty() ? "judge" : given[0])
                  << " <driver> <work dir> en|hr starter|changed [<learner's copy>]\n";
        // Leaves with 2 and not 1: fail returns 1 for a wrong answer, while a wrong command line
        // says nothing about the learner's function.
        std::exit(2);
    }
    if (given.size() == 6) {
        // Without the fifth argument code_ keeps its initial value.
        code_ = codeLines(given[5]);
    }
    driver_.program = given[1];
    driver_.workDir = given[2];
    // Any word other than hr means English, and in the same way any word other than starter means
    // a changed file. Neither is reported as an error.
    language_ = given[3] == "hr" ? Language::Croatian : Language::English;
    starter_ = given[4] == "starter";
}

// The verdict, after the file's name, its later lines flush left.
void Judge::header(const Text& what) const
{
    // The file name counts towards the width of the first line, since wrapped measures the margin
    // with the words. Margins holds views and not copies, so start has to live until wrapped
    // returns.
    const std::string start = exercise_ + ".cpp: ";
    wrapped(in(language_, what), {start, ""});
}

// Writes the two lines as they are, unwrapped, so the case's text keeps its own spacing. It comes
// after a header, and any signal, result or advice follows it.
void Judge::caseLines(const Case& given) const
{
    std::cout << label(language_, Line::Call) << given.call << '\n'
              << label(language_, Line::Before) << given.before << '\n';
}

// A few lines of what the learner's code wrote, and how much more there was.
void Judge::wrote(const Run& run) const
{
    // The eight lines are shared by both streams and standard output is read first, so eight lines
    // or more there leave no room for standard error. What is left out still counts in the number
    // of further bytes at the end.
    constexpr std::size_t mostLines = 8;
    constexpr std::size_t mostWidth = 160;
    std::vector<std::string> lines;
    for (const Written* stream : {&run.out, &run.err}) {
        std::size_t start = 0;
        while (start < stream->head.size() && lines.size() < mostLines) {
            std::size_t end = stream->head.find('\n', start);
            // The last piece may have no line break after it. It is then taken up to the end of
            // what was kept, and start moves there, which ends the loop for this stream.
            const bool ended = end != std::string::npos;
            end = ended ? end : stream->head.size();
            const std::string line = stream->head.substr(start, end - start);
            start = ended ? end + 1 : end;
            // Cutting comes first, then the replacing of control characters; the mark that
            // cutAfter adds has none of them, so it survives.
            lines.push_back(printable(cutAfter(line, mostWidth)));
        }
    }
    // A function that wrote nothing gets no heading, and so callers need not check before calling.
    if (lines.empty()) {
        return;
    }
    // Bytes are counted here, one more for each line's break. The sum is an estimate: a cut line
    // includes the mark added to it, and a last line without a break is counted one too long. That
    // is why the message below says "about".
    const std::uint64_t quoted = std::accumulate(
        lines.begin(), lines.end(), std::uint64_t{0},
        [](std::uint64_t sum, const std::string& line) { return sum + line.size() + 1; });
    std::cout << in(language_, {"    It wrote:", "    Ispisala je:"}) << '\n';
    for (const std::string& line : lines) {
        std::cout << "        " << line << '\n';
    }
    if (run.beforeMain > 0) {
        std::cout << in(language_,
                        {"        (" + std::to_string(run.beforeMain) +
                             " bytes of it before main began: code outside any function,\n"
                             "        such as a global variable's constructor)",
                         "        (od toga " +
                             counted(run.beforeMain, {"bajt", "bajta", "bajtova"}) +
                             " prije nego što je počela funkcija main:\n"
                             "        kod izvan funkcija, primjerice konstruktor globalne "
                             "varijable)"})
                  << '\n';
    }
    const std::uint64_t all = run.out.size + run.err.size;
    // The estimate can be more than was really written: "abc" with no line break has 3 bytes but
    // counts as 4. Comparing before subtracting matters because both numbers are unsigned, and 3 -
    // 4 would wrap to an enormous count.
    if (all > quoted) {
        const std::uint64_t more = all - quoted;
        std::cout << in(language_,
                        {"        … and about " + std::to_string(more) + " more bytes",
                         "        … i još oko " + counted(more, {"bajt", "bajta", "bajtova"})})
                  << '\n';
    }
}

// A case the check stopped, at its deadline or at the CPU limit.
void Judge::stoppedCase(const Case& given, const Run& result, bool totalCut) const
{
    const Limits& limits = driver_.limits;
    // Where the cases' total time ran out first, main not begun says nothing.
    const bool cutShort = result.ending == Ending::Deadline && totalCut;
    // This verdict names no test case and skips caseLines, because the call that the case
    // describes was never made.
    if (!(result.mainBegan || cutShort)) {
        // Nothing of the learner's function ran, so no step page.
        header({"the program did not reach its main within " + seconds(language_, limits.perCase) +
                    ", so the check stopped it",
                "program ni nakon " + seconds(language_, limits.perCase) +
                    " nije došao do funkcije main, pa ga je provjera zaustavila"});
        paragraph(
            in(language_, {"Some code outside any function never ends, such as a global "
                           "variable's constructor: the checker has its own main, which calls "
                           "your function, so the file must hold only the function (and what it "
                           "needs).",
                           "Neki se kod izvan funkcija izvodi beskonačno, primjerice konstruktor "
                           "globalne varijable: provjera ima vlastitu funkciju main, koja poziva "
                           "vašu funkciju, pa datoteka smije sadržavati samo funkciju (i ono što "
                           "joj treba)."}));
        return;
    }
    // Tested before totalCut, so a function that used up its CPU time is told so even if it also
    // started with little of the total time left.
    if (result.ending == Ending::CpuLimit) {
        const Text what{"the function used all the CPU time the check allows, so the check "
                        "stopped it (an endless loop is the usual cause)",
                        "funkcija je potrošila sve procesorsko vrijeme koje provjera "
                        "dopušta, pa ju je provjera zaustavila (uzrok je obično beskonačna "
                        "petlja)"};
        // The saved text is the plain sentence, and the printed one has the words about the test
        // case added. There is no expected value to save, because the function never finished.
        keepCase(given, {what, std::nullopt, {}});
        header(inTheCase(what));
    } else if (totalCut) {
        // No case is kept on this path: the time went on all the cases together, so this one is
        // where the check stopped and not necessarily what is wrong.
        header({"the test cases took more than " + seconds(language_, limits.total) +
                    " in all, so the check stopped (is the function slow?), here:",
                "testni primjeri trajali su ukupno više od " + seconds(language_, limits.total) +
                    ", pa se provjera zaustavila (je li funkcija spora?), i to ovdje:"});
    } else {
        // Each text asks for the seconds in its own language, not in language_, because keepCase
        // saves both. The headers above are only printed, in the report's language, so there the
        // other text is never seen.
        const Text what{
            "the function did not return within " + seconds(Language::English, limits.perCase) +
                ", so the check stopped it (an endless loop is the usual cause)",
            "funkcija nije završila ni nakon " + seconds(Language::Croatian, limits.perCase) +
                ", pa ju je provjera zaustavila (uzrok je obično beskonačna "
                "petlja)"};
        keepCase(given, {what, std::nullopt, {}});
        header(inTheCase(what));
    }
    caseLines(given);
}

// A case a signal ended: the signal, and what most likely sent it.
void Judge::signalledCase(const Case& given, const Run& result,
                          const std::function<Text(const Run&)>& crash) const
{
    // For this ending, status holds the number of the signal and not an exit status.
    const Signalled told = signalled(result.status);
    Text said = told.advice;
    // Advice that comes with the signal wins, so a kill is never explained as a likely mistake
    // with pointers. crash is tested as well because calling an empty std::function throws.
    if (crash && said.english.empty()) {
        said = crash(result);
    }
    keepCase(given, {told.header, std::nullopt, said});
    header(inTheCase(told.header));
    caseLines(given);
    // Comes directly after the call and before lines, so that its label lines up with theirs.
    std::cout << signalLine(language_, result.status) << '\n';
    if (!said.english.empty()) {
        paragraph(in(language_, said));
    }
}

// A case the sanitizers stopped: what it did, on which line.
void Judge::undefinedCase(const Case& given, const Run& result,
                          const std::function<Text(const Run&)>& crash) const
{
    const Text what{"the function did something that C++ leaves undefined",
                    "funkcija je učinila nešto što je u C++-u nedefinirano ponašanje"};
    // Collects up to three paragraphs in a fixed order: what the sanitizer found, a note if it
    // happened before main, and the exercise's own explanation. They stay apart here because the
    // report prints each as its own paragraph.
    std::vector<Text> said{undefinedBehaviour(result.undefined)};
    if (!result.mainBegan) {
        said.push_back({"This happened before main began, in code outside any function, such "
                        "as a global variable's constructor: the file must hold only the "
                        "function (and what it needs).",
                        "To se dogodilo prije nego što je počela funkcija main, u kodu izvan "
                        "funkcija, primjerice u konstruktoru globalne varijable: datoteka "
                        "smije sadržavati samo funkciju (i ono što joj treba)."});
    }
    if (crash) {
        // The exercise may have nothing to add, which it says with an empty English text; without
        // this test the report would get a blank paragraph.
        if (Text more = crash(result); !more.english.empty()) {
            said.push_back(std::move(more));
        }
    }
    // The page has one caption for all of it: the paragraphs follow one
    // another there.
    keepCase(given, {what, std::nullopt, sentences(said)});
    header(inTheCase(what));
    caseLines(given);
    for (const Text& text : said) {
        paragraph(in(language_, text));
    }
}

// Runs one case in the driver. If it ends properly, the one line it reported is returned and
// nothing is written, so judging the values is the caller's work. Any other ending is explained to
// the learner here and gives no value, and the caller should then stop with stoppedStatus_ and not
// go on to fail or solved. crash may be empty.
std::optional<std::string> Judge::run(const Case& given, const std::vector<std::int32_t>& numbers,
                                      const std::function<Text(const Run&)>& crash)
{
    // The numbers travel as decimal text, which the driver turns back into std::int32_t.
    std::vector<std::string> arguments(numbers.size());
    std::transform(numbers.begin(), numbers.end(), arguments.begin(),
                   [](std::int32_t number) { return std::to_string(number); });
    // Worked out before the run, from the time left as the case starts. With 2 seconds for a case
    // and 1.5 left, the case can be stopped by the total before it has had its own time, and a
    // deadline must then be told differently.
    const bool totalCut = left_ < driver_.limits.perCase;
    // Kept beyond this call because keepCase writes them. The run below is kept too: fail quotes
    // its output after this function has returned.
    lastArguments_ = arguments;
    last_ = runCase(driver_, arguments, left_);
    const Run& result = last_;
    const Limits& limits = driver_.limits;
    // The usual value for a case that stopped the check. The branch for a program that could not
    // start changes it to 2.
    stoppedStatus_ = 1;
    switch (result.ending) {
    case Ending::Reported:
        // Exactly one line is a result. None or several means that the report is not in the agreed
        // form, and it is refused instead of guessing which line counts.
        if (result.report.size() == 1) {
            return result.report.front();
        }
        header(inTheCase({"the checker's program reported what it should not",
                          "program provjere javio je nešto što ne bi smio javiti"}));
        caseLines(given);
        break;
    case Ending::Deadline:
    case Ending::CpuLimit:
        stoppedCase(given, result, totalCut);
        break;
    // This and the later endings that stop at a limit write their verdict without keepCase, so
    // they leave nothing for the step page.
    case Ending::OutputLimit:
        header(inTheCase(
            {"the function wrote more than " + mebibytes(limits.outputBytes) +
                 ", so the check stopped it (an endless loop that prints is the usual cause)",
             "funkcija je ispisala više od " + mebibytes(limits.outputBytes) +
                 ", pa ju je provjera zaustavila (uzrok je obično beskonačna petlja koja "
                 "ispisuje)"}));
        caseLines(given);
        break;
    case Ending::MemoryLimit:
        header(inTheCase({"the function asked for more memory than the check allows (" +
                              mebibytes(limits.memoryBytes) + ")",
                          "funkcija je zatražila više memorije nego što provjera dopušta (" +
                              mebibytes(limits.memoryBytes) + ")"}));
        caseLines(given);
        break;
    case Ending::ProcessesLeft:
        header(inTheCase(
            {"the function returned, but left processes running, which the check ended",
             "funkcija je završila, ali je iza sebe ostavila procese koji se još izvode, pa "
             "ih je provjera zaustavila"}));
        caseLines(given);
        paragraph(in(language_,
                     {"A function must not leave processes behind: before it returns, it must "
                      "wait for every process it started (with fork, say) to end.",
                      "Funkcija ne smije iza sebe ostavljati procese: prije nego što završi, mora "
                      "pričekati da završi svaki proces koji je pokrenula (primjerice funkcijom "
                      "fork)."}));
        break;
    case Ending::Exited:
        // Whether main began decides who is to blame: before it, code outside functions ended the
        // program and no case is shown; after it, the function did so in this very case.
        if (!result.mainBegan) {
            header({"the program ended with status " + std::to_string(result.status) +
                        " before its main began. Code outside any function ended it, such as a "
                        "global variable's constructor: the checker has its own main, which "
                        "calls your function, so the file must hold only the function (and what "
                        "it needs).",
                    "program je završio s izlaznim statusom " + std::to_string(result.status) +
                        " prije nego što je počela njegova funkcija main. Završio ga je kod izvan "
                        "funkcija, primjerice konstruktor globalne varijable: provjera ima "
                        "vlastitu funkciju main, koja poziva vašu funkciju, pa datoteka smije "
                        "sadržavati samo funkciju (i ono što joj treba)."});
        } else {
            // A status of 0 is reported here as well: a program that ends before its report is
            // complete has failed the check, however well it says it ended.
            header(inTheCase({"the program ended with status " + std::to_string(result.status) +
                                  " before the check was done (does the function call std::exit?)",
                              "program je završio s izlaznim statusom " +
                                  std::to_string(result.status) +
                                  " prije kraja provjere (poziva li funkcija std::exit?)"}));
            caseLines(given);
        }
        break;
    case Ending::Signalled:
        signalledCase(given, result, crash);
        break;
    case Ending::Undefined:
        undefinedCase(given, result, crash);
        break;
    case Ending::ParentKilled:
        header(inTheCase(
            {"the function killed the process that started it, so the check ended the "
             "function and everything it had started (does it call kill with getppid()?)",
             "funkcija je prekinula proces koji ju je pokrenuo, pa je provjera zaustavila "
             "nju i sve što je ona pokrenula (poziva li funkcija kill s getppid()?)"}));
        caseLines(given);
        break;
    // The braces are needed for the constant declared inside: without them the jump to a later
    // case label would pass over its initialization, which C++ does not allow.
    case Ending::ChannelLost: {
        const std::string descriptor = std::to_string(result.channel);
        header(inTheCase(
            {"the function closed file descriptor " + descriptor +
                 ", which it did not open, or put another file in its place (the check's "
                 "program sends its results through it)",
             "funkcija je zatvorila deskriptor datoteke " + descriptor +
                 ", koji nije sama otvorila, ili je na njegovo mjesto stavila drugu datoteku "
                 "(preko njega program provjere šalje rezultate)"}));
        caseLines(given);
        paragraph(in(language_,
                     {"Descriptor " + descriptor +
                          " is not the function's. Close (or replace with dup2) only the "
                          "descriptors that the function's own calls of open gave it, each of "
                          "them once, and leave the others as they are.",
                      "Deskriptor " + descriptor +
                          " ne pripada funkciji. Zatvarajte (ili funkcijom dup2 zamjenjujte) "
                          "samo deskriptore koje je funkcija dobila vlastitim pozivima funkcije "
                          "open, svaki samo jednom, a ostale ne dirajte."}));
        break;
    }
    case Ending::DiskLimit:
        header(inTheCase({"the function wrote files of more than " + mebibytes(limits.diskBytes) +
                              " in all, so the check stopped it and deleted them",
                          "funkcija je zapisala datoteke ukupno veće od " +
                              mebibytes(limits.diskBytes) +
                              ", pa ju je provjera zaustavila, a datoteke obrisala"}));
        caseLines(given);
        break;
    case Ending::NotStarted: {
        header({"the check could not start the program it built to test your function: " +
                    result.whyNotStarted + ".",
                "provjera nije mogla pokrenuti program koji je izgradila za ispitivanje vaše "
                "funkcije; sustav je javio: " +
                    result.whyNotStarted + "."});
        // The general advice, replaced below where the error number points to a clearer cause.
        // Those numbers are looked at only outside Windows, so there this text always stands.
        Text what{"Run the check again; if this happens again, delete the folder build/ and run "
                  "the check once more.",
                  "Ponovite provjeru; ako se to opet dogodi, obrišite mapu build/ i pokrenite "
                  "provjeru još jednom."};
#ifndef _WIN32
        if (result.startErrno == EACCES || result.startErrno == EPERM) {
            what = {"The folder may be on a drive that does not let programs run (mounted "
                    "noexec), or a security tool may have stopped it. Keep the project on a "
                    "drive where programs can run, and run the check again.",
                    "Mapa je možda na disku na kojem se programi ne smiju pokretati (montiran je "
                    "s opcijom noexec) ili je pokretanje spriječio neki sigurnosni alat. Držite "
                    "projekt na disku na kojem se programi mogu pokretati i ponovite provjeru."};
        } else if (result.startErrno == ETXTBSY) {
            what = {"Another program was writing it at the time (another check?). Run the "
                    "check again.",
                    "Drugi ga je program u tom trenutku zapisivao (možda druga provjera?). "
                    "Ponovite provjeru."};
        } else if (result.startErrno == EAGAIN) {
            // Too many processes of this user at once: nothing in build/ is wrong.
            what = {"The system would not start another process just then: too many were "
                    "running. Run the check again once fewer programs run.",
                    "Sustav tada nije htio pokrenuti još jedan proces jer ih se izvodilo "
                    "previše. Ponovite provjeru kad se bude izvodilo manje programa."};
        }
#endif
        paragraph(in(language_, what));
        // Tells a check that could not run apart from a wrong answer. The return leaves at once,
        // past the quoting of output below, because a program that never started wrote nothing.
        stoppedStatus_ = 2;
        return std::nullopt;
    }
    }
    // Every ending that left the switch with break comes here, so what the function printed before
    // it was stopped is shown under the verdict.
    wrote(result);
    return std::nullopt;
}

// The case for the step page, as JSON, which the page's tracer reads;
// none for a starter, which does nothing yet.
void Judge::keepCase(const Case& given, const Found& found) const
{
    if (starter_) {
        return;
    }
    std::string arguments;
    // These are the arguments of the latest run, so the case passed in has to be that run's case.
    // They are written as JSON strings, not numbers: 5 and 7 give ["5", "7"].
    for (const std::string& argument : lastArguments_) {
        arguments += (arguments.empty() ? "" : ", ") + jsonString(argument);
    }
    // Builds the inside of the "found" object. The expected value is there only for a case that
    // ran to its end with a wrong result, and "why" only when there is more to say; a reader has
    // to accept that either is absent.
    std::string told = "\"said\": " + jsonText(found.said);
    if (found.expected) {
        told = "\"expected\": " + jsonText(*found.expected) + ", " + told;
    }
    if (!found.why.english.empty()) {
        told += ", \"why\": " + jsonText(found.why);
    }
    // Opening the file empties it, so it holds one case, the latest kept. Binary mode keeps the
    // line breaks the same on Windows.
    std::ofstream kept(driver_.workDir + "/" + exercise_ + ".case", std::ios::binary);
    kept << "{\"arguments\": [" << arguments << "],\n \"call\": " << jsonString(given.call)
         << ",\n \"before\": " << jsonString(given.before) << ",\n \"found\": {" << told
         << "},\n \"sanitizer_status\": " << sanitizerStatus << "}\n";
}

// Reports a case that ran to its end but left the wrong values. It has to follow the run of that
// same case, because both the saved arguments and the quoted output come from the latest run. It
// returns 1, for the judge to pass on.
int Judge::fail(const Case& given, const Outcome& outcome)
{
    keepCase(given, {outcome.mistake, outcome.expected, {}});
    header({"not solved yet", "još nije riješeno"});
    caseLines(given);
    // The result and the expected value stand one under the other, with labels of equal width, so
    // that a difference shows at a glance. The result has one text for both languages, while the
    // expected value may differ between them.
    std::cout << label(language_, Line::After) << outcome.after << '\n'
              << label(language_, Line::Expected) << in(language_, outcome.expected) << '\n';
    paragraph(in(language_, outcome.mistake));
    wrote(last_);
    return 1;
}

// Meant for after the last case has passed: it looks at nothing itself, and just writes the
// verdict and returns 0.
int Judge::solved()
{
    header({"solved", "riješeno"});
    return 0;
}

} // namespace check
