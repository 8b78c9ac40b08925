// A screen a test registers is gone for the next test of the binary. The
// first two tests run in this order in one process.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "core/ui/screen_registry.h"
#include "support/screen_registrations.h"

namespace {

// The object name marks which factory made the widget; ownership passes to the caller.
QWidget* standInNamed(const QString& name) {
    auto* screen = new QWidget;
    screen->setObjectName(name);
    return screen;
}

QString nameOfOpened(const QString& screen) {
    // The factory gets an empty request, and the unique_ptr deletes the widget once its name is
    // read.
    const std::unique_ptr<QWidget> opened(core::FindScreen(screen)->factory({}));
    return opened->objectName();
}

}  // namespace

// Takes nothing back itself; the next test depends on this registration being undone between
// tests.
TEST(ScreenRegistrations, ATestRegistersAScreen) {
    core::RegisterScreen("ProbeScreenOfOneTest", [](auto&) { return standInNamed("probe"); });
    EXPECT_TRUE(core::IsScreenRegistered("ProbeScreenOfOneTest"));
}

TEST(ScreenRegistrations, TheNextTestDoesNotFindIt) {
    EXPECT_FALSE(core::IsScreenRegistered("ProbeScreenOfOneTest"));
}

TEST(ScreenRegistrations, AReplacedRegistrationComesBack) {
    core::RegisterScreen("ProbeScreen", [](auto&) { return standInNamed("first"); });
    {
        // Must be constructed before the two registrations below: its destructor, at the end of
        // the block, puts "first" back and drops the name that was not there before.
        testing_support::KeptScreenRegistrations kept;
        core::RegisterScreen("ProbeScreen", [](auto&) { return standInNamed("second"); });
        core::RegisterScreen("OtherProbeScreen", [](auto&) { return standInNamed("other"); });
        EXPECT_EQ(nameOfOpened("ProbeScreen"), "second");
    }
    EXPECT_EQ(nameOfOpened("ProbeScreen"), "first");
    EXPECT_FALSE(core::IsScreenRegistered("OtherProbeScreen"));
}
