// An exercise's judge: a program of checker code alone, which check.cmake
// runs as
//     <exercise>_judge <driver> <work dir> en|hr starter|changed [<learner's copy>]
// It runs the driver once per case (run.hpp), and writes the exercise's
// part of the report: that it is solved, or the first case that went wrong
// and why. It ends with status 0 when solved, 1 when not, and 2 when the
// driver could not be started at all. The case that went wrong, when the
// function returned a wrong result, crashed or did not end, is kept in
// <work dir>/<exercise>.case for check.cmake's step page, as JSON: the
// driver's arguments, the call, the numbers before it, and what the report
// found, in both languages, for the page to say beside the steps:
//     {"arguments": ["3", "7"], "call": ..., "before": ...,
//      "found": {"expected": {"en": ..., "hr": ...}, "said": {"en": ..., "hr": ...}},
//      "sanitizer_status": 86}
// where "expected" is the Expected line of a wrong result and "said" its
// mistake; for a run that ended otherwise, "said" is the verdict, with no
// "expected", and "why", where the report explains it, the explanation;
// "sanitizer_status" is the status a sanitizer ends the driver with.
#pragma once

#include "check.hpp"
#include "run.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

class Judge {
public:
    Judge(std::string exercise, int argc, char** argv);

    [[nodiscard]] Language language() const { return language_; }
    // Whether the learner's file is still the starter as it comes.
    [[nodiscard]] bool starter() const { return starter_; }

    // Runs one case: the driver gets the numbers and reports one line,
    // which this gives back. If the run ended any other way (a crash, a
    // limit, an early exit), this writes the report of it, with crash
    // saying what a crash there most likely means, and gives nothing.
    // The same for a run the sanitizer stopped at undefined behaviour; crash
    // is given the run, so that it can name the line.
    std::optional<std::string> run(const Case& given, const std::vector<std::int32_t>& numbers,
                                   const std::function<Text(const Run&)>& crash = {});

    // The learner's file as the check copied it, its lines from the first
    // (at most the first 64 KiB of it), comments blanked out, each line kept
    // where it was; none where the judge was not told the copy.
    [[nodiscard]] const std::vector<std::string>& code() const { return code_; }

    // Writes the diagnosis of the first case that went wrong; the status.
    int fail(const Case& given, const Outcome& outcome);
    // Writes that every case was right; the status.
    int solved();
    // The status after run() gave nothing.
    [[nodiscard]] int stopped() const { return stoppedStatus_; }

private:
    void header(const Text& what) const;
    void caseLines(const Case& given) const;
    void wrote(const Run& run) const;
    void stoppedCase(const Case& given, const Run& result, bool totalCut) const;
    void signalledCase(const Case& given, const Run& result,
                       const std::function<Text(const Run&)>& crash) const;
    void undefinedCase(const Case& given, const Run& result,
                       const std::function<Text(const Run&)>& crash) const;
    // What the report found of a case, for its step page (the file's "found").
    struct Found {
        Text said;
        std::optional<Text> expected;
        Text why; // none where said is all
    };
    void keepCase(const Case& given, const Found& found) const;

    std::string exercise_;
    Language language_ = Language::English;
    bool starter_ = false;
    Driver driver_;
    std::chrono::milliseconds left_;
    int stoppedStatus_ = 1;
    Run last_;
    std::vector<std::string> lastArguments_;
    std::vector<std::string> code_;
};

// The learner's code, its comments blanked (as spaces, so that columns and
// lines stay), read from at most the first bytes of the file.
std::vector<std::string> codeLines(const std::string& path);

} // namespace check
