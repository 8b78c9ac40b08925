// The text prints of accounts vouchers, line by line: the company heading,
// the body of each kind, the receipt on pre-printed stationery, and the
// hand-over to the printer with its failure.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"
#include "printing/voucher_text.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace voucher_text_test {

using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::AccountsPostingLine;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// These match the markers that fileLines puts in place of the control bytes 14, 15 and 18, so
// expected lines can be written as readable text.
const std::string C14("<14>"), C15("<15>"), C18("<18>");
// A negative count gives an empty string. Left and Right rely on this for text longer than the
// width; passed on unchanged, a negative count would become a huge length.
std::string S(int count, char c = ' ') {
    return std::string(std::max(count, 0), c);
}
// Pads or cuts to exactly the width: "V 5" at 15 becomes three characters and twelve spaces.
std::string Left(const std::string& text, int width) {
    return text.substr(0, width) + S(width - int(text.size()));
}
// Text that is too long keeps its first characters, as in Left, and loses its end. "600.00" at 15
// gets nine spaces in front.
std::string Right(const std::string& text, int width) {
    return S(width - int(text.size())) + text.substr(0, width);
}
// The wording comes from the same function the program offers, so these tests check where the
// words are placed and cut, not whether they are right.
std::string Words(double amount) {
    return printing::AmountInWords(amount, 0).toStdString();
}

// Opens a company, fills the heading fields and catches what would go to the printer. Tests post a
// voucher, print it by kind and id, then read the file back as lines.
class VoucherText : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here ends SetUp, and the test body is then not run against a company
        // that did not open.
        ASSERT_TRUE(company.open());
        core::WorkingContext& c = core::ctx();
        // The context is shared by the whole program and some tests change the name, so the
        // heading fields are set again before each test. The heading prints strCompBlank1 after
        // the state and strCompBlank2 after the phone number.
        c.strCompName = "Shree Traders";
        c.strCompAdd1 = "12 Market Road";
        c.strCompAdd2 = "Near Bus Stand";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strCompState = "Maharashtra";
        c.strCompBlank1 = "India";
        c.strCompPhone = "020-2345678";
        c.strCompBlank2 = "9822012345";
        // The hand-over is recorded before the result is chosen, so a refused one is in the list
        // as well. failHandOver is read at the time of the call, which lets a test switch it after
        // SetUp.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return failHandOver ? platform::HandOverResult{platform::kPrinterUnreachable, "gone"}
                                : platform::HandOverResult{};
        });
    }
    // The handler holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed; a later print would otherwise call into a dead object.
    void TearDown() override { platform::setPrinterHandOver({}); }

    // Returns the print as lines with visible markers. A file that can't be opened gives the
    // single line "<missing>", which makes a comparison fail with a readable cause.
    std::vector<std::string> fileLines(const QString& name) {
        QFile file(folder.file(name));
        if (!file.open(QIODevice::ReadOnly)) return {"<missing>"};
        // Latin-1 turns each byte into one character, so string positions equal printed columns.
        QString text = QString::fromLatin1(file.readAll());
        for (int code : {14, 15, 18}) text.replace(QChar(code), QString("<%1>").arg(code));
        QStringList lines = text.split("\r\n");
        // The print ends each line with a line break, so splitting leaves an empty piece after the
        // last one; that piece is dropped. Blank lines before it are kept and counted.
        lines.removeLast();
        std::vector<std::string> out;
        for (const QString& line : lines) out.push_back(line.toStdString());
        return out;
    }
    // The lines after the five of the heading.
    std::vector<std::string> body(const QString& name) {
        // With fewer than five lines the list is returned uncut, so the "<missing>" line still
        // reaches the failure message.
        std::vector<std::string> all = fileLines(name);
        return all.size() < 5 ? all : std::vector<std::string>(all.begin() + 5, all.end());
    }
    // Number and date are fixed, which is why the tests expect "V 5" and 15/07/2024 throughout. In
    // the journal test effect "1" lands in the debit column and "2" in the credit column. The
    // amount is stored apart from the lines and isn't checked against them here.
    qint32 voucher(int docId, qint32 actId, const QString& effect, double amount,
                   const QList<AccountsPostingLine>& lines, const QString& remark = "Paid",
                   const QString& chqNo = "") {
        AccountsPosting p;
        p.docId = docId;
        p.date = QDate(2024, 7, 15);
        p.docPref = "V";
        p.docNo = 5;
        p.actId = actId;
        p.effect = effect;
        p.amount = amount;
        p.remark = remark;
        p.chqNo = chqNo;
        p.lines = lines;
        return company.addPosting(p);
    }
    // Two results are kept apart: the call must return ok, while the flag tells whether a print
    // went out. False therefore covers a missing voucher, a deposit without notes and a refused
    // hand-over, none of which is an error result.
    bool print(qint16 docId, qint32 id) {
        bool printed = false;
        EXPECT_TRUE(printing::PrintVoucherText(docId, id, &printed).ok());
        return printed;
    }
    // Adds a row to File4 of the year file for a voucher that is already posted. The note's value
    // is stored as text, and "-1" stands for the coins, where nos is an amount and not a count.
    void addNote(qint32 file1Id, const QString& note, double nos) {
        CompanyFixture::exec(CompanyFixture::yearFile(company.newId, company.oldId),
                             "Insert into File4 (File1Id, Note, Nos) values (?, ?, ?)",
                             {file1Id, note, nos});
    }

    // Declared ahead of the company, so it is built first and destroyed last.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QList<platform::PrinterHandOver> handOvers;
    bool failHandOver = false;
};

