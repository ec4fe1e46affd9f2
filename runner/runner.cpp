// How runner.hpp fences a child: POSIX process groups and resource limits,
// and, on Linux, a subreaper that is given whatever leaves the group.
#ifndef _WIN32
#include "runner.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
// POSIX's environment, which no header declares.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,readability-redundant-declaration)
extern char** environ;

namespace runner {

namespace {

using Clock = std::chrono::steady_clock;

// The signal that asked this process to end (Ctrl-C, SIGTERM, a closed
// terminal), if one did: the child's processes are ended first.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler's flag
volatile std::sig_atomic_t endedBy = 0;

extern "C" void askedToEnd(int signal)
{
    endedBy = signal;
}

// What the caller of catchEndingSignals removes before such an ending.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): set once, at the start
void (*cleanUpOnEnding)() = nullptr;

#ifdef __linux__
// The tasks (threads) of a process, "/proc/<pid>", by their numbers; none
// where it has ended.
std::vector<std::string> tasksIn(const std::string& process)
{
    std::vector<std::string> found;
    if (DIR* tasks = opendir((process + "/task").c_str())) {
        while (const dirent* task = readdir(tasks)) {
            const std::string name = static_cast<const char*>(task->d_name);
            if (name.front() != '.') {
                found.push_back(name);
            }
        }
        closedir(tasks);
    }
    return found;
}
#endif

// The tasks (processes and threads) of a user now: RLIMIT_NPROC counts
// them all, so a child's limit is that many and a few more. Where /proc
// cannot say, none is counted and the limit is only the few.
rlim_t tasksOf(uid_t user)
{
    rlim_t count = 0;
#ifdef __linux__
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return 0;
    }
    while (const dirent* entry = readdir(proc)) {
        const std::string name = static_cast<const char*>(entry->d_name);
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        struct stat about {};
        if (stat(("/proc/" + name).c_str(), &about) != 0 || about.st_uid != user) {
            continue;
        }
        count += tasksIn("/proc/" + name).size();
    }
    closedir(proc);
#else
    static_cast<void>(user);
#endif
    return count;
}

// A limit a child runs under: a soft limit, and the hard limit above it.
struct Limit {
    int resource;
    rlim_t soft;
    rlim_t hard;
};

// The memory a child may have: its address space.
void limitMemory(std::vector<Limit>& limits, std::uint64_t bytes)
{
    limits.push_back({RLIMIT_AS, bytes, bytes});
}

// The limits as setrlimit takes them, made before fork. The user's tasks
// are counted once for each user this process starts children as, unless
// counted anew.
std::vector<Limit> limitsOf(const Limits& limits, uid_t user, bool anew = false)
{
    std::vector<Limit> set;
    if (limits.cpuSeconds > 0) {
        set.push_back({RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1});
    }
    if (limits.memoryBytes > 0) {
        limitMemory(set, limits.memoryBytes);
    }
    if (limits.outputBytes > 0) {
        set.push_back({RLIMIT_FSIZE, limits.outputBytes, limits.outputBytes});
    }
    if (limits.processes > 0) {
        static std::map<uid_t, rlim_t> counted;
        auto found = counted.find(user);
        if (found == counted.end()) {
            found = counted.emplace(user, tasksOf(user)).first;
        } else if (anew) {
            found->second = tasksOf(user);
        }
        const rlim_t processes = found->second + limits.processes;
        set.push_back({RLIMIT_NPROC, processes, processes});
    }
    if (limits.noCore) {
        set.push_back({RLIMIT_CORE, 0, 0});
    }
    return set;
}

// The POSIX calls that take their last argument as a C vararg, each in
// one place.
int openFile(const std::string& path, int flags)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic for its mode
    return open(path.c_str(), flags, 0600);
}

// A copy of the descriptor at or above the lowest, closed on exec.
int copyAbove(int descriptor, int lowest)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    return fcntl(descriptor, F_DUPFD_CLOEXEC, lowest);
}

void keepOnExec(int descriptor)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    fcntl(descriptor, F_SETFD, 0);
}

void dieWithParent()
{
#ifdef __linux__
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): prctl is variadic
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}

