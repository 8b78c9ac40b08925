/*
 * Turns a saved bill into a report run for the caller's runner, and picks and resends text files
 * when more copies are wanted. PrintBillRpt drives the report side: tax rows go into the work file
 * first, the customer's address is read, then BillReportRun gathers template, formulas, data
 * files, destination and copies into one ReportRun. The resolved template path decides which extra
 * formulas, data files and subreport are added. The bill is named both by the shared context
 * (lngCurTrnId) and by the screen (trnId), so the two must agree before printing.
 */
#include "sales/bill_print.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "printing/print_lookups.h"
#include "sales/text_bill.h"

namespace sales {

namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

constexpr qint16 kCreditInvoice = 141;
// Spelled with a small r while dataFiles lists it with a capital one; the match works because
// isNamed ignores case.
const QString kDefaultTemplate = QStringLiteral("rptSalRetlCr.rpt");

// Compares the whole path, so the folder passed in must be the one the path was built from, which
// is what reportFolder returns.
bool isNamed(const QString& path, const QString& folder, const char* name) {
    return path.compare(folder + QLatin1Char('/') + QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString reportFolder() {
    const QString folder = core::ctx().strPrnFldr;
    return folder.isEmpty() ? platform::files::programFolder() : folder;
}

QString quoted(const char* name, const QString& value) {
    return QLatin1String(name) + QStringLiteral("= '") + value + QLatin1Char('\'');
}

// Formulas are addressed by fixed slot, so the list is padded with empty strings up to the index:
// setting slot 20 on a list of 14 leaves slots 14 to 19 empty. Setting a slot twice keeps the
// later text, which returnFormulas relies on.
void setFormula(QStringList& formulas, int index, const QString& text) {
    while (formulas.size() <= index) formulas.append(QString());
    formulas[index] = text;
}

// Takes slots 1 to 10; slot 0 stays empty through the padding in setFormula.
void companyFormulas(QStringList& f) {
    const core::WorkingContext& c = core::ctx();
    setFormula(f, 1, quoted("CompName", c.strCompName));
    setFormula(f, 2, quoted("CompAdd1", c.strCompAdd1));
    setFormula(f, 3, quoted("CompAdd2", c.strCompAdd2));
    setFormula(f, 4, quoted("CompCity", c.strCompCity));
    setFormula(f, 5, quoted("CompPin", c.strCompZip));
    setFormula(f, 6, quoted("CompState", c.strCompState));
    setFormula(f, 7,
               QStringLiteral("CompPhone='") + c.strCompPhone + QStringLiteral(" / ") +
                   c.strCompBlank2 + QLatin1Char('\''));
    setFormula(f, 8, QStringLiteral("LST='") + c.strSSTNo + QLatin1Char('\''));
    setFormula(f, 9, QStringLiteral("CST='") + c.strCSTNo + QLatin1Char('\''));
    setFormula(f, 10, QStringLiteral("RptHdng='Sales Invoice'"));
}

// A type outside 1 to 3 adds no formula at all; type 2 puts CopyType='DUPLICATE' in slot 20.
void copyTypeFormula(QStringList& f, qint16 copyType) {
    static const char* const kTypes[] = {"ORIGINAL", "DUPLICATE", "TRIPLICATE"};
    if (copyType >= 1 && copyType <= 3)
        setFormula(
            f, 20,
            QStringLiteral("CopyType='") + QLatin1String(kTypes[copyType - 1]) + QLatin1Char('\''));
}

// Slot 11 is first set to a zero return and then overwritten for the templates that show a real
// one, so the general case has to come before the special ones.
void returnFormulas(QStringList& f, const QString& path, const QString& folder,
                    const BillPrintScreen& screen) {
    if (!isNamed(path, folder, "RptSalesQYT.rpt"))
        setFormula(f, 11, QStringLiteral("SalesReturn = '0'"));
    if (isNamed(path, folder, "RPTDCRETL.RPT") || isNamed(path, folder, "RptSlRtl3In-1.rpt")) {
        // For these two templates the return is read from the saved bill by the screen's trnId,
        // while the amounts received and given back exist only on the screen.
        const QVariant returned = core::GetScalar(
            db::cnYear, QStringLiteral("select ReturnAmt from Sp where SpId = ?"), {screen.trnId});
        setFormula(f, 11,
                   QStringLiteral("SalesReturn = '") + core::FmtAmt(returned) + QLatin1Char('\''));
        setFormula(
            f, 12,
            QStringLiteral("TAmt = '") + core::FmtAmt(QVariant(screen.amtRec)) + QLatin1Char('\''));
        setFormula(
            f, 13,
            QStringLiteral("CAmt = '") + core::FmtAmt(QVariant(screen.change)) + QLatin1Char('\''));
    }
    // Here the figure is the caption as the screen shows it, without reformatting; a caption that
    // does not come to more than 0 gives '0'.
    if (isNamed(path, folder, "RptSalRetl5.rpt"))
        setFormula(
            f, 11,
            core::NumVal(screen.returnCaption) > 0
                ? QStringLiteral("SalesReturn = '") + screen.returnCaption + QLatin1Char('\'')
                : QStringLiteral("SalesReturn = '0'"));
}

void customerFormulas(QStringList& f, const CustomerAddress& c) {
    setFormula(f, 14, quoted("CustAdd1", c.add1));
    setFormula(f, 15, quoted("CustAdd2", c.add2));
    setFormula(f, 16, quoted("CustCity1", c.city));
    setFormula(f, 17, QStringLiteral("CustPhone1 = '") + c.phone1 + QLatin1Char('\''));
    setFormula(f, 18, quoted("CustPhone2", c.phone2));
    setFormula(f, 19, quoted("CustMobile", c.mobile));
}

// The data files by index: the year, the masters and the work file, and
// what each template reads beyond them.
QMap<int, QString> dataFiles(const QString& path, const QString& folder) {
    const core::WorkingContext& c = core::ctx();
    // The key is the position of a data file in the template, so a wrong index points a table at
    // the wrong database. The first two positions are both the year file.
    QMap<int, QString> files{{0, c.strYrDb}, {1, c.strYrDb}};
    const auto named = [&](const char* name) { return isNamed(path, folder, name); };
    // Both ends are included: masters(2, 5) fills 2, 3, 4 and 5, and masters(8, 8) fills 8 alone.
    const auto masters = [&](int from, int to) {
        for (int i = from; i <= to; ++i) files.insert(i, c.strMstDb);
    };
    // This template stops at position 5 and takes no work file, hence the early return before the
    // common entries are added.
    if (named("RptDCBill.rpt")) {
        masters(2, 5);
        return files;
    }
    masters(2, 6);
    files.insert(7, c.strWorkDb);
    if (named("RptSalRetl.rpt")) masters(8, 8);
    for (const char* name :
         {"RptSalRetl1.rpt", "RptSalRetl2.rpt", "RptSalRetl3.rpt", "RptSalRetlCr.rpt",
          "RptSalRetlCr1.rpt", "RptSalRetl5.rpt", "RptSlRtl3In-1.rpt", "RptSalRetlSL.rpt",
          "RptSalRetl6.rpt", "RptSalRetl7.rpt", "RptSalRetl8.rpt"})
        if (named(name)) {
            masters(8, 8);
            files.insert(9, c.strCntDb);
        }
    // From here on each template continues from position 10, after the 8 and 9 given above. A new
    // template needs its entries here in the order its own tables stand.
    if (named("RptSalRetlSL.rpt") || named("RptSalRetl8.rpt")) masters(10, 10);
    if (named("RptSlRtl3In-1.rpt")) files.insert(10, c.strSecDb);
    if (named("RptSalRetl6.rpt")) masters(10, 17);
    if (named("RptSalRetl7.rpt")) {
        files.insert(10, c.strCntDb);
        masters(11, 11);
    }
    return files;
}

// The second condition ties the item lines to the bill's header row; without it the report would
// pair the header with the lines of other bills.
QString selectionOf(qint64 spId) {
    return QStringLiteral("{Sp.SPId} = ") + QString::number(spId) +
           QStringLiteral(" and {SP.SPId} = {SPDet.SPId}");
}

// The subreport runs on the document that the current bill's LinkId names, not on the bill itself,
// and carries its own short list of data files with positions counted from 0 again.
rpt::SubreportRun returnedGoods() {
    const QVariant link =
        core::GetScalar(db::cnYear, QStringLiteral("select LinkId from Sp where SpId = ?"),
                        {core::ctx().lngCurTrnId});
    const core::WorkingContext& c = core::ctx();
    return {QStringLiteral("SRSalRet"),
            selectionOf(qint64(core::NumVal(link))),
            {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}},
            {QStringLiteral("RptHdng='Return goods'")}};
}

// A missing template is told apart by its error number, so that the user sees the path that was
// looked for instead of a bare error text.
void sayReportFailed(const ReportRun& run, const ReportError& error) {
    if (error.number == rpt::kErrTemplateMissing) {
        platform::ErrorBox(
            QStringLiteral("Following file not found. Make sure that follwoing file exists.\n\n") +
                QDir::toNativeSeparators(run.templatePath),
            platform::vbInformation, QStringLiteral("File not found"));
        return;
    }
    platform::ErrorBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

// Copies the product's latest positive rate of type '1' up to the bill's day into TempTax. The
// bound is the day after, compared with a strict less-than, so for a bill of 5 March a rate
// stamped at any hour of 5 March still counts.
db::Result writeProductTax(qint32 prdId, const QString& dayAfter, qint16 newId, qint32 tempId) {
    QSqlQuery rate;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("Select TaxType, TaxRate from PrtyWRate where PrdId = ? and NewId = ? and "
                       "RateDate < ? and RateType = '1' and TaxRate > 0 order by RateDate desc"),
        {prdId, newId, dayAfter}, &rate);
    // A product without such a rate is no error: the successful read is returned and no row is
    // written. A failed read goes back by the same line.
    if (!read || !rate.next()) return read;
    return db::exec(db::cnWork,
                    QStringLiteral("Insert into TempTax (TempId, PrdId, TaxType, TaxRate) values "
                                   "(?, ?, ?, ?)"),
                    {tempId, prdId, rate.value(0), rate.value(1)});
}

}  // namespace

// The kind is matched against the OldId column, and the NewId comes from the context.
QString PrnFrmtName(qint16 docId, int kind) {
    return core::TextVal(core::GetScalar(
        db::cnSet,
        QStringLiteral("Select FrmtName from PrnFrmt where NewId = ? And DocId = ? And OldId = ?"),
        {core::ctx().intNewId, docId, kind}));
}

// A customer without an address row gives an empty address and a successful result, so callers
// must look at result to tell that from a failed read. Only the address read is reported there;
// the city lookup is not.
CustomerAddress GetCustAdd(qint32 cntId, db::Result* result) {
    CustomerAddress address;
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnCnt,
        QStringLiteral("Select Add1, Add2, CityId, PhoneO1, PhoneO2, Mobile1 from CNTAdd where "
                       "CNTId = ?"),
        {cntId}, &q);
    db::passOn(result, read);
    if (!read || !q.next()) return address;
    address.add1 = q.value(0).toString();
    address.add2 = q.value(1).toString();
    address.city = core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select CityName from CityMst where cityId = ?"), {q.value(2)}));
    address.phone1 = q.value(3).toString();
    address.phone2 = q.value(4).toString();
    address.mobile = q.value(5).toString();
    return address;
}

