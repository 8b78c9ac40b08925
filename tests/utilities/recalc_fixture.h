#pragma once
// A company and year with counter documents saved as the counter saves
// them (header, lines, stock movement, posting with its tagged rows and the
// links), for the recalculation and data management tests.

#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace recalc_test {

struct Line {
    double rate = 0;
    double qty = 1;
    double disc1Rate = 0;
    QVariant stRate;
    qint32 prdId = 0;
};

struct Posting {
    QString tag;
    qint32 actId = 0;
    qint32 grpId = 0;
    QString side = QStringLiteral("1");
    double amt = 0;
};

struct Doc {
    qint16 docId = 135;
    QString docPref = QStringLiteral("CB");
    qint32 docNo = 1;
    QDate docDate{2024, 5, 10};
    qint32 actId = 1;
    QString tptName = QStringLiteral("0000000000");
    QVariantMap header;  // further SP columns (DiscRate, PayCash ...)
    QList<Line> lines;
    double docAmt = 0;  // the posting header's amount
    QList<Posting> postings;
    bool stock = true;
};

class RecalcFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The company's option string with characters changed (1-based).
    void setOptions(const QList<QPair<int, QChar>>& changes);

    // The saved document's SPId; its posting header is file1Of(spId).
    qint32 addDoc(const Doc& doc);
    qint32 file1Of(qint32 spId) const;
    qint32 sf1Of(qint32 spId) const;
    static QVariant year(const QString& sql, const QVariantList& values = {});
    static void yearExec(const QString& sql, const QVariantList& values = {});
    // Every row of the document tables, for comparing runs.
    static QString yearDump();

    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
    qint32 prdId = 0;
};

}  // namespace recalc_test
