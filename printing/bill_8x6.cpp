#include "printing/bill_8x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/bill_8x6_lines.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using namespace bill8x6;  // NOLINT: the shared lines of the 8X6 bills
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

// Which heading and closing a kind of document gets.
class Bill8X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    int headAndFootLines() const;
    db::Result readParty();

    void salesHead();
    void documentHead();
    void challanHead();
    void firstHead();
    void itemBlock();
    void salesClosing();
    void shortClosing();
    void closePage();
    void nextPageHead();

    TextPrintFrame frame_;
    SavedBill bill_;
    BillTotals totals_;
    qint16 docId_ = 0;
    BillGroup group_ = BillGroup::Sales;
    QString title_;
    QString party_;
};

int Bill8X6::headAndFootLines() const {
    switch (group_) {
        case BillGroup::Sales:
            return 19;
        case BillGroup::Document:
            return 15;
        case BillGroup::Challan:
            return 14;
    }
    return 0;
}

db::Result Bill8X6::readParty() {
    // A sales invoice names the party chosen on it (also on a cash sale,
    // whose account is the cash account); the others their account.
    if (docId_ == 7) {
        if (db::Result r = SalesTitle(bill_.header.value(QStringLiteral("Act1Id")), &title_); !r)
            return r;
        return AccountName(bill_.header.value(QStringLiteral("CNTId")), &party_);
    }
    return AccountName(bill_.header.value(QStringLiteral("Act1Id")), &party_);
}