const std::string kRule = S(5) + S(72, '-');

// Centring works on 80 columns, with a double-width letter counting as two. The 13-letter name
// takes 26, leaving 54 and an indent of 27. The address has 29 characters, so 51 / 2 gives 25
// spaces on both sides, and the 63-character city line gets 8.
TEST_F(VoucherText, HeadingPutsTheNameInDoubleWidthAndCentresTheAddress) {
    const qint32 id =
        voucher(67, AccountsFixture::kCash, "1", 100, {{AccountsFixture::kMohan, "2", 100}});
    ASSERT_TRUE(print(67, id));
    const std::vector<std::string> lines = fileLines("RptRVWP.txt");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], S(27) + C14 + "Shree Traders");
    EXPECT_EQ(lines[2], S(25) + "12 Market Road Near Bus Stand" + S(25));
    const std::string city = "Pune-411001, Maharashtra, India. Phone: 020-2345678, 9822012345";
    EXPECT_EQ(lines[3], S(8) + city + S(8));
    EXPECT_EQ(lines[4], "");

    // At double width 42 letters need 84 columns, more than the page has, so the name starts at
    // the left edge with no indent and isn't cut.
    core::ctx().strCompName = QString(42, 'N');
    ASSERT_TRUE(print(67, id));
    EXPECT_EQ(fileLines("RptRVWP.txt")[1], C14 + S(42, 'N'));
}

