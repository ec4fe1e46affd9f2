#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace process {
namespace {

// Moves a descriptor above 2, so handing it to the child as 0, 1 or 2 never
// clobbers another, even when the test runner was started without some
// standard descriptor. The result is close-on-exec.
int aboveStandard(int descriptor)
{
    if (descriptor < 0 || descriptor > STDERR_FILENO) {
        return descriptor;
    }
    // fcntl is declared variadic by C; F_DUPFD_CLOEXEC takes one int.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    return moved;
}

void closeDescriptor(int& descriptor)
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

// A pipe whose ends are close-on-exec and above descriptor 2.
class Pipe {
public:
    explicit Pipe(int flags = 0)
    {
        std::array<int, 2> ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC | flags) != 0) {
            error_ = errno;
            return;
        }
        readEnd_ = aboveStandard(ends[0]);
        writeEnd_ = aboveStandard(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    Pipe(Pipe&&) = delete;
    Pipe& operator=(Pipe&&) = delete;
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }

    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] int readEnd() const { return readEnd_; }
    [[nodiscard]] int writeEnd() const { return writeEnd_; }
    void closeRead() { closeDescriptor(readEnd_); }
    void closeWrite() { closeDescriptor(writeEnd_); }

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    int error_ = 0;
};

// An open descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(aboveStandard(descriptor)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { closeDescriptor(descriptor_); }

    [[nodiscard]] int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Opens the descriptor the child's standard output will be, where that is
// not a pipe: -1, with errno set, where it cannot be opened, and nothing
// where there is none to open.
std::optional<int> openOutputFile(const Invocation& invocation)
{
    switch (invocation.output) {
    case Output::DevFull:
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic for its mode
        return open("/dev/full", O_WRONLY | O_CLOEXEC);
    case Output::LimitedFile: {
        std::string name = ::testing::TempDir() + "pokazivac-output-XXXXXX";
        const int file = mkostemp(name.data(), O_CLOEXEC);
        if (file >= 0) {
            unlink(name.c_str());
        }
        return file;
    }
    default:
        return std::nullopt;
    }
}

// The descriptors the child takes as its standard streams; -1 leaves a
// stream closed.
struct Streams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// In the child, between fork and exec: only async-signal-safe calls here.
// Starts the program as a shell would: no signal blocked and SIGPIPE at its
// default action (or ignored, where the invocation asks), whatever the test
// runner inherited.
[[noreturn]] void becomeProgram(const Invocation& invocation, const Streams& streams,
                                char* const* argv)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction action {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
    action.sa_handler = invocation.sigpipeIgnored ? SIG_IGN : SIG_DFL;
    sigaction(SIGPIPE, &action, nullptr);

    const std::array<int, 3> descriptors{streams.input, streams.output, streams.error};
    for (int target = STDIN_FILENO; target <= STDERR_FILENO; ++target) {
        const int source = descriptors.at(static_cast<std::size_t>(target));
        if (source < 0) {
            close(target);
        } else {
            dup2(source, target);
        }
    }
    if (invocation.output == Output::LimitedFile) {
        const auto limit = static_cast<rlim_t>(invocation.fileSizeLimit);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        action.sa_handler = SIG_IGN; // NOLINT(cppcoreguidelines-pro-type-union-access)
        sigaction(SIGXFSZ, &action, nullptr);
    }

    execv(argv[0], argv); // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    _exit(127);
}

// The descriptor the child's standard output is made from; -1 for none.
int outputFor(Output output, const Pipe& out, int outputFile)
{
    switch (output) {
    case Output::Pipe:
    case Output::PacketPipe:
    case Output::ReaderGone:
        return out.writeEnd();
    case Output::DevFull:
    case Output::LimitedFile:
        return outputFile;
    case Output::Closed:
        return -1;
    }
    return -1;
}

// Reads both pipes as the child writes to them, until both reach end of
// file or the deadline passes. Returns false at the deadline, and where poll
// fails.
bool readUntilEnd(std::array<int, 2> descriptors, std::array<std::vector<std::string>*, 2> reads,
                  std::chrono::steady_clock::time_point deadline)
{
    std::array<pollfd, 2> polled{};
    for (std::size_t each = 0; each < polled.size(); ++each) {
        polled.at(each) = {descriptors.at(each), POLLIN, 0};
    }
    std::string buffer(65536, '\0');
    while (std::any_of(polled.begin(), polled.end(),
                       [](const pollfd& entry) { return entry.fd >= 0; })) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        const int ready = poll(polled.data(), polled.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            ADD_FAILURE() << "poll: " << std::strerror(errno);
            return false;
        }
        if (ready == 0) {
            continue; // the deadline check above ends the wait
        }
        for (std::size_t each = 0; each < polled.size(); ++each) {
            pollfd& entry = polled.at(each);
            if (entry.fd < 0 || entry.revents == 0) {
                continue;
            }
            const ssize_t got = read(entry.fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                entry.fd = -1; // poll skips negative descriptors
                continue;
            }
            reads.at(each)->emplace_back(buffer, 0, static_cast<std::size_t>(got));
        }
    }
    return true;
}

