// How run.hpp runs a case: fenced by the runner (runner/runner.hpp), and on
// Windows by a job object.
#include "run.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
// Without it the SDK's <windows.h> defines min and max as macros, which
// break std::min and std::max in any file that includes it (MinGW's
// headers define it themselves, so only Visual Studio would show it).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX's environment, which no header declares.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,readability-redundant-declaration)
extern char** environ;
#endif

namespace check {

namespace {

using Clock = std::chrono::steady_clock;

// How much of each stream the report may quote; the rest is only counted.
constexpr std::size_t headBytes = 2048;

Written writtenTo(const std::string& path)
{
    Written written;
    std::ifstream file(path, std::ios::binary);
    std::array<char, headBytes> buffer{};
    file.read(buffer.data(), buffer.size());
    written.head.assign(buffer.data(), static_cast<std::size_t>(file.gcount()));
    file.clear();
    file.seekg(0, std::ios::end);
    const auto size = file.tellg();
    written.size = size > 0 ? static_cast<std::uint64_t>(size) : written.head.size();
    return written;
}

// What the driver's report says: its lines, "main <bytes before main>"
// first, then the case's own lines, "end" last. A report without its "end"
// is not whole. "channel <descriptor>" says that the learner's code closed
// the channel's descriptor, or put another file on it (driver.hpp).
struct Report {
    bool whole = false;
    bool outOfMemory = false;
    bool channelLost = false;
};

Report readReport(const std::string& channel, Run& run)
{
    Report report;
    std::size_t start = 0;
    while (start < channel.size()) {
        const std::size_t end = channel.find('\n', start);
        if (end == std::string::npos) {
            break; // a line cut off is no line
        }
        const std::string line = channel.substr(start, end - start);
        start = end + 1;
        if (line.rfind("main ", 0) == 0 && !run.mainBegan) {
            run.mainBegan = true;
            run.beforeMain = std::stoull("0" + line.substr(5));
        } else if (line == "memory") {
            report.outOfMemory = true;
        } else if (line.rfind("channel ", 0) == 0 && run.mainBegan) {
            report.channelLost = true;
            std::istringstream(line.substr(8)) >> run.channel;
        } else if (line == "end" && run.mainBegan) {
            report.whole = true;
        } else if (run.mainBegan && !report.whole) {
            run.report.push_back(line);
        }
    }
    return report;
}

// The bytes the files in a folder hold, and whether there are more of them
// than a case may make (a flood of empty files counts too).
std::uint64_t bytesIn(const std::string& folder)
{
    namespace fs = std::filesystem;
    constexpr int mostEntries = 10000;
    std::uint64_t bytes = 0;
    std::error_code error;
    int entries = 0;
    for (fs::recursive_directory_iterator
             entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (++entries > mostEntries) {
            return ~std::uint64_t{0};
        }
        std::error_code sized;
        if (entry->is_regular_file(sized)) {
            const auto size = entry->file_size(sized);
            bytes += sized ? 0 : size;
        }
    }
    return bytes;
}

#ifdef _WIN32

std::string quoted(const std::string& argument)
{
    std::string text = "\"";
    for (const char character : argument) {
        if (character == '"') {
            text += '\\';
        }
        text += character;
    }
    return text + "\"";
}

HANDLE inheritableFile(const std::string& path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The NTSTATUS codes of the crashes a learner meets, as the POSIX signal
// that means the same, so that the report says them alike.
int signalOf(DWORD code)
{
    switch (code) {
    case 0xC0000005U: // access violation
    case 0xC00000FDU: // stack overflow
        return 11;    // SIGSEGV
    case 0xC0000094U: // integer division by zero
    case 0xC0000095U: // integer overflow
        return 8;     // SIGFPE
    case 0xC000001DU: // illegal instruction
        return 4;     // SIGILL
    case 3:           // abort()
        return 6;     // SIGABRT
    default:
        return 0;
    }
}

// Windows: a job object holds the driver and whatever it starts, with a
// limit on each process's memory and CPU time and on their number, and is
// closed, killing them all, when the case ends. What the driver writes is
// not capped while it runs (a job has no such limit); only its deadline
// ends a flood of output, and only the first bytes of it are read. Nor does
// a job bound the disk: the case's folder is measured as it runs, as on
// POSIX, and once more at its end.
Run runFenced(const Driver& driver, const std::vector<std::string>& arguments,
              std::chrono::milliseconds deadline)
{
    Run run;
    // Whole paths, as the driver runs in a folder of its own.
    std::error_code ignored;
    const std::string work = std::filesystem::absolute(driver.workDir, ignored).string();
    const std::string folder = work + "/case";
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    const std::string outPath = work + "/out.txt";
    const std::string errPath = work + "/err.txt";
    const std::string reportPath = work + "/report.txt";
    std::remove(reportPath.c_str());
    HANDLE out = inheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = inheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE in = inheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    std::string command = quoted(std::filesystem::absolute(driver.program, ignored).string()) +
                          " " + quoted(reportPath);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_PROCESS_MEMORY |
        JOB_OBJECT_LIMIT_ACTIVE_PROCESS | JOB_OBJECT_LIMIT_PROCESS_TIME |
        JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limits.BasicLimitInformation.ActiveProcessLimit = driver.limits.processes;
    // In units of 100 ns.
    limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart =
        (deadline.count() + 1000) * 10000;
    limits.ProcessMemoryLimit = static_cast<SIZE_T>(driver.limits.memoryBytes);
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr,
                                        folder.c_str(), &startup, &process);
    CloseHandle(out);
    CloseHandle(err);
    CloseHandle(in);
    if (started == FALSE) {
        const DWORD error = GetLastError();
        std::array<char, 256> words{};
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, words.data(), static_cast<DWORD>(words.size()), nullptr);
        run.whyNotStarted = words.data();
        while (!run.whyNotStarted.empty() &&
               (run.whyNotStarted.back() == '\n' || run.whyNotStarted.back() == '\r')) {
            run.whyNotStarted.pop_back();
        }
        run.startErrno = static_cast<int>(error);
        CloseHandle(job);
        std::filesystem::remove_all(folder, ignored);
        return run;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    const auto end = Clock::now() + deadline;
    DWORD waited = WAIT_TIMEOUT;
    bool diskFull = false;
    while (waited == WAIT_TIMEOUT && !diskFull && Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        waited = WaitForSingleObject(
            process.hProcess, static_cast<DWORD>(std::clamp<long long>(left.count(), 0, 100)));
        diskFull = bytesIn(folder) > driver.limits.diskBytes;
    }
    DWORD code = 0;
    if (diskFull || waited == WAIT_TIMEOUT) {
        TerminateJobObject(job, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        run.ending = diskFull ? Ending::DiskLimit : Ending::Deadline;
    } else {
        GetExitCodeProcess(process.hProcess, &code);
    }
    // The job may count the driver a moment after it has ended.
    bool left = false;
    for (int look = 0; look < 20; ++look) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                  sizeof accounting, nullptr);
        left = accounting.ActiveProcesses > 0;
        if (!left) {
            break;
        }
        Sleep(10);
    }
    CloseHandle(job); // kills whatever is left in it
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::ifstream reportFile(reportPath, std::ios::binary);
    std::string channel(64 * 1024, '\0');
    reportFile.read(channel.data(), static_cast<std::streamsize>(channel.size()));
    channel.resize(static_cast<std::size_t>(reportFile.gcount()));
    const Report said = readReport(channel, run);
    run.out = writtenTo(outPath);
    run.err = writtenTo(errPath);
    // The job's processes end a moment after it is closed, and may hold their files till then.
    for (int attempt = 0; attempt < 50 && std::filesystem::remove_all(folder, ignored) ==
                                              static_cast<std::uintmax_t>(-1);
         ++attempt) {
        Sleep(10);
    }
    if (run.ending == Ending::Deadline || run.ending == Ending::DiskLimit) {
        return run;
    }
    if (said.outOfMemory) {
        run.ending = Ending::MemoryLimit;
    } else if (said.channelLost) {
        run.ending = Ending::ChannelLost;
    } else if (signalOf(code) != 0) {
        run.ending = Ending::Signalled;
        run.status = signalOf(code);
    } else if (code == 0 && said.whole) {
        run.ending = left ? Ending::ProcessesLeft : Ending::Reported;
    } else {
        run.ending = Ending::Exited;
        run.status = static_cast<int>(code);
    }
    return run;
}

#else

// The POSIX calls that take their last argument as a C vararg, each in
// one place.
int openFile(const std::string& path, int flags)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic for its mode
    return open(path.c_str(), flags, 0600);
}

