/*
 * Gives bill-wise tests a company with one open year, a customer and a supplier, and direct SQL
 * access to the items in AgA1 and the adjustments in AgA2. A test usually writes its starting rows
 * with addItem and addAdj, runs the adjustment on a document such as the one sale() fills in, and
 * reads the outcome back through the static readers. Writers and readers alike use the year
 * connection, so they depend on the working year that SetUp opens. An adjustment is tied to its
 * item by AgA1Id, which is why addAdj needs the id that addItem returned.
 */
#pragma once
// A company and year with parties whose bill-wise items and adjustments the
// tests write directly, and readers of what the adjustment left behind.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include "core/connections.h"
#include "masters/accounts/bill_wise.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace bill_wise_testing {

namespace db = platform::db;
using account_masters::BillAdjDocument;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;

// The ids the tests put into LocId and DocId. Both insert helpers write kLoc, and sale() uses kLoc
// with kSale.
inline constexpr qint16 kLoc = 1;
inline constexpr qint16 kSale = 7;
inline constexpr qint16 kReceipt = 67;
inline constexpr qint16 kPayment = 68;
inline constexpr qint16 kPurchase = 134;

class BillWiseTest : public ::testing::Test {
  protected:
    // The year and the accounts need the company's id, so the company comes first. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        customer = companies.addAccount(newId, "Kiran Stores", 4);
        supplier = companies.addAccount(newId, "Mehta Agencies", 5);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    void TearDown() override { core::lists().closeAll(); }

    // An item of a document on a party.
    qint64 addItem(qint16 docId, const QString& pref, qint32 no, const QDate& date, qint32 actId,
                   const QString& side, double amt, const QString& ext = QString()) {
        // The id is taken before the insert and returned, so the caller can pass it to addAdj or
        // pending().
        const qint64 id = nextId("AgA1");
        EXPECT_TRUE(Succeeded(db::exec(
            db::cnYear,
            "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
            "DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) values "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 4, ?, ?, ?, '', ?)",
            {id, newId, oldId, kLoc, docId, pref, no, date.toString(Qt::ISODate),
             date.addDays(30).toString(Qt::ISODate), actId, side, amt, ext})));
        return id;
    }
    // An adjustment by a document against an item.
    qint64 addAdj(qint64 aga1Id, qint16 docId, const QString& pref, qint32 no, const QDate& date,
                  qint32 actId, const QString& side, double adjAmt, double docAmt = 0) {
        // Nothing here compares adjAmt with the item's amount, so a test can also write an item
        // that is adjusted beyond its total.
        const qint64 id = nextId("AgA2");
        EXPECT_TRUE(Succeeded(db::exec(
            db::cnYear,
            "Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, "
            "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, AdjAmt, AgA2Ext) values "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 5, 4, ?, ?, ?, ?, '')",
            {id, aga1Id, newId, oldId, kLoc, docId, pref, no, date.toString(Qt::ISODate),
             date.addDays(15).toString(Qt::ISODate), actId, side, docAmt, adjAmt})));
        return id;
    }
    qint64 nextId(const QString& table) {
        // An empty table gives 1, because Max over no rows is null and coalesce turns it into 0.
        // The table name is also the prefix of its id column: AgA1 is read through AgA1Id.
        return scalar(QString("Select coalesce(Max(%1Id), 0) + 1 from %1").arg(table)).toLongLong();
    }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(db::cnYear, sql, values, &q)));
        return q.next() ? q.value(0) : QVariant();
    }
    static int count(const QString& table, const QString& where = "1 = 1",
                     const QVariantList& values = {}) {
        // The table and the condition become part of the SQL text; only the values are bound, in
        // the order of the question marks.
        return scalar("Select count(*) from " + table + " where " + where, values).toInt();
    }
    // An item's amount less what was adjusted against it.
    static double pending(qint64 aga1Id) {
        // An item of 1000 with adjustments of 300 and 200 leaves 500. The coalesce keeps an item
        // without adjustments at its full amount, since subtracting a null sum would make the
        // result null and then 0.
        return scalar(
                   "Select DocAmt - coalesce((Select Sum(AdjAmt) from AgA2 where AgA1Id = "
                   "AgA1.AgA1Id), 0) from AgA1 where AgA1Id = ?",
                   {aga1Id})
            .toDouble();
    }
    static QVariant itemAmt(qint64 aga1Id) {
        return scalar("Select DocAmt from AgA1 where AgA1Id = ?", {aga1Id});
    }
    // The own item's amount of a document (an invalid value when none).
    static QVariant ownItemAmt(qint16 docId, const QString& pref, qint32 no) {
        return scalar("Select DocAmt from AgA1 where DocId = ? And DocPref = ? And DocNo = ?",
                      {docId, pref, no});
    }
    // All adjustments, each "AgA1Id:AdjAmt" by AgA2Id.
    static QStringList adjustments() {
        // Amounts are written with two decimals so that lists compare as text: 250 against item 3
        // reads "3:250.00".
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(
            db::select(db::cnYear, "Select AgA1Id, AdjAmt from AgA2 order by AgA2Id", {}, &q)));
        QStringList list;
        while (q.next())
            list << q.value(0).toString() + ":" + QString::number(q.value(1).toDouble(), 'f', 2);
        return list;
    }
    // A dump of both tables, to compare before and after.
    static QStringList snapshot() {
        // Ordering by id makes equal contents give equal lists, with the item rows ahead of the
        // adjustment rows. A null and an empty text look the same here.
        QStringList rows;
        for (const char* sql :
             {"Select * from AgA1 order by AgA1Id", "Select * from AgA2 order by AgA2Id"}) {
            QSqlQuery q;
            EXPECT_TRUE(Succeeded(db::select(db::cnYear, sql, {}, &q)));
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
                rows << cells.join('|');
            }
        }
        return rows;
    }

    // A sale to the customer, settling its credit items.
    BillAdjDocument sale(qint32 no, double amt, const QDate& date = QDate(2024, 6, 1)) {
        // Only fills the structure and writes nothing to the database. For sale(5, 1000) the
        // document is S 5 of 1 June 2024, due on 1 July, with VXFile1Id 905.
        BillAdjDocument d;
        d.VXCon = db::cnYear;
        d.VXNewId = newId;
        d.VXOldId = oldId;
        d.VXActId = customer;
        d.SvActEff = "1";
        d.LocId = kLoc;
        d.VXDocId = kSale;
        d.VXDocPref = "S";
        d.VXDocNo = no;
        d.VXDocDate = date;
        d.VXDueDate = date.addDays(30);
        d.VXActEff = "2";
        d.VXFile1Id = 900 + no;
        d.VXAmt = amt;
        return d;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 customer = 0;
    qint32 supplier = 0;
};

}  // namespace bill_wise_testing
