// The voucher print dialog: its caption by kind, what it hands the report
// engine for each kind (template, selection, data files, formulas) and what
// the shipped templates make of a voucher, the cheque, the file output, and
// the text prints on the printer.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "accounts/RptVoucherWP.h"
#include "app/wiring.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace voucher_print_test {

using accounts::RptVoucherWP;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::AccountsPostingLine;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace rpt = platform::reports;

// Every test but the caption and registration ones books a voucher in the test company, points the
// working context at it and presses OK in the dialog. What comes out is caught in one of two
// lists: runs for what goes through the report engine, handOvers for the text files sent to the
// printer. A test can therefore also tell which of the two ways a print took.
class VoucherPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::WorkingContext& c = core::ctx();
        // The heading formulas checked below are built from these fields: the two address lines
        // are joined by a blank, and city and zip become "Pune - 411001". The amount in words is
        // read back from the printed cheque.
        c.strCompName = "Shree Traders";
        c.strCompAdd1 = "12 Market Road";
        c.strCompAdd2 = "Near Bus Stand";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strAmtWords = "Rupees One Thousand Only";
        rpt::setReportWatcher([this](const rpt::ReportRecord& record) { runs << record; });
        // The hand-over only notes the file and returns a default result, so a test can open the
        // text file by its path afterwards.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
        dialog = std::make_unique<RptVoucherWP>();
    }
    // Both hooks hold a pointer to this fixture, so they must be taken out before it is destroyed,
    // or a later print would write into lists that are gone. The dialog goes first, while the
    // hooks still stand.
    void TearDown() override {
        dialog.reset();
        rpt::setReportWatcher({});
        platform::setPrinterHandOver({});
    }
    // Date, prefix and number are the same for each voucher booked here, so only the returned id
    // tells two of them apart. The callers give the lines the opposite effect to the own account's
    // ("1" against "2") and amounts that add up to the voucher's; this helper does not compare
    // them.
    qint32 voucher(int docId, qint32 actId, const QString& effect, double amount,
                   const QList<AccountsPostingLine>& lines, const QString& chqNo = "") {
        AccountsPosting p;
        p.docId = docId;
        p.date = QDate(2024, 7, 15);
        p.docPref = "V";
        p.docNo = 5;
        p.actId = actId;
        p.effect = effect;
        p.amount = amount;
        p.remark = "Remark";
        p.chqNo = chqNo;
        p.lines = lines;
        return company.addPosting(p);
    }
    // Two lines, 600 + 400 = 1000, so that a run over this voucher must give two rows.
    qint32 receipt() {
        return voucher(67, AccountsFixture::kCash, "1", 1000,
                       {{AccountsFixture::kMohan, "2", 600}, {AccountsFixture::kAsha, "2", 400}});
    }
    // The dialog gets no arguments: it finds the kind and the voucher in the working context.
    // SetUp builds it before a voucher exists, so this must be called before OK is pressed, not
    // before the dialog is made.
    void target(qint16 docId, qint32 id) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = id;
    }
    // The format name is the template's file name, and the same name is expected back as the
    // template of the run.
    void chooseWindowFormat(qint16 docId, const QString& name) {
        CompanyFixture::exec(CompanyFixture::companyFile("X", company.newId),
                             "Insert into PrnFrmt (NewId, OldId, DocId, FrmtName, FrmtListId, "
                             "FormListId, RptHdng) values (?, 1, ?, ?, 0, 0, '')",
                             {company.newId, docId, name});
    }
    // A helper that returns a value cannot use ASSERT, so an empty list is reported as a failure
    // and an empty record is returned instead of calling last() on nothing. The reference points
    // into runs: take it anew after each press of OK, since adding a record may move the others.
    const rpt::ReportRecord& lastRun() {
        static const rpt::ReportRecord none;
        EXPECT_FALSE(runs.isEmpty());
        return runs.isEmpty() ? none : runs.last();
    }
    // Keeps only what follows the last slash, as the folder before it is not what the tests
    // compare.
    QString templateOf(const rpt::ReportRecord& record) {
        return record.run.templatePath.section('/', -1);
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QList<rpt::ReportRecord> runs;
    QList<platform::PrinterHandOver> handOvers;
    std::unique_ptr<RptVoucherWP> dialog;
};

TEST_F(VoucherPrint, IsCaptionedByTheKindItPrints) {
    const QList<QPair<qint16, QString>> cases{
        {62, "Cash Deposit Report"},    {63, "Cash Withdrawal Report"},
        {67, "Receipt Voucher Report"}, {68, "Payment Voucher Report"},
        {69, "Jernal Voucher Report"},  {70, "Debit Note Report"},
        {71, "Credit Note Report"}};
    // The kind is set after the dialog is constructed and before it is shown, so the caption has
    // to be worked out on showing.
    for (const auto& [docId, caption] : cases) {
        RptVoucherWP shown;
        core::ctx().intDocId = docId;
        shown.show();
        EXPECT_EQ(shown.windowTitle(), caption);
    }
    // A kind outside the table, here 5, gets the general caption.
    RptVoucherWP other;
    core::ctx().intDocId = 5;
    other.show();
    EXPECT_EQ(other.windowTitle(), "Report View");
}

