#pragma once
// A trade document screen being filled in: parties with codes, lines put
// straight into the document, the edit/delete password answered, and the
// save replaced by one that records the request it is handed.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "login/frmEdtDelPass.h"
#include "platform/ui/tags.h"
#include "sales/trade/trade_save.h"
#include "support/box_recorder.h"
#include "trade_screen_fixture.h"

namespace trade_testing {

class TradeEntryTest : public TradeScreenTest {
  protected:
    void SetUp() override {
        TradeScreenTest::SetUp();
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        TradeScreenTest::TearDown();
    }

    // An account of the group with its code.
    qint32 account(const QString& name, qint32 group, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, group);
        EXPECT_TRUE(platform::db::exec(
            platform::db::cnMst, "update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id}));
        return id;
    }

    // Opens the screen on a new document of the prefix, number 1.
    void startNew(sales::trade::TradeKind kind, const QString& prefix = "A") {
        open(kind);
        testing_support::BoxRecorder boxes;
        if (kind != sales::trade::TradeKind::Challan) boxes.answer(platform::vbYes);
        screen->TxtDocPrefix->setText(prefix);
        screen->CmdNew->click();
        ASSERT_EQ(screen->state(), sales::trade::TradeDocScreen::State::New);
    }

    // Lines with these quantities and rates, put straight into the document;
    // the totals follow.
    void putLines(const QList<std::pair<double, double>>& qtyRates) {
        using namespace sales::trade;
        TradeDocument& doc = screen->document();
        doc.clearLines();
        for (const auto& [qty, rate] : qtyRates) {
            const int row = doc.rowCount();
            doc.setCell(row, fName, QStringLiteral("Item %1").arg(row));
            doc.setCell(row, fPrdId, QString::number(row));
            doc.setCell(row, fQty, QString::number(qty, 'f', 2));
            doc.setCell(row, fRate, QString::number(rate, 'f', 2));
            doc.setCell(row, fAmount, QString::number(qty * rate, 'f', 2));
            doc.setCell(row, fTotal, QString::number(qty * rate, 'f', 2));
            doc.appendRow();
        }
        screen->CalcTotals();
        screen->ShowLines();
    }

    // The saved document of the prefix, number 1, shown and put under Edit.
    void showAndEdit(const QString& prefix) {
        using sales::trade::TradeDocScreen;
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText("1");
        screen->TxtDocNo_Validate();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Shown);
        screen->CmdEdit->click();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Edit);
    }

    void choose(qint32 partyId) { platform::SetTag(screen->TxtParty, QString::number(partyId)); }

    // The open screen's save hands its request here and answers with
    // `outcome`.
    void recordSaves() {
        ASSERT_TRUE(screen);
        screen->saveTradeDoc = [this](const sales::trade::TradeSaveRequest& request) {
            saved = request;
            savedLines = request.doc ? request.doc->rowCount() - 1 : 0;
            return outcome;
        };
    }
    sales::trade::TradeSaveOutcome committed(qint32 spId, qint64 docNo = 1) {
        sales::trade::TradeSaveOutcome o;
        o.spId = spId;
        o.docNo = docNo;
        return o;
    }

    QString password;
    std::optional<sales::trade::TradeSaveRequest> saved;
    int savedLines = 0;
    sales::trade::TradeSaveOutcome outcome;
};

}  // namespace trade_testing
