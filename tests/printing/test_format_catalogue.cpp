/*
 * Checks how a screen's letter and a format number lead to a text layout, and what the user is
 * told when they do not. ChooseLayout only names the layout, its file or a window template;
 * PrintTextFormat goes on to run it, and PrintDocumentInTextMode first looks up the number stored
 * for the document kind. The kind comes from the shared context, which SetUp sets to 7. Tests that
 * change the table of layouts do so through a scoped object, so that later tests find it as it
 * was.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <memory>

#include "core/context.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/format_catalogue.h"
#include "printing/purchase_6x6.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/document_fixture.h"

using printing::PrintOutcome;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

namespace {

const QString kNotValid = "Either selected printing format is not valid OR format not selected.";
const QString kWhereChosen =
    "\nThe format of each bill is chosen in Utilities > Document Print Format Setting - Windows.";

class FormatCatalogue : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        core::ctx().intDocId = 7;
    }
    // Any format of the kind is removed first, so each kind has one row and the lookup has one
    // answer. The id is 100 plus the kind, such as 107 for kind 7, which keeps the rows of
    // different kinds apart.
    void addTextFormat(qint16 docId, const QString& number) {
        removeTextFormat(docId);
        CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                             "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
                             "FrmtListId, FormListId, RptHdng) values (?, ?, 2, ?, ?, 0, 0, '')",
                             {100 + docId, newId, docId, number});
    }
    void removeTextFormat(qint16 docId) {
        CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                             "Delete from PrnFrmt where OldId = 2 and DocId = ?", {docId});
    }
};

TEST_F(FormatCatalogue, ScreensRefuseNumbersTheyDoNotTake) {
    const struct {
        const char* letters;
        const char* number;
        QString prompt;
        QString title;
    } cases[] = {
        {"ABCDEFG", "2", "Printing format is not allowd here.", "Validation message"},
        {"ABCDEFG", "3", "Printing format is not allowd here.", "Validation message"},
        {"ABCDEFG", "", kNotValid, ""},
        {"HJL", "", "Select printing format of Bill", ""},
        // Numbers a screen used to take without printing anything.
        {"FG", "4", kNotValid, ""},
        {"G", "15", kNotValid, ""},
        // Numbers the purchase-type screens used to pass over in silence.
        {"HJL", "1", kNotValid, ""},
        {"HJL", "99", kNotValid, ""},
        {"ABCDEFG", "24", kNotValid, ""},
        {"L", "23", kNotValid, ""},
    };
    for (const auto& c : cases) {
        for (const QChar letter : QString(c.letters)) {
            // A new recorder for each letter, so that the count of one box below belongs to this
            // call alone.
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            const printing::PrintResult result = printing::PrintTextFormat(letter, c.number);
            EXPECT_EQ(result.outcome, PrintOutcome::Refused)
                << c.number << " on " << letter.toLatin1();
            ASSERT_EQ(boxes.boxes().size(), 1) << c.number << " on " << letter.toLatin1();
            // The counter window also says where the format is chosen.
            const QString prompt = c.prompt == kNotValid && letter == QLatin1Char('A')
                                       ? kNotValid + kWhereChosen
                                       : c.prompt;
            EXPECT_EQ(boxes.last().prompt, prompt) << c.number << " on " << letter.toLatin1();
            // A box without a title of its own carries the program's name.
            EXPECT_EQ(boxes.last().title,
                      c.title.isEmpty() ? platform::applicationTitle() : c.title)
                << c.number << " on " << letter.toLatin1();
            EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
        }
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(FormatCatalogue, NumberChoosesTheLayoutOfTheScreen) {
    // An empty layout and an empty template mean that the screen does not take the number. The tax
    // invoice flag changes format 30 on B but not on G, and format 54 prints the tax invoice
    // layout on B and C without it. Format 65 on A goes to a window template for a tax invoice and
    // to a text layout otherwise. Format 69 needs the print button.
    const struct {
        char letter;
        const char* number;
        bool taxInvoice;
        bool printButton;
        const char* layout;
        const char* file;
        const char* windowTemplate;
    } cases[] = {
        {'A', "1", false, true, "PrintDocumentText", "Pur.txt", ""},
        {'H', "2", false, true, "PrintBillMarlo86", "Marlo86.txt", ""},
        {'F', "22", false, true, "PrintBillRetlJXV", "RetlWulo.txt", ""},
        {'E', "22", false, true, "", "", ""},
        {'J', "24", false, true, "PrintPur6X6", "Pur6X6.txt", ""},
        {'L', "28", false, true, "PrintBillCnts", "CntsPrint.txt", ""},
        {'B', "30", true, true, "PrintBillSumbTaxInv", "SumbSal.txt", ""},
        {'B', "30", false, true, "PrintBillSumbra", "SumbSal.txt", ""},
        {'G', "30", true, true, "PrintBillSumbra", "SumbSal.txt", ""},
        {'G', "44", true, true, "PrintBillSumbra", "SumbSal.txt", ""},
        {'E', "44", false, true, "", "", ""},
        {'B', "54", false, true, "PrintBillSumbTaxInv", "SumbSal.txt", ""},
        {'C', "54", false, true, "PrintBillSumbTaxInv", "SumbSal.txt", ""},
        {'D', "54", false, true, "", "", ""},
        {'A', "65", true, true, "", "", "RptSalRetlWTax.rpt"},
        {'A', "65", false, true, "PrintBillTessaw", "Tessaw.txt", ""},
        {'A', "69", false, true, "PrintBillQuastel8X6", "Quastel.txt", ""},
        {'A', "69", false, false, "", "", ""},
        {'A', " 1", false, true, "", "", ""},  // numbers are compared as texts
    };
    for (const auto& c : cases) {
        printing::PrintRequest request;
        request.taxInvoice = c.taxInvoice;
        request.printButton = c.printButton;
        // Nothing is printed here, so the choice can be checked without a saved document or
        // margins.
        const printing::LayoutChoice choice = printing::ChooseLayout(c.letter, c.number, request);
        EXPECT_EQ(choice.layoutName, c.layout) << c.number << " on " << c.letter;
        EXPECT_EQ(choice.fileName, c.file) << c.number << " on " << c.letter;
        EXPECT_EQ(choice.windowTemplate, c.windowTemplate) << c.number << " on " << c.letter;
    }
}

TEST_F(FormatCatalogue, LayoutNotInTheProgramSaysSoAndPrintsNothing) {
    // Taken out of the program for this test only; put back at its end.
    const printing::ScopedTextLayout restored("PrintBillTessaw", {});
    printing::UnregisterTextLayout("PrintBillTessaw");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The default request is no tax invoice, so 65 leads to the text layout just removed. The
    // message names the format number, which the user knows, and not the layout.
    const printing::PrintResult result = printing::PrintTextFormat('A', "65");
    EXPECT_EQ(result.outcome, PrintOutcome::NotAvailable);
    EXPECT_EQ(boxes.last().prompt,
              "The layout of printing format 65 is not available in this version of the "
              "program. Nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Tessaw.txt"));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(FormatCatalogue, LayoutNeverRunsForAKindItDoesNotPrint) {
    int calls = 0;
    // Stands in for the purchase voucher for this test only.
    const printing::ScopedTextLayout standIn("PrintPur6X6",
                                             [&](const printing::LayoutCall&) {
                                                 ++calls;
                                                 return platform::db::Result();
                                             },
                                             {134});
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    core::ctx().intDocId = 143;
    // The kind is checked before the layout is called: the number is valid on this screen, yet the
    // count stays at 0.
    EXPECT_EQ(printing::PrintTextFormat('J', "24").outcome, PrintOutcome::KindNotPrinted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(boxes.last().prompt,
              "Printing format 24 does not print this kind of document. Nothing was printed.");
    EXPECT_EQ(boxes.last().title, "Validation message");

    core::ctx().intDocId = 134;
    // Another screen letter with the same number reaches the same layout once the kind is one it
    // prints. The function hands nothing over, so the list of handovers stays empty.
    EXPECT_EQ(printing::PrintTextFormat('H', "24").outcome, PrintOutcome::Printed);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(FormatCatalogue, CompanysTextFormatOfTheKindIsPrinted) {
    testing_support::DocumentFixture docs(newId, oldId);
    core::ctx().lngCurTrnId =
        docs.addDocument(7, {{"DocPref", "INV"}, {"DocNo", 1}}, {{"Pen", 1, 10}});
    addTextFormat(7, "1");
    const printing::PrintResult result = printing::PrintDocumentInTextMode('F');
    EXPECT_EQ(result.outcome, PrintOutcome::Printed);
    EXPECT_EQ(result.fileName, "Pur.txt");
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "/Pur.txt"));
    EXPECT_EQ(handOvers.size(), 1);

    // The MRP billing screen always prints the format of counter cash bills.
    removeTextFormat(135);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The context still says kind 7, which has format 1 stored. A refusal therefore shows that
    // screen L looks only at the format of kind 135, which was just removed.
    EXPECT_EQ(printing::PrintDocumentInTextMode('L').outcome, PrintOutcome::Refused);
    EXPECT_EQ(boxes.last().prompt, "Select printing format of Bill");
    addTextFormat(135, "28");
    boxes.answer(platform::vbOK);
    // The cash memo of format 28 runs for the counter cash bill and finds
    // no margins for it.
    core::ctx().intDocId = 135;
    // Printed means that the layout was found and ran, not that a page came out: the cash memo
    // stops at its missing margins with a message, and the outcome is the same.
    EXPECT_EQ(printing::PrintDocumentInTextMode('L').outcome, PrintOutcome::Printed);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
}

TEST_F(FormatCatalogue, ScreensOwnBillRunsForFormatFour) {
    int ownBills = 0;
    printing::PrintRequest request;
    // Format 4 has no layout in the catalogue and runs this function of the screen instead.
    // Without one, screens F and G refuse the number, as the table of refusals above expects.
    request.ownBill = [&] { ++ownBills; };
    EXPECT_EQ(printing::PrintTextFormat('B', "4", request).outcome, PrintOutcome::Printed);
    EXPECT_EQ(ownBills, 1);
}

}  // namespace