// A pipe whose ends are closed on exec and lie at or above the lowest
// descriptor, so that the child's own descriptors never overwrite them.
bool pipeAbove(std::array<int, 2>& ends, int lowest)
{
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    for (int& end : ends) {
        if (end < lowest) {
            const int moved = copyAbove(end, lowest);
            close(end);
            end = moved;
        }
    }
    return ends[0] >= 0 && ends[1] >= 0;
}

// Marks every descriptor from the first on to be closed on exec: at once
// where the kernel can (Linux 5.11), else closes them one by one, as far as
// any descriptor may go, but no further than 65536.
void closeFrom(int first, int keep, int program)
{
#if defined(__linux__) && defined(CLOSE_RANGE_CLOEXEC)
    if (close_range(static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
#endif
    const long open = sysconf(_SC_OPEN_MAX);
    const long most = open > 0 && open < 65536L ? open : 65536L;
    for (int descriptor = first; descriptor < most; ++descriptor) {
        if (descriptor != keep && descriptor != program) {
            close(descriptor);
        }
    }
}

// What the child is started with, all made before fork.
struct Start {
    const Command* command;
    const char* program;
    int programFile; // the program opened, for fexecve as nobody; -1 otherwise
    char* const* argv;
    char* const* envp;
    const std::vector<Limit>* limits;
    int failed; // where the child writes why exec failed
};

// The child's side: its own process group, its descriptors, its folder,
// its limits, its user, its signals, then the program. Only
// async-signal-safe calls: this runs between fork and exec.
[[noreturn]] void startChild(const Start& start)
{
    const Command& command = *start.command;
    setpgid(0, 0);
    // Should its parent be killed, the child goes with it.
    dieWithParent();
    // Each descriptor is first copied above all of the child's, so that
    // making one never overwrites another that is still to be made.
    const auto count = static_cast<int>(command.descriptors.size());
    std::array<int, 16> copies{};
    for (int target = 0; target < count && target < static_cast<int>(copies.size()); ++target) {
        const int source = command.descriptors[static_cast<std::size_t>(target)];
        copies.at(static_cast<std::size_t>(target)) =
            source < 0 || source == target ? source : copyAbove(source, count);
    }
    for (int target = 0; target < count && target < static_cast<int>(copies.size()); ++target) {
        const int source = copies.at(static_cast<std::size_t>(target));
        if (source < 0) {
            close(target);
        } else if (source == target) {
            keepOnExec(target);
        } else {
            dup2(source, target);
        }
    }
    // Nothing else this process has open is the child's.
    closeFrom(count, start.failed, start.programFile);
    int why = command.folder.empty() || chdir(command.folder.c_str()) == 0 ? 0 : errno;
    for (const Limit& limit : *start.limits) {
        const rlimit value{limit.soft, limit.hard};
        setrlimit(limit.resource, &value);
    }
    if (why == 0 && command.asNobody &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
        why = errno;
    }
    // The signals this process may have ignored, caught or blocked, as a program expects them.
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) {
        static_cast<void>(std::signal(signal, SIG_DFL));
    }
    for (const int signal : command.ignoredSignals) {
        static_cast<void>(std::signal(signal, SIG_IGN));
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (why == 0) {
        if (command.searchPath) {
            execvp(start.program, start.argv);
#ifdef __linux__
        } else if (start.programFile >= 0) {
            fexecve(start.programFile, start.argv, start.envp);
#endif
        } else {
            execve(start.program, start.argv, start.envp);
        }
        why = errno;
    }
    static_cast<void>(write(start.failed, &why, sizeof why));
    _exit(127);
}

// Reads exactly one value from a pipe; false where the writer ended first.
template <typename Value> bool readValue(int descriptor, Value& value)
{
    std::size_t got = 0;
    auto* bytes =
        reinterpret_cast<char*>(&value); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    while (got < sizeof value) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        const ssize_t part = read(descriptor, bytes + got, sizeof value - got);
        if (part < 0 && errno == EINTR) {
            continue;
        }
        if (part <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(part);
    }
    return true;
}

// The keeper: the child's parent, so that code that kills or stops its
// parent does not reach this process. It sends the child's process, then,
// once the child has ended, how it ended.
[[noreturn]] void keep(const Start& start, int toStarter)
{
    dieWithParent();
    const pid_t child = fork();
    if (child == 0) {
        startChild(start);
    }
    close(start.failed);
    setpgid(child, child);
    static_cast<void>(write(toStarter, &child, sizeof child));
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    static_cast<void>(write(toStarter, &status, sizeof status));
    _exit(0);
}

// The children this process has: as a subreaper it is given every process
// of a child whose parent has ended, even one that left the child's group.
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

// Whether anything of the child is still running: its group, or an orphan
// given to this process as a subreaper. Orphans that ended already are
// reaped first, so that only the living count.
bool anyLeft(pid_t group)
{
    int orphan = 0;
    while (waitpid(-1, &orphan, WNOHANG) > 0) {
    }
    return kill(-group, 0) == 0 || !children().empty();
}

// Kills the group and every orphan, and waits for them all.
void endAll(pid_t group)
{
    for (int round = 0; round < 200; ++round) {
        if (group > 0) {
            kill(-group, SIGKILL);
        }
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

// Ends the child's processes, then this process, as the signal that asked for it would.
[[noreturn]] void endAsAsked(pid_t group)
{
    endAll(group);
    if (cleanUpOnEnding != nullptr) {
        cleanUpOnEnding();
    }
    const int signal = endedBy;
    static_cast<void>(std::signal(signal, SIG_DFL));
    static_cast<void>(std::raise(signal));
    _exit(128 + signal);
}

std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), pointers.begin(),
                   [](std::string& word) { return word.data(); });
    return pointers;
}

// Closes each end that is open.
void closeAll(std::initializer_list<int> ends)
{
    for (const int end : ends) {
        if (end >= 0) {
            close(end);
        }
    }
}

// The child's process, as the starter learns it once it has forked: from
// the keeper, or from fork itself; -1 where the keeper ended first.
pid_t childFrom(const Start& start, pid_t pid, const std::array<int, 2>& keeper)
{
    if (!start.command->underKeeper) {
        setpgid(pid, pid);
        return pid;
    }
    pid_t child = -1;
    return readValue(keeper[0], child) ? child : -1;
}

// One attempt at starting the child, under a keeper or not. Why exec failed
// comes back on a pipe that exec closes when it succeeds.
Child startOnce(Start start)
{
    Child started;
    const auto lowest = static_cast<int>(start.command->descriptors.size());
    const bool kept = start.command->underKeeper;
    std::array<int, 2> failed{-1, -1};
    std::array<int, 2> keeper{-1, -1};
    if (!pipeAbove(failed, lowest) || (kept && !pipeAbove(keeper, lowest))) {
        started.error = errno;
        closeAll({failed[0], failed[1], keeper[0], keeper[1]});
        return started;
    }
    start.failed = failed[1];
    const pid_t pid = fork();
    if (pid == 0) {
        if (kept) {
            close(keeper[0]);
            keep(start, keeper[1]);
        }
        startChild(start);
    }
    int why = pid < 0 ? errno : 0;
    closeAll({failed[1], keeper[1]});
    const pid_t child = pid > 0 ? childFrom(start, pid, keeper) : -1;
    if (child > 0 && read(failed[0], &why, sizeof why) != static_cast<ssize_t>(sizeof why)) {
        why = 0;
    }
    close(failed[0]);
    if (why == 0 && child > 0) {
        return {child, kept ? pid : -1, keeper[0], 0};
    }
    closeAll({keeper[0]});
    if (pid > 0) {
        endAll(child);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    started.error = why == 0 ? EAGAIN : why;
    return started;
}

// The CPU time, user and system, that wait4 tells of a process it waited for.
std::chrono::microseconds cpuOf(const rusage& usage)
{
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Whether the child has ended, and how. A keeper stopped by the child's
// code is let go on.
bool hasEnded(const Child& child, Ended& ended)
{
    rusage usage{};
    if (child.keeper <= 0) {
        if (wait4(child.pid, &ended.status, WNOHANG, &usage) != child.pid) {
            return false;
        }
        ended.cpu = cpuOf(usage);
        return true;
    }
    int keeperStatus = 0;
    const pid_t waited = wait4(child.keeper, &keeperStatus, WNOHANG | WUNTRACED, &usage);
    if (waited == child.keeper && WIFSTOPPED(keeperStatus)) {
        kill(child.keeper, SIGCONT);
        return false;
    }
    if (waited != child.keeper) {
        return false;
    }
    ended.keeperKilled = !readValue(child.fromKeeper, ended.status);
    // The keeper waited for the child, so its time counts the child's.
    ended.cpu = cpuOf(usage);
    return true;
}

// Kills the child's group and its parent, and waits for the parent.
void stop(const Child& child, Ended& ended)
{
    kill(-child.pid, SIGKILL);
    const pid_t parent = child.keeper > 0 ? child.keeper : child.pid;
    kill(parent, SIGKILL);
    int status = 0;
    while (waitpid(parent, &status, 0) < 0 && errno == EINTR) {
    }
    if (child.keeper <= 0) {
        ended.status = status;
    }
}

} // namespace

void becomeSubreaper()
{
#ifdef __linux__
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): prctl is variadic
    prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
}

void catchEndingSignals(void (*cleanUp)())
{
    cleanUpOnEnding = cleanUp;
    struct sigaction action {};
    action.sa_handler = askedToEnd; // NOLINT(cppcoreguidelines-pro-type-union-access)
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

bool canBecomeNobody()
{
    if (geteuid() != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        _exit(setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

Child start(const Command& command)
{
    std::vector<std::string> words = command.arguments;
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> environment = command.environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp = pointersTo(environment);
    const uid_t user = command.asNobody ? nobody : getuid();
    std::vector<Limit> limits = limitsOf(command.limits, user);
    // As nobody, the program is opened first: nobody may not reach its folder.
    const int program =
        command.asNobody && !words.empty() ? openFile(words.front(), O_RDONLY | O_CLOEXEC) : -1;
    Child started;
    if (words.empty() || (command.asNobody && program < 0)) {
        started.error = words.empty() ? EINVAL : errno;
        return started;
    }
    const Start begin{&command,
                      words.front().c_str(),
                      program,
                      argv.data(),
                      command.environment ? envp.data() : environ,
                      &limits,
                      -1};
    for (int attempt = 0; attempt < 10; ++attempt) {
        started = startOnce(begin);
        if (started.error != ETXTBSY && started.error != EAGAIN) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The user has more tasks than its limit allows (as nobody, another
        // check's cases may have): they are counted anew.
        if (started.error == EAGAIN) {
            limits = limitsOf(command.limits, user, true);
        }
    }
    if (program >= 0) {
        close(program);
    }
    return started;
}

Ended wait(const Child& child, std::chrono::milliseconds deadline,
           const std::function<bool()>& look)
{
    Ended ended;
    const auto end = Clock::now() + deadline;
    for (;;) {
        const auto next = Clock::now() + std::chrono::milliseconds(5);
        if (endedBy != 0) {
            if (child.keeper > 0) {
                kill(child.keeper, SIGKILL);
            }
            endAsAsked(child.pid);
        }
        if (hasEnded(child, ended)) {
            break;
        }
        if (Clock::now() >= end) {
            ended.timedOut = true;
            stop(child, ended);
            break;
        }
        if (look && !look()) {
            ended.stopped = true;
            stop(child, ended);
            break;
        }
        std::this_thread::sleep_until(next);
    }
    if (child.fromKeeper >= 0) {
        close(child.fromKeeper);
    }
    ended.left = anyLeft(child.pid);
    endAll(child.pid);
    return ended;
}

void limitSelf(const Limits& limits)
{
    for (const Limit& limit : limitsOf(limits, getuid())) {
        const rlimit value{limit.soft, limit.hard};
        setrlimit(limit.resource, &value);
    }
}

std::uint64_t residentBytes()
{
    std::uint64_t bytes = 0;
#ifdef __linux__
    static const auto pageBytes = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::vector<pid_t> processes = children();
    for (std::size_t next = 0; next < processes.size() && next < 4096; ++next) {
        const std::string process = "/proc/" + std::to_string(processes[next]);
        std::ifstream pages(process + "/statm");
        std::uint64_t size = 0;
        std::uint64_t resident = 0;
        if (pages >> size >> resident) {
            bytes += resident * pageBytes;
        }
        for (const std::string& task : tasksIn(process)) {
            std::string children = process;
            children.append("/task/").append(task).append("/children");
            std::ifstream list(children);
            pid_t child = 0;
            while (list >> child) {
                processes.push_back(child);
            }
        }
    }
#endif
    return bytes;
}

} // namespace runner
#endif
