// One offscreen application for every test of a test binary. A box that no
// recorder expects fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

#include "platform/msgbox.h"
#include "support/test_run.h"

namespace {

// The offscreen screen of every test: the 1366x768 display of a small shop's
// computer, so that what does not fit it fails a test.
constexpr const char* kShopScreen =
    R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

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
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        ADD_FAILURE() << "box shown without a recorder: \"" << request.prompt.toStdString()
                      << "\" titled \"" << request.title.toStdString() << "\"";
        return platform::BoxAnswer{platform::vbCancel, {}};
    });
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::RunTestsOfProgram();
}
