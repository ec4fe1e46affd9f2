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
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace check {

namespace {

// A Croatian noun in the three forms a number takes.
struct Noun {
    const char* one;  // 1 sekunda, 21 sekunda
    const char* few;  // 3 sekunde
    const char* many; // 5 sekundi, 12 sekundi
};

std::string counted(std::uint64_t number, const Noun& noun)
{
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

std::string seconds(Language language, std::chrono::milliseconds time)
{
    const auto whole = static_cast<std::uint64_t>((time.count() + 999) / 1000);
    if (language == Language::Croatian) {
        return counted(whole, {"sekundu", "sekunde", "sekundi"});
    }
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

std::string mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20U) + " MiB";
}

// The label of the signal that ended a crashed run, padded as the case's
// labels are, and what the signal means in the learner's words.
std::string signalLine(Language language, int signal)
{
    const bool croatian = language == Language::Croatian;
    const std::string signalLabel = croatian ? "    Signal:        " : "    Signal:    ";
    const std::string next = "\n" + std::string(signalLabel.size(), ' ');
    Text words{"signal " + std::to_string(signal), "signal " + std::to_string(signal)};
    if (signal == SIGSEGV) {
        words = {"SIGSEGV, a segmentation fault: a read or a write of memory" + next +
                     "that the program may not touch",
                 "SIGSEGV, segmentacijska pogreška: čitanje ili pisanje" + next +
                     "memorije kojoj program ne smije pristupiti"};
    } else if (signal == SIGFPE) {
        words = {"SIGFPE, an arithmetic error, such as an integer division by zero",
                 "SIGFPE, aritmetička pogreška, primjerice cjelobrojno" + next +
                     "dijeljenje nulom"};
    } else if (signal == SIGABRT) {
        words = {"SIGABRT, an abort (std::abort, or an assert that failed)",
                 "SIGABRT, prekid (std::abort ili assert koji nije prošao)"};
    } else if (signal == SIGILL) {
        words = {"SIGILL, an illegal instruction", "SIGILL, nedopuštena instrukcija"};
    }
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

// A line cut after its first characters, should it be longer.
std::string cutAfter(const std::string& line, std::size_t characters)
{
    if (width(line) <= characters) {
        return line;
    }
    std::size_t cut = 0;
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
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        shown += byte < 0x20U && character != '\t' ? '?' : character;
    }
    return shown;
}

} // namespace

Judge::Judge(std::string exercise, int argc, char** argv)
    : exercise_(std::move(exercise)), left_(driver_.limits.total)
{
    // main's arguments come as a C array; this is the one place they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::vector<std::string> given(argv, argv + argc);
    if (given.size() != 5) {
        std::cerr << "usage: " << (given.empty() ? "judge" : given[0])
                  << " <driver> <work dir> en|hr starter|changed\n";
        std::exit(2);
    }
    driver_.program = given[1];
    driver_.workDir = given[2];
    language_ = given[3] == "hr" ? Language::Croatian : Language::English;
    starter_ = given[4] == "starter";
}

void Judge::header(const Text& what) const
{
    std::cout << exercise_ << ".cpp: " << in(language_, what) << '\n';
}

void Judge::caseLines(const Case& given) const
{
    std::cout << label(language_, Line::Call) << given.call << '\n'
              << label(language_, Line::Before) << given.before << '\n';
}

// A few lines of what the learner's code wrote, and how much more there was.
void Judge::wrote(const Run& run) const
{
    constexpr std::size_t mostLines = 8;
    constexpr std::size_t mostWidth = 160;
    std::vector<std::string> lines;
    for (const Written* stream : {&run.out, &run.err}) {
        std::size_t start = 0;
        while (start < stream->head.size() && lines.size() < mostLines) {
            std::size_t end = stream->head.find('\n', start);
            const bool ended = end != std::string::npos;
            end = ended ? end : stream->head.size();
            const std::string line = stream->head.substr(start, end - start);
            start = ended ? end + 1 : end;
            lines.push_back(printable(cutAfter(line, mostWidth)));
        }
    }
    if (lines.empty()) {
        return;
    }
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
                             " prije nego što je počeo main: kod izvan svake\n"
                             "        funkcije, primjerice konstruktor globalne varijable)"})
                  << '\n';
    }
    const std::uint64_t all = run.out.size + run.err.size;
    if (all > quoted) {
        const std::uint64_t more = all - quoted;
        std::cout << in(language_,
                        {"        … and about " + std::to_string(more) + " more bytes",
                         "        … i još oko " + counted(more, {"bajt", "bajta", "bajtova"})})
                  << '\n';
    }
}

