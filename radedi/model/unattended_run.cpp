/*
 * Steps a prepared throw until an end test answers, calling afterStep before that test, so it sees
 * the last step too.
 */
#include "radedi/model/unattended_run.h"

namespace radedi {

ThrowResult RunToEnd(ThrowState& s, const std::function<void(long long step)>& afterStep) {
    ThrowResult result;
    do {
        StepThrow(s);
        ++result.steps;
        if (afterStep) afterStep(result.steps);
        result.end = TestThrowEnd(s);
    } while (result.end == ThrowEnd::None);
    return result;
}

}  // namespace radedi
