#pragma once
// Balances of accounts and account groups, computed from the year's opening
// balances (OpBal) and accounts postings (File1 headers, File2 lines); no
// running balance is stored anywhere.
//
// A balance is signed: positive for debit, negative for credit. An account is
// debited with the DocAmt of the headers whose own account it is with
// ActEffect '1' and with the Amt of the lines whose account it is with
// ActEffect '1'; credited the same with '2'. A line takes its header's date,
// company and year. The group routines read OpBal.ActGrpId, File1.GrpId and
// File2.GrpId instead of the account columns.
//
// Dates count as days: a posting stored with a time of day belongs to its day.
// An invalid date matches no posting.
//
// The routines never show a box. A failed query gives 0 (false for
// ActHasEntry), hands the error to *ok when ok is given,
// for the caller to report.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace core {

// The balance of an account at a date. Mode (any letter case): "OP" counts
// the postings dated before the date (the opening balance of that day), "CL"
// those dated on or before it (the closing balance of that day), anything
// else every posting of the year. The opening balance rows always count in
// full. The masters connection and the status id are not used.
double GetActBal(qint32 actId, const QDate& date, const QString& mode, const QString& cnYear,
                 const QString& cnMst, qint16 newId, qint16 oldId, const QString& sttsId,
                 platform::db::Result* ok = nullptr);

// The same for an account group.
double GetGrpBal(qint32 grpId, const QDate& date, const QString& mode, const QString& cnYear,
                 const QString& cnMst, qint16 newId, qint16 oldId, const QString& sttsId,
                 platform::db::Result* ok = nullptr);

// The debit total (side "DR") or the credit total (side "CR") of an account
// over a period, a positive amount; the side is trimmed and read in any
// letter case, any other side gives 0. Period kind 1: postings dated from the
// from-date to the to-date, both included; kind 2: postings dated in the
// calendar month of the from-date (to-date unused); any other kind: every
// posting of the year. When the from-date is the year's first date
// (ctx().dtYrStart), the debit total starts from the positive opening rows
// and the credit total from the negative ones, as a positive amount.
double GetActDrCr(qint32 actId, const QDate& fromDate, const QDate& toDate, const QString& side,
                  const QString& cnYear, const QString& cnMst, qint16 newId, qint16 oldId,
                  const QString& sttsId, int periodKind, platform::db::Result* ok = nullptr);

// The same for an account group.
double GetGrpDrCr(qint32 grpId, const QDate& fromDate, const QDate& toDate, const QString& side,
                  const QString& cnYear, const QString& cnMst, qint16 newId, qint16 oldId,
                  const QString& sttsId, int periodKind, platform::db::Result* ok = nullptr);

// A balance as text: the amount with two decimals followed by " Dr", or its
// absolute value followed by " Cr" when it is below 0 (1234.5 gives
// "1234.50 Dr", -80 gives "80.00 Cr"). An amount that shows as 0.00 is
// always " Dr", so a sum that leaves a tiny negative remainder reads
// "0.00 Dr".
QString FmtDrCr(double amount);

// True when the account has an opening balance row in the company and year
// (even of 0), or is the header account or the line account of a posting
// line of that company and year. The two amounts are not read.
bool ActHasEntry(qint32 actId, qint16 newId, qint16 oldId, double amount1, double amount2,
                 const QString& cn, platform::db::Result* ok = nullptr);

// The side of a document type, as ActEffect numbers it: 1 debit, 2 credit;
// kNoDocSide for the types that post to neither side and for unknown types.
inline constexpr int kNoDocSide = 0;
int GetDocSide(int docId);

}  // namespace core