void nonBlocking(int descriptor)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
}

// How the driver's wait ended.
struct Waited {
    int status = 0;
    bool timedOut = false;
    bool keeperKilled = false; // the learner's code killed the driver's parent
    // The CPU time the keeper used, and with it the driver it waited for.
    std::chrono::microseconds cpu{0};
    bool diskFull = false;
    bool memoryFull = false; // its processes' resident memory grew past the limit
    bool left = false;       // processes the case started were still running when it ended
    std::string channel;     // what it reported, up to 64 KiB
};

// Looks at the case's resident memory every 10 ms: memory grows faster than
// files, a gibibyte in a fraction of a second.
class MemoryLook {
public:
    // Whether it is time to look, and the memory is past bytes.
    bool past(std::uint64_t bytes)
    {
        const auto now = Clock::now();
        if (now < next_) {
            return false;
        }
        next_ = now + std::chrono::milliseconds(10);
        return runner::residentBytes() > bytes;
    }

private:
    Clock::time_point next_ = Clock::now();
};

// Waits for the case, reading its report as it comes; the runner kills its
// whole group at the deadline, when its files or its memory grow past their
// limits, or when the judge is asked to end.
Waited waitFor(const runner::Child& started, std::chrono::milliseconds deadline, int report,
               const std::string& folder, const Limits& limits)
{
    constexpr std::size_t mostReport = std::size_t{64} * 1024;
    constexpr auto diskEvery = std::chrono::milliseconds(100);
    Waited waited;
    const auto readChannel = [&] {
        std::array<char, 4096> buffer{};
        ssize_t got = 0;
        while ((got = read(report, buffer.data(), buffer.size())) > 0) {
            if (waited.channel.size() < mostReport) {
                waited.channel.append(buffer.data(), static_cast<std::size_t>(got));
            }
        }
    };
    auto nextDiskLook = Clock::now() + diskEvery;
    MemoryLook memory;
    const runner::Ended ended = runner::wait(started, deadline, [&] {
        const auto now = Clock::now();
        if (now >= nextDiskLook) {
            nextDiskLook = now + diskEvery;
            if (bytesIn(folder) > limits.diskBytes) {
                waited.diskFull = true;
                return false;
            }
        }
        if (memory.past(limits.memoryBytes)) {
            waited.memoryFull = true;
            return false;
        }
        pollfd waitForReport{report, POLLIN, 0};
        poll(&waitForReport, 1, 5);
        readChannel();
        return true;
    });
    waited.status = ended.status;
    waited.timedOut = ended.timedOut;
    waited.keeperKilled = ended.keeperKilled;
    waited.cpu = ended.cpu;
    waited.left = ended.left;
    // A quick writer may fill its folder and end between two looks: the
    // folder as the case left it is looked at once more.
    if (!waited.timedOut && !waited.diskFull && !waited.memoryFull &&
        bytesIn(folder) > limits.diskBytes) {
        waited.diskFull = true;
    }
    readChannel();
    return waited;
}

