// The small main that runs one case of an exercise, linked with the
// learner's file into the exercise's driver. The judge (run.hpp) starts it
// with the channel to report on (descriptor 3, or on Windows a file) and
// the case's numbers; it calls the learner's function once and reports what
// came of it, in lines: "main <bytes written before main>", the case's own
// lines, "end". Only a report that ends with "end" counts, and what the
// learner's code writes on standard output or error is never read as one.
#pragma once

#include "guard.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace driver {

// Where the report goes: set once by run(), before any learner's code of
// main runs.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
inline std::FILE* channel = nullptr;

inline void say(const std::string& line)
{
    // Nothing can be done here if the judge has gone; the judge then says so.
    static_cast<void>(std::fputs((line + "\n").c_str(), channel));
    static_cast<void>(std::fflush(channel));
}

// How many bytes a stream has had written to it (the judge makes each a file).
inline std::uint64_t sizeOf(int descriptor)
{
#ifdef _WIN32
    struct _stat64 about {};
    return _fstat64(descriptor, &about) == 0 ? static_cast<std::uint64_t>(about.st_size) : 0;
#else
    struct stat about {};
    return fstat(descriptor, &about) == 0 ? static_cast<std::uint64_t>(about.st_size) : 0;
#endif
}

// Said when an allocation fails for want of memory: the memory limit, not
// a crash. Plain and allocation-free, as little memory is left.
inline void outOfMemory()
{
    static_cast<void>(std::fputs("memory\n", channel));
    static_cast<void>(std::fflush(channel));
    std::_Exit(3);
}

// Runs the case: call gets the case's numbers and gives the line that says
// what came of it.
template <typename Call> int run(int argc, char** argv, Call call)
{
    // main's arguments come as a C array; this is the one place they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::vector<std::string> given(argv, argv + argc);
    if (given.size() < 2) {
        std::cerr << "usage: " << (given.empty() ? "driver" : given[0])
                  << " <channel> <number>...\n";
        return 2;
    }
#ifdef _WIN32
    channel = std::fopen(given[1].c_str(), "wb");
#else
    channel = fdopen(std::stoi(given[1]), "w");
#endif
    if (channel == nullptr) {
        return 2;
    }
    std::set_new_handler(outOfMemory);
    // What code before main wrote is on its way out once flushed.
    std::cout.flush();
    std::cerr.flush();
    static_cast<void>(std::fflush(nullptr));
    say("main " + std::to_string(sizeOf(1) + sizeOf(2)));
    std::vector<std::int32_t> numbers;
    for (std::size_t index = 2; index < given.size(); ++index) {
        numbers.push_back(static_cast<std::int32_t>(std::stoll(given[index])));
    }
    const std::string result = call(numbers);
    std::cout.flush();
    say(result);
    say("end");
    // The learner's static objects, if any, are not destroyed: the case is over.
    std::_Exit(0);
}

} // namespace driver
