/*
 * Runs the printing code without a printer: for the length of a test the platform's hand-over
 * function is replaced by one that stores what it is given and answers success or an unreachable
 * printer, as a flag says. Margins and message are rows under DocId 135 in two databases, so a
 * test writes them before it prints.
 */
#pragma once
// The lending notes' printing: margins and message of their kind, and a
// printer hand-over that is recorded and can be made to fail.

#include <QList>

#include "lending_fixture.h"
#include "platform/db.h"
#include "platform/text_print.h"
#include "support/box_recorder.h"

namespace lending_testing {

inline const QString kNoteMessage =
    QStringLiteral("Books are due back on the date shown. Fine Rs 1 a day after it.");

class NotePrintTest : public LendingTest {
  protected:
    void SetUp() override {
        LendingTest::SetUp();
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return failHandOver ? platform::HandOverResult{platform::kPrinterUnreachable, "off"}
                                : platform::HandOverResult{};
        });
    }
    void TearDown() override {
        // The installed function captures this object, so it is replaced before the fixture goes;
        // a later hand-over would otherwise reach a dead object.
        platform::setPrinterHandOver({});
        LendingTest::TearDown();
    }
    void setMargins(int top, int bottom) {
        namespace db = platform::db;
        ASSERT_TRUE(db::exec(db::cnFrmt,
                             "INSERT INTO Frmt1 (FrmtId, DocId, FrmtName, TopMargin, BotMargin) "
                             "VALUES (99, 135, 'Book', ?, ?)",
                             {top, bottom}));
    }
    void clearMessage() {
        namespace db = platform::db;
        ASSERT_TRUE(db::exec(db::cnMst, "DELETE FROM MsgMst WHERE DocId = 135"));
    }
    void setMessage(const QString& text) {
        namespace db = platform::db;
        // The old message goes first, so that the new text is the one row left for 135.
        db::exec(db::cnMst, "DELETE FROM MsgMst WHERE DocId = 135");
        ASSERT_TRUE(db::exec(
            db::cnMst, "INSERT INTO MsgMst (MsgMstId, NewId, DocId, Msg) VALUES (99, ?, 135, ?)",
            {newId, text}));
    }

    testing_support::BoxRecorder boxes;
    QList<platform::PrinterHandOver> handOvers;
    bool failHandOver = false;
};

}  // namespace lending_testing
