// What check.cmake needs to know of a learner's file, found here rather
// than by CMake, which must never read it: a file of any size, kind or
// encoding (a FIFO, a device, a folder, UTF-16) gets a verdict of its own,
// and only a bounded prefix of it is ever read.
//     learner copy <source> <copy>
// reads the source, and where it is a text the check can build, writes the
// copy (with a #line that names the source) only when its bytes differ.
// It prints one line: the verdict (missing, folder, not-a-file, unreadable,
// too-large, utf16, binary, empty, starter, changed), then "new" when the
// copy was written anew, else "same".
//     learner explain <exercise> en|hr <build output> <copy> <declaration>
// prints, for a build that failed, what its link error or a missing return
// means, in the learner's language; nothing where it has nothing to add.
// <declaration> is a file that declares the function as the checker calls
// it (the exercise's solution.cpp, else its driver.cpp).
//     learner limit <compiler> <argument>...
// runs the compiler on a learner's file (as its launcher) fenced: 1 GiB of
// memory, 60 seconds of CPU time and of wall-clock time, in a process group
// of its own that is killed at the deadline, so that a file that includes
// /dev/zero or a FIFO ends in an error rather than takes the machine.
//     learner trace <gdb> <argument>...
// runs gdb for a case's step page the same way, with 20 seconds for the
// whole traced run, whatever the learner's code started included; gdb
// starts the case through
//     learner fence <driver> <argument>...
// which sets on itself the limits the judge runs a case under (run.hpp),
// then becomes the driver.
#include "check.hpp"
#include "run.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include "runner.hpp"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A C++ file bigger than this is no exercise's function.
constexpr std::size_t mostBytes = std::size_t{1} << 20U;

// The file's first bytes, up to one more than mostBytes (so that a bigger
// one is seen), and what kept it from being read, if anything did.
struct Read {
    std::string bytes;
    const char* problem = nullptr;
};

Read readBounded(const std::string& path)
{
    Read read;
#ifdef _WIN32
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        read.problem = "missing";
        return read;
    }
    if (fs::is_directory(status)) {
        read.problem = "folder";
        return read;
    }
    if (!fs::is_regular_file(status)) {
        read.problem = "not-a-file";
        return read;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        read.problem = "unreadable";
        return read;
    }
    read.bytes.resize(mostBytes + 1);
    file.read(read.bytes.data(), static_cast<std::streamsize>(read.bytes.size()));
    read.bytes.resize(static_cast<std::size_t>(file.gcount()));
#else
    // Non-blocking, so that a FIFO with no writer does not wait; its kind is
    // then told by fstat before anything is read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic for its mode
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        read.problem =
            errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? "missing" : "unreadable";
        return read;
    }
    struct stat about {};
    if (fstat(file, &about) != 0) {
        read.problem = "unreadable";
    } else if (S_ISDIR(about.st_mode)) {
        read.problem = "folder";
    } else if (!S_ISREG(about.st_mode)) {
        read.problem = "not-a-file";
    } else if (static_cast<std::uint64_t>(about.st_size) > mostBytes) {
        read.problem = "too-large";
    }
    std::array<char, 65536> buffer{};
    while (read.problem == nullptr && read.bytes.size() <= mostBytes) {
        const ssize_t got = ::read(file, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.problem = "unreadable";
        }
        if (got <= 0) {
            break;
        }
        read.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(file);
#endif
    if (read.problem == nullptr && read.bytes.size() > mostBytes) {
        read.problem = "too-large";
    }
    return read;
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The file as the checker's encoding sees it: UTF-16 (by its byte-order
// mark, or by a NUL beside every other byte), another binary, or text.
const char* encodingProblem(std::string_view bytes)
{
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF")) {
        return "utf16";
    }
    const std::string_view head = bytes.substr(0, 4096);
    const auto nuls = std::count(head.begin(), head.end(), '\0');
    if (nuls == 0) {
        return nullptr;
    }
    return static_cast<std::size_t>(nuls) * 3 >= head.size() ? "utf16" : "binary";
}