// Rebuilds TempTax for one bill. The old rows are removed in a transaction of their own, so if the
// filling fails afterwards, the previous bill's rates are already gone and cannot be printed with
// this one.
db::Result FillTempTax(const QList<qint32>& products, const QDate& billDate, qint16 newId) {
    if (const db::Result emptied = db::inTransaction(
            db::cnWork, [] { return db::exec(db::cnWork, QStringLiteral("Delete from TempTax")); });
        !emptied)
        return emptied;
    // Taken once, after the emptying, and shared by every row of this run.
    const qint32 tempId = static_cast<qint32>(
        core::GetNextId(db::cnWork, QStringLiteral("Select Max(TempId) from TempTax")));
    const QString dayAfter = core::StoredDayAfter(billDate);
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        QSet<qint32> written;
        for (qint32 prdId : products) {
            // The same product may stand on several lines of the bill; one tax row per product
            // keeps the report from matching a line twice.
            if (written.contains(prdId)) continue;
            written.insert(prdId);
            if (const db::Result row = writeProductTax(prdId, dayAfter, newId, tempId); !row)
                return row;
        }
        return {};
    });
}

// True when credit and cheque together exceed 0: a null credit with a cheque of 500 counts as 500.
// A bill without item lines yields no row and so false.
bool PaidByCredit(qint32 spId) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnYear,
        QStringLiteral("Select coalesce(PayCredit, 0) + coalesce(PayCheque, 0) from SP, SPDet "
                       "where SP.SPId = SPDet.SPId and SP.SPId = ?"),
        {spId}, &row);
    // A failed read counts as credit, which makes BillTemplatePath fall back on the default
    // template.
    if (!read) return true;
    return !row.isEmpty() && row[0].toDouble() > 0;
}

