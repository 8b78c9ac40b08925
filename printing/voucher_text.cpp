/*
 * Prints accounting vouchers as plain text: it reads a voucher, builds its whole body as a list of
 * lines, writes them to a file in the program folder and hands that file to the printer.
 * PrintVoucherText picks the body by document kind and puts the company heading above it.
 * PrintReceiptStationery lays a receipt out at fixed line positions instead, between margins given
 * by the caller. Both share the reading of the header and the final writing step, and nothing is
 * written until the reads have succeeded. The result reports failures of reading and writing, and
 * printed reports the hand-over.
 */
#include "printing/voucher_text.h"

#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::NumVal;
using core::RepStr;
using core::SpcStr;
using core::TextVal;

namespace {

// Characters of narration on one line of the receipt stationery.
constexpr int kNarrationPiece = 37;
// Lines the narration takes at the least; shorter ones are filled with blanks so that the amount
// below keeps its place.
constexpr int kNarrationBlock = 18;
// Characters of the receipt message on one line; three such pieces are printed, 105 characters in
// all.
constexpr int kMessagePiece = 35;

// A voucher's header, ready to print: dates are already text and account ids already replaced by
// names. The amount stays a number because it is printed both in figures and in words.
struct VoucherHead {
    QString pref, no, date, actName, effect, remark, chqNo, chqDate, bankName;
    double amount = 0;
};

// actId is kept beside the name because ReadLines looks the names up only after it has read all
// the rows.
struct VoucherLineRow {
    qint32 actId = 0;
    QString name, effect;
    double amount = 0;
};

// One denomination of a cash deposit. A note of "-1" stands for coins, and nos is then their
// amount instead of a count.
struct NoteRow {
    QString note;
    double nos = 0;
};

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}
QString Amount(double value) {
    return core::FmtAmt(value, 2);
}
QString Hyphens(int count) {
    return RepStr(QStringLiteral("-"), count);
}
// Covers columns 6 to 77, a little wider than the item rows, which end at column 75.
QString ShortRule() {
    return SpcStr(5) + Hyphens(72);
}
QString Words(double amount) {
    return AmountInWords(amount, 0);
}

// A stored value that does not parse as a date prints as an empty text, not as an error. 5 March
// 2024 is shown as 05/03/2024.
QString ShownDate(const QVariant& stored) {
    const QDateTime value = platform::vb::ParseStoredDate(TextVal(stored));
    return value.isValid() ? value.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// found is set before the two account names are looked up, so it can be true although the call
// fails; callers test the result first. A voucher that is not there gives success with found
// false.
db::Result ReadHead(qint32 file1Id, VoucherHead* head, bool* found) {
    QSqlQuery row;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select DocPref, DocNo, DocDate, ActId, "
                                                 "ActEffect, DocAmt, DocRmk, ChqNo, ChqDate, "
                                                 "DrawnBank from File1 where File1Id = ?"),
                                  {file1Id}, &row);
        !r)
        return r;
    *found = row.next();
    // A missing row may also be a failed read, and readEnd's result tells the caller which it was.
    if (!*found) return db::readEnd(row);
    head->pref = TextVal(row.value(0));
    head->no = TextVal(row.value(1));
    head->date = ShownDate(row.value(2));
    head->effect = TextVal(row.value(4));
    head->amount = NumVal(row.value(5));
    head->remark = TextVal(row.value(6));
    head->chqNo = TextVal(row.value(7));
    head->chqDate = ShownDate(row.value(8));
    if (db::Result r = AccountName(row.value(3), &head->actName); !r) return r;
    // DrawnBank holds an account id like ActId, so the bank's name comes from the same lookup.
    return AccountName(row.value(9), &head->bankName);
}

// Works in two passes: the rows are read to their end, then each name is looked up, so no lookup
// runs while the row query is still being stepped through. It appends without clearing, so the
// caller has to pass an empty list.
db::Result ReadLines(qint32 file1Id, QList<VoucherLineRow>* lines) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select ActId, ActEffect, Amt from File2 where "
                                                 "File1Id = ? Order By File2Id"),
                                  {file1Id}, &rows);
        !r)
        return r;
    while (rows.next()) {
        VoucherLineRow line{
            rows.value(0).toInt(), {}, TextVal(rows.value(1)), NumVal(rows.value(2))};
        lines->append(line);
    }
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    for (VoucherLineRow& line : *lines)
        if (db::Result r = AccountName(line.actId, &line.name); !r) return r;
    return {};
}

