#pragma once
// The rows of a ledger run in the work table ActLedg, as the build writes
// them and the list window and the prints read them, and the texts those
// readers show for their amounts.
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/db.h"

namespace accounts::ledgers {

struct LedgerRow {
    qint32 srNo = 0;
    qint16 pageNo = 1;
    qint32 docGroup = 0;
    QDate docDate;  // none on the lines of a voucher
    QString docNo;
    QString docType;
    QString docInd;  // "0" the opening row
    QString particulars;
    QString narration;
    QString chNo;
    QString chBank;
    double innerCol = 0;
    double drAmt = 0;
    double crAmt = 0;
    double interest = 0;
    double balAmt = 0;
    qint32 trnId = 0;
    qint16 docId = 0;
    qint16 mdlId = 0;
    qint32 actId = 0;  // group-wise rows: the other side's account
    qint32 grpId = 0;  // and the group stored on its posting

    bool isOpening() const { return docInd.trimmed() == QLatin1String("0"); }
};

// The work tables of ledger runs. The group-wise table keeps two more
// columns: the other side's account and its group.
inline const QString kActLedg = QStringLiteral("ActLedg");
inline const QString kActLedgGrp = QStringLiteral("ActLedgGrp");

// Writes the rows of one run through one prepared statement.
class LedgerRowWriter {
  public:
    LedgerRowWriter(const QString& cnWork, qint32 runId, const QString& table = kActLedg);
    platform::db::Result write(const LedgerRow& row);

  private:
    qint32 runId_;
    bool groups_;
    platform::db::RowStatement insert_;
};

// The rows of a run in the order written (SrNo); a run without rows gives
// none. Table: ActLedg, or a table of the same columns.
QVector<LedgerRow> ReadLedgerRun(const QString& cnWork, qint32 runId,
                                 platform::db::Result* result = nullptr,
                                 const QString& table = kActLedg);

// The rows of one page of a run, in the order written.
QVector<LedgerRow> ReadLedgerPage(const QString& cnWork, qint32 runId, int page,
                                  const QString& table = kActLedg);

// Debit and credit totals of rows: the period's (without the opening row) and
// the grand (all rows).
struct LedgerTotals {
    double periodDr = 0, periodCr = 0, grandDr = 0, grandCr = 0;
    void add(const LedgerRow& row);
    void add(const LedgerTotals& other);
};

// A signed amount as the ledgers show it: nothing for 0, else the absolute
// value formatted, directly followed by "Cr" below 0 and by "Dr" otherwise.
QString DrCrText(double value, const std::function<QString(double)>& format);
// An amount without a fixed number of decimals (1500, 1500.5, 1500.25).
QString PlainAmt(double value);

}  // namespace accounts::ledgers