// Waits for the child to exit, until the deadline. Returns false at the
// deadline, with the child still running.
bool exitedBy(pid_t child, int& waitStatus, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const pid_t ended = waitpid(child, &waitStatus, WNOHANG);
        if (ended == child) {
            return true;
        }
        if (ended < 0 && errno != EINTR) {
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

// Writes the whole of text into the pipe and closes its write end, so the
// child reads the text and then meets end of file. Text beyond the pipe's
// capacity fails rather than waits for a reader that has not started yet.
bool fill(Pipe& input, const std::string& text)
{
    // The write end alone is made non-blocking; the child's read end is not.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic
    fcntl(input.writeEnd(), F_SETFL, O_NONBLOCK);
    const ssize_t written = write(input.writeEnd(), text.data(), text.size());
    input.closeWrite();
    if (written != static_cast<ssize_t>(text.size())) {
        ADD_FAILURE() << "could not put the " << text.size()
                      << " bytes of standard input into a pipe at once";
        return false;
    }
    return true;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string whole;
    for (const auto& part : parts) {
        whole += part;
    }
    return whole;
}

std::string readFile(int descriptor)
{
    std::string content;
    std::string buffer(65536, '\0');
    off_t offset = 0;
    for (;;) {
        const ssize_t got = pread(descriptor, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return content;
        }
        content.append(buffer, 0, static_cast<std::size_t>(got));
        offset += got;
    }
}

} // namespace

bool packetPipesWork()
{
    const Pipe probe(O_DIRECT);
    return probe.error() == 0;
}

Outcome run(const std::string& program, const Invocation& invocation)
{
    Outcome outcome;
    Pipe input;
    Pipe out(invocation.output == Output::PacketPipe ? O_DIRECT : 0);
    Pipe err(invocation.packetStandardError ? O_DIRECT : 0);
    const std::array<const Pipe*, 3> pipes{&input, &out, &err};
    const auto* failed = std::find_if(pipes.begin(), pipes.end(),
                                      [](const Pipe* each) { return each->error() != 0; });
    if (failed != pipes.end()) {
        ADD_FAILURE() << "pipe2: " << std::strerror((*failed)->error());
        return outcome;
    }
    const std::optional<int> opened = openOutputFile(invocation);
    if (opened && *opened < 0) {
        ADD_FAILURE() << "cannot open the output file: " << std::strerror(errno);
        return outcome;
    }
    const Descriptor outputFile(opened.value_or(-1));
    if (invocation.input == Input::AtEndOfFile) {
        input.closeWrite();
    }
    if (invocation.input == Input::Text && !fill(input, invocation.inputText)) {
        return outcome;
    }
    if (invocation.output == Output::ReaderGone) {
        out.closeRead();
    }

    // argv is built before fork: the child may not allocate.
    std::vector<std::string> words{program};
    words.insert(words.end(), invocation.arguments.begin(), invocation.arguments.end());
    std::vector<char*> argv;
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    const auto deadline = std::chrono::steady_clock::now() + invocation.deadline;
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return outcome;
    }
    if (child == 0) {
        const int inputEnd = invocation.input == Input::Closed ? -1 : input.readEnd();
        const Streams streams{inputEnd, outputFor(invocation.output, out, outputFile.get()),
                              err.writeEnd()};
        becomeProgram(invocation, streams, argv.data());
    }
    outcome.started = true;

    // Only the child may hold the write ends, so that reading meets end of file.
    out.closeWrite();
    err.closeWrite();
    const bool streamsEnded = readUntilEnd({out.readEnd(), err.readEnd()},
                                           {&outcome.outReads, &outcome.errReads}, deadline);
    // A child can close its streams and still not exit: the deadline holds
    // for the wait as well.
    if (!streamsEnded || !exitedBy(child, outcome.waitStatus, deadline)) {
        kill(child, SIGKILL);
        // SIGKILL cannot be caught or ignored, so this wait needs no deadline.
        exitedBy(child, outcome.waitStatus, std::chrono::steady_clock::time_point::max());
        ADD_FAILURE() << program << " did not end within " << invocation.deadline.count()
                      << " s and was killed: "
                      << (streamsEnded ? "it had closed its standard output and error, but "
                                         "did not exit"
                                       : "its standard output or error was still open; it "
                                         "waits for input, or hangs");
    }
    // /dev/full is opened for writing only: there is nothing to read back from it.
    outcome.out = invocation.output == Output::LimitedFile ? readFile(outputFile.get())
                                                           : joined(outcome.outReads);
    outcome.err = joined(outcome.errReads);
    if (WIFEXITED(outcome.waitStatus) && WEXITSTATUS(outcome.waitStatus) == 127 &&
        outcome.out.empty()) {
        ADD_FAILURE() << "could not start " << program;
    }
    return outcome;
}

bool exitedWith(const Outcome& outcome, int status)
{
    return outcome.started && WIFEXITED(outcome.waitStatus) &&
           WEXITSTATUS(outcome.waitStatus) == status;
}

std::string howItEnded(const Outcome& outcome)
{
    const int status = outcome.waitStatus;
    if (!outcome.started) {
        return "did not start";
    }
    if (WIFEXITED(status)) {
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return "ended with wait status " + std::to_string(status);
}

bool killedBy(const Outcome& outcome, int signal)
{
    return outcome.started && WIFSIGNALED(outcome.waitStatus) &&
           WTERMSIG(outcome.waitStatus) == signal;
}

} // namespace process
