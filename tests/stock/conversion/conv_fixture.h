/*
 * Prepares the data and the window that the conversion tests share. ConvTest fills the master and
 * year databases through its RateFixture and can write a finished conversion row by row, so a test
 * can start from saved data without going through the window's own save. ConvScreenTest builds on
 * it by setting the edit/delete password, answering its prompt and owning the window. The base
 * SetUp has to run first, as the password belongs to the company it uses. A test stores its data,
 * then calls open() and openNumber().
 */
#pragma once
// A company and year with an input product (a bag of 50 grams) and two
// pack products, units "BAG", "GM" and "PKT", saved conversions written as
// their rows (an output document, its consumed-input document and their
// stock links), and the conversion window opened offscreen with the
// edit/delete password answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <memory>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/db.h"
#include "stock/conversion/FrmMatConv.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

namespace conv_testing {

namespace db = platform::db;
using namespace stock::conversion;
using testing_support::RateFixture;

inline const QString kDate = QStringLiteral("2024-06-10");

class ConvTest : public ::testing::Test {
  protected:
    // Owns the company and year that the rows below refer to through f.newId and f.oldId.
    RateFixture f;
    qint32 bag = 0, gm = 0, pkt = 0;  // units
    qint32 rice = 0, pack1 = 0, pack5 = 0;

    // Units come before products because a product row stores the ids of its two units. One bag
    // holds 50 grams, and the packs hold 1 and 5 grams.
    void SetUp() override {
        bag = unit("BAG");
        gm = unit("GM");
        pkt = unit("PKT");
        rice = product("RICE BULK", "RB", bag, gm, 50);
        pack1 = product("RICE 1G", "R1", pkt, gm, 1);
        pack5 = product("RICE 5G", "R5", pkt, gm, 5);
    }

    // Static, as a unit row carries no company id.
    static qint32 unit(const char* name) {
        return RateFixture::insertRow(db::cnMst, "UnitMst", "UnitId",
                                      {{"UnitName", name}, {"UnitSName", name}});
    }
    // The minimum and re-order levels are 0, so a test about missing stock has to set its own.
    qint32 product(const QString& name, const QString& code, qint32 packUnit, qint32 contUnit,
                   double conv) {
        return RateFixture::insertRow(db::cnMst, "PrdMst", "PrdId",
                                      {{"NewID", f.newId},
                                       {"PrdName", name},
                                       {"PrdCode", code},
                                       {"PrdUnit1Id", packUnit},
                                       {"Unit2Id", contUnit},
                                       {"UnitConv", conv},
                                       {"PrdMinLevel", 0},
                                       {"PrdReOrd", 0}});
    }

    // A stock link of a document to its stock header.
    qint32 link(qint32 spId, int docId) {
        // The stock header is written first because the link row needs its id, which is also what
        // is returned.
        const qint32 sf1 = RateFixture::insertRow(
            db::cnYear, "SF1", "SF1Id",
            {{"NewID", f.newId}, {"OldId", f.oldId}, {"DocId", docId}, {"DocDate", kDate}});
        RateFixture::insertRow(
            db::cnYear, "MdlsDefM", "MdlDefMId",
            {{"MdlId", 2}, {"EngnId", 2}, {"MdlFrTrnId", spId}, {"EngnFrTrnId", sf1}});
        return sf1;
    }

    // Ids of the rows written: the output document, the input document, which stays 0 when none
    // was asked for, and the output lines in the order given.
    struct Saved {
        qint32 out = 0, in = 0;
        QList<qint32> lines;
    };
    // A conversion of the prefix and number: lines of (product, packs,
    // rate, code) from 0.3 bags of rice with 5 grams wasted worth 50.
    Saved saveConv(const QString& prefix, int number,
                   const QList<std::tuple<qint32, double, double, QString>>& lines,
                   bool withInput = true) {
        Saved s;
        // The output document has type 200 and its input 201. Both carry the same prefix and
        // number, so the type tells them apart.
        s.out = f.addDocument(200, kDate, {{"DocPref", prefix}, {"DocNo", number}});
        int sr = 0;
        for (const auto& [prdId, packs, rate, code] : lines)
            s.lines << f.addLine(s.out, prdId, packs, rate,
                                 {{"SrNo", ++sr},
                                  {"Qty1", prdId == pack5 ? 5 : 1},
                                  {"Unit1ID", gm},
                                  {"UnitId", pkt},
                                  {"RetlCode", code},
                                  {"MRPRate", 20},
                                  {"ExRate", rate},
                                  {"PrdExt5", "1"}});
        link(s.out, 200);
        // Stopping here leaves an output document that has no input document beside it.
        if (!withInput) return s;
        s.in = f.addDocument(
            201, kDate,
            {{"DocPref", prefix}, {"DocNo", number}, {"DiscRate", 0.3}, {"DiscVal", bag}});
        f.addLine(s.in, rice, 0.3, 50, {{"SrNo", 1}, {"Qty1", 5}, {"Unit1ID", gm}});
        link(s.in, 201);
        return s;
    }

    // Returns the first column of the first row as a number, or -1 when the query fails or finds
    // no row, so that a failed query cannot pass for a count of 0.
    static int count(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        if (!db::select(db::cnYear, sql, values, &q) || !q.next()) return -1;
        return q.value(0).toInt();
    }
};

class ConvScreenTest : public ConvTest {
  protected:
    std::unique_ptr<FrmMatConv> screen;

    void SetUp() override {
        ConvTest::SetUp();
        bool found = false;
        ASSERT_TRUE(login::SetEditDeletePassword(f.newId, QStringLiteral("secret"), &found));
        // The prompt waits for an answer, so the responder types the password and confirms it.
        login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(QStringLiteral("secret"));
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        // The window is destroyed while the responder and the base fixture's data are still there.
        // The responder is shared between tests and must not outlast this one.
        screen.reset();
        login::frmEdtDelPass::setResponder({});
    }
    void open() {
        // 2 opens the conversion mode. On a second call the new window is built before the old one
        // is destroyed.
        screen = std::make_unique<FrmMatConv>(2);
        screen->show();
        // Offscreen, the window has to be made active by hand for focus and keys to reach its
        // controls.
        QApplication::setActiveWindow(screen.get());
    }
    // Leaves the number box with the number typed.
    void openNumber(const QString& prefix, const QString& number) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(number);
        // Setting the text does not count as leaving the box, so the validation is called
        // directly.
        screen->TxtDocNo_Validate();
    }
};

}  // namespace conv_testing
