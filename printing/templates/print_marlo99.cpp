/*
 * Prints one document on either of two paper sizes with a single class, whose MarloPaper picks the
 * file name, the page length and the head, item and foot layouts. print() reads the bill and the
 * party and adds up the discounts before it opens the file, so a failed read leaves no
 * half-written page. It then gives WriteTemplate callbacks for the head, item lines, page breaks
 * and foot. The heads and feet write the same number of lines whatever the data, with blank lines
 * for absent values, because the papers' fixedLines are counted from them.
 */
#include "printing/templates/print_marlo99.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

// These are compared with intDocId. The layouts test for them one by one, so a further kind would
// fall into the final else branches as well as needing an entry in MarloKinds().
constexpr qint16 kMarloCashBill = 135;
constexpr qint16 kMarloCreditInvoice = 141;
constexpr qint16 kMarloSalesReturn = 142;

// What differs between the two stationeries.
struct MarloPaper {
    QLatin1String fileName;
    int pageLines = 36;
    // Has to equal what the paper's head and foot write together. A line() added to either without
    // raising this count would shift the values away from their printed places.
    int fixedLines = 15;
    bool eightByFour = false;
};

const MarloPaper kMarlo86{QLatin1String("Marlo86.txt"), 36, 15, false};  // head 6, foot 9
const MarloPaper kMarlo84{QLatin1String("Marlo84.txt"), 24, 12, true};   // head 4, foot 8

// Both discounts of a line come off its value.
double MarloLineValue(const BillLine& line) {
    // For example, 10 pieces at 25 with discounts of 20 and 5 give 250 - 20 - 5 = 225. This is
    // also handed to the item list as its saleValue.
    return line.qty * line.rate - line.disc1Val - line.disc2Val;
}

// Quantities and rates of discount print as plain numbers.
QString Plain(double value) {
    return QString::number(value, 'g', 15);
}

void SayRecordNotFound() {
    platform::MsgBox(QStringLiteral("Record not found for printing."), platform::vbInformation,
                     QStringLiteral("Message"));
}

class Marlo {
  public:
    explicit Marlo(const MarloPaper& paper) : paper_(paper) {}
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    qint16 kind() const { return core::ctx().intDocId; }
    db::Result readParty();
    QString numberText() const;
    void head();
    void head86();
    void head84();
    QString itemLine(int serial, const BillLine& item, const QString& piece, double value) const;
    void pageBreak();
    QString words() const;
    QString message() const;
    void foot86();
    void foot84();

    // Held by reference, so the paper must outlive the object; both callers pass a constant of
    // this file.
    const MarloPaper& paper_;
    CustomerBill p_;
    QString partyCode_;
    QString partyName_;
    // The bill's own discount plus both discounts of its lines, summed in print() and shown by
    // foot84() on cash bills.
    double discountTotal_ = 0;
};

// A cash bill names its customer; the other kinds their party account.
db::Result Marlo::readParty() {
    if (kind() == kMarloCashBill) {
        partyCode_ = p_.customerCode;
        // simplified() trims the name and turns inner runs of white space, line breaks included,
        // into one blank, so the name cannot split the head line.
        partyName_ = p_.customer.simplified();
        return {};
    }
    const QVariant act = p_.bill.header.value(QStringLiteral("Act1Id"));
    db::Result read;
    partyCode_ = core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), {act}, &read));
    // The result of AccountName is what this method returns, so a failed read of the code has to
    // leave here or it would be lost.
    if (!read) return read;
    return AccountName(act, &partyName_);
}

QString Marlo::numberText() const {
    return p_.bill.text("DocPref") + QLatin1Char(' ') + p_.bill.text("DocNo");
}

void Marlo::head() {
    if (paper_.eightByFour)
        head84();
    else
        head86();
}

