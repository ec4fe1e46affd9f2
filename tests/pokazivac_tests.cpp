// End-to-end tests: each runs the built program as a child process, the way a
// user meets it, and reads its standard output, standard error and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child's standard input is.
enum class Input {
    OpenButSilent, // a pipe that stays open and gets nothing: a read would wait
    Closed,        // no descriptor 0 at all
    AtEndOfFile,   // a pipe whose writer has already gone
};

// What the child's standard output is.
enum class Output {
    Pipe,       // an ordinary pipe, read to its end
    PacketPipe, // a packet-mode pipe: each write() arrives as one read()
    DevFull,    // every write fails with "no space left on device"
    Closed,     // no descriptor 1 at all
    ReaderGone, // a pipe whose read end is already closed
};

struct Invocation {
    std::vector<std::string> arguments;
    Input input = Input::OpenButSilent;
    Output output = Output::Pipe;
};

struct Outcome {
    std::vector<std::string> reads; // standard output, one element per read()
    std::string out;                // standard output, whole
    std::string err;
    int waitStatus = 0;
};

// A pipe whose ends are close-on-exec and above descriptor 2, so handing
// them to the child as 0, 1 or 2 never clobbers another of them, even when
// the test runner itself was started without some standard descriptor.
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
    void closeRead() { closeEnd(readEnd_); }
    void closeWrite() { closeEnd(writeEnd_); }

private:
    static int aboveStandard(int descriptor)
    {
        if (descriptor > STDERR_FILENO) {
            return descriptor;
        }
        // fcntl is declared variadic by C; F_DUPFD_CLOEXEC takes one int.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
        const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        close(descriptor);
        return moved;
    }
    static void closeEnd(int& descriptor)
    {
        if (descriptor >= 0) {
            close(descriptor);
            descriptor = -1;
        }
    }

    int readEnd_ = -1;
    int writeEnd_ = -1;
    int error_ = 0;
};

// Reads a descriptor to its end. A packet-mode pipe gives one packet a read.
std::vector<std::string> readAll(int descriptor)
{
    std::vector<std::string> reads;
    std::string buffer(65536, '\0');
    for (;;) {
        const ssize_t got = read(descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return reads;
        }
        reads.emplace_back(buffer, 0, static_cast<std::size_t>(got));
    }
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string whole;
    for (const auto& part : parts) {
        whole += part;
    }
    return whole;
}

// Runs the program as the invocation describes and waits for it to end.
// Standard output is read to its end before standard error: the program
// writes a few hundred bytes at most, far less than a pipe holds, so
// neither pipe can fill while the other is being read.
Outcome runProgram(const Invocation& invocation)
{
    Outcome run;
    Pipe input;
    Pipe out(invocation.output == Output::PacketPipe ? O_DIRECT : 0);
    Pipe err;
    const std::array<const Pipe*, 3> pipes{&input, &out, &err};
    const auto* failed = std::find_if(pipes.begin(), pipes.end(),
                                      [](const Pipe* each) { return each->error() != 0; });
    if (failed != pipes.end()) {
        ADD_FAILURE() << "pipe2: " << std::strerror((*failed)->error());
        return run;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (invocation.input) {
    case Input::OpenButSilent:
        posix_spawn_file_actions_adddup2(&actions, input.readEnd(), STDIN_FILENO);
        break;
    case Input::Closed:
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
        break;
    case Input::AtEndOfFile:
        posix_spawn_file_actions_adddup2(&actions, input.readEnd(), STDIN_FILENO);
        input.closeWrite();
        break;
    }
    switch (invocation.output) {
    case Output::Pipe:
    case Output::PacketPipe:
        posix_spawn_file_actions_adddup2(&actions, out.writeEnd(), STDOUT_FILENO);
        break;
    case Output::DevFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case Output::ReaderGone:
        posix_spawn_file_actions_adddup2(&actions, out.writeEnd(), STDOUT_FILENO);
        out.closeRead();
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, err.writeEnd(), STDERR_FILENO);

    // Start the child as a shell would: SIGPIPE at its default action and no
    // signal blocked, whatever the test runner inherited.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = POKAZIVAC_PROGRAM;
    std::vector<std::string> arguments = invocation.arguments;
    std::vector<char*> argv{program.data()};
    std::transform(arguments.begin(), arguments.end(), std::back_inserter(argv),
                   [](std::string& argument) { return argument.data(); });
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn " << program << ": " << std::strerror(spawned);
        return run;
    }

    // Only the child may hold the write ends, so that reading meets end of file.
    out.closeWrite();
    err.closeWrite();
    if (out.readEnd() >= 0) {
        run.reads = readAll(out.readEnd());
        run.out = joined(run.reads);
    }
    run.err = joined(readAll(err.readEnd()));
    while (waitpid(child, &run.waitStatus, 0) < 0 && errno == EINTR) {
    }
    return run;
}

