/*
 * Gives each test a new company with its year open, a fixed today and the ids of its accounts,
 * unit and products. note() and purReturn() fill documents through the shared header(); save() and
 * saveAgain() pass them to SavePurDoc, and the readers at the end query the rows written. The
 * account settings for returns are not part of SetUp: a test that wants them calls
 * defineAccounts() itself.
 */
#pragma once
// A company with its year open for the purchase document tests: a supplier,
// three products with a unit, the accounts of a return's discount, tax and
// charges, documents filled as the screens fill them, and readers of the
// rows a save leaves.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "purchase/documents/pur_doc_save.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace pur_doc_testing {

namespace db = platform::db;
using namespace purchase::documents;

class PurDocTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The ids depend on each other: the year and each account, unit and product are added
        // under newId, so the company comes first.
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
        core::WorkingContext& c = core::ctx();
        c.dtYrStart = QDate(2024, 4, 1);
        c.dtYrEnd = QDate(2025, 3, 31);
        c.intLocId = 1;
        c.strEngnDat = QStringLiteral("FY042003.MDB");
        // Today is fixed inside the year, so dates that start from today do not depend on the day
        // the tests run. TearDown passes a null date so that this day does not carry over.
        core::SetTodayForTests(QDate(2024, 7, 1));
        party = companies.addAccount(newId, QStringLiteral("RAM DAS"), 5);
        discAct = companies.addAccount(newId, QStringLiteral("Discount Received"), 11);
        taxAct = companies.addAccount(newId, QStringLiteral("VAT Input"), 12);
        addAct = companies.addAccount(newId, QStringLiteral("Packing Charges"), 8);
        lessAct = companies.addAccount(newId, QStringLiteral("Rebate"), 11);
        unit = companies.addUnit(newId, QStringLiteral("Pieces"), QStringLiteral("PCS"));
        shirt = companies.addProduct(newId, QStringLiteral("SHIRT"), QStringLiteral("SH1"));
        soap = companies.addProduct(newId, QStringLiteral("SOAP"), QStringLiteral("SO1"));
        comb = companies.addProduct(newId, QStringLiteral("COMB"), QStringLiteral("CO1"));
    }
    void TearDown() override {
        core::SetTodayForTests(QDate());
        core::lists().closeAll();
    }

    PurDocument note(int lines = 3) const {
        PurDocument doc;
        doc.kind = PurDocKind::Grn;
        header(doc.header);
        const qint32 products[] = {shirt, soap, comb};
        // Line i takes product i % 3, quantity 5 + i and rate 10 * (i + 1). Three lines are SHIRT
        // 5 at 10, SOAP 6 at 20 and COMB 7 at 30; a fourth would be SHIRT again, 8 at 40.
        for (int i = 0; i < lines; ++i)
            doc.lines.append({products[i % 3], 5.0 + i, unit, 10.0 * (i + 1), 0, 0});
        return doc;
    }

    // A return of one line making the gross, with the document figures given.
    PurDocument purReturn(double gross, double disc = 0, double tax = 0, double addOth = 0,
                          double lessOth = 0) const {
        PurDocument doc;
        doc.kind = PurDocKind::Return;
        header(doc.header);
        // Two pieces at half the gross, with no unit: a gross of 300 becomes 2 at 150.
        doc.lines.append({shirt, 2, 0, gross / 2, 0, 0});
        doc.figures.gross = gross;
        doc.figures.discVal = disc;
        doc.figures.taxVal = tax;
        doc.figures.aoVal = addOth;
        doc.figures.loVal = lessOth;
        // Worked out here so that it agrees with the other figures: 300 less 10 discount, plus 15
        // tax and 6 added, less 2, is 309.
        doc.figures.net = gross - disc + tax + addOth - lessOth;
        return doc;
    }

    // The number stays 1 for each document, so a test saving several sets its own. The apostrophes
    // would end an SQL string early if the text were pasted into a statement instead of bound.
    void header(PurDocHeader& h) const {
        h.docPrefix = QStringLiteral("GR");
        h.docNo = 1;
        h.docDate = QDate(2024, 6, 15);
        h.dueDate = h.docDate;
        h.partyId = party;
        h.orderNo = QStringLiteral("O'7");
        h.orderDate = QDate(2024, 6, 1);
        h.narration = QStringLiteral("Mr. D'Souza's goods");
    }

    // For saves that must succeed; a failure is reported with the step it stopped at, and the
    // outcome is still returned.
    static PurDocSaveOutcome save(const PurDocument& doc) {
        PurDocSaveRequest request;
        request.doc = doc;
        const PurDocSaveOutcome out = SavePurDoc(request);
        EXPECT_TRUE(testing_support::Succeeded(out.result)) << out.failedStep.toStdString();
        return out;
    }
    // Saves over the document of an earlier outcome, named by its SPId and links. The result is
    // not checked here, so the caller must do it.
    static PurDocSaveOutcome saveAgain(const PurDocument& doc, const PurDocSaveOutcome& saved) {
        PurDocSaveRequest request;
        request.doc = doc;
        request.newDoc = false;
        request.spId = saved.spId;
        request.links = saved.links;
        return SavePurDoc(request);
    }

    // The company's tax-account setting for returns from a date: the
    // discount, add-other and less-other accounts, and the tax account of
    // tax type "1" unless left out.
    void defineAccounts(const QString& from, bool withTax = true, qint32 disc = 0) {
        // The next free id, 1 in an empty table, so calls for different dates add separate
        // settings.
        const qint32 set = static_cast<qint32>(
            value(db::cnSet, "Select coalesce(max(TaxSet1Id), 0) + 1 from TaxSet1").toInt());
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_TRUE(testing_support::Succeeded(db::exec(
            db::cnSet,
            "Insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, ?, ?, ?, 12)",
            {set, newId, oldId, from})));
        const struct {
            int valType;
            const char* taxType;
            qint32 actId;
        } rows[] = {{1, "", disc ? disc : discAct},
                    {2, "1", withTax ? taxAct : 0},
                    {5, "", addAct},
                    {6, "", lessAct}};
        for (const auto& row : rows) {
            // Account 0 means no row at all: withTax = false leaves the tax row out instead of
            // storing an account of 0.
            if (row.actId == 0) continue;
            ASSERT_TRUE(testing_support::Succeeded(
                db::exec(db::cnSet,
                         "Insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, StaxType, ValActId) "
                         "values ((Select coalesce(max(TaxSet2Id), 0) + 1 from TaxSet2), ?, ?, "
                         "?, ?)",
                         {set, row.valType, QString::fromLatin1(row.taxType), row.actId})));
        }
    }

    // Gives the first column of the first row. A failed select or an empty result gives an invalid
    // QVariant, which the callers' toInt() and toLongLong() turn into 0.
    static QVariant value(const char* cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!db::select(cn, sql, values, &query) || !query.next()) return {};
        return query.value(0);
    }
    static qint64 yearCount(const QString& sql, const QVariantList& values = {}) {
        return value(db::cnYear, sql, values).toLongLong();
    }
    static QVariant yearValue(const QString& sql, const QVariantList& values = {}) {
        return value(db::cnYear, sql, values);
    }

    // Postings whose debits and credits differ.
    static qint64 unbalancedPostings() {
        // Effect '1' counts as plus and the rest as minus, for the head and its lines alike: a
        // head of +309 needs lines that sum to -309. A head without lines gets 0 from coalesce and
        // is counted if it has an amount; a null sum would make the comparison null and hide it.
        // The 0.001 leaves room for rounding of doubles.
        return yearCount(
            "Select count(*) from File1 f where abs((case ActEffect when '1' then DocAmt else "
            "-DocAmt end) + (Select coalesce(sum(case ActEffect when '1' then Amt else -Amt end), "
            "0) from File2 l where l.File1Id = f.File1Id)) > 0.001");
    }

    // Members are built in this order and destroyed in reverse, so companies lives wholly within
    // the life of folder.
    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
    qint32 party = 0, discAct = 0, taxAct = 0, addAct = 0, lessAct = 0;
    qint32 unit = 0, shirt = 0, soap = 0, comb = 0;
};

}  // namespace pur_doc_testing