void Bill8X6::salesHead() {
    line(Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(BillNumberLine(bill_, QStringLiteral(" Bill No.: ")));
    line(CustomerOrderLine(bill_, party_));
    line(Rule(kRuleWidth));
    line(ColumnHead(QStringLiteral("UNIT")));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6::documentHead() {
    line(SpcStr((kWidth - 2 * static_cast<int>(title_.size())) / 2) + C14 + title_ + C18);
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(QStringLiteral("  No.            : ") + Left(bill_.number(), 20) + SpcStr(20) +
         QStringLiteral("Date: ") + bill_.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line(QStringLiteral("  Customer/Party : ") + party_);
    line(Rule(kRuleWidth));
    line(ColumnHead(QStringLiteral("Unit")));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6::challanHead() {
    line(C18 + QStringLiteral("  Bill No.       : ") + Left(bill_.number(), 20) + SpcStr(20) +
         QStringLiteral("Date: ") + bill_.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line(QStringLiteral("  Customer/Party : ") + party_);
    line(SpcStr(23) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18);
    line(Rule(kRuleWidth));
    line(ColumnHead(QStringLiteral("UNIT")));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6::firstHead() {
    switch (group_) {
        case BillGroup::Sales:
            if (docId_ == 7)
                salesHead();
            else
                documentHead();
            break;
        case BillGroup::Document:
            documentHead();
            break;
        case BillGroup::Challan:
            challanHead();
            break;
    }
    totals_.net = bill_.billLevelNet();
    totals_.discount = bill_.amount("DiscVal");
}

// The lines that close a full page in place of the closing block.
void Bill8X6::closePage() {
    line(C18 + Rule(kRuleWidth));
    line(AmountLine(QStringLiteral(" C/F "), totals_.qty, totals_.lineAmount));
    line(Rule(kRuleWidth));
    const int page = frame_.page();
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
    const QString date = bill_.date("DocDate", QStringLiteral("dd/MM/yyyy"));
    const QString docNo = Left(bill_.number(), 20) + SpcStr(20) + QStringLiteral("Date: ") + date;
    if (group_ == BillGroup::Challan) {
        line(QStringLiteral("  Doc No.        : ") + docNo);
        line(QStringLiteral("  Customer/Party : ") + party_);
        line(SpcStr(23) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18);
        line(Rule(kRuleWidth));
        line(ColumnHead(QStringLiteral("UNIT")));
        line(C18 + Rule(kRuleWidth));
        return;
    }
    line(C18 + Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    if (docId_ == 7) {
        line(BillNumberLine(bill_, QStringLiteral(" Bill No.: ")));
        line(CustomerOrderLine(bill_, party_));
    } else {
        line(QStringLiteral("  Doc No.  : ") + docNo);
        line(QStringLiteral("  Customer : ") + party_);
    }
    line(Rule(kRuleWidth));
    line(ColumnHead(group_ == BillGroup::Sales ? QStringLiteral("Unit") : QStringLiteral("UNIT")));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6::itemBlock() {
    ItemBlock block;
    block.nameWidth = 35;
    block.rule = BreakRule::WhenRowFollows;
    block.itemLine = ItemLine;
    block.nameLine = NameLine;
    block.pageBreak.carriedForward = [this] { closePage(); };
    block.pageBreak.head = [this] { nextPageHead(); };
    block.pageBreak.broughtForward = [this] {
        line(AmountLine(QStringLiteral(" B/F "), totals_.qty, totals_.lineAmount));
    };
    WriteItemBlock(frame_, bill_.lines, totals_, block);
}

void Bill8X6::salesClosing() {
    const core::WorkingContext& c = core::ctx();
    const QString words = BillWords(totals_.net);
    line(C18 + Rule(kRuleWidth));
    line(AmountLine(TotalLabel(totals_.discount), totals_.qty, totals_.net));
    line(Rule(kRuleWidth));
    line(QStringLiteral("  Amount In Words : ") +
         (frame_.page() > 1 ? Right(PageNo(frame_.page()), 57) : QString()));
    line(C18 + QStringLiteral("  ") + C15 + WordsPiece(words, 0, 100, true));
    line(C18 + QStringLiteral("  ") + C15 + WordsPiece(words, 100, 100, false));
    if (docId_ == 7) {
        line(QStringLiteral("  ") + C15 +
             Left(QStringLiteral("Destination : ") + bill_.text("Destination"), 40) +
             QStringLiteral("  ") +
             Left(QStringLiteral("Dispatch Through : ") + bill_.text("DispThrough"), 40) +
             QStringLiteral("  Payment Terms: ") + bill_.text("DueDays") + QStringLiteral(" Days"));
    } else {
        line();
    }
    // Freight to pay on delivery is printed; freight paid is not.
    if (docId_ == 7 && bill_.text("FreightType").trimmed() == QLatin1String("1") &&
        bill_.amount("FreightVal") > 0)
        line(C18 + QStringLiteral("  ") + C15 + QStringLiteral("Freight : ") +
             NumberField(bill_.amount("FreightVal"), 10, AlignRight));
    else
        line();
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strSSTNo, 40));
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strCSTNo, 40) + C18 + QLatin1Char(' ') +
         Right(QStringLiteral("For ") + c.strCompName, 40));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6::shortClosing() {
    const QString words = BillWords(totals_.net);
    line(C18 + Rule(kRuleWidth));
    line(AmountLine(TotalLabel(totals_.discount), totals_.qty, totals_.net));
    line(Rule(kRuleWidth));
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 0, 100, true));
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 100, 100, false));
    if (group_ == BillGroup::Challan)
        line(QStringLiteral("  ") + C15 +
             Left(QStringLiteral("Destination : ") + bill_.text("Destination"), 48) +
             QStringLiteral("  ") +
             Left(QStringLiteral("Dispatch Through : ") + bill_.text("DispThrough"), 48));
    line(C18 + Rule(kRuleWidth));
    line(C15 + ClosingNote() + (frame_.page() > 1 ? Right(PageNo(frame_.page()), 57) : QString()) +
         C18);
}

db::Result Bill8X6::print() {
    docId_ = core::ctx().intDocId;
    if (!Bill8X6Kinds().contains(docId_)) {
        RefuseDocumentKind(QStringLiteral("14"));
        return {};
    }
    group_ = GroupOfKind(docId_);
    title_ = TitleOfKind(docId_);
    const std::optional<PrintMargins> margins = ReadPrintMargins(docId_);
    if (!margins) return {};
    bool found = false;
    if (db::Result r = ReadBillToPrint(&bill_, &found); !r || !found) return r;
    if (db::Result r = readParty(); !r) return r;
    if (!frame_.open(QStringLiteral("Bill8X6.txt"))) return {};
    frame_.setBudget(*margins, headAndFootLines());
    frame_.beginPage([this] { firstHead(); });
    itemBlock();
    if (group_ == BillGroup::Sales)
        salesClosing();
    else
        shortClosing();
    EndBill(frame_, margins->bottom);
    return {};
}

}  // namespace

const QList<qint16>& Bill8X6Kinds() {
    static const QList<qint16> kinds{7, 11, 77, 9, 10, 171};
    return kinds;
}

db::Result PrintBill8X6() {
    Bill8X6 bill;
    return bill.print();
}

}  // namespace printing