TEST_F(VoucherText, ReceiptPrintsEveryLineAndReplacesTheFileOnAReprint) {
    const qint32 id = voucher(
        67, AccountsFixture::kCash, "1", 1000,
        {{AccountsFixture::kMohan, "2", 600}, {AccountsFixture::kAsha, "2", 400}}, "Cash received");
    // Printing twice would double the lines if the file were appended to. The body must equal one
    // copy, while two hand-overs are recorded.
    for (int time = 0; time < 2; ++time) ASSERT_TRUE(print(67, id));
    // An item row is 10 spaces, 3 for the serial number, 47 for the account and 15 for the amount,
    // so amounts end in column 75. Without a cheque number its field is filled with 13 spaces and
    // the labels after it keep their places. The three empty lines leave room for the signature.
    const std::vector<std::string> expected{
        S(25) + C14 + "RECEIPT VOUCHER",
        S(80, '-'),
        "  No.:    " + Left("V 5", 15) + " Date: " + Right("15/07/2024", 50),
        "  Received By Account: Cash",
        "  Ch.No.: " + S(13) + "Dated: " + S(18) + " Drawn On Bank: ",
        kRule,
        S(10) + "Sr " + Left("Received By Account", 47) + Right("Credit Amount", 15),
        kRule,
        S(10) + "1  " + Left("Mohan", 47) + Right("600.00", 15),
        S(10) + "2  " + Left("Asha", 47) + Right("400.00", 15),
        kRule,
        "Total: " + Right("1000.00", 75),
        S(55) + S(22, '-'),
        C18 + "     In Words:",
        S(10) + Words(1000),
        "     Narration: ",
        S(10) + "Cash received",
        "",
        "",
        "",
        "     Authorised Signatory",
        S(80, '-')};
    EXPECT_EQ(body("RptRVWP.txt"), expected);
    ASSERT_EQ(handOvers.size(), 2);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(handOvers[0].filePath, folder.file("RptRVWP.txt"));
}

// With one item row the narration text is at index 15. Index 16, the first of the blank lines in a
// receipt without a cheque, then carries the realisation sentence.
TEST_F(VoucherText, ReceiptWithAChequeSaysItIsSubjectToRealisation) {
    const qint32 id = voucher(67, AccountsFixture::kCash, "1", 500,
                              {{AccountsFixture::kMohan, "2", 500}}, "Chq", "123456");
    ASSERT_TRUE(print(67, id));
    const std::vector<std::string> lines = body("RptRVWP.txt");
    EXPECT_EQ(lines[4], "  Ch.No.: " + Left("123456", 13) + "Dated: " + S(18) + " Drawn On Bank: ");
    EXPECT_EQ(lines[16], "Subject to realisation of cheque");
}

// Having no lines is no reason to refuse a payment voucher: the two rules at 7 and 8 simply meet
// with no rows between them. The total of 250.00 can only come from the voucher's own amount.
TEST_F(VoucherText, VoucherWithoutLinesPrintsTheColumnHeadAndTheTotal) {
    const qint32 id = voucher(68, AccountsFixture::kCash, "2", 250, {});
    ASSERT_TRUE(print(68, id));
    const std::vector<std::string> lines = body("RptPVWP.txt");
    EXPECT_EQ(lines[0], S(25) + C14 + "PAYMENT VOUCHER");
    EXPECT_EQ(lines[2], "     No.:    " + Left("V 5", 15) + " Date: " + Right("15/07/2024", 50));
    EXPECT_EQ(lines[3], "     Paid By Account: Cash");
    EXPECT_EQ(lines[4], "     Ch.No.: " + S(15) + "Dated: " + Right(" ", 50));
    EXPECT_EQ(lines[6], S(10) + "Sr " + Left("Paid To", 47) + Right("Debit Amount", 15));
    EXPECT_EQ(lines[7], kRule);
    EXPECT_EQ(lines[8], kRule);
    EXPECT_EQ(lines[9], "Total: " + Right("250.00", 75));
    EXPECT_EQ(lines[lines.size() - 2],
              "     Prepared By         Checked By         Authorised By         Received By");
}

