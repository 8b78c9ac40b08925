#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include "core/connections.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/drill_down.h"
#include "core/ui/drill_down.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// The screens a drill-down opened, each with the document its load found in
// lngShowTrnId (and cleared, as every entry screen does).
QList<QPair<QString, qint32>>& opened() {
    static QList<QPair<QString, qint32>> screens;
    return screens;
}

QWidget* standIn(const QString& name, const core::ScreenRequest& request) {
    auto* screen = new QWidget;
    screen->setObjectName(name);
    screen->setWindowTitle(request.caption);
    opened().append({name, core::ctx().lngShowTrnId});
    core::ctx().lngShowTrnId = 0;
    return screen;
}

class DrillDown : public ::testing::Test {
  protected:
    void SetUp() override {
        opened().clear();
        const qint16 newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        yearFile = CompanyFixture::yearFile(newId, oldId);
        login::InitGlobals();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        for (const char* name : {"frmRecVchrWP", "frmJVWP", "frmGRN"})
            core::RegisterScreen(name, [name](const core::ScreenRequest& r) {
                return standIn(QLatin1String(name), r);
            });
        for (const char* name : {"FrmSalCounterTP", "FrmPurRetl"})
            core::RegisterScreen(
                name,
                [name](const core::ScreenRequest& r) { return standIn(QLatin1String(name), r); },
                true);
        BoxRecorder noBoxes;
        window = new login::MDIOrvane24;
    }
    void TearDown() override {
        delete window;
        core::lists().closeAll();
    }
    // A posting of a kind and, when document is not 0, the link row of the
    // document that wrote it (engine 1: postings, 2: stock movements).
    void posting(int file1Id, int docId, int document = 0) {
        CompanyFixture::exec(yearFile, "Insert into File1 (File1Id, DocId) values (?, ?)",
                             {file1Id, QString::number(docId)});
        if (document) link(file1Id, 1, document);
    }
    void movement(int sf1Id, int docId, int document) {
        CompanyFixture::exec(yearFile, "Insert into SF1 (SF1Id, DocId) values (?, ?)",
                             {sf1Id, docId});
        link(sf1Id, 2, document);
    }
    void link(int engineTrnId, int engineId, int document) {
        CompanyFixture::exec(yearFile,
                             "Insert into MdlsDefM (MdlDefMId, MdlFrTrnId, EngnId, EngnFrTrnId) "
                             "values (?, ?, ?, ?)",
                             {++links, document, engineId, engineTrnId});
    }

    ProgramFolder folder;
    CompanyFixture companies;
    QString yearFile;
    login::MDIOrvane24* window = nullptr;
    int links = 0;
};

TEST_F(DrillDown, AReceiptOpensItsVoucherScreenShowingThatVoucher) {
    posting(41, 67, 900);  // a link row, which a voucher does not follow
    core::ShowActSrcDoc(41, 67, platform::db::cnYear, platform::db::cnMst);
    ASSERT_EQ(opened().size(), 1);
    EXPECT_EQ(opened()[0], qMakePair(QStringLiteral("frmRecVchrWP"), qint32(41)));
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
}

TEST_F(DrillDown, ACounterBillOpensANewCounterScreenThroughTheEntryFormSettings) {
    posting(42, 135, 77);
    core::ShowActSrcDoc(42, 135, platform::db::cnYear, platform::db::cnMst);
    ASSERT_EQ(opened().size(), 1);
    EXPECT_EQ(opened()[0], qMakePair(QStringLiteral("FrmSalCounterTP"), qint32(77)));
}

TEST_F(DrillDown, StockLinesOpenTheirDocumentByTheStockTable) {
    movement(5, 134, 61);  // a purchase: a new purchase screen in mode 1
    movement(6, 9, 62);    // a goods received note
    core::ShowStkSrcDoc(5, 134, platform::db::cnYear, platform::db::cnMst);
    core::ShowStkSrcDoc(6, 9, platform::db::cnYear, platform::db::cnMst);
    ASSERT_EQ(opened().size(), 2);
    EXPECT_EQ(opened()[0], qMakePair(QStringLiteral("FrmPurRetl"), qint32(61)));
    EXPECT_EQ(opened()[1], qMakePair(QStringLiteral("frmGRN"), qint32(62)));
    EXPECT_EQ(window->findChildScreen("FrmPurRetl")->windowTitle(), "Purchase");
}

TEST_F(DrillDown, KindsWithoutAScreenOrALinkOpenNothing) {
    const struct {
        int docId;
        bool link;
        qint32 showTrnId;  // what is left for a screen to read
    } cases[] = {
        {64, false, 43},   // a voucher kind without a screen keeps the id
        {160, false, 43},  // a receipt
        {175, true, 43},   // a receipt made from a bill: the link is not followed
        {154, true, 43},   // a debit note
        {7, false, 0},     // no link row: nothing at all
        {55, true, 88},    // a kind no screen shows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docId);
        core::ctx().lngShowTrnId = 0;
        CompanyFixture::exec(yearFile, "Delete from File1");
        CompanyFixture::exec(yearFile, "Delete from MdlsDefM");
        posting(43, c.docId, c.link ? 88 : 0);
        core::ShowActSrcDoc(43, c.docId, platform::db::cnYear, platform::db::cnMst);
        EXPECT_TRUE(opened().isEmpty());
        EXPECT_EQ(core::ctx().lngShowTrnId, c.showTrnId);
    }
}

// The kinds whose type code is a voucher's (receipt, payment, journal, debit
// and credit note, cash deposit and withdrawal) are the voucher kinds, and
// no other kind is.
TEST(VoucherKinds, AreTheKindsOfTheVoucherTypeCodes) {
    const QStringList voucherCodes{"RCPT", "PMNT", "JV", "DRNT", "CRNT", "CSDP", "CSWT"};
    for (int docId = -1; docId <= 300; ++docId)
        EXPECT_EQ(core::IsVoucherKind(docId), voucherCodes.contains(core::GetDocType(docId)))
            << docId << " " << core::GetDocType(docId).toStdString();
}

}  // namespace
