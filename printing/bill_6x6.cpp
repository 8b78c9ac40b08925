#include "printing/bill_6x6.h"

#include <QString>
#include <algorithm>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::FmtAmt;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWidth = 48;      // the columns headings are centred on
constexpr int kRuleWidth = 50;  // a rule runs the whole paper

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}
QString Centred(const QString& text, int width) {
    return PadText(width, text, AlignCenter);
}

// Which heading and closing a kind of document gets.
// The fixed text of the short closing's last line, 45 columns.
QString ClosingNote() {
    return Left(QStringLiteral("Goods once sold will not be taken back."), 45);
}

class Bill6X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    int headAndFootLines() const;
    db::Result readParty();

    QString date() const { return bill_.date("DocDate", QStringLiteral("dd/MM/yyyy")); }
    QString numberLine(const QString& label) const;
    QString columnHead() const;
    QString amountLine(const QString& label, double qty, double amount) const;
    QString totalLine() const;
    QString wordsLabelLine() const;
    QString destinationLine() const;
    void headFoot();
    void salesHead();
    void documentHead();
    void challanHead(const QString& numberLabel, int titleIndent);
    void firstHead();
    void closePage();
    void nextPageHead();
    void itemBlock();
    void salesClosing();
    void shortClosing();

    TextPrintFrame frame_;
    SavedBill bill_;
    BillTotals totals_;
    qint16 docId_ = 0;
    BillGroup group_ = BillGroup::Sales;
    QString title_;
    QString party_;
};

int Bill6X6::headAndFootLines() const {
    switch (group_) {
        case BillGroup::Sales:
            return 19;
        case BillGroup::Document:
            return 16;
        case BillGroup::Challan:
            return 15;
    }
    return 0;
}

db::Result Bill6X6::readParty() {
    // A sales invoice names the party chosen on it (also on a cash sale,
    // whose account is the cash account); the others their account.
    if (docId_ == 7) {
        if (db::Result r = SalesTitle(bill_.header.value(QStringLiteral("Act1Id")), &title_); !r)
            return r;
        return AccountName(bill_.header.value(QStringLiteral("CNTId")), &party_);
    }
    return AccountName(bill_.header.value(QStringLiteral("Act1Id")), &party_);
}

QString Bill6X6::numberLine(const QString& label) const {
    return label + bill_.number() + QStringLiteral("          Date: ") + date();
}

QString Bill6X6::columnHead() const {
    return C18 + QStringLiteral(" Sr ") + Left(QStringLiteral("PARTICULARS"), 25) +
           QLatin1Char(' ') + Right(QStringLiteral("QTY"), 4) + QLatin1Char(' ') +
           Right(QStringLiteral("RATE"), 6) + QLatin1Char(' ') + Right(QStringLiteral("AMOUNT"), 7);
}

QString Bill6X6::amountLine(const QString& label, double qty, double amount) const {
    return Right(label, 27) + NumberField(qty, 7, AlignRight) + NumberField(amount, 15, AlignRight);
}

QString Bill6X6::totalLine() const {
    QString label = QStringLiteral(" Total: ");
    if (totals_.discount > 0)
        label =
            QStringLiteral("Discount: ") + FmtAmt(totals_.discount, 0) + QLatin1Char(' ') + label;
    return amountLine(label, totals_.qty, totals_.net);
}

QString Bill6X6::wordsLabelLine() const {
    return QStringLiteral("  Amount In Words : ") +
           (frame_.page() > 1 ? Right(PageNo(frame_.page()), 27) : QString());
}

QString Bill6X6::destinationLine() const {
    return QStringLiteral("  ") + C15 +
           Left(QStringLiteral("Dest : ") + bill_.text("Destination"), 38) + QStringLiteral("  ") +
           Left(QStringLiteral("Disp Thru :  ") + bill_.text("DispThrough"), 38);
}

// The rule, the column heading and the rule that end every heading.
void Bill6X6::headFoot() {
    line(Rule(kRuleWidth));
    line(columnHead());
    line(C18 + Rule(kRuleWidth));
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
    headFoot();
}

void Bill6X6::documentHead() {
    const int indent = 24 - static_cast<int>(title_.size());
    line(SpcStr(std::max(0, indent)) + C14 + title_ + C18);
    line(CompanyNameLine(kWidth));
    line(C18 + Centred(core::ctx().strCompCity, kWidth));
    line(numberLine(QStringLiteral("  No.:")));
    line(QStringLiteral("  Customer/Party : ") + party_);
    headFoot();
}

void Bill6X6::challanHead(const QString& numberLabel, int titleIndent) {
    line(numberLine(numberLabel));
    line(QStringLiteral("  Customer/Party : ") + party_);
    line(SpcStr(titleIndent) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18);
    headFoot();
}

void Bill6X6::firstHead() {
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
            challanHead(QStringLiteral("  Bill No.:"), 9);
            break;
    }
    totals_.net = bill_.billLevelNet();
    totals_.discount = bill_.amount("DiscVal");
}

