/*
 * Lays out the wider text bill by filling in the hooks of TextBill, whose print() drives the job
 * and calls them for heads, items, page feet and closings. Item, amount and column-heading lines
 * come from the shared bill8x6 functions, so their widths are changed there and not here. What
 * this class decides is which heading, foot and closing a document group gets, and which details
 * an invoice shows beyond the other kinds. The number of lines in heads and feet is tied to the
 * headAndFoot figures given to the constructor.
 */
#include "printing/bill_8x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/bill_8x6_lines.h"
#include "printing/standard_bill.h"
#include "printing/text_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using namespace bill8x6;  // NOLINT: the shared lines of the 8X6 bills
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

class Bill8X6 : public TextBill {
  public:
    // The counts 19, 15 and 14 are for sales, document and challan. Sales and document heads have
    // equal length while their feet write 8 and 4 lines, a difference of 4. A challan head is two
    // lines shorter than a document's and its foot one line longer, a difference of 1. Adding or
    // dropping a line in a head or foot means changing its count as well.
    Bill8X6()
        : TextBill({.format = "14",
                    .fileName = "Bill8X6.txt",
                    .ruleWidth = kRuleWidth,
                    .headAndFoot = {19, 15, 14}}) {}

  private:
    QString amountLine(const QString& label, double qty, double amount) const override {
        return AmountLine(label, qty, amount);
    }
    QString itemLine(int serial, const BillLine& item, const QString& name) const override {
        return ItemLine(serial, item, name);
    }
    QString nameLine(const QString& piece) const override { return NameLine(piece); }
    void salesHead() override;
    void documentHead() override;
    void challanHead() override;
    void pageFoot() override;
    void nextPageHead() override;
    void salesClosing() override;
    void shortClosing() override;

    QString date() const { return bill_.date("DocDate", QStringLiteral("dd/MM/yyyy")); }
    QString docNumber() const {
        return Left(bill_.number(), 20) + SpcStr(20) + QStringLiteral("Date: ") + date();
    }
    void challanLines(const QString& numberLine);
    QString placesLine(int width) const;
};

// The width applies to each of the two fields, label included. The sales closing passes 40 to
// leave room for the payment terms on the same line; a challan has nothing after them and passes
// 48. Condensed print is left on at the end, so the next line has to reset it.
QString Bill8X6::placesLine(int width) const {
    return QStringLiteral("  ") + C15 +
           Left(QStringLiteral("Destination : ") + bill_.text("Destination"), width) +
           QStringLiteral("  ") +
           Left(QStringLiteral("Dispatch Through : ") + bill_.text("DispThrough"), width);
}

void Bill8X6::salesHead() {
    line(Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(BillNumberLine(bill_, QStringLiteral(" Bill No.: ")));
    line(CustomerOrderLine(bill_, party_));
    headingEnd(ColumnHead(QStringLiteral("UNIT")));
}

void Bill8X6::documentHead() {
    // The title prints double width after C14, so it is counted as two columns a character and
    // half of what remains becomes the indent.
    line(SpcStr((kWidth - 2 * static_cast<int>(title_.size())) / 2) + C14 + title_ + C18);
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(QStringLiteral("  No.            : ") + docNumber());
    line(QStringLiteral("  Customer/Party : ") + party_);
    headingEnd(ColumnHead(QStringLiteral("Unit")));
}

void Bill8X6::challanLines(const QString& numberLine) {
    line(numberLine);
    line(QStringLiteral("  Customer/Party : ") + party_);
    line(SpcStr(23) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18);
    headingEnd(ColumnHead(QStringLiteral("UNIT")));
}

void Bill8X6::challanHead() {
    challanLines(C18 + QStringLiteral("  Bill No.       : ") + docNumber());
}

void Bill8X6::pageFoot() {
    const int page = frame_.page();
    // Sales pages put the number first and the blanks below it; the other groups space down first
    // and print the number last. The totals are 8 lines for sales, 4 for a document and 5 for a
    // challan.
    switch (group_) {
        case BillGroup::Sales:
            line(Right(PageNo(page), kWidth));
            for (int i = 0; i < 7; ++i) line();
            break;
        case BillGroup::Document:
        case BillGroup::Challan:
            for (int i = 0; i < (group_ == BillGroup::Document ? 3 : 4); ++i) line();
            line(C15 + SpcStr(45) + Right(PageNo(page), 57) + C18);
            break;
    }
}

void Bill8X6::nextPageHead() {
    if (group_ == BillGroup::Challan) {
        challanLines(QStringLiteral("  Doc No.        : ") + docNumber());
        return;
    }
    line(C18 + Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    // Only an invoice repeats the delivery challan and order references on further pages. Both
    // branches write two lines, so the heading keeps its length.
    if (invoice()) {
        line(BillNumberLine(bill_, QStringLiteral(" Bill No.: ")));
        line(CustomerOrderLine(bill_, party_));
    } else {
        line(QStringLiteral("  Doc No.  : ") + docNumber());
        line(QStringLiteral("  Customer : ") + party_);
    }
    headingEnd(
        ColumnHead(group_ == BillGroup::Sales ? QStringLiteral("Unit") : QStringLiteral("UNIT")));
}

void Bill8X6::salesClosing() {
    totalBlock();
    line(wordsLabel(57));
    wordsLines(C18, 100);
    // The empty line in the other branch stands in for the places line and keeps the closing
    // equally long for all sales documents.
    if (invoice())
        line(placesLine(40) + QStringLiteral("  Payment Terms: ") + bill_.text("DueDays") +
             QStringLiteral(" Days"));
    else
        line();
    salesFoot(40);
}

void Bill8X6::shortClosing() {
    totalBlock();
    wordsLines(QString(), 100);
    if (group_ == BillGroup::Challan) line(placesLine(48));
    line(C18 + rule());
    // The note fills 45 condensed columns, the same as the blanks in pageFoot, so the page number
    // lands in the same place on the last page as on the earlier ones. A bill of one page shows no
    // number.
    line(C15 + ClosingNote() + (frame_.page() > 1 ? Right(PageNo(frame_.page()), 57) : QString()) +
         C18);
}

}  // namespace

const QList<qint16>& Bill8X6Kinds() {
    return TextBillKinds();
}

db::Result PrintBill8X6() {
    Bill8X6 bill;
    return bill.print();
}

}  // namespace printing
