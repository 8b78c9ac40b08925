#pragma once
// A counter window of a company with products, their retail-code batches,
// rates, stock and schemes, and the keys a cashier types into its line grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVariantMap>

#include "counter_fixture.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/bill_document.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

namespace counter_testing {

using testing_support::RateFixture;

// A retail-code batch's rates, date and kind of document.
struct Batch {
    double salRate = 100, mrp = 120, wsRate = 0, wsQty = 0, purRate = 0;
    QString date = "2024-05-01";
    int docId = 134;
};

// A company's products, their retail-code batches, rates, stock, schemes and
// options, on the fixture Base (a counter window, or the point-of-sale
// screens).
template <typename Base>
class ScanData : public Base {
  protected:
    // The company's option strings, "0" everywhere but the positions given.
    void setOptions(const QMap<int, QChar>& newRes1, const QMap<int, QChar>& newRes2 = {}) {
        auto text = [](const QMap<int, QChar>& chars) {
            QString s(60, QLatin1Char('0'));
            for (auto it = chars.cbegin(); it != chars.cend(); ++it) s[it.key() - 1] = it.value();
            return s;
        };
        ASSERT_TRUE(db::exec(db::cnSys,
                             "UPDATE NewMst SET NewRes1 = ?, NewRes2 = ? WHERE NewId = ?",
                             {text(newRes1), text(newRes2), this->newId}));
    }

    qint32 product(const QString& name, qint32 groupId = 0) {
        return RateFixture::insertRow(db::cnMst, "PrdMst", "PrdId",
                                      {{"NewID", this->newId},
                                       {"PrdName", name},
                                       {"PrdGrpId", groupId},
                                       {"PrdUnit1Id", 1},
                                       {"LocId", 0}});
    }

    qint32 batch(const QString& code, qint32 prdId, const QString& name, const Batch& b = {}) {
        return RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                                      {{"NewId", this->newId},
                                       {"DocId", b.docId},
                                       {"DocDate", b.date},
                                       {"PrdId", prdId},
                                       {"PrdName", name},
                                       {"RetlCode", code},
                                       {"UnitId", 1},
                                       {"UnitName", "PCS"},
                                       {"PurRate", b.purRate},
                                       {"MRPRate", b.mrp},
                                       {"SalRate", b.salRate},
                                       {"WSQty", b.wsQty},
                                       {"WSRate", b.wsRate}});
    }

    void stock(qint32 prdId, double qty) {
        RateFixture::insertRow(db::cnYear, "OpStk", "OpStkId",
                               {{"NewId", this->newId},
                                {"OldId", this->oldId},
                                {"DocId", 85},
                                {"PrdId", prdId},
                                {"Qty", qty},
                                {"Rate", 1}});
    }

    // A rate-master row: general when actId is 0, else the party's.
    qint32 rate(qint32 prdId, const QString& date, qint32 actId, const QVariantMap& columns) {
        QVariantMap row = columns;
        row.insert("NewId", this->newId);
        row.insert("PrdId", prdId);
        row.insert("RateDate", date);
        row.insert("ActId", actId);
        row.insert("RateType", actId > 0 ? "2" : "1");
        return RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId", row);
    }

    // An active scheme of the type (subtype 1) for the whole year.
    qint32 activeScheme(const QString& schmType) {
        return RateFixture::insertRow(db::cnSet, "SchmMst", "SchmId",
                                      {{"NewId", this->newId},
                                       {"OldId", this->oldId},
                                       {"SchmType", schmType},
                                       {"SchmSubType", "1"},
                                       {"SchmStts", "1"},
                                       {"SchmFrDt", "2024-04-01"},
                                       {"SchmToDt", "2025-03-31"}});
    }

    // An active discount scheme of the product for the whole year.
    void scheme(qint32 prdId, double discRate, double discVal = 0) {
        const qint32 schmId = activeScheme("1");
        RateFixture::insertRow(db::cnSet, "SchmDisc", "SchmDiscId",
                               {{"SchmId", schmId},
                                {"PrdType", "3"},
                                {"TypeId", prdId},
                                {"DiscRate", discRate},
                                {"DiscVal", discVal}});
    }
};

class ScanWindow : public ScanData<OneCounterWindow> {
  protected:
    // Types the text on the current cell and presses Enter, as a cashier
    // does: the first key opens the editor, the rest go into it.
    static void type(sales::counter::FrmSalCounterTP& w, const QString& text) {
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, text.isEmpty() ? QStringLiteral("x") : text.left(1));
        if (text.isEmpty()) QTest::keyClick(w.txtGrid, Qt::Key_Backspace);
        if (text.size() > 1) QTest::keyClicks(w.txtGrid, text.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    static void typeAt(sales::counter::FrmSalCounterTP& w, int row, int col, const QString& text) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
        type(w, text);
    }
    static QString cell(sales::counter::FrmSalCounterTP& w, int row, int col) {
        return w.Fg->TextMatrix(row, col);
    }

    testing_support::BoxRecorder boxes;
};

}  // namespace counter_testing
