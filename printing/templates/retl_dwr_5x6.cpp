#include "printing/templates/retl_dwr_5x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWidth = 48;
constexpr int kRuleWidth = 50;
constexpr int kHeadAndFootLines = 25;  // head 8, foot 17

class RetlDWR5X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void head(const QString& indent);
    void pageBreak();
    QString forwardLine(const QString& label) const;
    void foot();

    CustomerBill p_;
};

// The head of every page; a continued page indents the number and customer
// lines by one more blank.
void RetlDWR5X6::head(const QString& indent) {
    const core::WorkingContext& c = core::ctx();
    line(CompanyNameLine(kWidth));
    line(C18 + PadText(kWidth, c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2, AlignCenter));
    line(C18 +
         PadText(kWidth,
                 c.strCompCity + QStringLiteral(" - ") + c.strCompZip + QStringLiteral("  Ph: ") +
                     c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2,
                 AlignCenter));
    line(indent + QStringLiteral("Bill No.:") + TextLeft(p_.bill.number(), 10) +
         PadText(11, p_.memoTitle, AlignCenter) + QStringLiteral(" Date: ") +
         p_.bill.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line(indent + QStringLiteral("Customer : ") + p_.customer);
    line(Rule(kRuleWidth));
    line(C18 + QStringLiteral(" Sr ") + TextLeft(QStringLiteral("PARTICULARS"), 25) +
         QLatin1Char(' ') + TextRight(QStringLiteral("QTY"), 4) + QLatin1Char(' ') +
         TextRight(QStringLiteral("RATE"), 6) + QLatin1Char(' ') +
         TextRight(QStringLiteral("AMOUNT"), 7));
    line(C18 + Rule(kRuleWidth));
}

QString RetlDWR5X6::forwardLine(const QString& label) const {
    return TextRight(label, 27) + Figure(p_.runQty, 7) + Figure(p_.runAmount, 15);
}

// Closes the page in as many lines as the foot and opens the next.
void RetlDWR5X6::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(C18 + Rule(kRuleWidth));
        line(forwardLine(QStringLiteral(" C/F ")));
        line(Rule(kRuleWidth));
    };
    pieces.pageNumber = [this] { line(TextRight(PageNo(p_.frame.page()), kWidth)); };
    pieces.toFoot = [this] {
        for (int i = 0; i < 13; ++i) line();
    };
    pieces.head = [this] { head(QStringLiteral("  ")); };
    pieces.broughtForward = [this] { line(forwardLine(QStringLiteral(" B/F "))); };
    p_.frame.breakPage(pieces);
}

void RetlDWR5X6::foot() {
    const core::WorkingContext& c = core::ctx();
    line(C18 + SpcStr(12) + TextRight(QStringLiteral("Total Gross: "), 15) + SpcStr(9) +
         Figure(p_.gross, 13));
    line(C18 + SpcStr(12) + TextRight(QStringLiteral("Discount: "), 15) +
         TextRight(QString::number(p_.discRate), 7) + QStringLiteral(" %") +
         Figure(p_.discount, 13));
    line(C18 + Rule(kRuleWidth));
    line(SpcStr(12) + TextRight(QStringLiteral("Total: "), 15) + Figure(p_.runQty, 7) + C14 + C15 +
         Figure(p_.net, 13));
    line(C18 + Rule(kRuleWidth));
    line(WordsLine(p_, 0));
    line(WordsLine(p_, 1));
    line(MessageLine(p_));
    line(C15 + QStringLiteral("  . Goods once sold will not be taken back."));
    line(C15 + QStringLiteral("  . No Complaint will be satlled without bill."));
    line(C15 + QStringLiteral("  . No Guarantee of cloth/ Dry clean is recommended."));
    line(C15 + QStringLiteral("  . Subject to ") + c.strCompCity +
         QStringLiteral(" Jurisdiction."));
    line(C15 + QStringLiteral("  . E & O.E."));
    line(C15 + SpcStr(2) + TextLeft(c.strSSTNo, 25) + QLatin1Char(' ') + TextLeft(c.strCSTNo, 25) +
         SpcStr(5) + QStringLiteral("Authorised Signature"));
    line(C18 + QStringLiteral("  Salesman Name : ") + p_.salesman);
    line(C18 + Rule(kRuleWidth));
    line(C15 + (p_.frame.page() > 1 ? TextRight(PageNo(p_.frame.page()), 27) : QString()) + C18);
}

db::Result RetlDWR5X6::print() {
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return {};
    p_.margins = *margins;
    bool found = false;
    if (db::Result r = ReadCustomerBill(&p_, &found); !r || !found) return r;
    if (!OpenTemplateFile(p_, QStringLiteral("Retl5X6.txt"), kHeadAndFootLines)) return {};
    p_.frame.beginPage([this] { head(QStringLiteral(" ")); });
    BillList list;
    list.breakPage = [this] { pageBreak(); };
    list.returnTitle = [this] { WriteStandardReturnTitle(p_); };
    WriteBillList(p_, list);
    foot();
    FinishTemplate(p_);
    return {};
}

}  // namespace

db::Result PrintBillRetlDWR5X6() {
    RetlDWR5X6 bill;
    return bill.print();
}

}  // namespace printing