bool exitedWith(const Outcome& run, int status)
{
    return WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == status;
}

// Checks the seven lines to the letter. The address is the one thing that
// may differ between runs, so it is taken from line 4 and must stand again,
// unchanged, on line 7.
void expectDemonstration(const Outcome& run)
{
    const std::string& out = run.out;
    const std::string header = "Prije pozivanja funkcije\n5\n5\n";
    ASSERT_EQ(out.compare(0, header.size(), header), 0) << "output:\n" << out;
    const std::size_t addressEnd = out.find('\n', header.size());
    ASSERT_NE(addressEnd, std::string::npos) << "output:\n" << out;
    const std::string address = out.substr(header.size(), addressEnd - header.size());

    EXPECT_EQ(out, header + address + "\n505\n505\n" + address + "\n");

    // The address must be in the form the stream writes a pointer: reading it
    // back as one gives a non-null pointer and uses the whole line.
    std::istringstream parse(address);
    void* pointer = nullptr;
    parse >> pointer;
    EXPECT_TRUE(parse && parse.peek() == std::char_traits<char>::eof() && pointer != nullptr)
        << "line 4 is not an address: \"" << address << '"';
}

struct Case {
    const char* name;
    // Read through GetParam(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    Invocation invocation;
};

// Names a case in test listings and failures, in place of a dump of its bytes.
void PrintTo(const Case& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class PrintsTheDemonstration : public testing::TestWithParam<Case> {};

TEST_P(PrintsTheDemonstration, SevenLinesEmptyStandardErrorAndStatusZero)
{
    const Outcome run = runProgram(GetParam().invocation);
    expectDemonstration(run);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(exitedWith(run, 0)) << "wait status " << run.waitStatus;
}

INSTANTIATE_TEST_SUITE_P(
    Invocations, PrintsTheDemonstration,
    testing::Values(Case{"NoArguments", {}},
                    Case{"ArgumentsAreIgnored", {{"--help", "", "-v", "two words"}}},
                    Case{"StandardInputClosed", {{}, Input::Closed}},
                    Case{"StandardInputAtEndOfFile", {{}, Input::AtEndOfFile}}));

// A reader on a pipe must get each line as soon as it is written, so each
// line must leave the program in a write() of its own.
TEST(Flushing, EveryLineReachesAPipeInAWriteOfItsOwn)
{
    if (Pipe probe(O_DIRECT); probe.error() != 0) {
        GTEST_SKIP() << "the kernel refuses packet-mode pipes: " << std::strerror(probe.error());
    }
    const Outcome run = runProgram({{}, Input::OpenButSilent, Output::PacketPipe});
    expectDemonstration(run);
    ASSERT_EQ(run.reads.size(), 7U);
    for (const auto& packet : run.reads) {
        EXPECT_EQ(packet.find('\n'), packet.size() - 1) << "packet: \"" << packet << '"';
    }
    EXPECT_TRUE(exitedWith(run, 0)) << "wait status " << run.waitStatus;
}

class FailedOutput : public testing::TestWithParam<Case> {};

// When the lines cannot be written, the program must say so on standard
// error, in one line, and end with a failure status.
TEST_P(FailedOutput, IsReportedOnStandardErrorWithStatusFailure)
{
    const Outcome run = runProgram(GetParam().invocation);
    EXPECT_TRUE(exitedWith(run, EXIT_FAILURE)) << "wait status " << run.waitStatus;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "standard error:\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedOutput,
    testing::Values(Case{"DiskFull", {{}, Input::OpenButSilent, Output::DevFull}},
                    Case{"StandardOutputClosed", {{}, Input::OpenButSilent, Output::Closed}}));

// A reader that went away ends the program the usual Unix way, as it does
// `head` or `cat`, rather than with an error message of its own.
TEST(BrokenPipe, ReaderThatWentAwayEndsTheProgramBySigpipe)
{
    const Outcome run = runProgram({{}, Input::OpenButSilent, Output::ReaderGone});
    EXPECT_TRUE(WIFSIGNALED(run.waitStatus) && WTERMSIG(run.waitStatus) == SIGPIPE)
        << "wait status " << run.waitStatus;
    EXPECT_EQ(run.err, "");
}

} // namespace