void Marlo::head86() {
    line(C18 + SpcStr(42) + (kind() == kMarloCashBill ? QStringLiteral("Cash / ") : QString()) +
         numberText());
    // Written for every kind, blank unless it is a return, to keep this head at six lines.
    line(kind() == kMarloSalesReturn ? QStringLiteral("   Sales Return") : QString());
    line(C18 + SpcStr(2) + TextLeft(partyCode_, 10) + TextLeft(partyName_, 31) +
         p_.bill.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    for (int i = 0; i < 3; ++i) line();
}

void Marlo::head84() {
    if (kind() == kMarloCashBill)
        line(C18 + SpcStr(50) + QStringLiteral("Cash / ") + numberText());
    else if (kind() == kMarloSalesReturn)
        line(C18 + SpcStr(30) + TextLeft(QStringLiteral("Sales Return"), 20) + numberText());
    else
        line(C18 + SpcStr(50) + numberText());
    line(C18 + SpcStr(2) + TextLeft(partyCode_, 10) + TextLeft(partyName_, 38) +
         p_.bill.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line();
    // The 62 blanks equal the 2 + 5 + 1 + 53 + 1 characters that itemLine() sets before the
    // discount rate, so the caption stands over that column.
    line(kind() == kMarloCashBill ? C15 + SpcStr(62) + TextRight(QStringLiteral("Disc %"), 7)
                                  : QString());
}

QString Marlo::itemLine(int serial, const BillLine& item, const QString& piece,
                        double value) const {
    const QString number = TextLeft(QString::number(serial), 5);
    if (!paper_.eightByFour)
        return C15 + SpcStr(3) + number + TextLeft(piece, 37) + TextRight(Plain(item.qty), 10) +
               SpcStr(5) + TextLeft(item.unit, 6) + Figure(item.rate, 13) + Figure(value, 16);
    // These fields take 7 + 5 + 5 + 9 + 12 = 38 characters and follow 69 others in both forms
    // below, so the value ends at character 107 for every kind.
    const QString figures = TextRight(Plain(item.qty), 7) + SpcStr(5) + TextLeft(item.unit, 5) +
                            Figure(item.rate, 9) + Figure(value, 12);
    // The cash bill gives 7 of the 60 name characters to the rate of the first discount; the
    // second discount shows only through the value.
    if (kind() == kMarloCashBill)
        return C15 + SpcStr(2) + number + QLatin1Char(' ') + TextLeft(piece, 53) +
               QLatin1Char(' ') + TextRight(Plain(item.disc1Rate), 7) + figures;
    return C15 + SpcStr(2) + number + QLatin1Char(' ') + TextLeft(piece, 60) + QLatin1Char(' ') +
           figures;
}

void Marlo::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    if (paper_.eightByFour) {
        // Stands in the place of foot84() on a page that is not the last, so it writes the same 8
        // lines, the one holding just C18 included. The amount ends at 85 + 10 + 12 = 107, under
        // the value column.
        pieces.carriedForward = [this] {
            line();
            line(C15 + SpcStr(85) + TextRight(QStringLiteral("C/F : "), 10) +
                 Figure(p_.runAmount, 12));
            line(C18);
            for (int i = 0; i < 5; ++i) line();
        };
        pieces.broughtForward = [this] {
            line(C15 + SpcStr(85) + TextRight(QStringLiteral("B/F : "), 10) +
                 Figure(p_.runAmount, 12) + C18);
        };
    } else {
        // Writes 9 lines, as many as foot86(), with the amount ending at character 56 like the net
        // amount there.
        pieces.carriedForward = [this] {
            line();
            line(C18 + TextRight(QStringLiteral("C/F : "), 36) + Figure(p_.runAmount, 20));
            for (int i = 0; i < 7; ++i) line();
        };
        pieces.broughtForward = [this] {
            line(C18 + TextRight(QStringLiteral("B/F : "), 36) + Figure(p_.runAmount, 20));
        };
    }
    pieces.head = [this] { head(); };
    p_.frame.breakPage(pieces);
}

// The words the MRP billing screen showed for this very bill, else the net
// amount's own.
QString Marlo::words() const {
    const core::WorkingContext& c = core::ctx();
    // The stored text is used only when its transaction id is that of the current bill; without
    // that test the words of another bill could be printed under this one.
    if (!c.strAmtTxt.isEmpty() && c.lngAmtTxtTrnId == c.lngCurTrnId) return c.strAmtTxt;
    return BillWords(p_.net);
}

QString Marlo::message() const {
    // A local copy goes to CrLfToSpace, so p_.message stays as it was read. The feet cut the
    // result into 35-character lines, which a line break inside the text would upset.
    QString text = p_.message;
    return CrLfToSpace(text);
}

void Marlo::foot86() {
    const SavedBill& bill = p_.bill;
    const double addOther = bill.amount("AddOthVal");
    const double discount = bill.amount("DiscVal");
    line(addOther > 0 ? C18 + SpcStr(5) +
                            TextRight(bill.text("TPTName").left(38) + QStringLiteral(" : "), 41) +
                            Figure(addOther, 10)
                      : QString());
    // Both forms end the net amount at character 56: 40 + 16 with a discount, 56 alone without
    // one.
    if (discount > 0)
        line(C18 + TextRight(QStringLiteral("Discount : ") + core::FmtAmt(discount, 0), 40) +
             Figure(p_.net, 16));
    else
        line(C18 + Figure(p_.net, 56));
    const QString amount = words();
    // The label takes 20 characters and the words 36, which makes 56; the next line holds 2 + 54,
    // also 56. Words beyond the 90th character are not printed.
    line(QStringLiteral("  Amount In Words : ") + amount.left(36));
    line(SpcStr(2) + amount.mid(36, 54));
    line();
    line();
    const QString text = message();
    // Three steps, from 0, 35 and 70, give three lines and show up to 105 characters. Without a
    // message the lines are still written, blank, to keep the foot at 9.
    for (int from = 0; from < 105; from += 35)
        line(p_.hasMessage ? SpcStr(2) + text.mid(from, 35) : QString());
}

void Marlo::foot84() {
    const SavedBill& bill = p_.bill;
    const double addOther = bill.amount("AddOthVal");
    const double discount = bill.amount("DiscVal");
    const QString amount = words();
    // The label's 11 characters with 44 + 40 + 12 make 107, so the other charge ends under the
    // value column.
    line(C15 + QStringLiteral("  Amount : ") +
         (addOther > 0 ? TextLeft(amount.left(44), 44) +
                             TextRight(bill.text("TPTName").left(40) + QStringLiteral(" : "), 40) +
                             Figure(addOther, 12)
                       : amount.left(44)));
    // The discount takes 30 + 10 characters and its absence 40, so the net amount ends at 2 + 53 +
    // 40 + 12 = 107 either way.
    line(C15 + SpcStr(2) + TextLeft(amount.mid(44, 53), 53) +
         (discount > 0 ? TextRight(QStringLiteral("Discount : ") + core::FmtAmt(discount, 0), 30) +
                             SpcStr(10)
                       : SpcStr(40)) +
         Figure(p_.net, 12));
    line();
    line();
    // Gives an empty text for a charge of zero or less, and the caller writes it all the same, so
    // the line count holds.
    const auto charge = [&bill](const char* column, const QString& label) {
        const double value = bill.amount(column);
        return value > 0 ? SpcStr(30) + label + Figure(value, 10) : QString();
    };
    // Each branch writes exactly two lines; a branch with more or fewer would break the foot's
    // count of 8.
    if (kind() == kMarloCashBill) {
        line(discountTotal_ > 0 ? SpcStr(30) + QStringLiteral("Discount - Total: ") +
                                      core::FmtAmt(discountTotal_, 0)
                                : QString());
        line();
    } else if (kind() == kMarloCreditInvoice) {
        line(charge("STaxVal", QStringLiteral("Sales Tax : ")));
        line(charge("LessOthVal", QStringLiteral("Less Other: ")));
    } else {
        line();
        line();
    }
    const QString text = message();
    // Two steps here, against three in foot86(), so this paper shows 70 characters of the message
    // at most.
    for (int from = 0; from < 70; from += 35)
        line(p_.hasMessage ? SpcStr(2) + text.mid(from, 35) : QString());
}

db::Result Marlo::print() {
    bool ready = false;
    // A successful read with ready false also ends here: there is nothing to print and no error to
    // report.
    if (db::Result r = ReadTemplateBill(&p_, &ready, SayRecordNotFound); !r || !ready) return r;
    if (db::Result r = readParty(); !r) return r;
    // With a bill discount of 10 and lines discounted by 5 + 2 and by 3, the total is 20.
    discountTotal_ = p_.bill.amount("DiscVal");
    for (const BillLine& item : p_.bill.lines) discountTotal_ += item.disc1Val + item.disc2Val;
    if (!OpenTemplateFile(p_, paper_.fileName, paper_.fixedLines, paper_.pageLines)) return {};
    BillList list;
    // These widths stay within the name fields of itemLine(), which are 53, 60 and 37 characters;
    // change the two together.
    list.nameWidth = paper_.eightByFour ? (kind() == kMarloCashBill ? 52 : 59) : 37;
    list.pieceWidth = paper_.eightByFour ? 50 : 35;
    list.saleValue = MarloLineValue;
    list.itemLine = [this](int serial, const BillLine& item, const QString& piece, double value) {
        return itemLine(serial, item, piece, value);
    };
    list.nameLine = [](const QString& piece) { return SpcStr(10) + piece; };
    list.breakPage = [this] { pageBreak(); };
    WriteTemplate(
        p_, [this] { head(); }, list,
        [this] {
            if (paper_.eightByFour)
                foot84();
            else
                foot86();
        });
    return {};
}

}  // namespace

QList<qint16> MarloKinds() {
    return {kMarloCashBill, kMarloCreditInvoice, kMarloSalesReturn};
}

db::Result PrintBillMarlo86() {
    // A new object for each print starts with empty names, a zero discount total and a frame of
    // its own.
    Marlo bill(kMarlo86);
    return bill.print();
}

db::Result PrintBillMarlo84() {
    Marlo bill(kMarlo84);
    return bill.print();
}

}  // namespace printing