QString BillTemplatePath(const QString& name, const BillPrintScreen& screen) {
    // The asked-for name is used only with separate formats on or after the print dialog;
    // otherwise the default stands. With templateByCredit set, the next step replaces this choice
    // whatever it was.
    QString chosen = screen.intSepFrmt != 0 || screen.blnPrnDlgUsed ? name : kDefaultTemplate;
    if (screen.templateByCredit)
        chosen = PaidByCredit(core::ctx().lngCurTrnId) ? kDefaultTemplate : name;
    return platform::files::resolveCase(reportFolder() + QLatin1Char('/') + chosen);
}

ReportRun BillReportRun(const QString& name, const BillPrintScreen& screen,
                        const CustomerAddress& customer) {
    ReportRun run;
    run.windowTitle = QStringLiteral("Report View");
    // The destination is settled in steps, the later ones winning: the general mode, then the
    // credit invoice's own mode, and last the copies rule below. Modes other than 1 and 2 leave
    // what was set before.
    if (screen.intPrnMode == 1) run.destination = rpt::Destination::Printer;
    if (screen.intPrnMode == 2) run.destination = rpt::Destination::Window;
    if (screen.docId == kCreditInvoice) {
        if (screen.intPrnModeCr == 1) run.destination = rpt::Destination::Printer;
        if (screen.intPrnModeCr == 2) run.destination = rpt::Destination::Window;
    }
    const QString folder = reportFolder();
    // Has to be known before the formulas and data files, which are chosen by comparing this path
    // with the template names.
    run.templatePath = BillTemplatePath(name, screen);
    run.selectionFormula = selectionOf(core::ctx().lngCurTrnId);
    companyFormulas(run.formulas);
    copyTypeFormula(run.formulas, screen.intPubCopyType);
    returnFormulas(run.formulas, run.templatePath, folder, screen);
    if (isNamed(run.templatePath, folder, "RptSalRetl9.rpt") ||
        isNamed(run.templatePath, folder, "RptSalRetl3.rpt"))
        customerFormulas(run.formulas, customer);
    run.dataFiles = dataFiles(run.templatePath, folder);
    if (isNamed(run.templatePath, folder, "RptSalRetl5.rpt")) run.subreports = {returnedGoods()};
    // More than one copy asked for in this mode goes to the printer even when the modes above
    // chose the window.
    if (screen.intPubPrnMod == 2 && screen.intPubNoCopies > 1) {
        run.destination = rpt::Destination::Printer;
        run.copies = screen.intPubNoCopies;
    } else {
        run.copies = screen.intNoCopies;
    }
    return run;
}

