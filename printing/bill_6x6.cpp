/*
 * Supplies the wording and column layout of one text bill, while the base class TextBill runs the
 * job through print(). The overrides give it headings, item and amount lines, page feet and
 * closings, built from the base's bill_, title_, party_, group_ and frame_. Pitch codes travel
 * inside the text: a line that turns on condensed print with C15 and does not end in C18 leaves it
 * on for whatever follows. Line counts matter as much as widths, because the constructor's
 * headAndFoot figures go with the number of lines the heads and feet write.
 */
#include "printing/bill_6x6.h"

#include <QString>
#include <algorithm>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/text_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWidth = 48;  // the columns headings are centred on

class Bill6X6 : public TextBill {
  public:
    // The headAndFoot counts run sales, document, challan and follow the lines written below.
    // Sales and document heads are equally long, but their feet write 8 and 5 lines, hence 19 and
    // 16. A challan head is two lines shorter and its foot one line longer, hence 15. Change a
    // head or a foot only together with its count. nameWidth must stay equal to the 43 used in
    // itemLine and nameLine.
    Bill6X6()
        : TextBill({.format = "5",
                    .fileName = "Bill6X6.txt",
                    .ruleWidth = 50,
                    .headAndFoot = {19, 16, 15},
                    .clampMargins = true,
                    .nameWidth = 43}) {}

  private:
    // The quantity ends at column 34 (27 + 7) and the amount at 49 (34 + 15), which is where QTY
    // and AMOUNT end in columnHead.
    QString amountLine(const QString& label, double qty, double amount) const override {
        return Right(label, 27) + NumberField(qty, 7, AlignRight) +
               NumberField(amount, 15, AlignRight);
    }
    QString itemLine(int serial, const BillLine& item, const QString& name) const override;
    // The six blanks equal what itemLine puts before the name (2 + 3 + 1), so a continued name
    // falls under its first piece. C15 comes before them so that they are condensed too.
    QString nameLine(const QString& piece) const override {
        return C15 + SpcStr(6) + Left(piece, 43);
    }
    void salesHead() override;
    void documentHead() override;
    void challanHead() override { challanLines(QStringLiteral("  Bill No.:"), 9); }
    void pageFoot() override;
    void nextPageHead() override;
    void salesClosing() override;
    void shortClosing() override;

    QString numberLine(const QString& label) const;
    QString columnHead() const;
    QString destinationLine() const;
    void challanLines(const QString& numberLabel, int titleIndent);
};

QString Bill6X6::numberLine(const QString& label) const {
    return label + bill_.number() + QStringLiteral("          Date: ") +
           bill_.date("DocDate", QStringLiteral("dd/MM/yyyy"));
}

QString Bill6X6::columnHead() const {
    return C18 + QStringLiteral(" Sr ") + Left(QStringLiteral("PARTICULARS"), 25) +
           QLatin1Char(' ') + Right(QStringLiteral("QTY"), 4) + QLatin1Char(' ') +
           Right(QStringLiteral("RATE"), 6) + QLatin1Char(' ') + Right(QStringLiteral("AMOUNT"), 7);
}

// The fields add up to 83 condensed columns, against 49 at full pitch in columnHead, so widths
// cannot be compared between the two one for one. Condensed print is still on when the line ends.
QString Bill6X6::itemLine(int serial, const BillLine& item, const QString& name) const {
    return C15 + QStringLiteral("  ") + Right(QString::number(serial), 3) + QLatin1Char(' ') +
           Left(name, 43) + QLatin1Char(' ') + NumberField(item.qty, 8, AlignRight) +
           QLatin1Char(' ') + NumberField(item.rate, 11, AlignRight) + QLatin1Char(' ') +
           NumberField(item.amount(), 12, AlignRight);
}

QString Bill6X6::destinationLine() const {
    return QStringLiteral("  ") + C15 +
           Left(QStringLiteral("Dest : ") + bill_.text("Destination"), 38) + QStringLiteral("  ") +
           Left(QStringLiteral("Disp Thru :  ") + bill_.text("DispThrough"), 38);
}

void Bill6X6::salesHead() {
    const core::WorkingContext& c = core::ctx();
    line(Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(C18 + Centred(c.strCompCity + QStringLiteral(". Ph. ") + c.strCompPhone +
                           QStringLiteral(", ") + c.strCompBlank2,
                       kWidth));
    line(numberLine(QStringLiteral("  Bill No.:")));
    line(QStringLiteral("  Customer : ") + party_);
    headingEnd(columnHead());
}

void Bill6X6::documentHead() {
    // C14 prints double width, so a title character takes two of the 48 columns and the indent is
    // (48 - 2 * size) / 2. A title of 9 characters gets 15 blanks; past 24 characters the result
    // is negative and is held at 0.
    const int indent = 24 - static_cast<int>(title_.size());
    line(SpcStr(std::max(0, indent)) + C14 + title_ + C18);
    line(CompanyNameLine(kWidth));
    line(C18 + Centred(core::ctx().strCompCity, kWidth));
    line(numberLine(QStringLiteral("  No.:")));
    line(QStringLiteral("  Customer/Party : ") + party_);
    headingEnd(columnHead());
}

void Bill6X6::challanLines(const QString& numberLabel, int titleIndent) {
    line(numberLine(numberLabel));
    line(QStringLiteral("  Customer/Party : ") + party_);
    line(SpcStr(titleIndent) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18);
    headingEnd(columnHead());
}

void Bill6X6::pageFoot() {
    line(Right(PageNo(frame_.page()), 48));
    const int blanks = group_ == BillGroup::Sales ? 7 : group_ == BillGroup::Document ? 4 : 5;
    for (int i = 0; i < blanks; ++i) line();
}

void Bill6X6::nextPageHead() {
    if (group_ == BillGroup::Challan) {
        // A further challan page carries no company name or city, just as on the first page; only
        // the number label and the indent of the title differ.
        challanLines(QStringLiteral("  Doc No.:"), 12);
        return;
    }
    line(C18 + Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    // The sales pages set the pitch again before the city; the others do not.
    line((group_ == BillGroup::Sales ? C18 : QString()) + Centred(core::ctx().strCompCity, kWidth));
    line(numberLine(QStringLiteral("  Doc No.:")));
    line(QStringLiteral("  Customer : ") + party_);
    headingEnd(columnHead());
}

void Bill6X6::salesClosing() {
    totalBlock();
    line(wordsLabel(27));
    wordsLines(C18, 80);
    // Other sales documents get an empty line here, so the closing stays the same length with or
    // without the destination.
    line(invoice() ? C18 + destinationLine() : QString());
    salesFoot(30);
}

void Bill6X6::shortClosing() {
    totalBlock();
    line(wordsLabel(27));
    wordsLines(QString(), 80);
    if (group_ == BillGroup::Challan) line(destinationLine());
    // On a challan the line before has left condensed print on, so the rule must start with C18 to
    // come out at its full width.
    line(C18 + rule());
    // The fixed text of the short closing's last line, 45 columns.
    line(C15 + Left(QStringLiteral("Goods once sold will not be taken back."), 45) + C18);
}

}  // namespace

// The list is the one held by TextBillKinds, which the 8X6 bill returns as well, so a kind added
// there reaches both formats.
const QList<qint16>& Bill6X6Kinds() {
    return TextBillKinds();
}

db::Result PrintBill6X6() {
    Bill6X6 bill;
    return bill.print();
}

}  // namespace printing
