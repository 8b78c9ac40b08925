#pragma once
// A counter company ready to save bills: card, cheque and gift-voucher
// accounts set, two products, a party, a salesman and a discount account,
// bills built as plain values, and a bill-wise step that records what the
// save asked of it.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>
#include <cmath>

#include "counter_fixture.h"
#include "sales/bill_save.h"
#include "support/year_fixture.h"

namespace counter_testing {

// Records the bill-wise calls without touching the party's items.
class RecordingBillWise : public sales::BillWiseStep {
  public:
    db::Result adjustNew(const sales::BillWiseDoc& doc) override {
        calls << QStringLiteral("new %1 %2").arg(doc.actId).arg(doc.amount, 0, 'f', 2);
        return {};
    }
    db::Result adjustChanged(const sales::BillWiseDoc& doc) override {
        calls << QStringLiteral("changed %1 %2").arg(doc.actId).arg(doc.amount, 0, 'f', 2);
        return {};
    }
    db::Result remove(const sales::BillWiseDoc& doc) override {
        calls << QStringLiteral("remove %1").arg(doc.actId);
        return {};
    }
    QStringList calls;
};

class BillSaveTest : public CounterTest {
  protected:
    void SetUp() override {
        CounterTest::SetUp();
        pay = testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, QStringLiteral("Soap"), QStringLiteral("S1"));
        oil = companies.addProduct(newId, QStringLiteral("Oil"), QStringLiteral("O1"));
        party = companies.addAccount(newId, QStringLiteral("Ramesh Traders"), 4);
        salesman = companies.addAccount(newId, QStringLiteral("Suresh"), 23);
        discAct = companies.addAccount(newId, QStringLiteral("Discount Allowed"), 8);
    }

    static sales::BillLine line(qint32 prdId, double qty, double rate, const QString& code = {}) {
        sales::BillLine l;
        l.set(sales::colPrdId, QString::number(prdId));
        l.set(sales::colRetlCode, code);
        l.set(sales::colQty, QString::number(qty));
        l.set(sales::colRate, QString::number(rate));
        l.set(sales::colMRP, QString::number(rate));
        l.set(sales::colAmount, QString::number(qty * rate, 'f', 2));
        l.set(sales::colUnitId, QStringLiteral("1"));
        l.set(sales::colTaxType, QStringLiteral("1"));
        return l;
    }

    // A bill of the kind whose lines make the net; the rounded net paid in
    // cash on a cash bill, left on the party's account on a credit one.
    sales::BillToSave bill(qint16 docId, QList<sales::BillLine> lines, double roundNet = -1) {
        sales::BillToSave b;
        b.docId = docId;
        b.docPref = QStringLiteral("A");
        b.docNo = 1;
        b.docDate = QDate(2024, 6, 15);
        b.lines = lines;
        for (int i = 0; i < b.lines.size(); ++i) {
            b.lines[i].set(sales::colSrNo, QString::number(i + 1));
            b.gross += b.lines[i].number(sales::colAmount);
        }
        b.net = b.gross;
        b.roundNet = roundNet < 0 ? b.net : roundNet;
        if (docId == 135) {
            b.pay.cash = b.roundNet;
        } else if (docId == 141 || docId == 142) {
            b.actId = party;
            b.pay.balance = b.roundNet;
        }
        return b;
    }

    sales::SaveOutcome save(const sales::BillToSave& b, const sales::SaveRules& rules = {}) {
        return sales::SaveBill(b, rules, billWise);
    }

    qint64 count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        return scalar(cn, sql, values).toLongLong();
    }

    // Debits less credits of a posting, header and lines.
    double imbalance(qint32 file1Id) {
        const double header = scalar(db::cnYear,
                                     "SELECT CASE ActEffect WHEN '1' THEN DocAmt ELSE -DocAmt END "
                                     "FROM File1 WHERE File1Id = ?",
                                     {file1Id})
                                  .toDouble();
        const double lines = scalar(db::cnYear,
                                    "SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN Amt ELSE "
                                    "-Amt END), 0) FROM File2 WHERE File1Id = ?",
                                    {file1Id})
                                 .toDouble();
        return std::round((header + lines) * 100) / 100;
    }

    // The lines of a posting as "tag side amount account", by tag.
    QStringList postedLines(qint32 file1Id) {
        QStringList lines;
        QSqlQuery q(db::database(db::cnYear));
        q.prepare(
            "SELECT ChqNo, ActEffect, Amt, ActId FROM File2 WHERE File1Id = ? ORDER BY ChqNo");
        q.addBindValue(file1Id);
        q.exec();
        while (q.next())
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(q.value(0).toString(), q.value(1).toString())
                         .arg(q.value(2).toDouble(), 0, 'f', 2)
                         .arg(q.value(3).toInt());
        return lines;
    }

    testing_support::PaymentAccounts pay;
    qint32 soap = 0, oil = 0, party = 0, salesman = 0, discAct = 0;
    RecordingBillWise billWise;
};

// The id of a scratch return in the work file; ids above 32767 are held whole.
constexpr qint32 kScratch = 40000;

}  // namespace counter_testing
