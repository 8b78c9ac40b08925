#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/print_frame.h"
#include "support/box_recorder.h"
#include "support/document_fixture.h"

using testing_support::BoxRecorder;
using testing_support::DocumentFixture;

namespace {

constexpr qint16 kKind = 7;

// A layout as the stationery layouts are built on the frame: 10 head lines,
// 9 foot lines (the C/F and page-number lines of a break count among them),
// one body line per document line, running count carried over the break.
void PrintNumberedLines(int count) {
    const std::optional<printing::PrintMargins> margins = printing::ReadPrintMargins(kKind);
    if (!margins) return;
    printing::TextPrintFrame frame;
    if (!frame.open("Test.txt")) return;
    frame.setBudget(*margins, 19);
    const auto head = [&] {
        for (int i = 1; i <= 10; ++i) frame.writeLine(QStringLiteral("head %1").arg(i));
    };
    int carried = 0;
    frame.beginPage(head);
    for (int n = 1; n <= count; ++n) {
        frame.writeLine(QStringLiteral("line %1").arg(n));
        frame.countBodyLines();
        ++carried;
        if (frame.bodyFull() && n < count)
            frame.breakPage(
                {[&] { frame.writeLine(QStringLiteral(" C/F %1").arg(carried)); },
                 [&] { frame.writeLine(QStringLiteral("Page No %1").arg(frame.page())); },
                 [&] {
                     for (int i = 0; i < 7; ++i) frame.writeLine();
                 },
                 head, [&] { frame.writeLine(QStringLiteral(" B/F %1").arg(carried)); }});
    }
    frame.fillBody();
    for (int i = 1; i <= 9; ++i) frame.writeLine(QStringLiteral("foot %1").arg(i));
    frame.finish();
}

class PrintFrame : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        core::ctx().intDocId = kKind;
    }
    QStringList printed() const { return print_tests::ReadPrintFile(folder.path() + "/Test.txt"); }
};

TEST_F(PrintFrame, KindWithoutMarginRowWritesNothing) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    PrintNumberedLines(3);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Test.txt"));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(PrintFrame, ThirteenthLineStartsPageTwoAfterCarriedForward) {
    DocumentFixture(newId, oldId).setMargins(kKind, 3, 2);
    PrintNumberedLines(13);
    const QStringList out = printed();
    // Page 1: 3 top, 10 head, 12 body, C/F, page number, 7 to the foot, 2 bottom.
    // The last page ends with the layout's foot; its bottom margin is the
    // paper's own.
    ASSERT_EQ(out.size(), 36 + 3 + 10 + 12 + 9);
    EXPECT_EQ(out.mid(0, 3), QStringList(3, ""));
    EXPECT_EQ(out[3], "head 1");
    EXPECT_EQ(out[13], "line 1");
    EXPECT_EQ(out[24], "line 12");
    EXPECT_EQ(out[25], " C/F 12");
    EXPECT_EQ(out[26], "Page No 1");
    EXPECT_EQ(out.mid(27, 9), QStringList(9, ""));
    // Page 2: the head again, B/F as its first body line, then line 13.
    EXPECT_EQ(out[39], "head 1");
    EXPECT_EQ(out[49], " B/F 12");
    EXPECT_EQ(out[50], "line 13");
    EXPECT_EQ(out.mid(51, 10), QStringList(10, ""));
    EXPECT_EQ(out[61], "foot 1");
    EXPECT_EQ(out.last(), "foot 9");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(PrintFrame, BodyFilledExactlyNeedsNoBreakAndNoFiller) {
    DocumentFixture(newId, oldId).setMargins(kKind, 3, 2);
    PrintNumberedLines(12);
    const QStringList out = printed();
    ASSERT_EQ(out.size(), 3 + 10 + 12 + 9);
    EXPECT_EQ(out[24], "line 12");
    EXPECT_EQ(out[25], "foot 1");
}

TEST_F(PrintFrame, EmptyFileNeverReachesThePrinter) {
    printing::TextPrintFrame frame;
    ASSERT_TRUE(frame.open("Test.txt"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(frame.finish());
    EXPECT_EQ(boxes.last().prompt, "The print file is empty. Nothing was printed.");
    EXPECT_TRUE(handOvers.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Test.txt"));
}

}  // namespace
