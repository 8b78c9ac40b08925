// One offscreen application for every test of a test binary. A box that no
// recorder expects fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <optional>

#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/password_hash.h"
#include "support/screen_registrations.h"

namespace {

// The offscreen screen of every test: the 1366x768 display of a small shop's
// computer, so that what does not fit it fails a test.
constexpr const char* kShopScreen =
    R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Every test leaves the screen registry as it found it, so that a screen
// one test registers never opens in the next.
class ScreenRegistrationsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kept_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { kept_.reset(); }
    std::optional<testing_support::KeptScreenRegistrations> kept_;
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryFile screenConfig;
    if (screenConfig.open()) {
        screenConfig.write(kShopScreen);
        screenConfig.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Whatever a test writes outside a fixture's folder (the failure log of a
    // box, say) goes to a folder of the run, never the user's own.
    QTemporaryDir runFolder;
    platform::files::setProgramFolder(runFolder.path());
    // The files of a test are thrown away: nothing need wait for the disk.
    platform::db::SetWaitForDisk(false);
    // Tests hash many passwords: a few iterations keep them quick. The one
    // test of the real count raises it for itself.
    platform::SetPasswordIterationsForTests(10);
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        ADD_FAILURE() << "box shown without a recorder: \"" << request.prompt.toStdString()
                      << "\" titled \"" << request.title.toStdString() << "\"";
        return platform::BoxAnswer{platform::vbCancel, {}};
    });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenRegistrationsPerTest);
    return RUN_ALL_TESTS();
}