void PrintBillRpt(const QString& name, const BillPrintScreen& screen, const ReportRunner& runner) {
    // A failure here is shown but does not stop the bill; the report still runs, with whatever
    // TempTax then holds.
    if (const db::Result filled =
            FillTempTax(screen.products, screen.billDate, core::ctx().intNewId);
        !filled) {
        const db::DbError& e = filled.error();
        platform::ErrorBox(QStringLiteral("Get Prd Tax ") + e.description + QLatin1Char(' ') +
                               QString::number(e.number) + QLatin1Char(' ') + e.source,
                           platform::vbExclamation, QStringLiteral("Infrmative message"));
    }
    db::Result read;
    const CustomerAddress customer = GetCustAdd(screen.cntId, &read);
    // An unread address is reported too, and the bill goes on with the address fields empty.
    if (!read)
        sayReportFailed({}, {read.error().number, read.error().description, read.error().source});
    const ReportRun run = BillReportRun(name, screen, customer);
    if (const ReportError error = runner(run); !error.ok()) sayReportFailed(run, error);
}

// The net is the sum of the five payment columns, so cash 200 and card 300 give 500. Each is
// coalesced because a single null would turn the whole sum into null. A failed read or an unknown
// bill returns the default PrintedBill.
PrintedBill ReadPrintedBill(qint32 spId) {
    PrintedBill bill;
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    QStringLiteral("Select DocPref, DocNo, DocDate, CNTId, coalesce(PayCash, 0) + "
                                   "coalesce(PayCredit, 0) + coalesce(PayCard, 0) + "
                                   "coalesce(PayGV, 0) + coalesce(PayCheque, 0) from SP where "
                                   "SPId = ?"),
                    {spId}, &q) ||
        !q.next())
        return bill;
    bill.docPref = q.value(0).toString();
    bill.docNo = q.value(1).toLongLong();
    bill.docDate = platform::vb::ParseStoredDate(q.value(2).toString()).date();
    bill.party = core::GetCntName(QLatin1String(db::cnCnt), q.value(3).toInt()).trimmed();
    bill.net = q.value(4).toDouble();
    return bill;
}

