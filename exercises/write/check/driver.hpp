// The small main that runs one case of an exercise, linked with the
// learner's file into the exercise's driver. The judge (run.hpp) starts it
// with the channel to report on (descriptor 3, or on Windows a file) and
// the case's numbers; it calls the learner's function once and reports what
// came of it, in lines: "main <bytes written before main>", the case's own
// lines, "end". Only a report that ends with "end" counts, and what the
// learner's code writes on standard output or error is never read as one.
// Should the learner's code close the channel's descriptor, or put another
// file on it, the driver reports on a copy of it instead: "channel
// <descriptor>".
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
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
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

// Whether two descriptors are open on the same file; false where either is closed.
inline bool sameFile(int one, int other)
{
#ifdef _WIN32
    // A closed descriptor must not end the driver in the runtime's check of it.
    const auto previous = _set_invalid_parameter_handler(
        [](const wchar_t*, const wchar_t*, const wchar_t*, unsigned, std::uintptr_t) {});
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    const auto about = [](int descriptor, BY_HANDLE_FILE_INFORMATION& information) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
        return handle != INVALID_HANDLE_VALUE &&
               GetFileInformationByHandle(handle, &information) != FALSE;
    };
    const bool same = about(one, first) && about(other, second) &&
                      first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
                      first.nFileIndexHigh == second.nFileIndexHigh &&
                      first.nFileIndexLow == second.nFileIndexLow;
    _set_invalid_parameter_handler(previous);
    return same;
#else
    struct stat first {};
    struct stat second {};
    return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
#endif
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
    // The copy, high above the descriptors a program's files get.
    const int descriptor = fileno(channel);
#ifdef _WIN32
    const int kept = _dup(descriptor);
#else
    const int kept = fcntl(descriptor, F_DUPFD_CLOEXEC, 100); // NOLINT(*-vararg): fcntl is variadic
#endif
    std::set_new_handler(outOfMemory);
#ifdef _WIN32
    // A stack overflow leaves too little stack for the system (Wine above
    // all) to end the program as a crash: this handler, with stack kept for
    // it, ends it with the overflow's own code, which the judge tells as one.
    ULONG guaranteed = 64UL * 1024;
    SetThreadStackGuarantee(&guaranteed);
    AddVectoredExceptionHandler(1, [](EXCEPTION_POINTERS* exception) -> LONG {
        if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
            TerminateProcess(GetCurrentProcess(), EXCEPTION_STACK_OVERFLOW);
        }
        return EXCEPTION_CONTINUE_SEARCH;
    });
#endif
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
    if (kept >= 0 && !sameFile(descriptor, kept)) {
#ifdef _WIN32
        channel = _fdopen(kept, "wb");
#else
        channel = fdopen(kept, "w");
#endif
        if (channel != nullptr) {
            say("channel " + std::to_string(descriptor));
        }
        std::_Exit(0);
    }
    say(result);
    say("end");
    // The learner's static objects, if any, are not destroyed: the case is over.
    std::_Exit(0);
}

} // namespace driver
