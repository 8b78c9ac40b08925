// The road tests' own application: on a display of this test process, with
// a window manager, the program's windows shown as the shop sees them and
// driven by keys and clicks sent through the X server. Listing the tests
// needs no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "platform/msgbox.h"
#include "support/test_run.h"
#include "x_input.h"
#include "x_session.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    road::XSession session;
    QString error;
    if (!session.start(&error)) {
        std::fprintf(stderr, "The road tests need their own X display: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("DISPLAY", session.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 1;
    {
        QApplication app(argc, argv);
        if (!road::OpenXInput(session.display(), &error)) {
            std::fprintf(stderr, "The road tests cannot send keys: %s\n", qPrintable(error));
            return 1;
        }
        // The program's own boxes are shown only while a test answers them
        // (road::BoxWatch); any other box fails the test instead of waiting.
        platform::setBoxResponder([](const platform::BoxRequest& request) {
            ADD_FAILURE() << "box shown with no one to answer it: \""
                          << request.prompt.toStdString() << "\" titled \""
                          << request.title.toStdString() << "\"";
            return platform::BoxAnswer{platform::vbCancel, {}};
        });
        status = testing_support::RunTestsOfProgram();
        road::CloseXInput();
    }
    return status;
}