// Gives the text file to send again for a format number, or an empty string when there is none.
QString ExtraCopiesFile(const QString& formatNumber, bool saveNext) {
    static const QHash<QString, QString> byPrint = {
        {"1", "Pur.txt"},        {"4", "SalesBill99.txt"},  {"5", "Bill6X6.txt"},
        {"6", "QLBill6X6.txt"},  {"7", "BillQYT.txt"},      {"10", "Retl5X6.txt"},
        {"14", "Bill8X6.txt"},   {"16", "BillDisc8X6.txt"}, {"17", "RetlZP8X6.txt"},
        {"59", "Parnet5X6.txt"},
    };
    static const QStringList sumbra = {"30", "32", "44", "45", "46", "50", "51", "53", "54"};
    // These formats and "59" are answered before saveNext is looked at, so they keep their file
    // either way. The others lose theirs when saveNext is set: "5" gives Bill6X6.txt without it
    // and an empty string with it.
    if (sumbra.contains(formatNumber)) return QStringLiteral("SumbSal.txt");
    if (formatNumber == QLatin1String("59")) return QStringLiteral("Parnet5X6.txt");
    return saveNext ? QString() : byPrint.value(formatNumber);
}

// The published count wins from 2 upwards, otherwise the ordinary one is tried: 3 and 1 give 3, 1
// and 2 give 2. When neither reaches 2 the answer is 0, on which PrintCopies does nothing.
int CopiesInAll(qint16 pubNoCopies, int noCopies) {
    int copies = pubNoCopies;
    if (copies < 2) copies = noCopies;
    return copies < 2 ? 0 : copies;
}

void PrintCopies(const QString& fileName, int copies) {
    if (copies <= 1) return;
    // The text bill's own file is looked for in the program folder, any other in the report
    // folder.
    const QString folder = fileName.compare(TextBillFileName(), Qt::CaseInsensitive) == 0
                               ? platform::files::programFolder()
                               : reportFolder();
    const QString path = platform::files::resolveCase(folder + QLatin1Char('/') + fileName);
    // Without the file there is nothing to repeat, and the call ends without a message.
    if (!QFileInfo(path).isFile()) return;
    const QString printer = printing::GetPrinterName(core::ctx().intNewId);
    // Counting starts at 2 because the total includes the first print, which is not made here: a
    // total of 3 sends the file twice.
    for (int copy = 2; copy <= copies; ++copy)
        platform::CopyToPrinter(path, printer.isEmpty() ? QStringLiteral("LPT1") : printer);
}

}  // namespace sales
