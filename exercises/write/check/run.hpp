// Runs one case of an exercise: the exercise's driver (the learner's file
// with the small main of driver.hpp) as a child process, fenced by the
// runner (runner/runner.hpp) on POSIX, by a job object on Windows. The child
// gets a process group of its own and limits on CPU time, memory, the size
// of what it writes, the files it makes and the number of its processes; at
// its deadline, or as soon as it ends, the whole group is killed, so nothing
// it started outlives the case. Its parent is a small keeper process, not
// the judge, so that code that kills or stops its parent reaches only the
// keeper; the judge, a subreaper, is given whatever the keeper leaves, and
// kills it. As root, where the limit on processes does not bind, the driver
// runs as the user nobody, where it does. Ctrl-C (SIGINT, SIGTERM, SIGHUP)
// ends the case's processes before the judge itself ends. What it writes on standard output and
// standard error goes to files, of which only the first bytes are read; what it reports goes on a
// channel of its own (driver.hpp), so nothing the learner's code prints can
// pass for a report. This file is the judge's: no learner's code is linked
// with it.
#pragma once

#include "guard.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace check {

struct Limits {
    std::chrono::milliseconds perCase{3000}; // wall-clock time of one case
    std::chrono::milliseconds total{30000};  // of all the cases of one exercise
    std::uint64_t memoryBytes = 512ULL << 20U;
    std::uint64_t outputBytes = 1ULL << 20U; // each of standard output and error
    std::uint64_t diskBytes = 16ULL << 20U;  // all the files it makes in its folder
    unsigned processes = 16;                 // beyond those the user has already
};

// How a case's run ended.
enum class Ending : std::uint8_t {
    Reported,      // the driver reported the whole case and exited
    Exited,        // it exited without reporting the whole case
    Signalled,     // a signal ended it (a crash)
    Deadline,      // it did not end within its time, and was killed
    CpuLimit,      // it used up its CPU time
    OutputLimit,   // it wrote more than it may
    MemoryLimit,   // it asked for more memory than it may have
    ProcessesLeft, // it reported, but processes it started were still running
    Undefined,     // the sanitizer stopped it at something C++ leaves undefined
    ParentKilled,  // it killed the process that ran it (the case's keeper)
    DiskLimit,     // the files it made in its folder grew past their limit
    ChannelLost,   // the learner's code closed, or put another file on, the report's channel
    NotStarted,    // the driver could not be started at all
};

// What the sanitizer said of the first undefined behaviour it met: the line
// of the learner's file, and its words: UndefinedBehaviorSanitizer's
// ("signed integer overflow: ...") or AddressSanitizer's kind of access,
// after "AddressSanitizer: " ("AddressSanitizer: heap-use-after-free").
struct Undefined {
    std::string file;
    unsigned line = 0;
    std::string what;
    bool address = false;     // AddressSanitizer's report, which may lack a line
    bool writes = false;      // AddressSanitizer's: a write, not a read
    bool outOfMemory = false; // AddressSanitizer refused memory past the case's limit
};

// The first bytes of what the child wrote on one stream, and how much it
// wrote in all.
struct Written {
    std::string head;
    std::uint64_t size = 0;
};

struct Run {
    Ending ending = Ending::NotStarted;
    int status = 0;                  // Exited: the exit status; Signalled: the signal
    int channel = 0;                 // ChannelLost: the channel's descriptor
    std::vector<std::string> report; // the driver's report lines, after "main"
    // Bytes written before the driver's main began: code that ran before it,
    // such as a global variable's constructor.
    std::uint64_t beforeMain = 0;
    bool mainBegan = false;
    Written out;
    Written err;
    std::string whyNotStarted; // NotStarted: the system's words
    int startErrno = 0;
    Undefined undefined; // Undefined: the sanitizer's report
};

// The driver to run, where to keep what it writes, and the limits.
struct Driver {
    std::string program;
    std::string workDir;
    Limits limits;
};

// Runs the driver with the arguments that say the case; the time it took
// is taken from what is left of the total. Each case runs in a folder of its
// own, <work dir>/case, made empty before and removed after it; the
// sanitizer writes its report there too.
Run runCase(const Driver& driver, const std::vector<std::string>& arguments,
            std::chrono::milliseconds& left);

// Parses a sanitizer's report: UndefinedBehaviorSanitizer's first
// "<file>:<line>:<column>: runtime error: <what>" line, or AddressSanitizer's
// "ERROR: AddressSanitizer: <kind>" and the first frame of its stack that is
// the learner's code. Gives an Undefined with line 0 and address false where
// there is neither.
Undefined undefinedIn(const std::string& report);

// The exit status a sanitizer ends the driver with once it has reported.
constexpr int sanitizerStatus = 86;

// The environment variables that tell the sanitizers how a case's driver
// runs: each report written to a file "sanitizer.<process>" of the working
// directory rather than to the learner's standard error, ended with
// sanitizerStatus, signals left to end it, and AddressSanitizer's memory
// bounded by memoryBytes.
std::vector<std::string> sanitizerEnvironment(std::uint64_t memoryBytes);

#ifndef _WIN32
// Sets on this process the limits a case's driver runs under, for the
// program it then execs: the case a step page traces (learner.cpp's fence).
void limitAsACase(const Limits& limits);
#endif

} // namespace check
