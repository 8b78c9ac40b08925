#include "printing/text_bill.h"

#include <algorithm>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using platform::C15;
using platform::C18;

const QList<qint16>& TextBillKinds() {
    static const QList<qint16> kinds{7, 11, 77, 9, 10, 171};
    return kinds;
}

QString TotalLabel(double discount) {
    const QString total = QStringLiteral(" Total: ");
    if (discount > 0)
        return QStringLiteral("Discount: ") + core::FmtAmt(discount, 0) + QLatin1Char(' ') + total;
    return total;
}

QString TextBill::Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}

QString TextBill::Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}

QString TextBill::Centred(const QString& text, int width) {
    return PadText(width, text, AlignCenter);
}

QString TextBill::rule() const {
    return Rule(form_.ruleWidth);
}

void TextBill::headingEnd(const QString& columnHead) {
    line(rule());
    line(columnHead);
    line(C18 + rule());
}

void TextBill::totalBlock() {
    line(C18 + rule());
    line(amountLine(TotalLabel(totals_.discount), totals_.qty, totals_.net));
    line(rule());
}

QString TextBill::wordsLabel(int pageWidth) const {
    return QStringLiteral("  Amount In Words : ") +
           (frame_.page() > 1 ? Right(PageNo(frame_.page()), pageWidth) : QString());
}

void TextBill::wordsLines(const QString& lead, int width) {
    const QString words = BillWords(totals_.net);
    line(lead + QStringLiteral("  ") + C15 + WordsPiece(words, 0, width, true));
    line(lead + QStringLiteral("  ") + C15 + WordsPiece(words, width, width, false));
}

void TextBill::salesFoot(int width) {
    const core::WorkingContext& c = core::ctx();
    if (invoice() && bill_.text("FreightType").trimmed() == QLatin1String("1") &&
        bill_.amount("FreightVal") > 0)
        line(C18 + QStringLiteral("  ") + C15 + QStringLiteral("Freight : ") +
             NumberField(bill_.amount("FreightVal"), 10, AlignRight));
    else
        line();
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strSSTNo, width));
    line(C18 + QStringLiteral("  ") + C15 + Left(c.strCSTNo, width) + C18 + QLatin1Char(' ') +
         Right(QStringLiteral("For ") + c.strCompName, width));
    line(C18 + rule());
}

db::Result TextBill::readParty() {
    // A sales invoice names the party chosen on it (also on a cash sale,
    // whose account is the cash account); the others their account.
    if (invoice()) {
        if (db::Result r = SalesTitle(bill_.header.value(QStringLiteral("Act1Id")), &title_); !r)
            return r;
        return AccountName(bill_.header.value(QStringLiteral("CNTId")), &party_);
    }
    return AccountName(bill_.header.value(QStringLiteral("Act1Id")), &party_);
}

void TextBill::firstHead() {
    switch (group_) {
        case BillGroup::Sales:
            if (invoice())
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
void TextBill::closePage() {
    line(C18 + rule());
    line(amountLine(QStringLiteral(" C/F "), totals_.qty, totals_.lineAmount));
    line(rule());
    pageFoot();
}

void TextBill::itemBlock() {
    ItemBlock block;
    block.nameWidth = form_.nameWidth;
    block.rule = BreakRule::WhenRowFollows;
    block.itemLine = [this](int serial, const BillLine& item, const QString& name) {
        return itemLine(serial, item, name);
    };
    block.nameLine = [this](const QString& piece) { return nameLine(piece); };
    block.pageBreak.carriedForward = [this] { closePage(); };
    block.pageBreak.head = [this] { nextPageHead(); };
    block.pageBreak.broughtForward = [this] {
        line(amountLine(QStringLiteral(" B/F "), totals_.qty, totals_.lineAmount));
    };
    WriteItemBlock(frame_, bill_.lines, totals_, block);
}

db::Result TextBill::print() {
    docId_ = core::ctx().intDocId;
    if (!TextBillKinds().contains(docId_)) {
        RefuseDocumentKind(QString::fromLatin1(form_.format));
        return {};
    }
    group_ = GroupOfKind(docId_);
    title_ = TitleOfKind(docId_);
    std::optional<PrintMargins> margins = ReadPrintMargins(docId_);
    if (!margins) return {};
    if (form_.clampMargins) {
        margins->top = std::max(0, margins->top);
        margins->bottom = std::max(0, margins->bottom);
    }
    bool found = false;
    if (db::Result r = ReadBillToPrint(&bill_, &found); !r || !found) return r;
    if (db::Result r = readParty(); !r) return r;
    if (!frame_.open(QString::fromLatin1(form_.fileName))) return {};
    frame_.setBudget(*margins, form_.headAndFoot[static_cast<int>(group_)]);
    frame_.beginPage([this] { firstHead(); });
    itemBlock();
    if (group_ == BillGroup::Sales)
        salesClosing();
    else
        shortClosing();
    EndBill(frame_, margins->bottom);
    return {};
}

}  // namespace printing
