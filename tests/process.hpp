// Runs a program as a child process, with its standard streams set up as a
// test asks, and collects what it writes and how it ends.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace process {

// What the child's standard input is.
enum class Input : std::uint8_t {
    OpenButSilent, // a pipe that stays open and gets nothing: a read would wait
    Closed,        // no descriptor 0 at all
    AtEndOfFile,   // a pipe whose writer has already gone
    Text,          // a pipe holding Invocation::inputText, then at end of file
};

// What the child's standard output is.
enum class Output : std::uint8_t {
    Pipe,        // an ordinary pipe, read to its end
    PacketPipe,  // a packet-mode pipe: each write() arrives as one read()
    DevFull,     // every write fails with "no space left on device"
    Closed,      // no descriptor 1 at all
    ReaderGone,  // a pipe whose read end is already closed
    LimitedFile, // a regular file that may grow to fileSizeLimit bytes and no further
};

struct Invocation {
    std::vector<std::string> arguments;
    Input input = Input::OpenButSilent;
    // With Input::Text: all the child can read, up to a pipe's capacity (64 KiB).
    // The {} keeps GCC's -Wmissing-field-initializers quiet where a test lists
    // only the first members of an invocation.
    std::string inputText{}; // NOLINT(readability-redundant-member-init)
    Output output = Output::Pipe;
    // With Output::LimitedFile: the child's RLIMIT_FSIZE. SIGXFSZ is ignored,
    // so a write past it fails with EFBIG instead of ending the child.
    std::size_t fileSizeLimit = 0;
    // Standard error as a packet-mode pipe, so each write() is seen alone.
    bool packetStandardError = false;
    // SIGPIPE ignored, as a parent that ignores it leaves it across exec, so a
    // write to a pipe whose reader has gone fails with EPIPE instead of ending
    // the child. Otherwise the child starts with SIGPIPE at its default action.
    bool sigpipeIgnored = false;
    // A child still running after this is killed, and the test fails.
    std::chrono::seconds deadline{5};
};

struct Outcome {
    std::vector<std::string> outReads; // standard output, one element per read()
    std::string out;                   // standard output, whole (a limited file's content)
    std::vector<std::string> errReads; // standard error, one element per read()
    std::string err;                   // standard error, whole
    int waitStatus = 0;
    bool started = false; // false: the test has already failed, saying why
};

// Whether this kernel gives pipes a packet mode (Linux 3.4 and later).
bool packetPipesWork();

// Runs the program with the arguments and streams the invocation describes
// and waits for it to end, or kills it at the deadline.
Outcome run(const std::string& program, const Invocation& invocation);

bool exitedWith(const Outcome& outcome, int status);
// How the child ended, in words, for a failure message: "exited with status 0",
// "was killed by signal 13 (Broken pipe)".
std::string howItEnded(const Outcome& outcome);
bool killedBy(const Outcome& outcome, int signal);

} // namespace process