TEST_F(VoucherPrint, ReceiptRunsItsChosenTemplateOverTheVoucherAndPrintsAgainOnOk) {
    chooseWindowFormat(67, "RptRctVchrWP.rpt");
    const qint32 id = receipt();
    target(67, id);
    dialog->cmdOk->click();
    dialog->cmdOk->click();
    ASSERT_EQ(runs.size(), 2);
    const rpt::ReportRecord& run = lastRun();
    EXPECT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(templateOf(run), "RptRctVchrWP.rpt");
    EXPECT_EQ(run.run.selectionFormula, QString("{File1.File1Id} = %1 and {File1.File1Id} = "
                                                "{File2.File1Id}")
                                            .arg(id));
    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(
        run.run.dataFiles,
        (QMap<int, QString>{{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}, {3, c.strMstDb}}));
    // Only the first three formulas are compared; others may follow them without failing the test.
    EXPECT_EQ(run.run.formulas.mid(0, 3),
              (QStringList{"CompName= 'Shree Traders'", "Address= '12 Market Road Near Bus Stand'",
                           "City= 'Pune - 411001'"}));
    EXPECT_EQ(run.run.destination, rpt::Destination::Window);
    // ASSERT stops the test here if the count is wrong, because the next lines index both rows.
    // They come in the order the lines were booked, so the second row holds the 400.
    ASSERT_EQ(run.rendered.rows.size(), 2);
    EXPECT_EQ(run.rendered.rows[0].value("LineName").toString(), "Mohan");
    EXPECT_EQ(run.rendered.rows[1].value("Amt").toString(), "400.00");
    EXPECT_TRUE(run.rendered.html.contains("Shree Traders"));
    EXPECT_TRUE(run.rendered.html.contains("1000.00"));
}

TEST_F(VoucherPrint, EveryKindsTemplateReadsItsVoucher) {
    struct Case {
        qint16 docId;
        const char* tpl;
        const char* selectionTail;
        int rows;
    };
    const qint32 deposit =
        voucher(62, AccountsFixture::kRavi, "1", 5000, {{AccountsFixture::kCash, "2", 5000}});
    // The notes make up the deposit: 1000 x 4 + 500 x 2 = 5000. The deposit's template reads these
    // rows, hence two rows for a voucher with one line, the first worth 4000.00.
    CompanyFixture::exec(CompanyFixture::yearFile(company.newId, company.oldId),
                         "Insert into File4 (File1Id, Note, Nos) values (?, '1000', 4), "
                         "(?, '500', 2)",
                         {deposit, deposit});
    const qint32 withdrawal = voucher(63, AccountsFixture::kRavi, "2", 2000,
                                      {{AccountsFixture::kCash, "1", 2000}}, "123456");
    const qint32 journal =
        voucher(69, AccountsFixture::kRent, "1", 300, {{AccountsFixture::kCash, "2", 300}});
    const qint32 debit =
        voucher(70, AccountsFixture::kMohan, "1", 80, {{AccountsFixture::kSales, "2", 80}});
    const qint32 credit =
        voucher(71, AccountsFixture::kMohan, "2", 80, {{AccountsFixture::kSalesReturns, "1", 80}});
    // The tail is what each kind adds to the selection by voucher id: the deposit joins its notes
    // in File4, the withdrawal joins nothing, and the journal and the two notes join their lines
    // in File2.
    const QList<QPair<Case, qint32>> cases{
        {{62, "RptCashDep.rpt", " and {File1.File1Id} = {File4.File1Id}", 2}, deposit},
        {{63, "RptCashWi.rpt", "", 1}, withdrawal},
        {{69, "RptJVWP.rpt", " and {File1.File1Id} = {File2.File1Id}", 1}, journal},
        {{70, "RptDrNoteWP.rpt", " and {File1.File1Id} = {File2.File1Id}", 1}, debit},
        {{71, "RptCrNoteWP.rpt", " and {File1.File1Id} = {File2.File1Id}", 1}, credit}};
    for (const auto& [c, id] : cases) {
        target(c.docId, id);
        dialog->cmdOk->click();
        const rpt::ReportRecord& run = lastRun();
        SCOPED_TRACE(c.tpl);
        EXPECT_TRUE(run.error.ok()) << run.error.description.toStdString();
        EXPECT_EQ(templateOf(run), c.tpl);
        EXPECT_EQ(run.run.selectionFormula,
                  QString("{File1.File1Id} = %1").arg(id) + QLatin1String(c.selectionTail));
        EXPECT_EQ(run.rendered.rows.size(), c.rows);
    }
    // One press per case in table order puts the deposit at index 0 and the withdrawal at index 1.
    EXPECT_EQ(runs[0].run.dataFiles.size(), 3);
    EXPECT_EQ(runs[0].rendered.rows[0].value("Amount").toString(), "4000.00");
    EXPECT_EQ(runs[1].run.dataFiles,
              (QMap<int, QString>{{0, core::ctx().strYrDb}, {1, core::ctx().strMstDb}}));
    // The bank is the withdrawal's own account, not the account on its line.
    EXPECT_EQ(runs[1].rendered.rows[0].value("BankName").toString(), "Ravi Traders");
}