// Note is sorted by its numeric value, largest first. As text "20" would come before "100"; as
// numbers the order is 500, 100, 20, and the coins row with its "-1" comes after them.
db::Result ReadNotes(qint32 file1Id, QList<NoteRow>* notes) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select Note, Nos from File4 where File1Id = ? "
                                                 "Order By cast(Note as real) Desc, File4Id"),
                                  {file1Id}, &rows);
        !r)
        return r;
    while (rows.next()) notes->append({TextVal(rows.value(0)), NumVal(rows.value(1))});
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

// "     No.: ", the number and the date right in 50 (most kinds).
QString NumberLine(const VoucherHead& h, const QString& lead) {
    return lead + h.pref + QLatin1Char(' ') + h.no + QStringLiteral(" Date: ") + Right(h.date, 50);
}

// Pads prefix and number to 15 columns so that "Date:" starts at the same place for short and long
// numbers: "RV 12" gets ten spaces after it. In NumberLine the date moves with the length of the
// number.
QString PaddedNumberLine(const VoucherHead& h, const QString& lead) {
    return lead + Left(h.pref + QLatin1Char(' ') + h.no, 15) + QStringLiteral(" Date: ") +
           Right(h.date, 50);
}

// The date counts only together with a cheque number; without one a single blank is printed, even
// if a date is stored.
QString ChequeDate(const VoucherHead& h) {
    return h.chqNo.isEmpty() ? QStringLiteral(" ") : h.chqDate;
}

// Callers pass the header's amount. Nothing here adds up the rows, so the total does not depend on
// them.
QString TotalLine(double amount) {
    return QStringLiteral("Total: ") + Right(Amount(amount), 75);
}

// The rows of a receipt, a payment or a note: serial, name and amount.
void AddLineRows(QStringList& out, const QList<VoucherLineRow>& lines) {
    int serial = 0;
    for (const VoucherLineRow& line : lines)
        out << SpcStr(10) + Left(QString::number(++serial), 3) + Left(line.name, 47) +
                   Right(Amount(line.amount), 15);
}

// The widths 10, 3, 47 and 15 are those of AddLineRows, 75 columns together. A change to one has
// to be made in the other, or the headings no longer stand over their columns.
void AddColumnHead(QStringList& out, const QString& nameHead, const QString& amountHead) {
    out << ShortRule()
        << SpcStr(10) + QStringLiteral("Sr ") + Left(nameHead, 47) + Right(amountHead, 15)
        << ShortRule();
}

void AddTotalAndWords(QStringList& out, const VoucherHead& h) {
    out << ShortRule() << TotalLine(h.amount) << SpcStr(55) + Hyphens(22)
        << platform::C18 + QStringLiteral("     In Words:") << SpcStr(10) + Words(h.amount)
        << QStringLiteral("     Narration: ") << SpcStr(10) + h.remark;
}

QStringList ReceiptBody(const VoucherHead& h, const QList<VoucherLineRow>& lines) {
    QStringList out{VoucherTitleLine(QStringLiteral("RECEIPT VOUCHER")), Hyphens(80),
                    PaddedNumberLine(h, QStringLiteral("  No.:    ")),
                    QStringLiteral("  Received By Account: ") + h.actName,
                    QStringLiteral("  Ch.No.: ") + Left(h.chqNo, 13) + QStringLiteral("Dated: ") +
                        Right(ChequeDate(h), 18) + QStringLiteral(" Drawn On Bank: ") + h.bankName};
    AddColumnHead(out, QStringLiteral("Received By Account"), QStringLiteral("Credit Amount"));
    AddLineRows(out, lines);
    AddTotalAndWords(out, h);
    // Without a cheque an empty line takes the place of the clause, so the signature stays on the
    // same line in both cases.
    out << (h.chqNo.isEmpty() ? QString() : QStringLiteral("Subject to realisation of cheque"))
        << QString() << QString() << QStringLiteral("     Authorised Signatory") << Hyphens(80);
    return out;
}

