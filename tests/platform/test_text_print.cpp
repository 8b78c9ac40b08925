/*
 * Checks a text print from its control characters to the spooler: TextPrintFile must write exact
 * bytes, and CopyToPrinter must build the spooler's arguments and turn a failure into the right
 * message box. The CopyToPrinter tests of TextPrint put a recorder in place of the hand-over, so
 * no spooler runs. Those of Spooler keep the program's own hand-over and put a script named lp
 * first on the PATH. Files are made in a temporary folder of each test.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "support/box_recorder.h"

using testing_support::BoxRecorder;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class TextPrint : public ::testing::Test {
  protected:
    // The recorder's lambda holds a pointer to this fixture, so it must not outlive the test.
    void TearDown() override { platform::setPrinterHandOver({}); }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    // A hand-over that records each file and answers with the given result.
    void recordHandOvers(platform::HandOverResult result = {}) {
        // A later call replaces the recorder, which is how a loop gives each case its own result;
        // handOvers keeps growing until a test clears it.
        platform::setPrinterHandOver([this, result](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return result;
        });
    }
    QTemporaryDir dir;
    QList<platform::PrinterHandOver> handOvers;
};

TEST_F(TextPrint, FileIsWrittenByteForByteAndRewrittenEachTime) {
    const QString bill = path("Bill8X6.txt");
    {
        // This object must be gone before the file is opened again below. Its line is longer than
        // the first new one, so a rewrite that did not truncate would leave old text behind.
        platform::TextPrintFile file;
        ASSERT_TRUE(file.open(bill));
        file.writeLine("an older, much longer print that must disappear");
    }
    platform::TextPrintFile file;
    ASSERT_TRUE(file.open(bill));
    file.writeLine(platform::C14 + "ALPHA TRADERS");
    // write() leaves the line open, so this text and the next call make one line: 0x0f, "Qty
    // 12.00", 0x12, CR LF.
    file.write(platform::C15 + "Qty");
    file.writeLine(" 12.00" + platform::C18);
    file.writeLine();
    // The pound sign fits one byte, 0xa3; the rupee sign does not and is written as "?".
    file.writeLine(QString::fromUtf8("Rs. \u00a3 \u20b9"));  // a character outside one byte
    ASSERT_TRUE(file.flush());
    // The copy to the printer is taken before the file is closed: it must
    // already hold every line.
    EXPECT_EQ(contentOf(bill), QByteArray("\x0e"
                                          "ALPHA TRADERS\r\n"
                                          "\x0f"
                                          "Qty 12.00\x12\r\n"
                                          "\r\n"
                                          "Rs. \xa3 ?\r\n"));
    file.close();
    EXPECT_FALSE(file.isOpen());
}

TEST_F(TextPrint, FileInAMissingFolderIsNotOpened) {
    platform::TextPrintFile file;
    EXPECT_FALSE(file.open(path("missing/Pur.txt")));
    EXPECT_FALSE(file.error().isEmpty());
    file.writeLine("nowhere");  // harmless
}

TEST_F(TextPrint, DefaultAndNamedPrintersGetTheRawFile) {
    recordHandOvers();
    const QString file = path("Pur.txt");
    // LPT1 in either case and an empty name mean the default printer, so no -d is passed. "Office
    // Laser " loses its trailing space in the arguments, while printerName keeps the name as
    // given.
    const struct {
        const char* printer;
        QStringList arguments;
    } cases[] = {
        {"LPT1", {"-o", "raw", file}},
        {"lpt1", {"-o", "raw", file}},
        {"", {"-o", "raw", file}},
        {"Office Laser ", {"-d", "Office Laser", "-o", "raw", file}},
        {"a;rm -rf x", {"-d", "a;rm -rf x", "-o", "raw", file}},  // one argument, no shell
    };
    for (const auto& c : cases) {
        handOvers.clear();
        EXPECT_TRUE(platform::CopyToPrinter(file, c.printer));
        ASSERT_EQ(handOvers.size(), 1);
        EXPECT_EQ(handOvers[0].filePath, file);
        EXPECT_EQ(handOvers[0].printerName, c.printer);
        EXPECT_EQ(handOvers[0].arguments, c.arguments) << c.printer;
    }
}

TEST_F(TextPrint, FailedCopyIsReportedAndTheFileStays) {
    const QString file = path("Bill6X6.txt");
    {
        platform::TextPrintFile print;
        ASSERT_TRUE(print.open(file));
        print.writeLine("bill");
    }
    // The result's number picks the box: two different numbers lead to "Network Error.", and one
    // without a message of its own, such as 5, is shown with its text under the title "Error".
    const struct {
        platform::HandOverResult result;
        const char* prompt;
        const char* title;
    } cases[] = {
        {{platform::kPrinterUnreachable, "connection refused"}, "Network Error.", "Message"},
        {{13, "type mismatch"}, "Network Error.", "Message"},
        {{platform::kPrinterUnknown, "no such printer"}, "Invalid Printer Name.", "Message"},
        {{5, "Invalid procedure call"}, "5\nInvalid procedure call", "Error"},
    };
    for (const auto& c : cases) {
        recordHandOvers(c.result);
        // A new recorder for each case, so that last() is the box of this copy.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(platform::CopyToPrinter(file, "Office Laser"));
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
        EXPECT_EQ(contentOf(file), "bill\r\n");
    }
}

// The program's own hand-over runs the spooler found on the PATH: a stand-in
// records its arguments, or refuses the printer as the real one does.
class Spooler : public TextPrint {
  protected:
    void SetUp() override {
        savedPath = qgetenv("PATH");
        // The test folder goes first, so its lp is found before the system's; the rest of the PATH
        // stays because the script itself needs dirname.
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + savedPath);
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        TextPrint::TearDown();
    }
    // Each call overwrites the script before it. The file is closed before it is used, since Linux
    // refuses to run a file still open for writing, and it needs the owner's execute bit to be
    // started.
    void standIn(const QByteArray& body) {
        QFile lp(path("lp"));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        lp.write("#!/bin/sh\n" + body);
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray savedPath;
};

TEST_F(Spooler, TakesTheArgumentsAsGiven) {
    // Prints each argument followed by "|" into a file beside the script, so a name with a space
    // shows as one field, "Office Laser|", and not as two.
    standIn("for a in \"$@\"; do printf '%s|' \"$a\"; done > \"$(dirname \"$0\")/args\"\n");
    EXPECT_TRUE(platform::CopyToPrinter(path("Pur.txt"), "Office Laser"));
    EXPECT_EQ(contentOf(path("args")), "-d|Office Laser|-o|raw|" + path("Pur.txt").toUtf8() + "|");
}

TEST_F(Spooler, UnknownPrinterAndUnreachableSpoolerAreTold) {
    standIn("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_FALSE(platform::CopyToPrinter(path("Pur.txt"), "Gone"));
    EXPECT_EQ(boxes.last().prompt, "Invalid Printer Name.");
    standIn("echo 'lp: Unable to connect to server' >&2\nexit 1\n");
    EXPECT_FALSE(platform::CopyToPrinter(path("Pur.txt"), "LPT1"));
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
}

}  // namespace
