/*
 * Builds on the open company of PurDocTest and adds a second supplier, product groups and a
 * GenChoice covering both groups. Levels, stocks and sources go into the tables by plain SQL, so a
 * test sets them first and then calls candidates(), which passes the shared choice to
 * ListCandidates.
 */
#pragma once
// A year with products in two groups, their levels, stocks and sources set
// as a test needs, for the order proposed from the minimum stock levels.

#include <QDate>
#include <QStringList>

#include "pur_doc_fixture.h"
#include "purchase/documents/po_generation.h"

namespace pur_doc_testing {

using namespace purchase::documents::po;

class PoGeneration : public PurDocTest {
  protected:
    void SetUp() override {
        PurDocTest::SetUp();
        supplier = companies.addAccount(newId, QStringLiteral("Shyam Traders"), 5);
        // Order matters: all products go to group 1, then COMB alone moves to 2. The other way
        // round, group 2 would end up empty.
        ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdGrpId = 1"));
        ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdGrpId = 2 where PrdId = ?", {comb}));
        choice.asOn = QDate(2024, 6, 15);
        choice.groupIds = {1, 2};
    }
    // The levels are QVariant so that a test can store a null as well as a number.
    void setLevels(qint32 prdId, const QVariant& minLevel, const QVariant& reOrder) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Update PrdMst set PrdMinLevel = ?, PrdReOrd = ? where PrdId = ?",
                             {minLevel, reOrder, prdId}));
    }
    // Each call adds a row under the next free id, 1 in an empty table; a second call for the same
    // product does not replace the first.
    void setStock(qint32 prdId, double qty) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty) values "
                             "((Select coalesce(max(OpStkId), 0) + 1 from OpStk), ?, ?, 0, ?, ?)",
                             {newId, oldId, prdId, qty}));
    }
    void addSource(qint32 prdId, qint32 actId, const QString& code) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdSource (PrdSourceId, PrdId, ActId, SupplCode) values "
                             "((Select coalesce(max(PrdSourceId), 0) + 1 from PrdSource), ?, ?, ?)",
                             {prdId, actId, code}));
    }
    QList<GenRow> candidates() const {
        QList<GenRow> rows;
        // EXPECT, not ASSERT: a fatal assertion needs a function that returns void.
        EXPECT_TRUE(testing_support::Succeeded(ListCandidates(choice, &rows)));
        return rows;
    }
    static QStringList names(const QList<GenRow>& rows) {
        QStringList out;
        for (const GenRow& r : rows) out << r.name;
        return out;
    }
    static qint64 workRows() {
        return value(db::cnWork,
                     "Select (Select count(*) from SpTmp) + "
                     "(Select count(*) from SpDetTmp)")
            .toLongLong();
    }
    qint32 supplier = 0;
    GenChoice choice;
};

}  // namespace pur_doc_testing
