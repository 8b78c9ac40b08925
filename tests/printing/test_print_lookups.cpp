/*
 * Checks how a company's stored settings decide the printer, the print folder and the report
 * format. The fixture opens a working year for one company and replaces the printer list and the
 * hand-over with stubs, so nothing reaches a real printer. Tests store settings or PrnFrmt rows
 * first and then call the lookups. SetPrintFolder passes its result on through
 * core::ctx().strPrnFldr, so it has to run again after the stored folder changes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "core/connections.h"
#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/print_lookups.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

namespace {

constexpr qint16 kDocKind = 901;

class PrintLookups : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        printing::SetPrinterListSource([] { return QStringList{"Office Laser", "Counter DM"}; });
        // The stub captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
    }
    // Runs while folder and companies still exist, so the lists are closed before the members that
    // own the test's files are destroyed.
    void TearDown() override {
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver({});
        core::lists().closeAll();
    }
    // The mode is stored in the OldId column, which here holds 1 or 2 to match the second argument
    // of GetPrnFrmt, not a year's id.
    void addFormat(qint16 id, qint16 mode, const QString& name, const QString& heading) {
        CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                             "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
                             "FrmtListId, FormListId, RptHdng) values (?, ?, ?, ?, ?, 0, 0, ?)",
                             {id, newId, mode, kDocKind, name, heading});
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    QList<platform::PrinterHandOver> handOvers;
};

TEST_F(PrintLookups, WithoutPrinterSettingsPrintsGoToLpt1FromTheProgramFolder) {
    EXPECT_EQ(printing::GetPrinterName(newId), "");
    // A leftover value shows that SetPrintFolder overwrites the folder even when no setting is
    // stored.
    core::ctx().strPrnFldr = "elsewhere";
    printing::SetPrintFolder(newId);
    EXPECT_EQ(core::ctx().strPrnFldr, platform::files::programFolder());
    EXPECT_EQ(printing::PrintFilePath("Pur.txt"), platform::files::programFolder() + "/Pur.txt");

    const QString file = printing::PrintFilePath("Pur.txt");
    EXPECT_TRUE(printing::CopyToCompanyPrinter(file));
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    // Without a usable printer name there is no -d argument, although the hand-over still names
    // LPT1.
    EXPECT_EQ(handOvers[0].arguments, QStringList({"-o", "raw", file}));
}

// A name is usable if it is LPT1 in either case or matches the stubbed printer list. It comes back
// exactly as stored, blanks included; other names give an empty string.
TEST_F(PrintLookups, StoredPrinterNameIsKeptOnlyWhenItCanBeUsed) {
    const struct {
        const char* stored;
        const char* returned;
    } cases[] = {
        {"lpt1", "lpt1"},
        {" office laser ", " office laser "},  // installed, compared trimmed and in capitals
        {"Counter DM", "Counter DM"},
        {"Gone Printer", ""},
        {"LPT2", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(settings::WritePrintSet(newId, c.stored, ""));
        EXPECT_EQ(printing::GetPrinterName(newId), c.returned) << c.stored;
    }

    ASSERT_TRUE(settings::WritePrintSet(newId, "Counter DM", ""));
    EXPECT_TRUE(printing::CopyToCompanyPrinter("/tmp/x.txt"));
    ASSERT_EQ(handOvers.size(), 1);
    // The printer name travels as an argument of its own, so its space needs no quoting.
    EXPECT_EQ(handOvers[0].arguments, QStringList({"-d", "Counter DM", "-o", "raw", "/tmp/x.txt"}));
}

TEST_F(PrintLookups, PrintFolderIsMadeOnceAndBlanksMeanTheProgramFolder) {
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", "   "));
    printing::SetPrintFolder(newId);
    EXPECT_EQ(core::ctx().strPrnFldr, platform::files::programFolder());

    const QString prints = folder.path() + "/prints";
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", prints));
    printing::SetPrintFolder(newId);
    EXPECT_EQ(core::ctx().strPrnFldr, prints);
    EXPECT_TRUE(QFileInfo(prints).isDir());
    // The marker would vanish if the second SetPrintFolder call emptied or recreated the folder.
    QFile marker(prints + "/Bill8X6.txt");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    printing::SetPrintFolder(newId);  // found: nothing made again, nothing lost
    EXPECT_TRUE(QFile::exists(prints + "/Bill8X6.txt"));
}

TEST_F(PrintLookups, FolderThatCannotBeMadeIsReportedAndKept) {
    const QString deep = folder.path() + "/no/such/prints";
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", deep));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    printing::SetPrintFolder(newId);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Local folder) "))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
    // The context takes the stored folder even though making it failed; there is no fallback to
    // the program folder.
    EXPECT_EQ(core::ctx().strPrnFldr, deep);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/no"));  // only the last level is ever made
}

TEST_F(PrintLookups, WindowFormatNeedsItsTemplateFileTheHeadingComesAlways) {
    addFormat(901, 1, "RptTest.rpt", "Tax Invoice");
    addFormat(902, 2, "14", "");
    using Pair = std::array<QString, 2>;
    // Each pair is file, then heading. Mode 1 blanks the file name while the template is absent,
    // but mode 2 returns its 14 without any such file.
    EXPECT_EQ(printing::GetPrnFrmt(kDocKind, 1), (Pair{"", "Tax Invoice"}));
    EXPECT_EQ(printing::GetWinRptFile(kDocKind), "");
    EXPECT_EQ(printing::GetPrnFrmt(kDocKind, 2), (Pair{"14", ""}));
    EXPECT_EQ(printing::GetPrnFrmt(kDocKind + 1, 2), (Pair{"", ""}));

    // An empty file is enough, because the lookup depends on the template's presence and not on
    // its content.
    QFile rpt(folder.file("RptTest.rpt"));
    ASSERT_TRUE(rpt.open(QIODevice::WriteOnly));
    rpt.close();
    EXPECT_EQ(printing::GetPrnFrmt(kDocKind, 1), (Pair{"RptTest.rpt", "Tax Invoice"}));
    EXPECT_EQ(printing::GetWinRptFile(kDocKind), "RptTest.rpt");
}

TEST_F(PrintLookups, TemplateNamesNeverLeadOutOfTheProgramFolder) {
    // The folder must exist for a path through inner/.. to resolve on POSIX systems.
    QDir(folder.path()).mkdir("inner");
    QFile outside(folder.path() + "/inner/../RptOut.rpt");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    addFormat(901, 1, "inner/../RptOut.rpt", "Heading");
    // The path resolves to an existing RptOut.rpt directly in the program folder, so the empty
    // result comes from the form of the name and not from a missing file.
    EXPECT_EQ(printing::GetPrnFrmt(kDocKind, 1)[0], "");
    EXPECT_EQ(printing::GetWinRptFile(kDocKind), "");
}

}  // namespace
