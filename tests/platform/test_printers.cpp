#include <gtest/gtest.h>

#include "platform/ui/printers.h"

namespace {

// The machine may have no printer at all: only the order and the ports are
// certain.
TEST(Printers, ChoicesAreTheSystemPrintersThenFiveParallelPorts) {
    const QStringList system = platform::SystemPrinterNames();
    const QStringList choices = platform::TextPrinterChoices();
    ASSERT_EQ(choices.size(), system.size() + 5);
    EXPECT_EQ(choices.mid(0, system.size()), system);
    EXPECT_EQ(choices.mid(system.size()), QStringList({"LPT1", "LPT2", "LPT3", "LPT4", "LPT5"}));
    const QString preferred = platform::DefaultPrinterName();
    EXPECT_TRUE(preferred.isEmpty() || system.contains(preferred)) << preferred.toStdString();
}

}  // namespace
