// How run.hpp runs a case: fenced by POSIX process groups and resource
// limits, and on Windows by a job object.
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
#include <fstream>
#include <ios>
#include <string>
#include <string_view>
#include <thread>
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
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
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
// is not whole.
struct Report {
    bool whole = false;
    bool outOfMemory = false;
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
        } else if (line == "end" && run.mainBegan) {
            report.whole = true;
        } else if (run.mainBegan && !report.whole) {
            run.report.push_back(line);
        }
    }
    return report;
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
// ends a flood of output, and only the first bytes of it are read.
Run runFenced(const Driver& driver, const std::vector<std::string>& arguments,
              std::chrono::milliseconds deadline)
{
    Run run;
    const std::string outPath = driver.workDir + "/out.txt";
    const std::string errPath = driver.workDir + "/err.txt";
    const std::string reportPath = driver.workDir + "/report.txt";
    std::remove(reportPath.c_str());
    HANDLE out = inheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = inheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE in = inheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    std::string command = quoted(driver.program) + " " + quoted(reportPath);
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
    const BOOL started =
        CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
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
        return run;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    const DWORD waited =
        WaitForSingleObject(process.hProcess, static_cast<DWORD>(deadline.count()));
    DWORD code = 0;
    if (waited == WAIT_TIMEOUT) {
        TerminateJobObject(job, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        run.ending = Ending::Deadline;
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
    if (run.ending == Ending::Deadline) {
        return run;
    }
    if (said.outOfMemory) {
        run.ending = Ending::MemoryLimit;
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

// The tasks (processes and threads) of this user now: RLIMIT_NPROC counts
// them all, so the driver's limit is that many and a few more. Where /proc
// cannot say, none is counted and the limit is only the few.
rlim_t tasksOfThisUser()
{
    rlim_t count = 0;
#ifdef __linux__
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return 0;
    }
    const uid_t user = getuid();
    while (const dirent* entry = readdir(proc)) {
        const std::string name = static_cast<const char*>(entry->d_name);
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        struct stat about {};
        if (stat(("/proc/" + name).c_str(), &about) != 0 || about.st_uid != user) {
            continue;
        }
        if (DIR* tasks = opendir(("/proc/" + name + "/task").c_str())) {
            while (const dirent* task = readdir(tasks)) {
                count += std::string_view(static_cast<const char*>(task->d_name)).front() != '.'
                             ? 1U
                             : 0U;
            }
            closedir(tasks);
        }
    }
    closedir(proc);
#endif
    return count;
}

// The POSIX calls that take their last argument as a C vararg, each in
// one place.
int openFile(const std::string& path, int flags)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic for its mode
    return open(path.c_str(), flags, 0600);
}

void closeOnExec(int descriptor)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

void nonBlocking(int descriptor)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
}

// Marks every descriptor above 3 to be closed when the driver is exec'd:
// at once where the kernel can (Linux 5.11), else one by one, as far as
// any descriptor may go, but no further than 65536.
void closeAboveThree(int keep)
{
#if defined(__linux__) && defined(CLOSE_RANGE_CLOEXEC)
    if (close_range(4, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
#endif
    const long most = std::min(sysconf(_SC_OPEN_MAX), 65536L);
    for (int descriptor = 4; descriptor < most; ++descriptor) {
        if (descriptor != keep) {
            close(descriptor);
        }
    }
}

// A limit the driver runs under: a soft limit, and the hard limit above it.
struct Limit {
    int resource;
    rlim_t soft;
    rlim_t hard;
};

// The descriptors the driver gets, and the one it reports a failed exec on.
struct Streams {
    int out;
    int err;
    int report;
    int failed;
};

// The child's side: its own process group, its limits, its streams, then
// the driver. Only async-signal-safe calls: this runs between fork and exec.
[[noreturn]] void startDriver(const std::string& program, char* const* argv, const Streams& streams,
                              const std::vector<Limit>& limits)
{
    setpgid(0, 0);
#ifdef __linux__
    // Should the judge itself be killed, its driver goes with it.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): prctl is variadic
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    const int devNull = openFile("/dev/null", O_RDONLY);
    if (devNull >= 0) {
        dup2(devNull, 0);
    }
    dup2(streams.out, 1);
    dup2(streams.err, 2);
    dup2(streams.report, 3);
    // Nothing else the judge has open is the driver's: every descriptor
    // above 3 is closed on exec (the pipe for exec's failure already is).
    closeAboveThree(streams.failed);
    for (const Limit& limit : limits) {
        const rlimit value{limit.soft, limit.hard};
        setrlimit(limit.resource, &value);
    }
    // The signals the judge may have ignored or blocked, as a program expects them.
    static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
    static_cast<void>(std::signal(SIGXFSZ, SIG_DFL));
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(program.c_str(), argv);
    const int why = errno;
    static_cast<void>(write(streams.failed, &why, sizeof why));
    _exit(127);
}

// The children this process has: as a subreaper it is given every process
// of a case whose parent has ended, even one that left the case's group.
std::vector<pid_t> children()
{
    std::vector<pid_t> found;
#ifdef __linux__
    const std::string self = std::to_string(getpid());
    std::ifstream list("/proc/" + self + "/task/" + self + "/children");
    pid_t pid = 0;
    while (list >> pid) {
        found.push_back(pid);
    }
#endif
    return found;
}

// Kills the case's group and everything else it left, and waits for them
// all, so that nothing of the case is left when the next begins.
void endAll(pid_t group)
{
    for (int round = 0; round < 200; ++round) {
        kill(-group, SIGKILL);
        for (const pid_t child : children()) {
            kill(-child, SIGKILL);
            kill(child, SIGKILL);
        }
        int status = 0;
        while (waitpid(-1, &status, WNOHANG) > 0) {
        }
        if (waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Starts the driver; a driver busy being written (by another check that
// has just built it) is tried again a few times before it counts as not
// started. Why exec failed comes back on a pipe that exec closes when it
// succeeds. Gives the driver's process, or -1 with why set.
pid_t startWithRetries(const Driver& driver, char* const* argv, Streams streams,
                       const std::vector<Limit>& limits, int& why)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::array<int, 2> failed{-1, -1};
        if (pipe(failed.data()) != 0) {
            why = errno;
            return -1;
        }
        closeOnExec(failed[0]);
        closeOnExec(failed[1]);
        streams.failed = failed[1];
        const pid_t pid = fork();
        if (pid == 0) {
            startDriver(driver.program, argv, streams, limits);
        }
        why = pid < 0 ? errno : 0;
        close(failed[1]);
        if (pid > 0) {
            setpgid(pid, pid);
            if (read(failed[0], &why, sizeof why) != static_cast<ssize_t>(sizeof why)) {
                why = 0;
            }
        }
        close(failed[0]);
        if (why == 0) {
            return pid;
        }
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (why != ETXTBSY) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

// How the driver's wait ended.
struct Waited {
    int status = 0;
    bool timedOut = false;
    std::string channel; // what it reported, up to 64 KiB
};

// Waits for the driver, reading its report as it comes, and kills its whole
// group at the deadline.
Waited waitFor(pid_t pid, std::chrono::milliseconds deadline, int report)
{
    constexpr std::size_t mostReport = std::size_t{64} * 1024;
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
    const auto end = Clock::now() + deadline;
    while (waitpid(pid, &waited.status, WNOHANG) != pid) {
        if (Clock::now() >= end) {
            waited.timedOut = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &waited.status, 0);
            break;
        }
        pollfd waitForReport{report, POLLIN, 0};
        poll(&waitForReport, 1, 5);
        readChannel();
    }
    readChannel();
    return waited;
}

// How a run ended, from how its driver ended and what it reported.
Ending endingOf(const Waited& waited, const Report& said, bool left)
{
    if (waited.timedOut) {
        return Ending::Deadline;
    }
    if (said.outOfMemory) {
        return Ending::MemoryLimit;
    }
    if (WIFSIGNALED(waited.status)) {
        const int signal = WTERMSIG(waited.status);
        if (signal == SIGXCPU || signal == SIGKILL) {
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

Run runFenced(const Driver& driver, const std::vector<std::string>& arguments,
              std::chrono::milliseconds deadline)
{
    static const rlim_t othersTasks = tasksOfThisUser();
#ifdef __linux__
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): prctl is variadic
    static const bool subreaper = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    static_cast<void>(subreaper);
#endif
    Run run;
    const std::string outPath = driver.workDir + "/out.txt";
    const std::string errPath = driver.workDir + "/err.txt";
    const int out = openFile(outPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const int err = openFile(errPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    std::array<int, 2> report{-1, -1};
    if (out < 0 || err < 0 || pipe(report.data()) != 0) {
        run.whyNotStarted = std::strerror(errno);
        run.startErrno = errno;
        return run;
    }
    closeOnExec(report[0]);
    closeOnExec(report[1]);
    nonBlocking(report[0]);

    std::vector<std::string> words{driver.program, "3"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](std::string& word) { return word.data(); });
    const auto cpuSeconds = static_cast<rlim_t>(((deadline.count() + 999) / 1000) + 1);
    const rlim_t processes = othersTasks + driver.limits.processes;
    const std::vector<Limit> limits{
        {RLIMIT_CPU, cpuSeconds, cpuSeconds + 1},
        {RLIMIT_AS, driver.limits.memoryBytes, driver.limits.memoryBytes},
        {RLIMIT_FSIZE, driver.limits.outputBytes, driver.limits.outputBytes},
        {RLIMIT_NPROC, processes, processes},
        {RLIMIT_CORE, 0, 0},
    };

    int why = 0;
    const pid_t pid = startWithRetries(driver, argv.data(), {out, err, report[1], -1}, limits, why);
    close(out);
    close(err);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        run.whyNotStarted = std::strerror(why);
        run.startErrno = why;
        return run;
    }
    const Waited waited = waitFor(pid, deadline, report[0]);
    close(report[0]);

    // Processes the case started and that are still running: the orphans
    // that ended already are reaped first, so that only the living count.
    int orphan = 0;
    while (waitpid(-1, &orphan, WNOHANG) > 0) {
    }
    const bool left = kill(-pid, 0) == 0 || !children().empty();
    endAll(pid);

    const Report said = readReport(waited.channel, run);
    run.out = writtenTo(outPath);
    run.err = writtenTo(errPath);
    run.ending = endingOf(waited, said, left);
    if (run.ending == Ending::Signalled || run.ending == Ending::CpuLimit) {
        run.status = WTERMSIG(waited.status);
    } else if (run.ending == Ending::Exited) {
        run.status = WEXITSTATUS(waited.status);
    }
    // Output cut off at its limit may end a run some other way first.
    if (run.ending != Ending::OutputLimit &&
        std::max(run.out.size, run.err.size) >= driver.limits.outputBytes) {
        run.ending = Ending::OutputLimit;
    }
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

} // namespace check