QStringList PaymentBody(const VoucherHead& h, const QList<VoucherLineRow>& lines) {
    QStringList out{VoucherTitleLine(QStringLiteral("PAYMENT VOUCHER")), Hyphens(80),
                    PaddedNumberLine(h, QStringLiteral("     No.:    ")),
                    QStringLiteral("     Paid By Account: ") + h.actName,
                    QStringLiteral("     Ch.No.: ") + Left(h.chqNo, 15) +
                        QStringLiteral("Dated: ") + Right(ChequeDate(h), 50)};
    AddColumnHead(out, QStringLiteral("Paid To"), QStringLiteral("Debit Amount"));
    AddLineRows(out, lines);
    AddTotalAndWords(out, h);
    out << QString() << QString() << QString()
        << QStringLiteral(
               "     Prepared By         Checked By         Authorised By         Received By")
        << Hyphens(80);
    return out;
}

// The first 45 columns hold serial and name. A debit figure fills columns 46 to 60; a credit
// figure is pushed by 15 spaces into columns 61 to 75, under its own heading.
QString JournalRow(int serial, const QString& name, const QString& effect, double amount,
                   const QString& creditEffect) {
    const QString figure = Right(Amount(amount), 15);
    return SpcStr(7) + Left(QString::number(serial), 3) + Left(name, 35) +
           (effect == creditEffect ? SpcStr(15) + figure : figure);
}

QStringList JournalBody(const VoucherHead& h, const QList<VoucherLineRow>& lines) {
    QStringList out{VoucherTitleLine(QStringLiteral("JOURNAL VOUCHER")),
                    Hyphens(80),
                    NumberLine(h, QStringLiteral("     No.: ")),
                    QString(),
                    ShortRule(),
                    SpcStr(7) + QStringLiteral("Sr ") + Left(QStringLiteral("Account Name"), 35) +
                        Right(QStringLiteral("Debit Amount"), 15) +
                        Right(QStringLiteral("Credit Amount"), 15),
                    ShortRule()};
    // The header's own account is row 1, on the debit side only when it is
    // debited; the lines are credited unless they say debit.
    out << SpcStr(7) + Left(QStringLiteral("1"), 3) + Left(h.actName, 35) +
               (h.effect == QLatin1String("1") ? Right(Amount(h.amount), 15)
                                               : SpcStr(15) + Right(Amount(h.amount), 15));
    // Row 1 is already taken by the header's account, so the first line read gets number 2.
    int serial = 1;
    // A line goes to the credit side only when its effect is "2"; any other value, an empty one
    // included, puts it under debit. Row 1 has the opposite default: it stands under credit unless
    // its effect is "1".
    for (const VoucherLineRow& line : lines)
        out << JournalRow(++serial, line.name, line.effect, line.amount, QStringLiteral("2"));
    // Debit and credit totals are both the header's amount, not sums of the two columns.
    out << ShortRule()
        << QStringLiteral("Total: ") + Right(Amount(h.amount), 60) + Right(Amount(h.amount), 15)
        << SpcStr(38) + Hyphens(39) << platform::C18 + QStringLiteral("     Narration: ")
        << SpcStr(10) + h.remark << QString() << QString() << QString()
        << QStringLiteral("     Prepared By          Checked By          Authorised By")
        << Hyphens(80);
    return out;
}

// The flag selects title, sentence and amount heading together. A debit note debits the account it
// is addressed to, so the accounts listed below it carry the other side and stand under "Credit
// Amount"; a credit note turns this round.
QStringList NoteBody(const VoucherHead& h, const QList<VoucherLineRow>& lines, bool debit) {
    QStringList out{
        debit ? VoucherTitleLine(QStringLiteral("DEBIT NOTE"))
              : VoucherTitleLine(QStringLiteral("CREDIT NOTE")),
        Hyphens(80),
        NumberLine(h, QStringLiteral("     No.: ")),
        QStringLiteral("     To : ") + h.actName,
        QString(),
        debit ? QStringLiteral("     Your Account has been debited as follows for the reason")
              : QStringLiteral("     Your Account has been credited as follows for the reason"),
        QStringLiteral("     mentioned in narration")};
    AddColumnHead(out, QStringLiteral("Account Name"),
                  debit ? QStringLiteral("Credit Amount") : QStringLiteral("Debit Amount"));
    AddLineRows(out, lines);
    out << ShortRule() << TotalLine(h.amount) << SpcStr(55) + Hyphens(22)
        << platform::C18 + QStringLiteral("     Narration: ") << SpcStr(10) + h.remark << QString()
        << QStringLiteral("     Please note of this & make appropriate entry into your")
        << QStringLiteral("     books of account.") << QString() << QString() << QString()
        << QStringLiteral("     For, ") + core::ctx().strCompName << Hyphens(80);
    return out;
}

