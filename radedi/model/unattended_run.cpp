#include "radedi/model/unattended_run.h"

namespace radedi {

ThrowResult RunToEnd(const std::function<void(long long step)>& afterStep) {
    ThrowResult result;
    do {
        StepThrow();
        ++result.steps;
        if (afterStep) afterStep(result.steps);
        result.end = TestThrowEnd();
    } while (result.end == ThrowEnd::None);
    return result;
}

}  // namespace radedi