// The code's tokens, comments left out: names (with ::), numbers, and each
// other character on its own.
std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t index = 0;
    const auto isName = [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_' ||
               character == ':';
    };
    while (index < text.size()) {
        const char here = text[index];
        const char next = index + 1 < text.size() ? text[index + 1] : '\0';
        if (std::isspace(static_cast<unsigned char>(here)) != 0) {
            ++index;
        } else if (here == '/' && next == '/') {
            index = text.find('\n', index);
            index = index == std::string::npos ? text.size() : index;
        } else if (here == '/' && next == '*') {
            const std::size_t end = text.find("*/", index + 2);
            index = end == std::string::npos ? text.size() : end + 2;
        } else if (isName(here)) {
            std::size_t end = index;
            while (end < text.size() && isName(text[end])) {
                ++end;
            }
            found.push_back(text.substr(index, end - index));
            index = end;
        } else {
            found.emplace_back(1, here);
            ++index;
        }
    }
    return found;
}

// Whether the code is still a starter: #include lines of the standard
// library, then one function, <type> <name>(<parameters>), whose body only
// marks its parameters unused, each with static_cast<void>(name);, and may
// return false.
bool isStarter(const std::vector<std::string>& code)
{
    std::size_t place = 0;
    const auto sees = [&](std::string_view token) {
        return place < code.size() && code[place] == token;
    };
    const auto take = [&](std::string_view token) {
        if (!sees(token)) {
            return false;
        }
        ++place;
        return true;
    };
    const auto name = [&] {
        if (place >= code.size() ||
            (std::isalpha(static_cast<unsigned char>(code[place].front())) == 0 &&
             code[place].front() != '_')) {
            return false;
        }
        ++place;
        return true;
    };
    while (sees("#")) {
        if (!(take("#") && take("include") && take("<") && name() && take(">"))) {
            return false;
        }
    }
    // Its type, then its name.
    const bool typed = name();
    if (!(typed && name() && take("("))) {
        return false;
    }
    while (place < code.size() && code[place] != ")" && code[place] != "(") {
        ++place;
    }
    if (!(take(")") && take("{"))) {
        return false;
    }
    int marked = 0;
    while (sees("static_cast")) {
        if (!(take("static_cast") && take("<") && take("void") && take(">") && take("(") &&
              name() && take(")") && take(";"))) {
            return false;
        }
        ++marked;
    }
    if (sees("return") && !(take("return") && take("false") && take(";"))) {
        return false;
    }
    return marked > 0 && take("}") && place == code.size();
}

bool whitespaceOnly(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char character) {
        return std::isspace(static_cast<unsigned char>(character)) != 0;
    });
}

std::string readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string text(mostBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): each named as the command line gives it
int copy(const std::string& source, const std::string& copyPath)
{
    Read read = readBounded(source);
    std::string_view text = read.bytes;
    if (read.problem == nullptr) {
        read.problem = encodingProblem(text);
    }
    if (read.problem == nullptr && startsWith(text, "\xEF\xBB\xBF")) {
        text.remove_prefix(3); // it would stand inside the file, after the #line
    }
    if (read.problem == nullptr && whitespaceOnly(text)) {
        read.problem = "empty";
    }
    if (read.problem != nullptr) {
        std::cout << read.problem << " same\n";
        return 0;
    }
    std::string escaped;
    for (const char character : source) {
        escaped += character == '\\' || character == '"' ? std::string{'\\', character}
                                                         : std::string{character};
    }
    const std::string copied = "#line 1 \"" + escaped + "\"\n" + std::string(text);
    const bool same = readAll(copyPath) == copied;
    if (!same) {
        std::ofstream out(copyPath, std::ios::binary | std::ios::trunc);
        out << copied;
        if (!out.flush()) {
            std::cerr << "cannot write " << copyPath << '\n';
            return 1;
        }
    }
    std::cout << (isStarter(tokens(std::string(text))) ? "starter" : "changed")
              << (same ? " same" : " new") << '\n';
    return 0;
}