// How a run ended, from how its driver ended and what it reported; cpu is
// the soft limit on its CPU time.
Ending endingOf(const Waited& waited, const Report& said, bool left, std::chrono::seconds cpu)
{
    if (waited.timedOut) {
        return Ending::Deadline;
    }
    if (waited.diskFull) {
        return Ending::DiskLimit;
    }
    if (waited.memoryFull) {
        return Ending::MemoryLimit;
    }
    if (waited.keeperKilled) {
        return Ending::ParentKilled;
    }
    if (said.outOfMemory) {
        return Ending::MemoryLimit;
    }
    if (said.channelLost) {
        return Ending::ChannelLost;
    }
    if (WIFSIGNALED(waited.status)) {
        const int signal = WTERMSIG(waited.status);
        // The limit sends SIGXCPU, then SIGKILL at its hard value; but the
        // learner's code may send either itself, and the system SIGKILL
        // (short of memory), so only a case that used its time is told so.
        // What the kernel counts for the child falls short of what it held to
        // the limit by up to half a second or so.
        constexpr auto measured = std::chrono::seconds(1);
        if ((signal == SIGXCPU || signal == SIGKILL) && waited.cpu + measured >= cpu) {
            return Ending::CpuLimit;
        }
        if (signal == SIGXFSZ) {
            return Ending::OutputLimit;
        }
        return Ending::Signalled;
    }
    if (WEXITSTATUS(waited.status) == 0 && said.whole) {
        return left ? Ending::ProcessesLeft : Ending::Reported;
    }
    return Ending::Exited;
}

