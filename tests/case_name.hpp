// Names the cases of a parameterized suite after their `name` member, in
// place of GoogleTest's numbers (…/0). ctest takes GoogleTest's names as they
// are, so a case has one name in both: --gtest_filter=*NoArguments finds the
// case ctest lists as …/NoArguments.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
