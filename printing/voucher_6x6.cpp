/*
 * Turns a stored purchase document into one run of text lines for the printer. VoucherText::print
 * first gathers the header, the item lines with their product names and the supplier's block, for
 * the transaction the working context names. It then opens the print file and calls heading, items
 * and closing in that order; these write through line and rely on the members the read has filled.
 * Database failures travel back as results, while a deleted document or one of another kind ends
 * the print with success after a box.
 */
#include "printing/voucher_6x6.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/print_frame.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

db::Result ProductCodeAndName(const QVariant& prdId, VoucherLine* line) {
    QSqlQuery row;
    if (db::Result r = db::select(
            db::cnMst, QStringLiteral("Select PrdCode, PrdName from PrdMst where PrdId = ?"),
            {prdId}, &row);
        !r)
        return r;
    // A product gone from the masters prints an empty code and name.
    if (row.next()) {
        line->code = TextVal(row.value(0));
        line->name = TextVal(row.value(1));
    }
    // next() is false at the end of the rows and on an error alike, so readEnd has to tell the two
    // apart before an empty name is accepted.
    if (const db::Result ended = db::readEnd(row); !ended) return ended;
    return {};
}

// Empties the list first, so a reused one does not keep old items. The order by SPDetId fixes the
// serial numbers later printed. A failure midway leaves the lines read so far in the list, so the
// result must be checked before they are used.
db::Result ReadLines(qint32 spId, QList<VoucherLine>* lines) {
    lines->clear();
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select PrdId, Qty, Rate, Disc1Val, ExRate, "
                                                 "PrdExt4, PrdExt5 from SPDet where SPId = ? "
                                                 "Order By SPDetId"),
                                  {spId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        VoucherLine line;
        if (db::Result r = ProductCodeAndName(rows.value(0), &line); !r) return r;
        line.qty = NumVal(rows.value(1));
        line.rate = NumVal(rows.value(2));
        line.disc1Val = NumVal(rows.value(3));
        line.exRate = NumVal(rows.value(4));
        line.prdExt4 = TextVal(rows.value(5));
        line.prdExt5 = TextVal(rows.value(6));
        lines->append(line);
    }
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

// Five spaces and at most 45 characters of text, the same 50 columns the supplier's name line
// takes.
QString AddressLine(const QString& text) {
    return platform::C18 + core::SpcStr(5) + text.left(45);
}

}  // namespace

// A document that is not found returns success with found false, and lines is then left untouched,
// not emptied.
db::Result ReadVoucher(qint32 spId, SavedBill* header, QList<VoucherLine>* lines, bool* found) {
    if (db::Result r = ReadSavedBill(spId, header, found); !r || !*found) return r;
    return ReadLines(spId, lines);
}

void SayRecordDeleted() {
    platform::MsgBox(QStringLiteral("Record is deleted by somebody."), platform::vbCritical,
                     QStringLiteral("Message"));
}

db::Result ReadVoucherToPrint(qint16 kind, const QString& formatNumber, SavedBill* header,
                              QList<VoucherLine>* lines, QStringList* supplier, bool* ready) {
    *ready = false;
    const core::WorkingContext& c = core::ctx();
    bool found = false;
    if (db::Result r = ReadVoucher(c.lngCurTrnId, header, lines, &found); !r) return r;
    // A document deleted meanwhile is said rather than printed empty.
    if (!found) {
        SayRecordDeleted();
        return {};
    }
    // The kind compared is the working context's, not one read from the document. By now header
    // and lines are already filled, so ready alone says whether they may be printed.
    if (c.intDocId != kind) {
        RefuseDocumentKind(formatNumber);
        return {};
    }
    if (db::Result r = SupplierBlock(header->header.value(QStringLiteral("Act1Id")), supplier); !r)
        return r;
    *ready = true;
    return {};
}

QString BlessingLine() {
    return platform::C15 + QStringLiteral("  SHREE GANESHAYA NAMH") + core::SpcStr(31) +
           QStringLiteral("SHREE HINGRAJMATA NAMAH");
}

