#pragma once
// What the purchase voucher and the purchase order on 6X6 stationery share:
// one continuous run of lines without pages or margins, the company block
// under the blessing line, the supplier with his address, and item lines
// whose long names continue on further lines that also carry the rest of
// the code and the remark.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

// The columns of normal pitch the voucher's headings are centred on.
inline constexpr int kVoucherWidth = 48;

// A line of a purchase or an order, with the product's code and name.
struct VoucherLine {
    QString code;
    QString name;
    double qty = 0;
    double rate = 0;
    double disc1Val = 0;
    double exRate = 0;  // the sale rate set on a purchase line
    QString prdExt4;    // an order line's remark
    QString prdExt5;    // a purchase line's coded remark
    double amount() const { return qty * rate - disc1Val; }
};

// The document's header and its lines in the order they were saved. found
// is false when the document is gone. A failed read comes back.
platform::db::Result ReadVoucher(qint32 spId, SavedBill* header, QList<VoucherLine>* lines,
                                 bool* found);

// "Record is deleted by somebody." in a stop box titled "Message".
void SayRecordDeleted();

// Reads the working context's document for a 6X6 letter of the given kind,
// with its supplier's block. ready is false, after its box, when the
// document is gone or is of another kind than the format prints.
platform::db::Result ReadVoucherToPrint(qint16 kind, const QString& formatNumber, SavedBill* header,
                                        QList<VoucherLine>* lines, QStringList* supplier,
                                        bool* ready);

// The blessing line, printed condensed.
QString BlessingLine();
// The company's name, its address and its city with the telephone numbers:
// three lines on 48 columns.
QStringList CompanyBlock();
// The supplier's name and, when his address row is there, each address
// line that is not empty and the city with the pin code.
platform::db::Result SupplierBlock(const QVariant& actId, QStringList* lines);

// How an item is laid out: its first line, the first continuation of a long
// name (with the rest of the code and of the remark), every further
// continuation, and the width of a piece of the name.
struct VoucherItems {
    int nameWidth = 20;
    std::function<QString(int serial, const VoucherLine& line, const QString& piece)> firstLine;
    std::function<QString(const VoucherLine& line, const QString& piece)> firstContinuation;
    std::function<QString(const QString& piece)> furtherContinuation;
};

// The item lines, each followed by the continuations its name needs.
QStringList VoucherItemLines(const QList<VoucherLine>& lines, const VoucherItems& layout);

struct VoucherForm {
    qint16 kind = 0;            // the document kind the letter prints
    const char* format = "";    // the format's number, told for another kind
    const char* fileName = "";  // the print file
};

// The frame of a 6X6 letter: the document read with its supplier, the print
// file, the letter head and its ruled lines, the items, then the printer. A
// letter gives its own heading, item layout and closing.
class VoucherText {
  public:
    virtual ~VoucherText() = default;

    // Prints the document of the print target (lngCurTrnId). A document that
    // is gone, or one of another kind, is said in a box and nothing is
    // written or sent. A failed read comes back for the caller to report.
    platform::db::Result print();

  protected:
    explicit VoucherText(const VoucherForm& form) : form_(form) {}

    static QString Left(const QString& text, int width);
    static QString Right(const QString& text, int width);

    void line(const QString& text = QString()) { frame_.writeLine(text); }
    // The blessing line, the company block, a rule, the title centred and a
    // blank; then the "To" line (toLead, the number, dateLead and the date
    // in datePattern), the supplier's block and a blank.
    void letterHead(const QString& title, const QString& toLead, const QString& dateLead,
                    const QString& datePattern);
    // The text between two rules (a column heading, a total).
    void ruled(const QString& text);
    void writeItems(const VoucherItems& layout);

    virtual void heading() = 0;
    virtual void items() = 0;
    virtual void closing() = 0;

    TextPrintFrame frame_;
    SavedBill bill_;
    QList<VoucherLine> lines_;
    QStringList supplier_;

  private:
    VoucherForm form_;
};

}  // namespace printing