// The header account takes serial number 1, ahead of the posted lines, which follow in their
// order. Effect "1" puts Rent under debit.
TEST_F(VoucherText, JournalPutsTheHeaderAccountFirstOnItsOwnSide) {
    const qint32 id =
        voucher(69, AccountsFixture::kRent, "1", 300,
                {{AccountsFixture::kCash, "2", 200}, {AccountsFixture::kAsha, "1", 100}});
    ASSERT_TRUE(print(69, id));
    const std::vector<std::string> lines = body("RptJVWP.txt");
    EXPECT_EQ(lines[0], S(25) + C14 + "JOURNAL VOUCHER");
    EXPECT_EQ(lines[2], "     No.: V 5 Date: " + Right("15/07/2024", 50));
    EXPECT_EQ(lines[5], S(7) + "Sr " + Left("Account Name", 35) + Right("Debit Amount", 15) +
                            Right("Credit Amount", 15));
    EXPECT_EQ(lines[7], S(7) + "1  " + Left("Rent", 35) + Right("300.00", 15));
    EXPECT_EQ(lines[8], S(7) + "2  " + Left("Cash", 35) + S(15) + Right("200.00", 15));
    EXPECT_EQ(lines[9], S(7) + "3  " + Left("Asha", 35) + Right("100.00", 15));
    // The debit rows add up to 400 and the credit rows to 200, yet both totals read 300.00: they
    // show the voucher's amount and aren't summed from the rows.
    EXPECT_EQ(lines[11], "Total: " + Right("300.00", 60) + Right("300.00", 15));
}

// Both cases post the same effects, Mohan "1" and Sales "2", so title, sentence and column head
// follow from the kind alone. The column head names the side opposite to the sentence, because the
// rows list the other account.
TEST_F(VoucherText, DebitAndCreditNotesSayWhichWayTheAccountMoved) {
    struct Case {
        qint16 kind;
        const char* file;
        std::string title, sentence, amountHead;
    };
    // The title indents follow the 80-column centring: DEBIT NOTE is 20 columns at double width
    // and gets 30 spaces, CREDIT NOTE is 22 and gets 29.
    for (const Case& c :
         {Case{70, "RptDrNtWP.txt", S(30) + C14 + "DEBIT NOTE",
               "     Your Account has been debited as follows for the reason", "Credit Amount"},
          Case{71, "RptCrNtWP.txt", S(29) + C14 + "CREDIT NOTE",
               "     Your Account has been credited as follows for the reason", "Debit Amount"}}) {
        const qint32 id =
            voucher(c.kind, AccountsFixture::kMohan, "1", 80, {{AccountsFixture::kSales, "2", 80}});
        ASSERT_TRUE(print(c.kind, id));
        const std::vector<std::string> lines = body(c.file);
        EXPECT_EQ(lines[0], c.title);
        EXPECT_EQ(lines[3], "     To : Mohan");
        EXPECT_EQ(lines[5], c.sentence);
        EXPECT_EQ(lines[8], S(10) + "Sr " + Left("Account Name", 47) + Right(c.amountHead, 15));
        EXPECT_EQ(lines[lines.size() - 2], "     For, Shree Traders");
    }
}

TEST_F(VoucherText, CashDepositListsNotesByValueWithTheCoinsLast) {
    core::ctx().strCompName = QString(50, 'C');
    const qint32 id =
        voucher(62, AccountsFixture::kRavi, "1", 5012.5, {{AccountsFixture::kCash, "2", 5012.5}});
    // The notes are added out of order, with the coins first, so the printed order has to come
    // from sorting. It has to be by number: as text, "500" would come before "1000" in falling
    // order.
    addNote(id, "-1", 12.5);
    addNote(id, "500", 2);
    addNote(id, "1000", 4);
    addNote(id, "100", 0);
    ASSERT_TRUE(print(62, id));
    const std::vector<std::string> lines = body("RptCD.txt");
    EXPECT_EQ(lines[0], S(28) + C14 + "CASH DEPOSIT");
    // The account name is cut to 45 characters here.
    EXPECT_EQ(lines[4], "     Account Name: " + S(45, 'C') + " No.");
    // The columns are 20 + 15 + 5 + 15 + 5 + 15, which again ends the amounts in column 75.
    auto row = [](const std::string& note, const std::string& nos, const std::string& amount) {
        return S(20) + Right(note, 15) + "    X" + Right(nos, 15) + "    =" + Right(amount, 15);
    };
    EXPECT_EQ(lines[8], row("1000", "4", "4000.00"));
    EXPECT_EQ(lines[9], row("500", "2", "1000.00"));
    // A note counted as zero keeps its row, with the count left blank and an amount of 0.00. The
    // coins row has no count either and prints its stored 12.5 as the amount; 4000 + 1000 + 12.50
    // gives the total below.
    EXPECT_EQ(lines[10], row("100", "", "0.00"));
    EXPECT_EQ(lines[11], row("Coins", "", "12.50"));
    EXPECT_EQ(lines[13], "Total: " + Right("5012.50", 75));
    // The heading keeps the whole name.
    EXPECT_EQ(fileLines("RptCD.txt")[1], C14 + S(50, 'C'));
}