// A note of "500" with nos 4 prints 500 X 4 and the amount 2000. For coins with nos 37 the count
// is left blank and 37 is itself the amount. A count of zero is also left blank, with an amount of
// zero.
QString DenominationRow(const NoteRow& row) {
    const bool coins = row.note == QLatin1String("-1");
    // Format 'g' with 15 digits writes a whole count without decimals, 4 and not 4.000000.
    const QString count = coins || row.nos == 0 ? QString() : QString::number(row.nos, 'g', 15);
    const double amount = coins ? row.nos : row.note.toDouble() * row.nos;
    return SpcStr(20) + Right(coins ? QStringLiteral("Coins") : row.note, 15) +
           QStringLiteral("    X") + Right(count, 15) + QStringLiteral("    =") +
           Right(Amount(amount), 15);
}

QStringList DepositBody(const VoucherHead& h, const QList<NoteRow>& notes) {
    QStringList out{VoucherTitleLine(QStringLiteral("CASH DEPOSIT")),
                    Hyphens(80),
                    NumberLine(h, QStringLiteral("     No.: ")),
                    QStringLiteral("     Bank Name: ") + h.actName,
                    QStringLiteral("     Account Name: ") + Left(core::ctx().strCompName, 45) +
                        QStringLiteral(" No."),
                    ShortRule(),
                    SpcStr(20) + QStringLiteral("           Note    X           Nos.    =         "
                                                "Amount"),
                    ShortRule()};
    for (const NoteRow& row : notes) out << DenominationRow(row);
    out << ShortRule() << TotalLine(h.amount) << SpcStr(55) + Hyphens(22)
        << QStringLiteral("     Amount In Words: ") << SpcStr(10) + Words(h.amount) << QString()
        << QStringLiteral("     Narration:") << SpcStr(10) + h.remark
        << SpcStr(50) + QStringLiteral("Signature") << Hyphens(80);
    return out;
}

// Needs no detail rows, since the header holds all that is printed. The figure is written with
// QString::number, not with Amount, so 2500.50 appears as 2500.5.
QStringList WithdrawalBody(const VoucherHead& h) {
    return {VoucherTitleLine(QStringLiteral("CASH WITHDRAWAL")),
            Hyphens(80),
            NumberLine(h, QStringLiteral("     No.: ")),
            QStringLiteral("     Withdrawal from Bank: ") + h.actName,
            QStringLiteral("     By Cheque No.: ") + h.chqNo,
            QStringLiteral("     Sum of Rs.: "),
            SpcStr(10) + Words(h.amount),
            SpcStr(55) + Hyphens(22),
            QStringLiteral("Rs. ") + Right(QString::number(h.amount, 'g', 15), 75),
            SpcStr(55) + Hyphens(22),
            QStringLiteral("     Narration: "),
            SpcStr(10) + h.remark,
            QString(),
            QString(),
            SpcStr(50) + QStringLiteral("Signature"),
            Hyphens(80)};
}

// An empty body is the sign for nothing to print, and the caller stops on it without an error. The
// list passed in must therefore start out empty.
db::Result BodyOfKind(qint16 docId, qint32 file1Id, const VoucherHead& h, QStringList* body) {
    if (docId == kCashWithdrawalDoc) {
        *body = WithdrawalBody(h);
        return {};
    }
    if (docId == kCashDepositDoc) {
        QList<NoteRow> notes;
        if (db::Result r = ReadNotes(file1Id, &notes); !r) return r;
        // A deposit without denominations leaves the body empty and is not printed. The kinds read
        // through ReadLines do print without rows, with heading and total alone.
        if (!notes.isEmpty()) *body = DepositBody(h, notes);
        return {};
    }
    QList<VoucherLineRow> lines;
    if (db::Result r = ReadLines(file1Id, &lines); !r) return r;
    switch (docId) {
        case kReceiptDoc:
            *body = ReceiptBody(h, lines);
            break;
        case kPaymentDoc:
            *body = PaymentBody(h, lines);
            break;
        case kJournalDoc:
            *body = JournalBody(h, lines);
            break;
        // Both notes share one layout; the comparison passed to NoteBody decides which of the two
        // is printed.
        case kDebitNoteDoc:
        case kCreditNoteDoc:
            *body = NoteBody(h, lines, docId == kDebitNoteDoc);
            break;
        default:
            break;
    }
    return {};
}

