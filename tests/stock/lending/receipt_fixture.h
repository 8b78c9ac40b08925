#pragma once
// The member's three books out, due 5 days before the working day (10 June
// 2024), on it and 4 days after it, and the receipt listing them.

#include "lending_fixture.h"
#include "stock/lending/book_receipt.h"

namespace lending_testing {

class ReceiptTest : public LendingTest {
  protected:
    void SetUp() override {
        LendingTest::SetUp();
        using namespace stock::lending;
        BookIssue doc =
            typedIssue(QStringLiteral("LB"), QStringLiteral("1"), {book1, book2, book3});
        const QList<int> days = {4, 9, 13};  // issued 1 June
        for (int row = 1; row <= 3; ++row) {
            doc.setCell(row, kColDays, QString::number(days[row - 1]));
            doc.setCell(row, kColDueDate, DueDateText(doc.docDate.addDays(days[row - 1])));
        }
        ASSERT_EQ(SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 1)).outcome,
                  SaveOutcome::Saved);
    }

    stock::lending::BookReceipt listed() {
        stock::lending::BookReceipt rec;
        rec.actId = member;
        rec.rctDate = QDate(2024, 6, 10);
        EXPECT_TRUE(stock::lending::ListRecBooks(rec));
        return rec;
    }
};

}  // namespace lending_testing