// The sanitizer's report, which it writes to sanitizer.<process> in the
// case's folder: the first bytes of the first one there.
std::string sanitizerReport(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().rfind("sanitizer.", 0) == 0) {
            return writtenTo(entry->path().string()).head;
        }
    }
    return "";
}

// The environment the driver gets: the judge's, with the sanitizers' own
// options (sanitizerEnvironment) in place of any it has.
std::vector<std::string> driverEnvironment(std::uint64_t memoryBytes)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) { // NOLINT
        const std::string_view entry(*variable);
        if (entry.rfind("UBSAN_OPTIONS=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0) {
            environment.emplace_back(entry);
        }
    }
    const std::vector<std::string> options = sanitizerEnvironment(memoryBytes);
    environment.insert(environment.end(), options.begin(), options.end());
    return environment;
}

// The bound on the driver's address space: its memory, unless it is built
// with AddressSanitizer, whose shadow memory takes terabytes of address
// space; then the sanitizer's own limits (sanitizerEnvironment) and the
// judge's watch on the case's resident memory (runner::residentBytes)
// bound it, and its address space is left as it is.
std::uint64_t addressSpaceOf(std::uint64_t bytes)
{
#ifdef POKAZIVAC_CHECK_ASAN
    static_cast<void>(bytes);
    return 0;
#else
    return bytes;
#endif
}

// The CPU time a case's driver may use: its deadline's, rounded up, and a
// second more.
std::chrono::seconds cpuOf(std::chrono::milliseconds deadline)
{
    return std::chrono::seconds(((deadline.count() + 999) / 1000) + 1);
}

// The limits a case's driver runs under (run.hpp's Limits, with the CPU
// time its deadline gives it): no core file, the rest as the limits say.
runner::Limits fenceOf(const Limits& limits, std::chrono::milliseconds deadline)
{
    runner::Limits fence;
    fence.cpuSeconds = static_cast<std::uint64_t>(cpuOf(deadline).count());
    fence.memoryBytes = addressSpaceOf(limits.memoryBytes);
    fence.outputBytes = limits.outputBytes;
    fence.processes = limits.processes;
    fence.noCore = true;
    return fence;
}