// Writes the lines anew in the program folder and hands the file over; a
// failed hand-over is told by the printing core and the file stays.
db::Result WriteAndPrint(const QString& fileName, const QStringList& lines, bool* printed) {
    platform::TextPrintFile file;
    const QString path = platform::files::inProgramFolder(fileName);
    if (!file.open(path)) return db::DbError{75, file.error()};
    for (const QString& line : lines) file.writeLine(line);
    // The lines must have left the buffer before the printer is given the path. The results of the
    // single writes are not looked at, so a failed write can stop the print only here.
    if (!file.flush()) return db::DbError{75, file.error()};
    file.close();
    *printed = platform::CopyToPrinter(path, QStringLiteral("LPT1"));
    // Success here means that the file was written. Whether it reached the printer is told by
    // printed alone, so a caller needs to look at both.
    return {};
}

// The message belongs to the receipt kind and the working context's intNewId. Having none is
// normal: found is false and message stays as it was. A stored but empty message counts as found.
db::Result ReadMessage(QString* message, bool* found) {
    QSqlQuery q;
    if (db::Result r = db::select(
            db::cnMst, QStringLiteral("Select Msg from MsgMst where DocId = ? and NewId = ?"),
            {kReceiptDoc, core::ctx().intNewId}, &q);
        !r)
        return r;
    *found = q.next();
    if (*found) *message = TextVal(q.value(0));
    if (const db::Result ended = db::readEnd(q); !ended) return ended;
    return {};
}

// An account that is not there is no error; code and name keep what the caller put in them, which
// is empty text in PrintReceiptStationery.
db::Result AccountCodeAndName(qint32 actId, QString* code, QString* name) {
    QSqlQuery q;
    if (db::Result r = db::select(
            db::cnMst, QStringLiteral("Select ActUsrCode1, ActName from ActMst where ActId = ?"),
            {actId}, &q);
        !r)
        return r;
    if (q.next()) {
        *code = TextVal(q.value(0));
        *name = TextVal(q.value(1));
    }
    if (const db::Result ended = db::readEnd(q); !ended) return ended;
    return {};
}

// The first line carries serial 1, the start of the remark and the amount, even when the remark is
// empty. A remark of 80 characters is cut into 37, 37 and 6, and 15 blank lines fill the block to
// 18. More than 666 characters need more than 18 lines and move everything below further down.
QStringList NarrationBlock(const QString& remark, double amount) {
    QStringList out{platform::C15 + Left(QStringLiteral("1"), 8) +
                    Left(remark.left(kNarrationPiece), kNarrationPiece) + SpcStr(34) +
                    Right(Amount(amount), 16)};
    for (int from = kNarrationPiece; from < remark.size(); from += kNarrationPiece)
        out << platform::C15 + SpcStr(8) + Left(remark.mid(from, kNarrationPiece), kNarrationPiece);
    while (out.size() < kNarrationBlock) out << QString();
    return out;
}

}  // namespace

// Also serves as the list of kinds that can be printed: an empty name means the kind has no text
// voucher. The names are fixed, so a new print replaces the previous file of its kind.
QString VoucherTextFile(qint16 docId) {
    switch (docId) {
        case kCashDepositDoc:
            return QStringLiteral("RptCD.txt");
        case kCashWithdrawalDoc:
            return QStringLiteral("RptCW.txt");
        case kReceiptDoc:
            return QStringLiteral("RptRVWP.txt");
        case kPaymentDoc:
            return QStringLiteral("RptPVWP.txt");
        case kJournalDoc:
            return QStringLiteral("RptJVWP.txt");
        case kDebitNoteDoc:
            return QStringLiteral("RptDrNtWP.txt");
        case kCreditNoteDoc:
            return QStringLiteral("RptCrNtWP.txt");
        default:
            return {};
    }
}