TEST_F(VoucherPrint, AReceiptWithoutAWindowTemplateEndsInTheInformativeBox) {
    CompanyFixture::exec(CompanyFixture::companyFile("X", company.newId),
                         "Delete from PrnFrmt where DocId = 67");
    target(67, receipt());
    BoxRecorder boxes;
    // The answer is queued before the press because the box opens while click() is still running.
    boxes.answer(platform::vbOK);
    dialog->cmdOk->click();
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST_F(VoucherPrint, FileOutputWithoutANameRunsNothing) {
    chooseWindowFormat(67, "RptRctVchrWP.rpt");
    target(67, receipt());
    dialog->optFile->setChecked(true);
    EXPECT_TRUE(dialog->txtFileName->isEnabled());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    dialog->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(runs.isEmpty());
    // The refusal leaves the dialog usable: with a name filled in, the same dialog runs on the
    // next press, and the list was empty until then.
    dialog->txtFileName->setText(folder.file("receipt.htm"));
    dialog->cmdOk->click();
    EXPECT_EQ(lastRun().run.destination, rpt::Destination::File);
    EXPECT_EQ(lastRun().run.printFileName, folder.file("receipt.htm"));
}

TEST_F(VoucherPrint, AChequePrintUsesTheChequeTemplateForThatOpeningOnly) {
    chooseWindowFormat(68, "RptPayVchrWP.rpt");
    const qint32 id = voucher(68, AccountsFixture::kCash, "2", 1000,
                              {{AccountsFixture::kRavi, "1", 1000}}, "123456");
    target(68, id);
    // The flag wins over the window format chosen above for payments. It belongs to this one
    // dialog object, which is why the dialog made at the end falls back to the chosen format.
    dialog->blnChqPrn = true;
    dialog->cmdOk->click();
    EXPECT_EQ(templateOf(lastRun()), "RptChqPrn.rpt");
    ASSERT_EQ(lastRun().rendered.rows.size(), 1);
    EXPECT_EQ(lastRun().rendered.rows[0].value("Payee").toString(), "Ravi Traders");
    EXPECT_TRUE(lastRun().rendered.html.contains("Rupees One Thousand Only"));
    // The printer in text mode prints the payment's own layout, not a cheque.
    dialog->optPrinter->setChecked(true);
    dialog->optTextMode->setChecked(true);
    dialog->cmdOk->click();
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_TRUE(handOvers[0].filePath.endsWith("RptPVWP.txt"));
    // The next opening starts without the cheque.
    RptVoucherWP next;
    // The working context still points at the same payment, so only the new dialog can account for
    // the change of template.
    next.cmdOk->click();
    EXPECT_EQ(templateOf(lastRun()), "RptPayVchrWP.rpt");
}

// The voucher is a payment (68), yet this mode looks for the margins of kind 67 and prints the
// receipt's layout.
TEST_F(VoucherPrint, TextMode2NeedsTheReceiptMarginsAndPrintsTheReceiptLayout) {
    target(68, voucher(68, AccountsFixture::kCash, "2", 100, {{AccountsFixture::kRent, "1", 100}}));
    dialog->optPrinter->setChecked(true);
    dialog->optTextMode2->setChecked(true);
    {
        // The recorder lives only in this block, for the one press that is refused.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please define settings of voucher printing.");
        EXPECT_EQ(boxes.last().title, "Validation message.");
    }
    EXPECT_TRUE(handOvers.isEmpty());
    // Margins of 0 are accepted: what the dialog misses is the row, not a size. It looks again at
    // each press, so the same dialog prints once the row is there.
    CompanyFixture::exec(CompanyFixture::companyFile("F", company.newId),
                         "Insert into Frmt1 (FrmtId, DocId, FrmtName, TopMargin, BotMargin) "
                         "values (1, 67, 'RV', 0, 0)");
    dialog->cmdOk->click();
    ASSERT_EQ(handOvers.size(), 1);
    QFile file(handOvers[0].filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(handOvers[0].filePath.endsWith("RptRVWP.txt"));
    EXPECT_TRUE(file.readAll().contains("Receipt Voucher"));
    // The text print bypasses the report engine, so no run is recorded.
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(VoucherPrint, IsRegisteredAndStartsAnewOnEveryOpening) {
    app::WireProgram();
    const core::ScreenEntry* entry = core::FindScreen("RptVoucherWP");
    ASSERT_NE(entry, nullptr);
    // A fresh dialog for each opening keeps choices such as the cheque flag from carrying over to
    // the next voucher.
    EXPECT_TRUE(entry->newInstanceEachTime);
}

}  // namespace voucher_print_test