// Where the parentheses that open at the token open close: the token after
// the closing one.
std::size_t afterParentheses(const std::vector<std::string>& code, std::size_t open)
{
    int parentheses = 1;
    std::size_t end = open + 1;
    for (; end < code.size() && parentheses > 0; ++end) {
        if (code[end] == "(") {
            ++parentheses;
        } else if (code[end] == ")") {
            --parentheses;
        }
    }
    return end;
}

// The names the code defines as functions at namespace level: a name, its
// parentheses, then a body.
std::vector<std::string> functionsDefined(const std::vector<std::string>& code)
{
    std::vector<std::string> found;
    int depth = 0;
    for (std::size_t place = 0; place < code.size(); ++place) {
        if (code[place] == "{") {
            ++depth;
        } else if (code[place] == "}") {
            --depth;
        } else if (depth == 0 && code[place] == "(" && place > 0) {
            const std::size_t end = afterParentheses(code, place);
            if (end < code.size() && code[end] == "{") {
                const std::string& name = code[place - 1];
                const std::size_t colon = name.rfind(':');
                found.push_back(name.substr(colon == std::string::npos ? 0 : colon + 1));
            }
        }
    }
    return found;
}

// The function as the checker calls it: its declaration in the file, from
// the line that names it up to its closing parenthesis, spaces made one.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): each named as the command line gives it
std::string declaration(const std::string& path, const std::string& exercise)
{
    const std::string text = readAll(path);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        const std::size_t named = line.find(" " + exercise + "(");
        if (named != std::string::npos && std::isalpha(static_cast<unsigned char>(line[0])) != 0) {
            const std::size_t closed = text.find(')', start);
            std::string shown;
            for (const char character : text.substr(start, closed + 1 - start)) {
                const bool space = std::isspace(static_cast<unsigned char>(character)) != 0;
                if (!space || (!shown.empty() && shown.back() != ' ')) {
                    shown += space ? ' ' : character;
                }
            }
            return shown;
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return "";
}

// The symbol an undefined-reference line names, as the linker quotes it,
// and whether the learner's own file made the call.
struct Unresolved {
    std::string symbol;
    bool fromLearner = false;
};

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): each named as the command line gives it
Unresolved firstUnresolved(const std::string& output, const std::string& exercise)
{
    Unresolved found;
    std::size_t start = 0;
    std::string context;
    const std::string learnerObject = exercise + "_learner.dir";
    const std::string learnerFile = exercise + ".cpp";
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end;
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        std::size_t markerAt = std::string::npos;
        std::size_t length = 0;
        for (const std::string_view marker :
             {"undefined reference to `", "undefined reference to '",
              "undefined symbol: ", "unresolved external symbol "}) {
            markerAt = line.find(marker);
            if (markerAt != std::string::npos) {
                length = marker.size();
                break;
            }
        }
        if (markerAt == std::string::npos) {
            context = line;
            continue;
        }
        std::string symbol = line.substr(markerAt + length);
        while (!symbol.empty() && (symbol.back() == '\'' || symbol.back() == '\r')) {
            symbol.pop_back();
        }
        // lld names the caller on the lines after; GNU ld on this line, or the one before.
        const std::string next = output.substr(start, output.find('\n', start) - start);
        std::string where = context;
        where += "\n";
        where += line.substr(0, markerAt);
        where += "\n";
        where += next;
        found.symbol = symbol;
        found.fromLearner = (where.find(learnerObject) != std::string::npos ||
                             where.find(learnerFile) != std::string::npos) &&
                            where.find("driver") == std::string::npos;
        return found;
    }
    return found;
}

// Each named as the command line gives it.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
int explain(const std::string& exercise, check::Language language, const std::string& outputPath,
            const std::string& copyPath, const std::string& declarationPath)
