// How run.hpp runs a case: fenced by POSIX process groups and resource
// limits, and on Windows by a job object.
#include "run.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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

// The driver's report, as lines: "main <bytes before main>" first, then the
// case's own lines, "end" last. A report without its "end" is not whole.
void readReport(const std::string& channel, Run& run, bool& whole, bool& outOfMemory)
{
    whole = false;
    outOfMemory = false;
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
            run.beforeMain = std::strtoull(line.c_str() + 5, nullptr, 10);
        } else if (line == "memory") {
            outOfMemory = true;
        } else if (line == "end" && run.mainBegan) {
            whole = true;
        } else if (run.mainBegan && !whole) {
            run.report.push_back(line);
        }
    }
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
    bool whole = false;
    bool outOfMemory = false;
    readReport(channel, run, whole, outOfMemory);
    run.out = writtenTo(outPath);
    run.err = writtenTo(errPath);
    if (run.ending == Ending::Deadline) {
        return run;
    }
    if (outOfMemory) {
        run.ending = Ending::MemoryLimit;
    } else if (signalOf(code) != 0) {
        run.ending = Ending::Signalled;
        run.status = signalOf(code);
    } else if (code == 0 && whole) {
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
unsigned tasksOfThisUser()
{
#ifdef __linux__
    unsigned count = 0;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return 0;
    }
    const uid_t user = getuid();
    while (const dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        struct stat about {};
        if (stat(("/proc/" + name).c_str(), &about) != 0 || about.st_uid != user) {
            continue;
        }
        if (DIR* tasks = opendir(("/proc/" + name + "/task").c_str())) {
            while (const dirent* task = readdir(tasks)) {
                count += task->d_name[0] != '.' ? 1U : 0U;
            }
            closedir(tasks);
        }
    }
    closedir(proc);
    return count;
#else
    return 0;
#endif
}

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// The child's side: its own process group, its limits, its streams, then
// the driver. Only async-signal-safe calls: this runs between fork and exec.
[[noreturn]] void startDriver(const Driver& driver, char* const* argv, int out, int err, int report,
                              int failed, rlim_t processes, rlim_t cpuSeconds)
{
    setpgid(0, 0);
#ifdef __linux__
    // Should the judge itself be killed, its driver goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    dup2(report, 3);
    setLimit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1);
    setLimit(RLIMIT_AS, driver.limits.memoryBytes, driver.limits.memoryBytes);
    setLimit(RLIMIT_FSIZE, driver.limits.outputBytes, driver.limits.outputBytes);
    setLimit(RLIMIT_NPROC, processes, processes);
    setLimit(RLIMIT_CORE, 0, 0);
    // The signals the judge may have ignored or blocked, as a program expects them.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(driver.program.c_str(), argv);
    const int why = errno;
    static_cast<void>(write(failed, &why, sizeof why));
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

Run runFenced(const Driver& driver, const std::vector<std::string>& arguments,
              std::chrono::milliseconds deadline)
{
    static const unsigned othersTasks = tasksOfThisUser();
#ifdef __linux__
    static const bool subreaper = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    static_cast<void>(subreaper);
#endif
    Run run;
    const std::string outPath = driver.workDir + "/out.txt";
    const std::string errPath = driver.workDir + "/err.txt";
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::array<int, 2> report{-1, -1};
    if (out < 0 || err < 0 || pipe(report.data()) != 0) {
        run.whyNotStarted = std::strerror(errno);
        run.startErrno = errno;
        return run;
    }
    fcntl(report[0], F_SETFD, FD_CLOEXEC);
    fcntl(report[1], F_SETFD, FD_CLOEXEC);
    fcntl(report[0], F_SETFL, O_NONBLOCK);

    std::vector<std::string> words{driver.program, "3"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto cpuSeconds = static_cast<rlim_t>((deadline.count() + 999) / 1000 + 1);
    const auto processes = static_cast<rlim_t>(othersTasks + driver.limits.processes);

    // A driver busy being written (by another check that has just built
    // it) is tried again a few times before it counts as not started. Why
    // exec failed comes back on a pipe that exec closes when it succeeds.
    pid_t pid = -1;
    int why = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::array<int, 2> failed{-1, -1};
        if (pipe(failed.data()) != 0) {
            why = errno;
            break;
        }
        fcntl(failed[0], F_SETFD, FD_CLOEXEC);
        fcntl(failed[1], F_SETFD, FD_CLOEXEC);
        pid = fork();
        if (pid == 0) {
            startDriver(driver, argv.data(), out, err, report[1], failed[1], processes, cpuSeconds);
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
            break;
        }
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            pid = -1;
        }
        if (why != ETXTBSY) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(out);
    close(err);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        run.whyNotStarted = std::strerror(why);
        run.startErrno = why;
        return run;
    }

    // Wait for the driver, reading its report as it comes, up to 64 KiB.
    std::string channel;
    const auto readChannel = [&] {
        std::array<char, 4096> buffer{};
        ssize_t got = 0;
        while ((got = read(report[0], buffer.data(), buffer.size())) > 0) {
            if (channel.size() < 64U * 1024U) {
                channel.append(buffer.data(), static_cast<std::size_t>(got));
            }
        }
    };
    const auto end = Clock::now() + deadline;
    int status = 0;
    bool timedOut = false;
    while (true) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            break;
        }
        if (Clock::now() >= end) {
            timedOut = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        pollfd waitFor{report[0], POLLIN, 0};
        poll(&waitFor, 1, 5);
        readChannel();
    }
    readChannel();
    close(report[0]);

    // Processes the case started and that are still running: the orphans
    // that ended already are reaped first, so that only the living count.
    int orphan = 0;
    while (waitpid(-1, &orphan, WNOHANG) > 0) {
    }
    const bool left = kill(-pid, 0) == 0 || !children().empty();
    endAll(pid);

    bool whole = false;
    bool outOfMemory = false;
    readReport(channel, run, whole, outOfMemory);
    run.out = writtenTo(outPath);
    run.err = writtenTo(errPath);
    if (timedOut) {
        run.ending = Ending::Deadline;
    } else if (outOfMemory) {
        run.ending = Ending::MemoryLimit;
    } else if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        run.ending = signal == SIGXCPU || signal == SIGKILL ? Ending::CpuLimit
                     : signal == SIGXFSZ                    ? Ending::OutputLimit
                                                            : Ending::Signalled;
        run.status = signal;
    } else if (WEXITSTATUS(status) == 0 && whole) {
        run.ending = left ? Ending::ProcessesLeft : Ending::Reported;
    } else {
        run.ending = Ending::Exited;
        run.status = WEXITSTATUS(status);
    }
    // Output cut off at the limit may also end a run some other way first.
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
    const auto deadline = std::min(driver.limits.perCase, left);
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
