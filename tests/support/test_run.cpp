#include "support/test_run.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/db.h"
#include "platform/files.h"
#include "platform/password_hash.h"
#include "support/screen_registrations.h"

namespace testing_support {

namespace {

// Every test leaves the screen registry as it found it, so that a screen
// one test registers never opens in the next.
class ScreenRegistrationsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kept_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { kept_.reset(); }
    std::optional<KeptScreenRegistrations> kept_;
};

}  // namespace

int RunTestsOfProgram() {
    QTemporaryDir runFolder;
    platform::files::setProgramFolder(runFolder.path());
    platform::db::SetWaitForDisk(false);
    // Tests hash many passwords: a few iterations keep them quick. The one
    // test of the real count raises it for itself.
    platform::SetPasswordIterationsForTests(10);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenRegistrationsPerTest);
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