// NOLINTEND(bugprone-easily-swappable-parameters)
{
    const std::string output = readAll(outputPath);
    const std::string file = exercise + ".cpp";
    const auto say = [&](const check::Text& text) { check::paragraph(check::in(language, text)); };
    if (output.find("control reaches end of non-void function") != std::string::npos ||
        output.find("does not return a value in all control paths") != std::string::npos ||
        output.find("C4715") != std::string::npos) {
        say({exercise + " can reach its end without returning a value. A function that "
                        "returns a value must reach a return whichever way it runs, through "
                        "every if and every else: reaching the } that ends it instead is "
                        "undefined behaviour in C++, so the check refuses it.",
             "Funkcija " + exercise +
                 " može doći do svojeg kraja, a da ne vrati vrijednost. Funkcija koja vraća "
                 "vrijednost mora doći do naredbe return kojim god putem prošlo izvođenje, kroz "
                 "svaki if i svaki else: ako umjesto toga dođe do vitičaste zagrade } kojom "
                 "završava, to je u C++-u nedefinirano ponašanje, pa provjera takav kod "
                 "odbija."});
        return 0;
    }
    const Unresolved unresolved = firstUnresolved(output, exercise);
    if (unresolved.symbol.empty()) {
        return 0;
    }
    const std::string symbol = check::code(unresolved.symbol);
    if (unresolved.fromLearner) {
        say({file + " calls " + symbol + ", which is defined nowhere: the check builds " + file +
                 " on its own, with no other exercise's file. Write what it needs in " + file +
                 " itself.",
             "Datoteka " + file + " poziva " + symbol +
                 ", a to ime nije nigdje definirano: provjera prevodi datoteku " + file +
                 " zasebno, bez datoteka drugih zadataka. Ono što joj treba napišite u samoj "
                 "datoteci " +
                 file + "."});
        return 0;
    }
    std::vector<std::string> defined = functionsDefined(tokens(readAll(copyPath)));
    const bool definesIt = std::find(defined.begin(), defined.end(), exercise) != defined.end();
    if (!definesIt && !defined.empty()) {
        const std::string& other = defined.front();
        say({file + " defines no function " + exercise + ", but it does define " + other +
                 ": the checker calls the function by the name " + exercise + ". Rename " + other +
                 " to " + exercise + ".",
             "Datoteka " + file + " ne definira funkciju " + exercise + ", ali definira funkciju " +
                 other + ": provjera funkciju poziva imenom " + exercise + ". Preimenujte " +
                 other + " u " + exercise + "."});
        return 0;
    }
    const std::string expected = declaration(declarationPath, exercise);
    const check::Text changed{"The signature of " + exercise +
                                  " was changed: the checker calls it as",
                              "Potpis funkcije " + exercise +
                                  " promijenjen je, a provjera je poziva kao funkciju "
                                  "deklariranu ovako:"};
    say(changed);
    std::cout << "        " << expected << '\n';
    say({"Keep its name, its parameters and its return type as they are, outside any namespace.",
         "Zadržite njezino ime, parametre i povratni tip kakvi jesu i ne stavljajte je u "
         "imenski prostor."});
    return 0;
}

#ifndef _WIN32
// How the command's memory is bounded: by a limit on its address space,
// or, where what it runs is built with AddressSanitizer (whose shadow memory
// takes terabytes of address space), by a watch on its resident memory.
enum class Memory : std::uint8_t { AddressSpace, Resident };