// The address is cut to 48 characters before it is centred, so a long one loses its end.
QStringList CompanyBlock() {
    const core::WorkingContext& c = core::ctx();
    return {CompanyNameLine(kVoucherWidth),
            platform::C18 +
                PadText(kVoucherWidth,
                        (c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2).left(kVoucherWidth),
                        AlignCenter),
            platform::C18 + PadText(kVoucherWidth,
                                    c.strCompCity + QStringLiteral(". Ph. ") + c.strCompPhone +
                                        QStringLiteral(", ") + c.strCompBlank2,
                                    AlignCenter)};
}

// Replaces whatever the list held. With MAdd1, MAdd3 and the city filled and MAdd2 empty, the
// block has four lines: name, two address lines, and city with pin.
db::Result SupplierBlock(const QVariant& actId, QStringList* lines) {
    QString name;
    if (db::Result r = AccountName(actId, &name); !r) return r;
    *lines = {core::SpcStr(5) + PadText(45, name, AlignLeft)};
    QSqlQuery address;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select MAdd1, MAdd2, MAdd3, MCity, MPin from "
                                                 "ActDet where ActId = ?"),
                                  {actId}, &address);
        !r)
        return r;
    if (!address.next()) {
        if (const db::Result ended = db::readEnd(address); !ended) return ended;
        return {};
    }
    for (int i = 0; i < 3; ++i)
        if (!TextVal(address.value(i)).isEmpty())
            lines->append(AddressLine(TextVal(address.value(i))));
    // The pin code shares the city's line, so without a city it is not printed either.
    const QString city = TextVal(address.value(3));
    if (!city.isEmpty())
        lines->append(AddressLine(city + QLatin1Char('-') + TextVal(address.value(4))));
    return {};
}

// Cuts the name into pieces of nameWidth. At width 20 a name of 45 characters gives 20 on the
// first line, 20 on the first continuation and 5 on a further one; a name of 20 or fewer asks for
// no continuation. The width must be above zero, because the loop ends only when rest has been
// used up.
QStringList VoucherItemLines(const QList<VoucherLine>& lines, const VoucherItems& layout) {
    QStringList out;
    int serial = 0;
    for (const VoucherLine& line : lines) {
        out << layout.firstLine(++serial, line, line.name.left(layout.nameWidth));
        QString rest = line.name.mid(layout.nameWidth);
        bool first = true;
        while (!rest.isEmpty()) {
            const QString piece = rest.left(layout.nameWidth);
            rest = rest.mid(layout.nameWidth);
            out << (first ? layout.firstContinuation(line, piece)
                          : layout.furtherContinuation(piece));
            first = false;
        }
    }
    return out;
}

QString VoucherText::Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}

QString VoucherText::Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}

void VoucherText::letterHead(const QString& title, const QString& toLead, const QString& dateLead,
                             const QString& datePattern) {
    line(BlessingLine());
    for (const QString& each : CompanyBlock()) line(each);
    line(Rule(kVoucherWidth));
    line(PadText(kVoucherWidth, title, AlignCenter));
    line();
    // "No.:" takes 4 of the 22 columns, which leaves 18 characters for the number before the cut.
    line(toLead + Right((QStringLiteral("No.:") + bill_.number()).left(22), 22) + dateLead +
         bill_.date("DocDate", datePattern));
    for (const QString& each : supplier_) line(each);
    line();
}

// C18 before the second rule also ends any condensed pitch that the text itself has switched on.
void VoucherText::ruled(const QString& text) {
    line(platform::C18 + Rule(kVoucherWidth));
    line(text);
    line(platform::C18 + Rule(kVoucherWidth));
}

void VoucherText::writeItems(const VoucherItems& layout) {
    for (const QString& each : VoucherItemLines(lines_, layout)) line(each);
}

db::Result VoucherText::print() {
    bool ready = false;
    // A document that is not ready leaves here with a successful result, so the caller has nothing
    // further to report.
    if (db::Result r = ReadVoucherToPrint(form_.kind, QString::fromLatin1(form_.format), &bill_,
                                          &lines_, &supplier_, &ready);
        !r || !ready)
        return r;
    // The file must be open before heading runs, since line writes straight into the frame. If it
    // does not open, none of the three steps run and the result is still success.
    if (!frame_.open(QString::fromLatin1(form_.fileName))) return {};
    heading();
    items();
    closing();
    frame_.finish();
    return {};
}

}  // namespace printing
