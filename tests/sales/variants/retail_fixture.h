#pragma once
// A retail bill screen of one kind opened offscreen on a company with its
// year, with the rows the screens read (products with rates, saved bills,
// customers, accounts) and helpers that type into its grid as the staff do.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/company_options.h"
#include "login/frmEdtDelPass.h"
#include "platform/text_print.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/trade/trade_fixture.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "support/box_recorder.h"
#include "support/document_fixture.h"
#include "support/grid_typing.h"
#include "support/rate_fixture.h"

namespace retail_testing {

using sales::retail::RetailBillScreen;
using sales::retail::RetailKind;
using State = RetailBillScreen::State;
namespace db = platform::db;

// The prints handed to the printer while it lives, recorded, not printed.
class RecordedHandOvers : public QList<platform::PrinterHandOver> {
  public:
    RecordedHandOvers() {
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            append(handOver);
            return platform::HandOverResult{};
        });
    }
    ~RecordedHandOvers() { platform::setPrinterHandOver({}); }
    RecordedHandOvers(const RecordedHandOvers&) = delete;
    RecordedHandOvers& operator=(const RecordedHandOvers&) = delete;
};

class RetailTest : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
        taxPosition("1");
    }
    void TearDown() override {
        screen.reset();
        login::frmEdtDelPass::setResponder({});
        TradeTest::TearDown();
    }

    void open(RetailKind kind) {
        screen = std::make_unique<RetailBillScreen>(kind);
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    // Opens the screen on a new bill of the prefix (the counter bill opens
    // on one).
    void startNew(RetailKind kind, const QString& prefix = "A") {
        open(kind);
        if (kind == RetailKind::Counter) return;
        testing_support::BoxRecorder boxes;
        if (kind == RetailKind::CashBill) boxes.answer(platform::vbYes);
        screen->TxtDocPrefix->setText(prefix);
        screen->CmdNew->click();
        ASSERT_EQ(screen->state(), State::New);
    }
    // The return's tax position (the fourth character of its option text).
    void taxPosition(const QString& position) {
        db::exec(db::cnSet, "Delete from FormDef where FormName = 'FrmSalRetTP'");
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into FormDef (FormDefId, NewId, OldId, FormName, Ext1) "
                             "values (901, ?, ?, 'FrmSalRetTP', ?)",
                             {newId, oldId, "000" + position}));
    }
    // The company's option text: rounding unit and style, then the code style.
    void options(const QString& roundingAndStyle, const QString& codeStyle) {
        ASSERT_TRUE(core::WriteOptionString(core::OptionString::NewRes1,
                                            "000" + roundingAndStyle + codeStyle));
    }
    qint32 addProduct(const QString& name, double saleRate,
                      const QString& rateDate = "2024-04-01") {
        const qint32 prdId = companies.addProduct(newId, name, name.left(3));
        rate(prdId, "1", 0, saleRate, rateDate);
        return prdId;
    }
    // A rate-master row: a general rate (type "1", no party) or a party's ("2").
    void rate(qint32 prdId, const char* type, qint32 actId, double saleRate, const QString& date) {
        const QVariantMap row{{"NewId", newId}, {"PrdId", prdId},   {"RateDate", date},
                              {"ActId", actId}, {"RateType", type}, {"SalRate", saleRate}};
        testing_support::RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId", row);
    }
    // A saved document of the kind with one line.
    qint32 addDoc(qint16 docId, const QString& prefix, int number, const QString& date) {
        return testing_support::DocumentFixture(newId, oldId)
            .addDocument(docId, {{"DocPref", prefix}, {"DocNo", number}, {"DocDate", date}},
                         {{QStringLiteral("Item %1").arg(++items_), 1, 100, 0}});
    }
    // A saved line of the product with a retail code.
    void codedLine(qint16 docId, const QString& date, qint32 prdId, const QString& code, double mrp,
                   double saleRate = 0) {
        const qint32 spId = addDoc(docId, "P", ++items_, date);
        testing_support::DocumentFixture(newId, oldId)
            .setLineColumns(
                spId, 1,
                {{"PrdId", prdId}, {"RetlCode", code}, {"MRPRate", mrp}, {"ExRate", saleRate}});
    }
    void contact(qint32 cntId, const QString& code, const QString& f, const QString& m,
                 const QString& l, qint32 actId) {
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) values (?, ?, ?, ?, ?, ?, ?)",
                             {cntId, newId, code, f, m, l, actId}));
    }
    qint32 account(const QString& name, qint32 group, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, group);
        EXPECT_TRUE(
            db::exec(db::cnMst, "update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id}));
        return id;
    }

    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    // A product typed into the product list of the row's name cell.
    void typeName(int row, const QString& name) {
        at(row, 2);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText(name);
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    }
    QString cell(int row, int col) const { return screen->Fg->TextMatrix(row, col); }
    QString tag(const QWidget* w) const { return platform::Tag(w); }

    std::unique_ptr<RetailBillScreen> screen;
    QString password;

  private:
    int items_ = 0;
};

}  // namespace retail_testing