// The company name is centred by the same sum as in VoucherTitleLine. The blank lines at both ends
// belong to the heading, so a body can start directly with its title.
QStringList VoucherTextHeading() {
    const core::WorkingContext& c = core::ctx();
    return {QString(), SpcStr(40 - c.strCompName.size()) + platform::C14 + c.strCompName,
            PadText(80, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter),
            PadText(80,
                    c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") +
                        c.strCompState + QStringLiteral(", ") + c.strCompBlank1 +
                        QStringLiteral(". Phone: ") + c.strCompPhone + QStringLiteral(", ") +
                        c.strCompBlank2,
                    AlignCenter),
            QString()};
}

// Text after C14 prints in double width, so a title of n characters fills 2n of the 80 columns and
// needs 40 - n spaces before it. "RECEIPT VOUCHER" has 15 characters: 25 spaces, 30 columns of
// title and 25 left over.
QString VoucherTitleLine(const QString& title) {
    return SpcStr(40 - title.size()) + platform::C14 + title;
}

// An unknown kind, a missing voucher and an empty body all return success with printed false, and
// no file is written. The kind is checked first, so an unknown one costs no query.
db::Result PrintVoucherText(qint16 docId, qint32 file1Id, bool* printed) {
    *printed = false;
    const QString fileName = VoucherTextFile(docId);
    if (fileName.isEmpty()) return {};
    VoucherHead head;
    bool found = false;
    if (db::Result r = ReadHead(file1Id, &head, &found); !r || !found) return r;
    QStringList body;
    if (db::Result r = BodyOfKind(docId, file1Id, head, &body); !r || body.isEmpty()) return r;
    return WriteAndPrint(fileName, VoucherTextHeading() + body, printed);
}

// Prints the first line of the voucher only, with that line's amount in place of the header's.
// Between the margins stand 32 lines: 6 of head, 18 of narration, 5 for the amount and its words,
// and 3 of message. Margins of 4 and 2 thus give 38 lines, as long as the narration fits its
// block.
db::Result PrintReceiptStationery(qint32 file1Id, int topMargin, int bottomMargin, bool* printed) {
    *printed = false;
    VoucherHead head;
    bool found = false;
    if (db::Result r = ReadHead(file1Id, &head, &found); !r || !found) return r;
    QList<VoucherLineRow> lines;
    if (db::Result r = ReadLines(file1Id, &lines); !r) return r;
    // The layout takes account and amount from the first line, so a voucher without lines is an
    // error here, unlike in PrintVoucherText.
    if (lines.isEmpty())
        return db::DbError{3021, QStringLiteral("The voucher has no lines to print.")};
    const VoucherLineRow& first = lines.first();
    QString code, name, message;
    bool hasMessage = false;
    if (db::Result r = AccountCodeAndName(first.actId, &code, &name); !r) return r;
    if (db::Result r = ReadMessage(&message, &hasMessage); !r) return r;
    QStringList out;
    for (int i = 0; i < topMargin; ++i) out << QString();
    out << platform::C18 + SpcStr(49) + head.pref + QLatin1Char(' ') + head.no
        << platform::C18 + SpcStr(2) + QStringLiteral("Receipt Voucher")
        << platform::C18 + SpcStr(2) + Left(code.left(10), 10) + Left(name.left(31), 31) + head.date
        << QString() << QString() << QString();
    out << NarrationBlock(head.remark, first.amount);
    // The words are split by count, not at spaces: 36 characters after the lead and up to 54 on
    // the next line, which is written even when nothing is left for it.
    const QString words = Words(first.amount);
    out << platform::C18 + Right(Amount(first.amount), 56)
        << QStringLiteral("  Amount In Words : ") + words.left(36) << SpcStr(2) + words.mid(36, 54)
        << QString() << QString();
    if (hasMessage) {
        // Always writes three lines. A message of 50 characters gives pieces of 35 and 15 and then
        // an empty one, because mid past the end returns an empty string.
        for (int from = 0; from < 3 * kMessagePiece; from += kMessagePiece)
            out << SpcStr(2) + message.mid(from, kMessagePiece);
    } else {
        // Three blanks stand in for the message so that the bottom margin starts at the same line.
        out << QString() << QString() << QString();
    }
    for (int i = 0; i < bottomMargin; ++i) out << QString();
    // Uses the same file name as the plain receipt voucher, so each of the two prints overwrites
    // the other's file.
    return WriteAndPrint(VoucherTextFile(kReceiptDoc), out, printed);
}

}  // namespace printing
