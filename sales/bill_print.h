#pragma once
// Printing a counter bill, the parts that need no window: the format the
// company chose for the kind, the report-template run with its work rows,
// customer address and formulas, and the extra copies of a text print.
// The counter window decides which of them a print takes.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace sales {

using platform::reports::ReportError;
using platform::reports::ReportRun;

// The company's chosen format of a kind (PrnFrmt): kind 1 the report
// template's file name, kind 2 the text format number; empty when none.
QString PrnFrmtName(qint16 docId, int kind);

// What a template print takes from the window.
struct BillPrintScreen {
    qint16 docId = 0;
    qint32 trnId = 0;  // the bill the window shows (lngTrnId)
    int intPrnMode = 0;
    int intPrnModeCr = 0;
    int intSepFrmt = 0;
    int intNoCopies = 0;
    bool blnPrnDlgUsed = false;
    qint16 intPubPrnMod = 0;
    qint16 intPubNoCopies = 0;
    qint16 intPubCopyType = 0;
    QList<qint32> products;  // the products of the filled grid lines
    QDate billDate;
    qint32 cntId = 0;
    QString amtRec;         // txtAmtRec
    QString change;         // txtChange
    QString returnCaption;  // labReturn
    // The return window's rule for the template: the credit template for a
    // document paid back by credit or cheque, else the name asked for.
    bool templateByCredit = false;
};

struct CustomerAddress {
    QString add1, add2, city, phone1, phone2, mobile;
};

// The customer's first address row; all empty without one.
CustomerAddress GetCustAdd(qint32 cntId, platform::db::Result* result = nullptr);

// Empties TempTax and writes one row per distinct product that has a general
// rate with a tax dated on or before the bill, all under one new TempId.
platform::db::Result FillTempTax(const QList<qint32>& products, const QDate& billDate,
                                 qint16 newId);

// The template file a print uses: in the print folder (the program folder
// when none is set), the name asked for only with separate formats or the
// printing-options dialog, else "rptSalRetlCr.rpt". By the return window's
// rule, "rptSalRetlCr.rpt" for the printed document (lngCurTrnId) when
// PaidByCredit, else the name.
QString BillTemplatePath(const QString& name, const BillPrintScreen& screen);

// Whether a saved document is paid back by credit or cheque (its lines'
// PayCredit + PayCheque above 0); a failed read counts as credit.
bool PaidByCredit(qint32 spId);

// The run of the bill lngCurTrnId through a template: destination, selection,
// the company, return, payment and customer formulas, the data files by
// index, the returned-goods subreport and the copies.
ReportRun BillReportRun(const QString& name, const BillPrintScreen& screen,
                        const CustomerAddress& customer);

// Fills the work rows, reads the address and runs the template through the
// runner; every failure is told in its box and the print goes on.
using ReportRunner = std::function<ReportError(const ReportRun&)>;
void PrintBillRpt(const QString& name, const BillPrintScreen& screen, const ReportRunner& runner);

// What the log row of a print names of a saved bill: its number, date,
// customer and amount paid.
struct PrintedBill {
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QString party;
    double net = 0;
};
PrintedBill ReadPrintedBill(qint32 spId);

// The file a text format sends again for copies 2 and on: by Print, and by
// Save, Print, Next; empty when none.
QString ExtraCopiesFile(const QString& formatNumber, bool saveNext);

// How many copies leave the printer in all: the dialog's, else the company's;
// 0 when neither asks for more than one.
int CopiesInAll(qint16 pubNoCopies, int noCopies);

// Sends a text print file again for copies 2 to `copies`, from the folder
// its layout wrote it to (the program folder for the window's own bill, the
// print folder for every other); nothing when it is not there.
void PrintCopies(const QString& fileName, int copies);

}  // namespace sales