std::optional<std::string> Judge::run(const Case& given, const std::vector<std::int32_t>& numbers,
                                      const Text& crash)
{
    std::vector<std::string> arguments(numbers.size());
    std::transform(numbers.begin(), numbers.end(), arguments.begin(),
                   [](std::int32_t number) { return std::to_string(number); });
    const bool totalCut = left_ < driver_.limits.perCase;
    lastArguments_ = arguments;
    last_ = runCase(driver_, arguments, left_);
    const Run& result = last_;
    const Limits& limits = driver_.limits;
    const std::string inThisCase =
        in(language_, {", in this case:", ", i to u ovom testnom primjeru:"});
    stoppedStatus_ = 1;
    switch (result.ending) {
    case Ending::Reported:
        if (result.report.size() == 1) {
            return result.report.front();
        }
        header({"the checker's program reported what it should not, in this case:",
                "program provjere javio je ono što ne bi smio, i to u ovom testnom primjeru:"});
        caseLines(given);
        break;
    case Ending::Deadline:
        if (totalCut) {
            header({"the cases took more than " + seconds(language_, limits.total) +
                        " in all, so the check stopped (is the function slow?), here:",
                    "testni primjeri trajali su ukupno više od " +
                        seconds(language_, limits.total) +
                        ", pa je provjera stala (je li funkcija spora?), i to ovdje:"});
        } else {
            keepCase(given);
            header({"the function did not return within " + seconds(language_, limits.perCase) +
                        ", so the check stopped it\n(an endless loop is the usual cause)" +
                        inThisCase,
                    "funkcija nije završila u " + seconds(language_, limits.perCase) +
                        ", pa ju je provjera zaustavila\n(uzrok je obično beskonačna petlja)" +
                        inThisCase});
        }
        caseLines(given);
        break;
    case Ending::CpuLimit:
        keepCase(given);
        header({"the function used up its CPU time, so the check stopped it\n(an endless "
                "loop is the usual cause)" +
                    inThisCase,
                "funkcija je potrošila svoje procesorsko vrijeme, pa ju je provjera "
                "zaustavila\n(uzrok je obično beskonačna petlja)" +
                    inThisCase});
        caseLines(given);
        break;
    case Ending::OutputLimit:
        header({"the function wrote more than " + mebibytes(limits.outputBytes) +
                    ", so the check stopped it\n(an endless loop that prints is the usual cause)" +
                    inThisCase,
                "funkcija je ispisala više od " + mebibytes(limits.outputBytes) +
                    ", pa ju je provjera zaustavila\n(uzrok je obično beskonačna petlja koja "
                    "ispisuje)" +
                    inThisCase});
        caseLines(given);
        break;
    case Ending::MemoryLimit:
        header({"the function asked for more memory than the check allows\n(" +
                    mebibytes(limits.memoryBytes) + ")" + inThisCase,
                "funkcija je zatražila više memorije nego što provjera dopušta\n(" +
                    mebibytes(limits.memoryBytes) + ")" + inThisCase});
        caseLines(given);
        break;
    case Ending::ProcessesLeft:
        header({"the function returned, but left processes running,\nwhich the check ended: "
                "a function must not leave processes behind" +
                    inThisCase,
                "funkcija je završila, ali su iza nje ostali pokrenuti\nprocesi, koje je provjera "
                "zaustavila: funkcija ne smije ostaviti procese iza sebe" +
                    inThisCase});
        caseLines(given);
        break;
    case Ending::Exited:
        if (!result.mainBegan) {
            header({"the program ended with status " + std::to_string(result.status) +
                        " before its main began.\nCode outside any function ended it, "
                        "such as a global variable's constructor:\nthe checker brings its own "
                        "main and calls your function, so the file must hold\nonly the function "
                        "(and what it needs).",
                    "program je završio statusom " + std::to_string(result.status) +
                        " prije nego što je počeo njegov main.\nZavršio ga je kod izvan svake "
                        "funkcije, primjerice konstruktor globalne varijable:\nprovjera donosi "
                        "svoj main i sama poziva vašu funkciju, pa datoteka smije\nsadržavati "
                        "samo funkciju (i ono što joj treba)."});
        } else {
            header({"the program ended with status " + std::to_string(result.status) +
                        " before the check was\ndone (does the function call std::exit?)" +
                        inThisCase,
                    "program je završio statusom " + std::to_string(result.status) +
                        " prije kraja provjere\n(poziva li funkcija std::exit?)" + inThisCase});
            caseLines(given);
        }
        break;
    case Ending::Signalled:
        keepCase(given);
        header({"the function crashed" + inThisCase, "funkcija se srušila" + inThisCase});
        caseLines(given);
        std::cout << signalLine(language_, result.status) << '\n';
        if (!crash.english.empty()) {
            paragraph(in(language_, crash));
        }
        break;
    case Ending::NotStarted: {
        header(
            {"the check could not start the program it built for it: " + result.whyNotStarted + ".",
             "provjera nije mogla pokrenuti program koji je za nju izgradila: " +
                 result.whyNotStarted + "."});
        Text what{"Run the check again; if this stays, delete the folder build/ and run it again.",
                  "Ponovite provjeru; ako se ovo ponovi, obrišite mapu build/ i ponovite je."};
#ifndef _WIN32
        if (result.startErrno == EACCES || result.startErrno == EPERM) {
            what = {"The folder may be on a drive that does not let programs run (mounted "
                    "noexec), or a security tool may have stopped it. Keep the project on a "
                    "drive where programs can run, and run the check again.",
                    "Mapa je možda na disku na kojem se programi ne smiju pokretati (montiranom "
                    "s noexec) ili ga je zaustavio neki sigurnosni alat. Držite projekt na disku "
                    "na kojem se programi mogu pokretati i ponovite provjeru."};
        } else if (result.startErrno == ETXTBSY) {
            what = {"Another program was writing it at the time (another check?). Run the "
                    "check again.",
                    "Neki ga je drugi program upravo zapisivao (druga provjera?). Ponovite "
                    "provjeru."};
        }
#endif
        paragraph(in(language_, what));
        stoppedStatus_ = 2;
        return std::nullopt;
    }
    }
    wrote(result);
    return std::nullopt;
}

// The case for the step page; none for a starter, which does nothing yet.
void Judge::keepCase(const Case& given) const
{
    if (starter_) {
        return;
    }
    std::ofstream kept(driver_.workDir + "/" + exercise_ + ".case", std::ios::binary);
    for (std::size_t index = 0; index < lastArguments_.size(); ++index) {
        kept << (index == 0 ? "" : " ") << lastArguments_[index];
    }
    kept << '\n' << given.call << '\n' << given.before << '\n';
}

int Judge::fail(const Case& given, const Outcome& outcome)
{
    keepCase(given);
    header({"not solved yet", "još nije riješeno"});
    caseLines(given);
    std::cout << label(language_, Line::After) << outcome.after << '\n'
              << label(language_, Line::Expected) << outcome.expected << '\n';
    paragraph(outcome.mistake);
    wrote(last_);
    return 1;
}

int Judge::solved()
{
    header({"solved", "riješeno"});
    return 0;
}

} // namespace check
