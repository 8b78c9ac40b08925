#pragma once
// A company with one year (from 1 April 2024) selected as the working one,
// every connection open, for the purchase document and window tests. The
// company option strings are given per test.

#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/context.h"
#include "purchase/doc_totals.h"
#include "purchase/purchase_document.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/rate_fixture.h"

namespace purchase_testing {

using testing_support::CompanyFixture;

class PurchaseTest : public ::testing::Test {
  protected:
    // newRes1 and newRes2 of the company; option 4 and 5 (rounding) are "0".
    void openCompany(const QString& newRes1 = QString(50, QLatin1Char('0')),
                     const QString& newRes2 = QString(37, QLatin1Char('0'))) {
        newId = companies.addCompany(QStringLiteral("Sharma Stores"), newRes1);
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             QStringLiteral("Update NewMst set NewRes2 = ? where NewId = ?"),
                             {newRes2, newId});
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        options.newId = newId;
    }
    // A general rate-history row of a product.
    void addHistory(qint32 prdId, const QString& date, const QVariantMap& columns) {
        QVariantMap row = columns;
        row.insert(QStringLiteral("NewId"), newId);
        row.insert(QStringLiteral("PrdId"), prdId);
        row.insert(QStringLiteral("RateType"), QStringLiteral("1"));
        row.insert(QStringLiteral("RateDate"), date);
        row.insert(QStringLiteral("ActId"), 0);
        testing_support::RateFixture::insertRow(QStringLiteral("cnMst"),
                                                QStringLiteral("PrtyWRate"),
                                                QStringLiteral("PrtyWRateId"), row);
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    purchase::PurOptions options;
};

// A document whose filled lines hold the given cells (column, text); the
// entry line follows them.
inline purchase::PurDocument DocumentWithLines(const QList<QList<std::pair<int, QString>>>& lines) {
    purchase::PurDocument doc;
    for (const auto& cells : lines) {
        purchase::PurLine& line = doc.line(doc.LineCount());
        line.set(purchase::kPrdId, QStringLiteral("1"));
        for (const auto& [col, text] : cells) line.set(col, text);
        doc.AddEntryLine();
    }
    return doc;
}

// Typing a whole value into a footer field, then leaving it.
inline void TypeFooterField(purchase::PurDocument& doc, const purchase::PurOptions& options,
                            int field, const QString& text) {
    purchase::FooterKeyTyped(doc, field);
    purchase::FooterTextChanged(doc, options, field, text, 1);
    purchase::FooterFieldLeft(doc, options, field, 1);
}

}  // namespace purchase_testing
