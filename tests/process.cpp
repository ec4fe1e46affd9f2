#include "process.hpp"

#include "runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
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

// Reads both pipes as the child writes to them, each read() kept apart,
// until both reach end of file.
class Reader {
public:
    Reader(std::array<int, 2> descriptors, std::array<std::vector<std::string>*, 2> reads)
        : reads_(reads)
    {
        for (std::size_t each = 0; each < polled_.size(); ++each) {
            polled_.at(each) = {descriptors.at(each), POLLIN, 0};
        }
    }

    // Whether both pipes have reached end of file.
    [[nodiscard]] bool ended() const
    {
        return std::none_of(polled_.begin(), polled_.end(),
                            [](const pollfd& entry) { return entry.fd >= 0; });
    }

    // Reads what comes within the time; false where poll fails.
    bool readFor(std::chrono::milliseconds time)
    {
        if (ended()) {
            std::this_thread::sleep_for(time);
            return true;
        }
        const int ready = poll(polled_.data(), polled_.size(), static_cast<int>(time.count()));
        if (ready < 0 && errno == EINTR) {
            return true;
        }
        if (ready < 0) {
            ADD_FAILURE() << "poll: " << std::strerror(errno);
            return false;
        }
        for (std::size_t each = 0; ready > 0 && each < polled_.size(); ++each) {
            pollfd& entry = polled_.at(each);
            if (entry.fd < 0 || entry.revents == 0) {
                continue;
            }
            const ssize_t got = read(entry.fd, buffer_.data(), buffer_.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                entry.fd = -1; // poll skips negative descriptors
                continue;
            }
            reads_.at(each)->emplace_back(buffer_, 0, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Reads until both pipes end or the deadline passes; false at the
    // deadline, and where poll fails.
    bool readUntilEnd(std::chrono::steady_clock::time_point deadline)
    {
        while (!ended()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readFor(left)) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<pollfd, 2> polled_{};
    std::array<std::vector<std::string>*, 2> reads_;
    std::string buffer_ = std::string(65536, '\0');
};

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

    runner::Command command;
    command.arguments = {program};
    command.arguments.insert(command.arguments.end(), invocation.arguments.begin(),
                             invocation.arguments.end());
    command.descriptors = {invocation.input == Input::Closed ? -1 : input.readEnd(),
                           outputFor(invocation.output, out, outputFile.get()), err.writeEnd()};
    if (invocation.output == Output::LimitedFile) {
        command.limits.outputBytes = invocation.fileSizeLimit;
        command.ignoredSignals.push_back(SIGXFSZ);
    }
    if (invocation.sigpipeIgnored) {
        command.ignoredSignals.push_back(SIGPIPE);
    }
    const auto deadline = std::chrono::steady_clock::now() + invocation.deadline;
    const runner::Child child = runner::start(command);
    if (child.pid < 0) {
        ADD_FAILURE() << "could not start " << program << ": " << std::strerror(child.error);
        return outcome;
    }
    outcome.started = true;

    // Only the child may hold the write ends, so that reading meets end of file.
    out.closeWrite();
    err.closeWrite();
    Reader reader({out.readEnd(), err.readEnd()}, {&outcome.outReads, &outcome.errReads});
    const runner::Ended ended = runner::wait(
        child, invocation.deadline, [&] { return reader.readFor(std::chrono::milliseconds{5}); });
    outcome.waitStatus = ended.status;
    // A child can close its streams and still not exit, or leave a process
    // that holds them open: the deadline holds for both.
    const bool streamsEnded = reader.ended() || (!ended.timedOut && reader.readUntilEnd(deadline));
    if (ended.timedOut || !streamsEnded) {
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