// A deposit slip is made from its counted notes. With none, the call still returns ok but leaves
// no file and no hand-over.
TEST_F(VoucherText, CashDepositWithoutCountedNotesPrintsNothing) {
    const qint32 id = voucher(62, AccountsFixture::kRavi, "1", 100, {});
    EXPECT_FALSE(print(62, id));
    EXPECT_FALSE(QFile::exists(folder.file("RptCD.txt")));
    EXPECT_TRUE(handOvers.isEmpty());
}

// The amount on the "Rs." line has no decimals, "2000" and not "2000.00" as in the other prints.
// The line count is checked first, since the checks after it read fixed positions up to 14.
TEST_F(VoucherText, CashWithdrawalPrintsTheAmountAsPlainText) {
    const qint32 id = voucher(63, AccountsFixture::kRavi, "2", 2000,
                              {{AccountsFixture::kCash, "1", 2000}}, "Drawn", "123456");
    ASSERT_TRUE(print(63, id));
    const std::vector<std::string> lines = body("RptCW.txt");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], S(25) + C14 + "CASH WITHDRAWAL");
    EXPECT_EQ(lines[3], "     Withdrawal from Bank: Ravi Traders");
    EXPECT_EQ(lines[4], "     By Cheque No.: 123456");
    EXPECT_EQ(lines[6], S(10) + Words(2000));
    EXPECT_EQ(lines[8], "Rs. " + Right("2000", 75));
    EXPECT_EQ(lines[14], S(50) + "Signature");
}

TEST_F(VoucherText, AVoucherThatIsGoneWritesNothing) {
    EXPECT_FALSE(print(67, 999));
    EXPECT_FALSE(QFile::exists(folder.file("RptRVWP.txt")));
}

// The user sees the fixed text "Network Error." and not the "gone" that the hand-over returned.
// The file was written before the hand-over and is kept after it fails.
TEST_F(VoucherText, AFailedHandOverIsToldAndTheFileStays) {
    const qint32 id =
        voucher(68, AccountsFixture::kCash, "2", 10, {{AccountsFixture::kRent, "1", 10}});
    failHandOver = true;
    BoxRecorder boxes;
    // The answer is queued before printing, because the box appears inside the print call.
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(print(68, id));
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
    EXPECT_TRUE(QFile::exists(folder.file("RptPVWP.txt")));
}

// Prints receipts for paper that already carries its form. There is no company heading to skip, so
// the tests read the whole file and count from its first line.
class ReceiptStationery : public VoucherText {
  protected:
    // The top and bottom arguments are numbers of blank lines around the receipt: a top of 2 moves
    // each index down by two.
    std::vector<std::string> printed(const QString& remark, int top = 0, int bottom = 0) {
        const qint32 id = voucher(67, AccountsFixture::kCash, "1", 1000,
                                  {{AccountsFixture::kMohan, "2", 1000}}, remark);
        bool sent = false;
        EXPECT_TRUE(printing::PrintReceiptStationery(id, top, bottom, &sent).ok());
        EXPECT_TRUE(sent);
        return fileLines("RptRVWP.txt");
    }
};