// Runs the command fenced by the runner: memory, CPU time and a deadline,
// its own process group, and, as a subreaper, nothing it started left once
// it ends. Ctrl-C ends what it runs, in a group the terminal does not
// reach, before this process ends.
int runLimited(const std::vector<std::string>& command, std::uint64_t memory, Memory bound,
               std::uint64_t seconds, const char* what)
{
    runner::becomeSubreaper();
    runner::catchEndingSignals();
    runner::Command fenced;
    fenced.arguments = command;
    fenced.searchPath = true;
    fenced.limits.memoryBytes = bound == Memory::AddressSpace ? memory : 0;
    fenced.limits.cpuSeconds = seconds;
    const runner::Child child = runner::start(fenced);
    if (child.pid < 0) {
        return 127;
    }
    bool memorySpent = false;
    const runner::Ended ended = runner::wait(child, std::chrono::seconds(seconds), [&] {
        memorySpent = bound == Memory::Resident && runner::residentBytes() > memory;
        return !memorySpent;
    });
    if (ended.timedOut) {
        std::cerr << "error: " << what << " did not finish within " << seconds
                  << " seconds, and was stopped\n";
        return 1;
    }
    if (memorySpent || WIFSIGNALED(ended.status)) {
        std::cerr << "error: " << what << " was stopped at its limit of " << (memory >> 20U)
                  << " MiB of memory or " << seconds << " seconds of CPU time\n";
        return 1;
    }
    return WEXITSTATUS(ended.status);
}

// This program's own path, for gdb to start the traced case through.
std::string self(const std::string& given)
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        return {path.data(), static_cast<std::size_t>(length)};
    }
    if (!given.empty() && given.front() == '/') {
        return given;
    }
    return getcwd(path.data(), path.size()) != nullptr ? std::string(path.data()) + "/" + given
                                                       : given;
}

// The text as one word of a POSIX shell's command line.
std::string shellWord(const std::string& text)
{
    std::string word = "'";
    for (const char character : text) {
        word += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return word + "'";
}

// The fence gdb starts the traced case through: the limits the judge runs
// a case under, set on this process, which then becomes the driver.
int fence(std::vector<std::string> command)
{
    check::limitAsACase(check::Limits{});
    std::vector<char*> words(command.size() + 1, nullptr);
    std::transform(command.begin(), command.end(), words.begin(),
                   [](std::string& word) { return word.data(); });
    execv(words[0], words.data());
    std::cerr << "error: cannot run " << command[0] << ": " << std::strerror(errno) << '\n';
    return 127;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // main's arguments come as a C array; this is the one place they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::vector<std::string> given(argv, argv + argc);
    if (given.size() == 4 && given[1] == "copy") {
        return copy(given[2], given[3]);
    }
    if (given.size() == 7 && given[1] == "explain") {
        return explain(given[2],
                       given[3] == "hr" ? check::Language::Croatian : check::Language::English,
                       given[4], given[5], given[6]);
    }
#ifndef _WIN32
    constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30U;
    if (given.size() > 2 && given[1] == "limit") {
        return runLimited({given.begin() + 2, given.end()}, gibibyte, Memory::AddressSpace, 60,
                          "the compiler");
    }
    if (given.size() > 2 && given[1] == "trace") {
        // gdb's threads would each take an arena of 64 MiB of address space
        // (glibc's malloc), a whole gibibyte on a machine with 16 processors.
        setenv("MALLOC_ARENA_MAX", "2", 1);
#ifdef POKAZIVAC_CHECK_ASAN
        // The driver gdb runs gets its sanitizer options from gdb's
        // environment, as the judge sets them.
        for (const std::string& variable :
             check::sanitizerEnvironment(check::Limits{}.memoryBytes)) {
            const std::size_t equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
        const Memory bound = Memory::Resident;
#else
        const Memory bound = Memory::AddressSpace;
#endif
        // The case gdb starts is fenced as the judge fences it, by this
        // program's fence, which then becomes the case.
        std::vector<std::string> command{
            given[2], "-iex", "set exec-wrapper " + shellWord(self(given[0])) + " fence"};
        command.insert(command.end(), given.begin() + 3, given.end());
        return runLimited(command, gibibyte, bound, 20, "gdb");
    }
    if (given.size() > 2 && given[1] == "fence") {
        return fence({given.begin() + 2, given.end()});
    }
#endif
    std::cerr << "usage: learner copy <source> <copy>\n"
                 "       learner explain <exercise> en|hr <build output> <copy> <declaration>\n"
                 "       learner limit <compiler> <argument>...\n"
                 "       learner trace <gdb> <argument>...\n"
                 "       learner fence <driver> <argument>...\n";
    return 2;
}