// The driver as nobody runs it: a hard link in a folder of the system's
// temporary one, which nobody may enter, where the build folder may lie in
// one it may not (a home folder, one mktemp -d made). AddressSanitizer's
// symbolizer is a process of the case's own, and reads the program by its
// path to name the learner's line. A link, not a copy, is the driver itself:
// a driver that may not be run, or is being written, is told as such. The
// link is removed when the judge ends; where it cannot be made (another
// drive), the driver is run by its own path.
class NobodysLink {
public:
    explicit NobodysLink(const std::string& program)
    {
        std::error_code failed;
        std::string pattern =
            (std::filesystem::temp_directory_path(failed) / "pokazivac-driver-XXXXXX").string();
        if (failed || mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder() = pattern;
        const std::string linked =
            pattern + "/" + std::filesystem::path(program).filename().string();
        if (chmod(pattern.c_str(), 0755) == 0 && link(program.c_str(), linked.c_str()) == 0) {
            path_ = linked;
        }
    }
    NobodysLink(const NobodysLink&) = delete;
    NobodysLink(NobodysLink&&) = delete;
    NobodysLink& operator=(const NobodysLink&) = delete;
    NobodysLink& operator=(NobodysLink&&) = delete;
    ~NobodysLink() { removeFolder(); }
    [[nodiscard]] const std::string& path() const { return path_; }

    // Also called when Ctrl-C or another ending signal ends the judge, which
    // runs no destructor.
    static void removeFolder()
    {
        if (!folder().empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        }
    }

private:
    // A judge makes one link, so its folder is the judge's own.
    static std::string& folder()
    {
        static std::string made;
        return made;
    }

    std::string path_;
};

std::string programForNobody(const std::string& program)
{
    static const NobodysLink linked(program);
    return linked.path().empty() ? program : linked.path();
}

Run runFenced(const Driver& driver, const std::vector<std::string>& arguments,
              std::chrono::milliseconds deadline)
{
    static const bool asNobody = runner::canBecomeNobody();
    static const bool prepared = [] {
        runner::becomeSubreaper();
        runner::catchEndingSignals(NobodysLink::removeFolder);
        return true;
    }();
    static_cast<void>(prepared);
    Run run;
    const std::string folder = driver.workDir + "/case";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    // Where a drive keeps no owners, the folder is opened to all instead, so
    // that nobody's files are written there and counted, not refused.
    if (asNobody && chown(folder.c_str(), runner::nobody, runner::nobody) != 0) {
        static_cast<void>(chmod(folder.c_str(), 0777));
    }
    const std::string outPath = driver.workDir + "/out.txt";
    const std::string errPath = driver.workDir + "/err.txt";
    const int out = openFile(outPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const int err = openFile(errPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const int input = openFile("/dev/null", O_RDONLY | O_CLOEXEC);
    std::array<int, 2> report{-1, -1};
    if (out < 0 || err < 0 || input < 0 || pipe2(report.data(), O_CLOEXEC) != 0) {
        run.whyNotStarted = std::strerror(errno);
        run.startErrno = errno;
        return run;
    }
    nonBlocking(report[0]);

    runner::Command command;
    command.arguments = {asNobody ? programForNobody(driver.program) : driver.program, "3"};
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    command.descriptors = {input, out, err, report[1]};
    command.environment = driverEnvironment(driver.limits.memoryBytes);
    command.folder = folder;
    command.limits = fenceOf(driver.limits, deadline);
    command.underKeeper = true;
    command.asNobody = asNobody;
    const runner::Child started = runner::start(command);
    for (const int descriptor : {input, out, err, report[1]}) {
        close(descriptor);
    }
    if (started.pid < 0) {
        close(report[0]);
        run.whyNotStarted = std::strerror(started.error);
        run.startErrno = started.error;
        std::filesystem::remove_all(folder, ignored);
        return run;
    }
    const Waited waited = waitFor(started, deadline, report[0], folder, driver.limits);
    close(report[0]);

    const Report said = readReport(waited.channel, run);
    run.out = writtenTo(outPath);
    run.err = writtenTo(errPath);
    run.ending = endingOf(waited, said, waited.left, cpuOf(deadline));
    if (run.ending == Ending::Signalled || run.ending == Ending::CpuLimit) {
        run.status = WTERMSIG(waited.status);
    } else if (run.ending == Ending::Exited) {
        run.status = WEXITSTATUS(waited.status);
    }
    // Output cut off at its limit may end a run some other way first.
    if (run.ending != Ending::OutputLimit && run.ending != Ending::Deadline &&
        std::max(run.out.size, run.err.size) >= driver.limits.outputBytes) {
        run.ending = Ending::OutputLimit;
    }
    run.undefined = undefinedIn(sanitizerReport(folder));
    if (run.ending != Ending::Deadline && run.undefined.outOfMemory) {
        run.ending = Ending::MemoryLimit;
    } else if (run.ending != Ending::Deadline &&
               (run.undefined.line > 0 || run.undefined.address)) {
        run.ending = Ending::Undefined;
    }
    std::filesystem::remove_all(folder, ignored);
    static_cast<void>(std::remove(outPath.c_str()));
    static_cast<void>(std::remove(errPath.c_str()));
    return run;
}

#endif

} // namespace

Run runCase(const Driver& driver, const std::vector<std::string>& arguments,
            std::chrono::milliseconds& left)
{
    const auto deadline = left < driver.limits.perCase ? left : driver.limits.perCase;
    if (deadline.count() <= 0) {
        Run run;
        run.ending = Ending::Deadline;
        return run;
    }
    const auto began = Clock::now();
    Run run = runFenced(driver, arguments, deadline);
    left -= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
    return run;
}

#ifndef _WIN32
void limitAsACase(const Limits& limits)
{
    runner::limitSelf(fenceOf(limits, limits.perCase));
}
#endif

namespace {

// The lines of a report, each without its line break.
std::vector<std::string> linesOf(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        end = end == std::string::npos ? report.size() : end;
        lines.push_back(report.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The line number of "<file>:<line>[:<column>]", the file's name perhaps
// holding colons itself; 0 where it is not one. Sets file to the name.
unsigned lineOf(const std::string& where, bool columned, std::string& file)
{
    std::size_t end = where.size();
    if (columned) {
        end = where.rfind(':');
        if (end == std::string::npos || end == 0) {
            return 0;
        }
    }
    const std::size_t row = where.rfind(':', end - 1);
    if (row == std::string::npos) {
        return 0;
    }
    const std::string number = where.substr(row + 1, end - row - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
        number.size() > 9) {
        return 0;
    }
    file = where.substr(0, row);
    return static_cast<unsigned>(std::stoul(number));
}

// AddressSanitizer's report: the kind after "ERROR: AddressSanitizer: "
// (or, for resident memory spent, after "AddressSanitizer: "), whether it
// read or wrote, and the first frame of its stack,
// "#<n> 0x<pc> in <function> <file>:<line>[:<column>]", in none of the
// system's files nor the driver's own.
Undefined addressIn(const std::string& report)
{
    constexpr std::string_view marker = "AddressSanitizer: ";
    Undefined found;
    for (const std::string& line : linesOf(report)) {
        const std::size_t markerAt = line.find(marker);
        if (!found.address && markerAt != std::string::npos) {
            found.address = true;
            const std::string kind = line.substr(markerAt + marker.size());
            found.what = "AddressSanitizer: " + kind.substr(0, kind.find(" on "));
            // Out of memory, an allocation too large, the resident memory spent.
            found.outOfMemory = kind.find("out of memory") != std::string::npos ||
                                kind.find("allocation-size-too-big") != std::string::npos ||
                                kind.find("requested allocation size") != std::string::npos ||
                                kind.find("rss limit") != std::string::npos;
            continue;
        }
        if (!found.address) {
            continue;
        }
        if (line.rfind("WRITE of size", 0) == 0) {
            found.writes = true;
        }
        const std::size_t frame = line.find_first_not_of(' ');
        const std::size_t function = line.find(" in ");
        const std::size_t path =
            function == std::string::npos ? function : line.find(" /", function + 4);
        if (frame == std::string::npos || line[frame] != '#' || path == std::string::npos) {
            continue;
        }
        std::string file;
        const std::string where = line.substr(path + 1);
        unsigned number = lineOf(where, true, file);
        if (number == 0) {
            number = lineOf(where, false, file);
        }
        const bool ours = file.rfind("/usr/", 0) == 0 ||
                          file.find("/driver.") != std::string::npos ||
                          file.find("../sysdeps/") != std::string::npos;
        if (number > 0 && !ours) {
            found.file = file;
            found.line = number;
            break;
        }
    }
    return found;
}

} // namespace

std::vector<std::string> sanitizerEnvironment(std::uint64_t memoryBytes)
{
    const std::string mebibytes = std::to_string(memoryBytes >> 20U);
    // Signals are left to end the driver as they would without the
    // sanitizer: Clang's runtime would otherwise catch a SIGSEGV and exit
    // with the sanitizer's status, and a crash would read as an early exit.
    const std::string common = "log_path=sanitizer:exitcode=" + std::to_string(sanitizerStatus) +
                               ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                               "handle_abort=0";
    // A local of a function that has returned stays in a frame of its own
    // until read; the driver's _Exit leaves no leaks to look for; freed
    // memory is kept from reuse only as far as the memory limit allows; an
    // allocation past the limit is refused, as is resident memory past it;
    // and addr2line names the lines where llvm-symbolizer is not installed.
    return {"UBSAN_OPTIONS=" + common + ":print_stacktrace=0:halt_on_error=1:print_summary=0",
            "ASAN_OPTIONS=" + common +
                ":detect_stack_use_after_return=1:detect_leaks=0:quarantine_size_mb=32:"
                "max_allocation_size_mb=" +
                mebibytes + ":hard_rss_limit_mb=" + mebibytes +
                ":allow_addr2line=1:print_summary=0"};
}

Undefined undefinedIn(const std::string& report)
{
    if (report.find("ERROR: AddressSanitizer: ") != std::string::npos ||
        report.find("AddressSanitizer: hard rss limit") != std::string::npos) {
        return addressIn(report);
    }
    constexpr std::string_view marker = ": runtime error: ";
    Undefined found;
    for (const std::string& line : linesOf(report)) {
        const std::size_t markerAt = line.find(marker);
        if (markerAt == std::string::npos) {
            continue;
        }
        std::string file;
        const unsigned number = lineOf(line.substr(0, markerAt), true, file);
        if (number == 0) {
            continue;
        }
        found.file = file;
        found.line = number;
        found.what = line.substr(markerAt + marker.size());
        return found;
    }
    return found;
}

} // namespace check
