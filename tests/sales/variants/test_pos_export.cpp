// The export of a transfer-out bill from the two point-of-sale screens: one
// row a grid line in a fresh exchange file, the party of each window, an
// export under the same name again, and the ways it stops.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/transfer_export.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "platform/files.h"
#include "pos_fixture.h"

namespace {

using namespace pos_testing;
using core::FrmStkTfrOExt;

const QString kFailureTitle = QStringLiteral("Vornix internal error(Expot To File)");

class PosExport : public PosScreens {
  protected:
    void TearDown() override {
        FrmStkTfrOExt::setResponder({});
        PosScreens::TearDown();
    }
    // The transfer-out screen with lines of the product, 2 and 3 of it.
    PosScreen& transferOut(bool commonWindow, int lines) {
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw(3)) : pos(3);
        w.Fg->setRows(lines + 2);
        for (int row = 1; row <= lines; ++row) {
            const auto put = [&](int lineCol, const QString& text) {
                w.Fg->setTextMatrix(row, sales::variants::PosGridColumn(w.window(), lineCol), text);
            };
            put(sales::colRetlCode, QString("R%1").arg(row));
            put(sales::colPrdName, "Basmati Rice");
            put(sales::colPrdId, "77");
            put(sales::colQty, QString::number(row + 1));
            put(sales::colUnit, "Kg");
            put(sales::colUnitId, "2");
            put(sales::colMRP, "60.00");
            put(sales::colRate, "55.50");
            put(sales::colWSQty, "10");
            put(sales::colWSRate, "50");
        }
        w.txtRmk->setText("to branch");
        return w;
    }
    // The dialog answered with the target folder and the name; its own
    // proposal kept.
    void exportAs(const QString& name) {
        FrmStkTfrOExt::setResponder([=, this](FrmStkTfrOExt& d) {
            proposed = d.TxtPatName->text() + "|" + d.txtFileName->text();
            d.TxtPatName->setText(target.path());
            d.txtFileName->setText(name);
            d.CmdExport->click();
        });
    }
    // The rows of the exchange file in TfrId order, ";" between them.
    QString rows(const QString& columns) {
        db::PrivateConnection file(target.path() + "/stock.MDB");
        QSqlQuery q(db::database(file.name()));
        q.exec("SELECT group_concat(" + columns +
               ", ';') FROM (SELECT * FROM Transfer ORDER BY "
               "TfrId)");
        return q.next() ? q.value(0).toString() : QString();
    }

    QTemporaryDir target;
    QString proposed;
};

TEST_F(PosExport, EachGridLineIsARowOfOneDocument) {
    for (const bool commonWindow : {false, true}) {
        PosScreen& w = transferOut(commonWindow, 2);
        exportAs("stock");
        boxes.answer(platform::vbOK);
        w.cmdExport->click();
        EXPECT_EQ(proposed,
                  QDir::cleanPath(platform::files::programFolder()) + "|StkTfr-Main-15-06-2024");
        EXPECT_EQ(boxes.last().prompt,
                  "Record Exported in ' " + target.path() + "/stock.Mdb ' File Successfully ");
        EXPECT_EQ(boxes.last().title, "Export To File");
        // The walk-in customer as each window's party list shows it.
        const QString party = commonWindow ? w.CmbParty->currentText() : "WALK IN";
        // The account of the walk-in customer's code.
        const QString account =
            scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTCode = 'WI'").toString();
        const QString row = w.TxtDocNo->text() + ".0|" + party + "|" + account +
                            "|R%1|77.0|%2.0|2.0|Kg|60.0|55.5|10.0|50.0|to branch";
        EXPECT_EQ(rows("DocNo || '|' || PartyName || '|' || PartyNo || '|' || ProdCode || '|' || "
                       "ProdNo || '|' || Qty || '|' || UnitNo || '|' || UnitName || '|' || MRP "
                       "|| '|' || Rate || '|' || WSQty || '|' || WSRate || '|' || Remarks"),
                  row.arg(1).arg(2) + ";" + row.arg(2).arg(3))
            << commonWindow;
        EXPECT_EQ(rows("TfrId"), "1;2");

        // Again under the same name: only this export's rows.
        PosScreen& again = transferOut(commonWindow, 1);
        boxes.answer(platform::vbOK);
        again.cmdExport->click();
        EXPECT_EQ(rows("TfrId || '/' || ProdCode"), "1/R1") << commonWindow;
    }
}

TEST_F(PosExport, ABillWithoutLinesMakesAnEmptyFile) {
    PosScreen& w = transferOut(false, 0);
    exportAs("stock");
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    EXPECT_EQ(boxes.last().title, "Export To File");
    EXPECT_TRUE(QFileInfo::exists(target.path() + "/stock.MDB"));
    EXPECT_EQ(rows("TfrId"), "");
}

TEST_F(PosExport, CloseWithYesWritesNothing) {
    PosScreen& w = transferOut(true, 1);
    FrmStkTfrOExt::setResponder([this](FrmStkTfrOExt& d) {
        d.TxtPatName->setText(target.path());
        boxes.answer(platform::vbYes);
        d.CmdClose->click();
    });
    w.cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

// A template that is not there, or rows that cannot be written: the
// library's box, no success and no file.
TEST_F(PosExport, AFailureIsToldAndLeavesNoFile) {
    const struct {
        const char* what;
        std::function<void()> breakIt;
    } cases[] = {
        {"template",
         [] { QFile::remove(platform::files::inProgramFolder(core::kTransferTemplate)); }},
        {"names", [] { db::close(db::cnMst); }},
    };
    for (const auto& c : cases) {
        PosScreen& w = transferOut(false, 1);
        exportAs("stock");
        c.breakIt();
        boxes.clear();
        boxes.answer(platform::vbOK);
        w.cmdExport->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << c.what;
        EXPECT_EQ(boxes.last().title, kFailureTitle) << c.what;
        EXPECT_TRUE(boxes.last().prompt.startsWith("Vornix library detected following error."))
            << c.what;
        EXPECT_FALSE(QFileInfo::exists(target.path() + "/stock.MDB")) << c.what;
    }
}

}  // namespace
