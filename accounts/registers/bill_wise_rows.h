#pragma once
// The bill-wise outstanding of one party as on a date: its items (AgA1) with
// what is still pending on them and the interest on it, or every adjustment
// (AgA2) made against them. The builds only read the year; the rows go into
// the work table TmpBW under a run of their own.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"

namespace accounts::registers {

inline constexpr core::WorkTable kTmpBWTable{"TmpBW", "TmpBWId"};

// Which items the pending kinds take.
enum class BillKinds { All, Purchase, Sales };

struct BillWiseRequest {
    qint32 actId = 0;
    QDate asOn;
    BillKinds kinds = BillKinds::All;
    bool withInterest = false;  // interest only when asked for
    double rate = 0;            // yearly, in percent
    qint16 newId = 0, oldId = 0, locId = 0;
    QDate today;  // written as the pending rows' adjusting date
};

// One row of TmpBW; a null Interest stays empty.
struct BillWiseRow {
    qint32 agId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    QString docType;
    QDate dueDate;
    double docAmt = 0;
    double balAmt = 0;
    QDate curDate;
    QVariant interest;
    QString account;
    QString docPrefA;
    qint32 docNoA = 0;
    QDate docDateA;
    QString docTypeA;
    double adjAmt = 0;
};

bool IsSalesBill(int docId);
bool IsPurchaseBill(int docId);

// The code a row shows for a catalogue code: receipts "Rcpt", payments
// "Paynt" (where the payments' short name is taken), journals "J.V.", debit
// and credit notes "Dr.Nt" and "Cr.Nt"; other codes as they are.
QString ShortDocType(const QString& code, bool paymentShortName);

// The number a rate box starts with; 0 when it starts with none.
double RateOf(const QString& text);

// When interest is asked for, a positive rate must be given; else the box
// says so and the run stops.
bool CheckIntRate(bool ticked, const QString& rateText);

// Interest on the pending amount of a row from its due date to the as-on
// date; an item not yet due carries none, vouchers none, purchase bills on
// the credit side a positive one.
QVariant RowInterest(const BillWiseRequest& request, int docId, const QDate& dueDate,
                     double balAmt);

// The pending rows of the request. False, with "There is no any document
// pending.", when the party has no item of the kinds by the date.
bool BuildPendingRows(const BillWiseRequest& request, QVector<BillWiseRow>* rows,
                      platform::db::Result* result = nullptr);

// One row per adjustment made by the date against the party's items. False,
// with "There is no any document.", when there is none.
bool BuildAdjustedRows(const BillWiseRequest& request, QVector<BillWiseRow>* rows,
                       platform::db::Result* result = nullptr);

// Which side of a group's items: receivables (debit side), payables
// (credit side) or both.
enum class BillSide { Receivable, Payable, All };

struct GroupRequest {
    qint32 grpId = 0;
    QDate asOn;
    BillSide side = BillSide::All;
    bool billsOnly = false;  // only sales bills receivable, purchase bills payable
    qint16 newId = 0, oldId = 0, locId = 0;
};

// The pending items of every party of the group by the date, by due date,
// each with its party's name. False, with "There is no any document
// pending.", when the group has no item of the side by the date.
bool BuildGroupRows(const GroupRequest& request, QVector<BillWiseRow>* rows,
                    platform::db::Result* result = nullptr);

// The ageing limits must be given and rise: all three empty, one below
// zero, or a limit above zero not below the next stop the run with their
// message; a limit of 0 passes.
bool CheckAgeingDays(const QString& days1, const QString& days2, const QString& days3);

struct AgeingRequest {
    qint32 actId = 0;
    QDate asOn;
    bool payable = false;  // the party's credit side, else its debit side
    qint16 newId = 0, oldId = 0, locId = 0;
};

// The pending items of one side of the party by the date, unsigned, for the
// ageing template to spread by age. False, with "There is no any document
// pending.", when the party has no item of the side by the date.
bool BuildAgeingRows(const AgeingRequest& request, QVector<BillWiseRow>* rows,
                     platform::db::Result* result = nullptr);

// Writes the rows under the run id (inside the run's transaction), one
// step of the progress per row.
platform::db::Result WriteBillWiseRows(const QString& cn, qint32 runId,
                                       const QVector<BillWiseRow>& rows,
                                       const core::RowProgress& progress = {});

}  // namespace accounts::registers
