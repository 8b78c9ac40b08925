// One offscreen application for every test of a test binary. A box that no
// recorder expects fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/msgbox.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        ADD_FAILURE() << "box shown without a recorder: \"" << request.prompt.toStdString()
                      << "\" titled \"" << request.title.toStdString() << "\"";
        return platform::BoxAnswer{platform::vbCancel, {}};
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
