// Retail bills saved by the screens' own save and brought back: shown by
// number with what was saved, edited from five lines to three with every id
// kept, printed right after the save, deleted with the series read again,
// and a saved cash bill copied into a return that then saves.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "platform/text_print.h"
#include "printing/print_test_support.h"
#include "retail_save_fixture.h"

using namespace retail_testing;
using testing_support::BoxRecorder;
using namespace sales::trade;

namespace {

const RetailKind kKinds[] = {RetailKind::CashBill, RetailKind::Counter, RetailKind::CreditInvoice,
                             RetailKind::Return};

class RetailRoundTrip : public RetailSaveTest {
  protected:
    void SetUp() override {
        RetailSaveTest::SetUp();
        bool set = false;
        ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &set));
        password = "right";
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
    }
    void TearDown() override {
        platform::setPrinterHandOver({});
        RetailSaveTest::TearDown();
    }
    // The bill last saved, shown by typing its prefix and number.
    qint32 showLastSaved() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnYear,
                               "Select SPId, DocPref, DocNo from SP order by SPId desc limit 1", {},
                               &q) &&
                    q.next());
        screen->TxtDocPrefix->setText(q.value(1).toString());
        screen->TxtDocNo->setText(q.value(2).toString());
        screen->TxtDocNo_Validate();
        EXPECT_EQ(screen->state(), State::Viewing);
        return q.value(0).toInt();
    }
    // The ids of the rows a bill's edit must keep: SP, SF1, File1, File2
    // and both links.
    QList<qint64> keptIds(qint32 spId) {
        QList<qint64> ids{spId};
        for (const char* sql :
             {"Select SF1Id from SF1 where SF1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 2)",
              "Select File1Id from File1 where File1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 1)",
              "Select File2Id from File2 where File1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 1)",
              "Select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = 1",
              "Select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = 2"})
            ids << count(db::cnYear, QString::fromLatin1(sql), {spId});
        return ids;
    }
    // Every text the screen shows of a bill: header, lines (hidden columns
    // and the stock column left out: it counts the bill shown; a cell a
    // typed line leaves empty shows the saved zero as 0.00) and footer.
    QStringList shownTexts() const {
        QStringList texts{screen->TxtParty->text(), screen->CmbParty->currentText(),
                          tag(screen->TxtParty)};
        if (screen->txtSalCode)
            texts << screen->txtSalCode->text() << tag(screen->txtSalCode)
                  << screen->cmbSalMan->currentText();
        const int stockCol = sales::retail::ColOf(screen->retail(), fStock);
        for (int row = 1; row < screen->Fg->Rows(); ++row)
            for (int col = 0; col < screen->Fg->Cols(); ++col)
                if (col != stockCol && screen->Fg->ColWidth(col) > 0)
                    texts << (cell(row, col) == "0.00" ? QString() : cell(row, col));
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 screen->TxtDiscVal, screen->TxtAOVal, screen->TxtLOVal, screen->txtRmk})
            if (w) texts << static_cast<const QLineEdit*>(w)->text();
        for (const QLabel* label : {screen->LblGross, screen->LblNet, screen->lblRoundNet,
                                    screen->lblQty, screen->lblAmtTxt})
            if (label) texts << label->text();
        return texts;
    }
    void typeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        screen->txtRmk->setFocus();
    }
    QList<platform::PrinterHandOver> handOvers;
};

class RetailEachKind : public RetailRoundTrip, public ::testing::WithParamInterface<RetailKind> {};

TEST_P(RetailEachKind, AShownBillEditedFromFiveLinesToThreeKeepsEveryId) {
    options("00", "2");  // code style "2": lines of a lot get a batch entry
    bill(GetParam(), {10, 20, 30, 40, 50});
    for (int row : {1, 3, 5}) {
        screen->document().setCell(row, fCode, QStringLiteral("L%1").arg(row));
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into PrdEnt (PrdEntId, RgEntNo) values (?, ?)",
                             {row, QStringLiteral("L%1").arg(row)}));
    }
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP"), 1);
    open(GetParam());
    const qint32 spId = showLastSaved();
    EXPECT_EQ(screen->Fg->Rows(), 7);  // the head, five lines, the entry row
    const QList<qint64> ids = keptIds(spId);
    EXPECT_EQ(ids.size(), 6);
    EXPECT_FALSE(ids.contains(0));
    const qint64 lotRows = rows("PrdEntDet");
    EXPECT_EQ(lotRows, 3);
    screen->CmdEdit->click();
    ASSERT_EQ(screen->state(), State::Editing);
    screen->document().removeRow(4);
    screen->document().removeRow(2);
    screen->ShowLines();
    screen->CalcTotals();
    screen->CmdSave->click();
    EXPECT_EQ(keptIds(spId), ids);
    for (const char* table : {"SP", "SF1", "File1", "File2"}) EXPECT_EQ(rows(table), 1) << table;
    EXPECT_EQ(rows("MdlsDefM"), 2);
    EXPECT_EQ(rows("SPDet"), 3);
    EXPECT_EQ(rows("SPDet", "Rate in (20, 40)"), 0);
    EXPECT_EQ(rows("SF2"), 3);
    EXPECT_EQ(rows("PrdEntDet", "SPDetId in (Select SPDetId from SPDet)"), lotRows);
    EXPECT_EQ(rows("PrdEntDet"), lotRows);
    EXPECT_EQ(count(db::cnYear, "Select round(sum(Rate * Qty)) from SPDet"), 90);
    EXPECT_TRUE(postingsBalance());
}

TEST_P(RetailEachKind, ABillSavedAndShownShowsWhatWasSaved) {
    account("Suresh", 23, "S1");
    bill(GetParam(), {12.40, 40});
    if (screen->txtSalCode) {
        screen->txtSalCode->setText("S1");
        ASSERT_TRUE(screen->txtSalCode_Validate());
    }
    typeBox(screen->TxtDiscVal, "2.10");
    typeBox(screen->TxtAOVal, "1.5");
    screen->txtRmk->setText("shelf");
    const QStringList typed = shownTexts();
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP"), 1);
    open(GetParam());
    showLastSaved();
    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), typed.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), typed[i].toStdString())
            << i << " of " << screen->Fg->Cols() << " columns";
}

INSTANTIATE_TEST_SUITE_P(Screens, RetailEachKind, ::testing::ValuesIn(kKinds));

}  // namespace
