#pragma once
// The rows of the sales and return report: the counter bills (cash bills and
// credit invoices) and the standalone counter sales returns of a period, for
// all users or one, as a summary by date, by user and date, a list of bills
// or a list of bills by user, each with or without the split into cash and
// credit/others. The computations only read the year; the window lays the
// rows out and prints them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace reports::sales {

// One line of the report: its first text and the cells that follow it. A
// total row ("User Total Amount", "Total Amount") is drawn apart.
struct SalesReturnRow {
    QString text;
    QStringList cells;
    bool total = false;
    bool operator==(const SalesReturnRow&) const = default;
};

// What a run reads: the variant (1 to 8; any other gives no rows), the period
// and the user (0 all users, -1 the built-in user, else a UserMst.UserId).
struct SalesReturnRun {
    int variant = 0;
    QDate fromDate;
    QDate toDate;
    qint32 userId = 0;
};

// Told after each document: how many were read and how many there are.
using SalesReturnProgress = std::function<void(qint64 read, qint64 count)>;

// A column of the report's list: header, width in twips, right-aligned.
struct SalesReturnColumn {
    QString header;
    int width = 0;
    bool right = false;
};

// The columns of a variant; none outside 1 to 8.
QVector<SalesReturnColumn> SalesReturnColumns(int variant);

// The title of a variant; empty outside 1 to 8.
QString SalesReturnTitle(int variant);

// The second heading line: the user selection and the period.
QString SalesReturnHeading(const SalesReturnRun& run);

// The name shown for a user: "su" for a negative id, else UserMst's name
// (empty without a row).
QString ReportUserName(qint32 userId);

// The rows of the run's variant (no rows outside 1 to 8).
QVector<SalesReturnRow> PopulateList(const SalesReturnRun& run,
                                     const SalesReturnProgress& progress = {});

// The eight variants: 1 and 2 by date, 3 and 4 by user and date, 5 and 6 bill
// by bill, 7 and 8 bill by bill per user; the even ones split the sales into
// cash and credit/others.
QVector<SalesReturnRow> Loop1(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop2(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop3(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop4(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop5(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop6(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop7(const SalesReturnRun& run, const SalesReturnProgress& progress);
QVector<SalesReturnRow> Loop8(const SalesReturnRun& run, const SalesReturnProgress& progress);

}  // namespace reports::sales

namespace reports::sales {

// A user the report can be limited to: "su" (-1) first, then UserMst's rows
// in the order they are read.
struct ReportUser {
    QString name;
    qint32 userId = 0;
};
QVector<ReportUser> ReportUsers();

// "Page Size - 8 X 11.69 Inch": the printable width as a whole number (a
// half to the even number) and the height with two decimals; no printer
// counts as 0.
QString PageSizeText(double widthInches, double heightInches);

}  // namespace reports::sales