TEST_F(ReceiptStationery, PrintsTheFirstLineInTheNarrationBlock) {
    const std::string remark(37, 'a');
    const std::vector<std::string> lines = printed(QString::fromStdString(remark), 2, 1);
    // The parts are 2 top lines, a head of 6, a narration block of 18, a foot of 5, a message
    // block of 3 and 1 bottom line. The narration therefore starts at 2 + 6 = 8 and the total at 8
    // + 18 = 26.
    ASSERT_EQ(lines.size(), 2u + 6 + 18 + 5 + 3 + 1);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], C18 + S(49) + "V 5");
    EXPECT_EQ(lines[3], C18 + "  Receipt Voucher");
    EXPECT_EQ(lines[4], C18 + "  " + Left("MOHAN", 10) + Left("Mohan", 31) + "15/07/2024");
    EXPECT_EQ(lines[8], C15 + Left("1", 8) + remark + S(34) + Right("1000.00", 16));
    // A remark of exactly 37 characters fills one piece and must not start a second, so the other
    // 17 lines of the block stay empty.
    for (int i = 9; i < 26; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[26], C18 + Right("1000.00", 56));
    // The amount in words is cut after 36 characters.
    EXPECT_EQ(lines[27], "  Amount In Words : " + Words(1000).substr(0, 36));
}

// 75 characters make pieces of 37, 37 and 1. Only the first shares its line with the serial number
// and the amount; the others are indented by 8 to stand beneath it. The block remains 18 lines
// long, so the total stays at 6 + 18 = 24 however many pieces are used.
TEST_F(ReceiptStationery, CutsALongNarrationIntoPiecesOf37) {
    const std::string remark = S(37, 'a') + S(37, 'b') + "c";
    const std::vector<std::string> lines = printed(QString::fromStdString(remark));
    EXPECT_EQ(lines[6], C15 + Left("1", 8) + S(37, 'a') + S(34) + Right("1000.00", 16));
    EXPECT_EQ(lines[7], C15 + S(8) + S(37, 'b'));
    EXPECT_EQ(lines[8], C15 + S(8) + Left("c", 37));
    for (int i = 9; i < 24; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[24], C18 + Right("1000.00", 56));
}

TEST_F(ReceiptStationery, PrintsTheKindsMessageInPiecesOf35) {
    const std::string message = S(35, 'x') + S(35, 'y') + S(10, 'z');
    const QString masters = CompanyFixture::companyFile("M", company.newId);
    // A message already stored for the kind is removed first, so the inserted one is the only one
    // the print can find.
    CompanyFixture::exec(masters, "Delete from MsgMst where DocId = 67");
    CompanyFixture::exec(masters, "Insert into MsgMst (NewId, DocId, Msg) values (?, 67, ?)",
                         {company.newId, QString::fromStdString(message)});
    const std::vector<std::string> lines = printed("Thanks");
    ASSERT_EQ(lines.size(), 6u + 18 + 5 + 3);
    // The message follows head, narration block and foot: 6 + 18 + 5 = 29. Its 80 characters split
    // into 35, 35 and 10, one piece for each of the three lines.
    EXPECT_EQ(lines[29], "  " + S(35, 'x'));
    EXPECT_EQ(lines[30], "  " + S(35, 'y'));
    EXPECT_EQ(lines[31], "  " + S(10, 'z'));
}

// Unlike PrintVoucherText, which returns ok when there is nothing to print, this call returns a
// failed result for a voucher without lines.
TEST_F(ReceiptStationery, AVoucherWithoutLinesFailsAndSendsNothing) {
    const qint32 id = voucher(62, AccountsFixture::kRavi, "1", 100, {});
    bool sent = false;
    EXPECT_FALSE(printing::PrintReceiptStationery(id, 0, 0, &sent).ok());
    EXPECT_FALSE(sent);
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace voucher_text_test
