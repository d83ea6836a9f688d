#include "support/CaughtExceptionCheck.h"

#include "platform/GuardedCall.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

long baseline = 0;

/// Fails the test that just ended when the scene caught exceptions during it that it did not take.
/// Test-end events reach the listeners appended last first, so the failure is recorded before the
/// result printer reports the test.
class CaughtExceptionListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override {
        baseline = platform::CaughtExceptionCount();
    }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
        const long caught = platform::CaughtExceptionCount() - baseline;
        if (caught > 0) {
            ADD_FAILURE() << "the scene caught " << caught
                          << " exception(s) from components; the last: " << platform::LastCaughtException();
        }
    }
};

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaughtExceptionListener);
    return true;
}();

} // namespace

long TakeCaughtExceptions() {
    const long caught = platform::CaughtExceptionCount() - baseline;
    baseline = platform::CaughtExceptionCount();
    return caught;
}

} // namespace testing_support
