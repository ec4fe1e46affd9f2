// The one runner: starts a program as a child process, fenced, for the
// exercise check's cases, for the compiler and gdb it runs on a learner's
// file, and for the tests' own runs of the program and of gdb. The child
// gets a process group of its own, the limits its caller sets and the
// descriptors it hands over; at its deadline, or as soon as it ends, its
// whole group is killed, and, where the caller is a subreaper, every process
// it started that left the group too, so that nothing it started outlives it.
// POSIX only: the check's Windows side holds its cases in a job object.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace runner {

// The limits a child runs under; a zero leaves that one as it is.
struct Limits {
    std::uint64_t memoryBytes = 0; // its address space
    std::uint64_t cpuSeconds = 0;  // its CPU time: SIGXCPU then, a second later SIGKILL
    std::uint64_t outputBytes = 0; // the largest file it may write
    unsigned processes = 0;        // tasks beyond those its user has already
    bool noCore = false;           // a crash writes no core file
};

struct Command {
    std::vector<std::string> arguments; // the program, then its arguments
    bool searchPath = false;            // the program looked for on PATH, as a shell would
    // The child's descriptors 0, 1, 2, ... each made from one of this
    // process's, or left closed (-1); every other one is closed on exec.
    std::vector<int> descriptors{0, 1, 2};
    std::optional<std::vector<std::string>> environment; // by default this process's
    std::string folder;                                  // its working directory, if another
    Limits limits;
    // Its parent a small keeper process rather than this one, so that code
    // that kills or stops its parent reaches only the keeper.
    bool underKeeper = false;
    // As the user nobody, where this process is root and can become it (canBecomeNobody).
    bool asNobody = false;
    // Signals left ignored across exec; every other one is at its default
    // and none is blocked, as a shell starts a program.
    std::vector<int> ignoredSignals;
};

// A started child: its process, whose group is its own, and its keeper.
struct Child {
    pid_t pid = -1;
    pid_t keeper = -1;   // -1 where it has none
    int fromKeeper = -1; // where the keeper tells how the child ended
    int error = 0;       // where it did not start (pid -1): why, as errno says
};

// Starts the command. A program busy being written (by another process
// that has just built it), or refused for its user's tasks (counted when
// the first child was started as that user, and now more), is tried again
// a few times, those tasks counted anew, before it counts as not started.
Child start(const Command& command);

// How a child's wait ended.
struct Ended {
    int status = 0;            // as waitpid tells it, where it ended by itself
    bool timedOut = false;     // it did not end by its deadline, and was killed
    bool stopped = false;      // the caller's look asked to stop it, and it was killed
    bool keeperKilled = false; // the child's keeper was killed (by the child's code)
    bool left = false;         // processes it started were still running when it ended
    // The CPU time its parent used, the processes it waited for included:
    // the child's and its own, where it ended by itself.
    std::chrono::microseconds cpu{0};
};

// Waits for the child until its deadline, calling look about every 5 ms
// (look may itself wait that long, for instance in poll, else the wait
// sleeps the rest); where look gives false, the child is stopped. Once it
// has ended, or been killed, every process it started is killed and waited
// for. A signal caught by catchEndingSignals ends the child's processes,
// then this process, as that signal would.
Ended wait(const Child& child, std::chrono::milliseconds deadline,
           const std::function<bool()>& look = {});

// Makes this process the parent of every orphan of what it starts (Linux),
// so that endAll finds those that left their group too.
void becomeSubreaper();

// Catches SIGINT, SIGTERM and SIGHUP (Ctrl-C, a closed terminal), so that
// wait ends the child's processes before this process ends; and then calls
// cleanUp, where it is given, as no destructor runs when a signal ends it.
void catchEndingSignals(void (*cleanUp)() = nullptr);

// Whether this process can become the user nobody: root in the system's
// own user namespace can, but root in a namespace of its own (unshare -r,
// some containers) cannot. A child tries it.
bool canBecomeNobody();

// The user a child runs as with Command::asNobody.
constexpr uid_t nobody = 65534;

// Sets the limits on this process itself, for a program it then execs.
void limitSelf(const Limits& limits);

// The resident memory of this process's children and all their
// descendants (a keeper, its child, whatever they started), which no limit
// bounds where the child is built with AddressSanitizer, whose shadow memory
// a limit on the address space would refuse. Where /proc cannot say, none.
std::uint64_t residentBytes();

} // namespace runner