// The lines that close a full page in place of the closing block.
void Bill6X6::closePage() {
    line(C18 + Rule(kRuleWidth));
    line(amountLine(QStringLiteral(" C/F "), totals_.qty, totals_.lineAmount));
    line(Rule(kRuleWidth));
    line(Right(PageNo(frame_.page()), 48));
    const int blanks = group_ == BillGroup::Sales ? 7 : group_ == BillGroup::Document ? 4 : 5;
    for (int i = 0; i < blanks; ++i) line();
}

void Bill6X6::nextPageHead() {
    if (group_ == BillGroup::Challan) {
        challanHead(QStringLiteral("  Doc No.:"), 12);
        return;
    }
    const core::WorkingContext& c = core::ctx();
    line(C18 + Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    // The sales pages set the pitch again before the city; the others do not.
    line((group_ == BillGroup::Sales ? C18 : QString()) + Centred(c.strCompCity, kWidth));
    line(numberLine(QStringLiteral("  Doc No.:")));
    line(QStringLiteral("  Customer : ") + party_);
    headFoot();
}

void Bill6X6::itemBlock() {
    ItemBlock block;
    block.nameWidth = 43;
    block.rule = BreakRule::WhenRowFollows;
    block.itemLine = [](int serial, const BillLine& item, const QString& name) {
        return C15 + QStringLiteral("  ") + Right(QString::number(serial), 3) + QLatin1Char(' ') +
               Left(name, 43) + QLatin1Char(' ') + NumberField(item.qty, 8, AlignRight) +
               QLatin1Char(' ') + NumberField(item.rate, 11, AlignRight) + QLatin1Char(' ') +
               NumberField(item.amount(), 12, AlignRight);
    };
    block.nameLine = [](const QString& piece) { return C15 + SpcStr(6) + Left(piece, 43); };
    block.pageBreak.carriedForward = [this] { closePage(); };
    block.pageBreak.head = [this] { nextPageHead(); };
    block.pageBreak.broughtForward = [this] {
        line(amountLine(QStringLiteral(" B/F "), totals_.qty, totals_.lineAmount));
    };
    WriteItemBlock(frame_, bill_.lines, totals_, block);
}

void Bill6X6::salesClosing() {
    const core::WorkingContext& c = core::ctx();
    const QString words = BillWords(totals_.net);
    line(C18 + Rule(kRuleWidth));
    line(totalLine());
    line(Rule(kRuleWidth));
    line(wordsLabelLine());
    line(C18 + QStringLiteral("  ") + C15 + WordsPiece(words, 0, 80, true));
    line(C18 + QStringLiteral("  ") + C15 + WordsPiece(words, 80, 80, false));
    line(docId_ == 7 ? C18 + destinationLine() : QString());
    // Freight to pay on delivery is printed; freight paid is not.
    if (docId_ == 7 && bill_.text("FreightType").trimmed() == QLatin1String("1") &&
        bill_.amount("FreightVal") > 0)
        line(C18 + QStringLiteral("  ") + C15 + QStringLiteral("Freight : ") +
             NumberField(bill_.amount("FreightVal"), 10, AlignRight));
    else
        line();
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strSSTNo, 30));
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strCSTNo, 30) + C18 + QLatin1Char(' ') +
         Right(QStringLiteral("For ") + c.strCompName, 30));
    line(C18 + Rule(kRuleWidth));
}

void Bill6X6::shortClosing() {
    const QString words = BillWords(totals_.net);
    line(C18 + Rule(kRuleWidth));
    line(totalLine());
    line(Rule(kRuleWidth));
    line(wordsLabelLine());
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 0, 80, true));
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 80, 80, false));
    if (group_ == BillGroup::Challan) line(destinationLine());
    line(C18 + Rule(kRuleWidth));
    line(C15 + ClosingNote() + C18);
}

db::Result Bill6X6::print() {
    docId_ = core::ctx().intDocId;
    if (!Bill6X6Kinds().contains(docId_)) {
        RefuseDocumentKind(QStringLiteral("5"));
        return {};
    }
    group_ = GroupOfKind(docId_);
    title_ = TitleOfKind(docId_);
    std::optional<PrintMargins> margins = ReadPrintMargins(docId_);
    if (!margins) return {};
    // Margins below 0 count as none.
    margins->top = std::max(0, margins->top);
    margins->bottom = std::max(0, margins->bottom);
    bool found = false;
    if (db::Result r = ReadBillToPrint(&bill_, &found); !r || !found) return r;
    if (db::Result r = readParty(); !r) return r;
    if (!frame_.open(QStringLiteral("Bill6X6.txt"))) return {};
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

const QList<qint16>& Bill6X6Kinds() {
    static const QList<qint16> kinds{7, 11, 77, 9, 10, 171};
    return kinds;
}

db::Result PrintBill6X6() {
    Bill6X6 bill;
    return bill.print();
}

}  // namespace printing
