#pragma once
// A company with one financial year (1 April 2024 to 31 March 2025) selected
// as the working context, its system, masters and year connections open, and
// writers of the rows that rates and stock are read from: documents and their
// lines, opening stock, stock movements and rate-master rows. Every value is
// bound. Build one per test after (or as part of) a ProgramFolder.

#include <QDate>
#include <QString>
#include <QVariantMap>

#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace testing_support {

class RateFixture {
  public:
    // newRes1: the company option string.
    explicit RateFixture(const QString& newRes1 = QString(50, QLatin1Char('0')));

    qint16 newId = 0;
    qint16 oldId = 0;
    QDate yearStart{2024, 4, 1};

    qint32 addProduct(const QString& name, qint32 prdGrpId = 0);

    // A document (SP) of a type at a date ('YYYY-MM-DD', or with a time), of
    // the working company and year; further columns by name.
    qint32 addDocument(int docId, const QString& date, const QVariantMap& columns = {});
    // A line (SPDet) of a document.
    qint32 addLine(qint32 spId, qint32 prdId, double qty, double rate,
                   const QVariantMap& columns = {});
    // A document with a single line; returns the line's SPId.
    qint32 addSale(int docId, const QString& date, qint32 prdId, double qty, double rate,
                   const QVariantMap& lineColumns = {}, const QVariantMap& docColumns = {});

    // An opening-stock row (OpStk) of the working year.
    qint32 addOpeningStock(qint32 prdId, double qty, double rate, int docId = 84,
                           const QVariantMap& columns = {});
    // A stock movement (SF1 with one SF2 line) of the working year.
    qint32 addMovement(int docId, const QString& date, qint32 prdId, double qty);
    // A rate-master row (PrtyWRate) of the working company: RateType "1"
    // general when actId is 0, else "2" of that party.
    qint32 addRate(qint32 prdId, const QString& rateDate, qint32 actId, const QVariantMap& columns);

    // One option character of the working company's NewRes1.
    void setOption(int position, QChar ch);

    // Inserts a row with the next key of the table; returns the key.
    static qint32 insertRow(const QString& cn, const QString& table, const QString& keyColumn,
                            const QVariantMap& columns);

  private:
    ProgramFolder folder_;
    CompanyFixture companies_;
};

}  // namespace testing_support
