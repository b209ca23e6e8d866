#pragma once

#include <string>

namespace testing_support {

// Names each case of a parameterised test after the `name` field of its parameter, so that the
// test lists read e.g. Steps/AlienSideLimitTest.TurnsAtTheLimitTowardsWhichItMoves/OneStepShort
// rather than .../2. Pass it as the last argument of INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace testing_support
