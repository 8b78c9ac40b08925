#pragma once
// The frame of the text bills on continuous stationery (6X6, 8X6): the
// document kinds they print, the margins of the kind, the document and its
// party read whole before the print file is touched, the page budget, the
// heading each group of kinds gets, the item block with its page breaks and
// carried-forward totals, and the closing with the amount in words. A layout
// gives only its own lines.

#include <QList>
#include <QString>

#include "platform/db.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

// The document kinds the text bills print: sales invoice 7, sales return 11,
// quotation 77, goods received note 9 and the delivery challans 10 and 171.
const QList<qint16>& TextBillKinds();

// " Total: ", with "Discount: ", the discount and a blank in front when there
// is a discount.
QString TotalLabel(double discount);

struct TextBillForm {
    const char* format = "";    // the format's number, told when a kind is refused
    const char* fileName = "";  // the print file
    int ruleWidth = 0;          // a rule runs the whole paper
    // The layout's own heading and closing lines: sales, other documents,
    // delivery challans.
    int headAndFoot[3] = {};
    bool clampMargins = false;  // margins below 0 count as none
    int nameWidth = 35;         // the item name's first piece
};

class TextBill {
  public:
    virtual ~TextBill() = default;

    // Prints the document of the print target (intDocId, lngCurTrnId).
    // Another kind of document, a kind without stationery margins or a
    // document that is gone is said in a box and writes nothing. A failed
    // read comes back for the caller to report.
    platform::db::Result print();

  protected:
    explicit TextBill(const TextBillForm& form) : form_(form) {}

    static QString Left(const QString& text, int width);
    static QString Right(const QString& text, int width);
    static QString Centred(const QString& text, int width);

    void line(const QString& text = QString()) { frame_.writeLine(text); }
    QString rule() const;
    // The rule, the column heading and the rule that end every heading.
    void headingEnd(const QString& columnHead);
    // The rule, the total line and the rule that open every closing.
    void totalBlock();
    // "  Amount In Words : ", from the second page on with the page number
    // right in pageWidth.
    QString wordsLabel(int pageWidth) const;
    // The two lines of the amount in words, pieces of width characters.
    void wordsLines(const QString& lead, int width);
    // The freight to pay on delivery (freight paid is not printed), the tax
    // numbers with "For" the company, each width wide, and the last rule.
    void salesFoot(int width);
    bool invoice() const { return docId_ == 7; }

    // The layout's lines.
    virtual QString amountLine(const QString& label, double qty, double amount) const = 0;
    virtual QString itemLine(int serial, const BillLine& item, const QString& namePiece) const = 0;
    virtual QString nameLine(const QString& namePiece) const = 0;
    virtual void salesHead() = 0;
    virtual void documentHead() = 0;
    virtual void challanHead() = 0;
    // What closes a full page after the C/F lines, and the next page's head.
    virtual void pageFoot() = 0;
    virtual void nextPageHead() = 0;
    virtual void salesClosing() = 0;
    virtual void shortClosing() = 0;

    TextPrintFrame frame_;
    SavedBill bill_;
    BillTotals totals_;
    qint16 docId_ = 0;
    BillGroup group_ = BillGroup::Sales;
    QString title_;
    QString party_;

  private:
    platform::db::Result readParty();
    void firstHead();
    void closePage();
    void itemBlock();

    TextBillForm form_;
};

}  // namespace printing
