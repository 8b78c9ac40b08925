// The conversion window driven offscreen: numbering, the walk, showing a
// saved conversion with its input row, the use checks, delete, the grid's
// keys on a shown and an edited conversion, and the line's product entry.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "app/wiring.h"
#include "conv_fixture.h"
#include "core/ui/screen_registry.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/figure_texts.h"
#include "support/own_words.h"

namespace conv_testing {

using testing_support::BoxRecorder;

// The window is built through the registry's factory rather than by the fixture's open(), so the
// test covers the path from a ScreenRequest to the mode and document number the window ends up
// with.
TEST_F(ConvScreenTest, RegisteredOnceAndOpenedInTheModeItIsGiven) {
    app::WireProgram();
    const core::ScreenEntry* entry = core::FindScreen("FrmMatConv");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->newInstanceEachTime);
    core::ScreenRequest request;
    request.intDecide = 2;
    // The factory hands back a plain pointer, so the unique_ptr takes ownership and destroys the
    // window when the test ends. The cast after it borrows the same object.
    std::unique_ptr<QWidget> made(entry->factory(request));
    auto* conversion = qobject_cast<FrmMatConv*>(made.get());
    ASSERT_TRUE(conversion);
    EXPECT_EQ(conversion->intDecide, 2);
    EXPECT_EQ(conversion->DocId(), 200);
    EXPECT_EQ(conversion->windowTitle(), "Material Conversion");
}

TEST_F(ConvScreenTest, NumbersRunPerPrefixWhateverTheCase) {
    // One saved RP conversion makes 1 a taken number. Typing "rp" must therefore offer 2, since
    // the prefix is matched without regard to case, while the unused prefix NEW starts again at 1.
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    BoxRecorder boxes;
    screen->TxtDocPrefix->setText("rp");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    screen->TxtDocPrefix->setText("NEW");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    // A free number opens a new entry with it, the prefix as typed.
    openNumber("rp", "7");
    EXPECT_TRUE(screen->NewEntry());
    EXPECT_EQ(screen->TxtDocNo->text(), "7");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "rp");
    EXPECT_TRUE(screen->CmdsavePrint->isEnabled());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Tab from the number goes on to Up round the idle window and opens
// nothing; Enter there opens the number as before.
TEST_F(ConvScreenTest, TabFromTheNumberReachesUpAndEnterOpensTheNumber) {
    // Nothing is saved here, so leaving the prefix offers number 1 and that number is free. Enter
    // can then begin a new entry instead of showing a saved conversion.
    open();
    BoxRecorder boxes;
    screen->TxtDocPrefix->setText("RP");
    screen->TxtDocPrefix->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->TxtDocPrefix, Qt::Key_Tab);
    // This one is an ASSERT because the keys that follow are sent to the number box; if Tab had
    // landed elsewhere the later checks would say nothing about it.
    ASSERT_EQ(QApplication::focusWidget(), screen->TxtDocNo);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    QTest::keyClick(screen->TxtDocNo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->cmdUp);
    EXPECT_FALSE(screen->NewEntry());
    EXPECT_TRUE(screen->CmdSearch->isEnabled());

    screen->TxtDocNo->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(screen->TxtDocNo, Qt::Key_Return);
    EXPECT_TRUE(screen->NewEntry());
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    // Once the entry has begun the prefix is locked, so the number chosen under it cannot drift to
    // another series.
    EXPECT_FALSE(screen->TxtDocPrefix->isEnabled());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ConvScreenTest, WalkingTheSeries) {
    const Saved first = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    const Saved second = saveConv("RP", 2, {{pack5, 2, 60, "A2"}});
    open();
    BoxRecorder boxes;
    // Two answers are queued for the two ends of the series. The steps between saved conversions
    // raise no box that the test expects.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    // With the number cleared, the first Up lands on the lowest conversion, RP 1, and the second
    // on RP 2. The third finds nothing further and only raises the box.
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, first.out);
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, second.out);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    // The refused Up left RP 2 as the place in the series, so the first Down shows RP 1 and it
    // takes a second Down to meet the other end.
    screen->cmdDown->click();
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    EXPECT_EQ(screen->lngTrnId, first.out);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
}

TEST_F(ConvScreenTest, AnEmptySeriesSaysNoRecords) {
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->TxtDocPrefix->setText("ZZ");
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "");
    // The prefix has to be typed again because the failed Up emptied it. Down from the same
    // unknown prefix ends differently: the box is left holding RP, the one series that has a
    // conversion.
    screen->TxtDocPrefix->setText("ZZ");
    screen->cmdDown->click();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "RP");
}

TEST_F(ConvScreenTest, ShowsTheLinesAndTheInputRow) {
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}, {pack5, 2, 60, "A2"}});
    open();
    openNumber("rp", "1");
    // Four rows are the heading row 0, the two saved lines and a blank entry row, which already
    // carries its serial number 3.
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccName), "RICE 1G");
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccQtyInPack), "5");
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccContUnit), "GM");
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccPackUnit), "PKT");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccMethod), "MU");
    EXPECT_EQ(screen->Fg->TextMatrix(3, ccSr), "3");
    EXPECT_EQ(screen->txtPrdCode->text(), "RB");
    EXPECT_EQ(screen->cmbPrdIN->currentText(), "RICE BULK");
    EXPECT_EQ(screen->txtQtyIn->text(), "0.30");
    EXPECT_EQ(screen->lblUnit->text(), "BAG");
    EXPECT_EQ(screen->txtwquantity->text(), "5");
    EXPECT_EQ(screen->cmbWUnit->currentText(), "GM");
    EXPECT_EQ(screen->lblwvalue->text(), "50.00");
    // The gross adds packs times rate over the lines: 10 x 12 = 120 and 2 x 60 = 120, giving
    // 240.00.
    EXPECT_EQ(screen->LblGross->text(), "240.00");
    EXPECT_EQ(screen->lngTemp, screen->lngTrnId);
}

TEST_F(ConvScreenTest, AConversionWithoutItsInputStillShowsItsLines) {
    // The last argument, false, saves the conversion without its input side. Opening it must warn
    // once and still go on to fill the grid, so a damaged record can be looked at.
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}}, false);
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    openNumber("RP", "1");
    EXPECT_EQ(boxes.last().prompt, "Input product information not found!");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccName), "RICE 1G");
}

TEST_F(ConvScreenTest, DeleteRemovesBothDocumentsInOneGo) {
    const Saved s = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    // The second conversion shares the prefix and the product pack1, so a delete that picked its
    // rows by either of those, and not by document id, would be caught by the counts below.
    const Saved other = saveConv("RP", 2, {{pack1, 3, 12, "A3"}});
    open();
    openNumber("RP", "1");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    // One conversion is two SP documents, s.out and s.in. Both ids go into each count, because a
    // delete that followed only the shown one, s.out, would leave the input document behind.
    EXPECT_EQ(count("Select count(*) from SP where SPId in (?, ?)", {s.out, s.in}), 0);
    EXPECT_EQ(count("Select count(*) from SPDet where SPId in (?, ?)", {s.out, s.in}), 0);
    EXPECT_EQ(count("Select count(*) from MdlsDefM where MdlFrTrnId in (?, ?)", {s.out, s.in}), 0);
    EXPECT_EQ(count("Select count(*) from SF1"), 2);  // the other conversion's
    EXPECT_EQ(count("Select count(*) from SP where SPId in (?, ?)", {other.out, other.in}), 2);
    // A zero lngTrnId means that no conversion is shown any more.
    EXPECT_EQ(screen->lngTrnId, 0);
}

TEST_F(ConvScreenTest, AFailedDeleteLeavesTheConversionWholeAndSaysSo) {
    const Saved s = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    // The trigger makes the database refuse any delete on SF1, which brings the delete down
    // partway through the tables. The rows of SP, SPDet and MdlsDefM must all still be there
    // afterwards, which holds only if the whole delete is undone together.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "create trigger NoSF1Delete before delete on SF1 begin "
                         "select raise(abort, 'locked'); end"));
    open();
    openNumber("RP", "1");
    BoxRecorder boxes;
    // Yes answers the delete question and OK closes the box that reports the failure.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "locked"));
    EXPECT_EQ(count("Select count(*) from SP where SPId in (?, ?)", {s.out, s.in}), 2);
    EXPECT_EQ(count("Select count(*) from SPDet where SPId = ?", {s.out}), 1);
    EXPECT_EQ(count("Select count(*) from MdlsDefM"), 2);
    EXPECT_EQ(screen->lngTrnId, s.out);  // still shown
}

TEST_F(ConvScreenTest, UseChecksRefuseEditAndDelete) {
    const Saved s = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    openNumber("RP", "1");
    BoxRecorder boxes;
    // A counter bill sold the code: delete asks the password, then refuses.
    const qint32 sale = f.addDocument(141, kDate);
    // RetlCode A1 is what ties this sale to the conversion, whose only line was saved with the
    // same code.
    f.addLine(sale, pack1, 1, 12, {{"RetlCode", "A1"}});
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    // Entry-register rows shared with a counter sale: refused before the password.
    const qint32 entry = RateFixture::insertRow(db::cnYear, "PrdEntDet", "PrdEntDetId",
                                                {{"PrdEntId", 9}, {"SPId", s.out}, {"DocId", 200}});
    RateFixture::insertRow(db::cnYear, "PrdEntDet", "PrdEntDetId",
                           {{"PrdEntId", 9}, {"SPId", sale}, {"DocId", 135}});
    ASSERT_GT(entry, 0);
    // From here on a password prompt is itself a failure, which proves that the register check
    // comes before the password. The earlier delete had to run first, as it does go through the
    // prompt.
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass&) { ADD_FAILURE(); });
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->CmdEdit->click();
    // Index 1 is the edit refusal, because the recorder still holds the earlier delete refusal at
    // index 0.
    EXPECT_EQ(boxes.boxes()[1].prompt, "Edit is not allowd. Transactions found using this entry.");
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Delete is not allowd. Transactions found using this entry.");
    EXPECT_EQ(count("Select count(*) from SP where SPId = ?", {s.out}), 1);
}

TEST_F(ConvScreenTest, SaveAndPrintLabelOnAShownConversionSaysDisplayMode) {
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    openNumber("RP", "1");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Presently this bill is in display mode. To 'Save and print' you have to first "
              "press button 'Edit'.");
    EXPECT_EQ(boxes.last().title, "Help message");
    // No is the answer so that the window stays open and the recorded box can be examined.
    boxes.answer(platform::vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // The style is a set of bits, so the flag is tested with a mask. It makes the second button
    // the default, and a stray Enter then does not quit.
    EXPECT_TRUE(boxes.last().style & platform::vbDefaultButton2);
}

TEST_F(ConvScreenTest, AShownConversionTakesNoKeysInItsGrid) {
    saveConv("RP", 1, {{pack1, 10, 12, "A1"}, {pack5, 2, 60, "A2"}});
    open();
    openNumber("RP", "1");
    // No answer is queued, since neither the digit nor Delete nor F3 may raise a box while the
    // conversion is only displayed.
    BoxRecorder boxes;
    testing_support::MakeCurrent(screen->Fg, 1, ccPacks);
    QTest::keyClick(screen->Fg, Qt::Key_7);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    testing_support::MakeCurrent(screen->Fg, 1, ccName);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    QTest::keyClick(screen->Fg, Qt::Key_F3);
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccName), "RICE 1G");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ConvScreenTest, DeletingALineWhileEditing) {
    const Saved s =
        saveConv("RP", 1, {{pack1, 10, 12, "A1"}, {pack5, 2, 60, "A2"}, {pack1, 4, 12, "A3"}});
    open();
    openNumber("RP", "1");
    screen->CmdEdit->click();
    ASSERT_TRUE(screen->EditEntry());
    BoxRecorder boxes;
    // The same key is pressed twice on row 2. No must leave RICE 5G in place; Yes removes it, and
    // the third line, RICE 1G with code A3, moves up into the row.
    boxes.answer(platform::vbNo).answer(platform::vbYes);
    testing_support::MakeCurrent(screen->Fg, 2, ccName);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccName), "RICE 5G");
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccName), "RICE 1G");
    // Rows 1 to 3 are the two lines left and the blank entry row, so the serial numbers must have
    // closed up with no gap.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(screen->Fg->TextMatrix(row, ccSr), QString::number(row));
    // The removed line is remembered by its saved detail id. s.lines counts from 0 while grid rows
    // count from 1, so row 2 is s.lines[1].
    EXPECT_EQ(screen->document().lngDelSPDetIds, QList<qint32>{s.lines[1]});
    // A line whose code was sold at the counter stays.
    const qint32 sale = f.addDocument(135, kDate);
    f.addLine(sale, pack1, 1, 12, {{"RetlCode", "A1"}});
    boxes.answer(platform::vbOK);
    testing_support::MakeCurrent(screen->Fg, 1, ccCode);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt,
              "Can't modify the product. Some transactions are using this entry.");
    // The two filled rows are A1 and A3: the refused delete took nothing away.
    EXPECT_EQ(screen->document().FilledRows(), 2);
}

TEST_F(ConvScreenTest, ProductsByCodeAndByNameOnANewConversion) {
    open();
    openNumber("RP", "1");
    ASSERT_TRUE(screen->NewEntry());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // An unknown code stays in its cell as typed, but the line gets no product. Code that needs a
    // product must ask hasProduct() and not look at whether the cell is filled.
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "ZZZ");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccCode), "ZZZ");
    EXPECT_FALSE(screen->document().line(1).hasProduct());
    // The lower-case "r1" finds product R1, fills in one pack and sets the method to DOMRP. A
    // blank line is added after it, hence a line count of 2.
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "r1");
    const ConvLine& byCode = screen->document().line(1);
    EXPECT_EQ(byCode.cell(ccName), "RICE 1G");
    EXPECT_EQ(byCode.cell(ccMethod), "DOMRP");
    EXPECT_EQ(byCode.cell(ccPacks), "1");
    EXPECT_EQ(screen->document().LineCount(), 2);
    // The next row by name: the mark-up method.
    testing_support::MakeCurrent(screen->Fg, 2, ccName);
    // A letter typed in the name column opens the product list instead of the text editor, so the
    // name is put into cmbPrd and Return takes it.
    QTest::keyClick(screen->Fg, Qt::Key_R);
    ASSERT_TRUE(screen->cmbPrd->isVisible());
    screen->cmbPrd->setEditText("rice 5g");
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    EXPECT_EQ(screen->document().line(2).cell(ccName), "RICE 5G");
    EXPECT_EQ(screen->document().line(2).cell(ccCode), "R5");
    EXPECT_EQ(screen->document().line(2).cell(ccMethod), "MU");
    EXPECT_EQ(screen->document().line(2).cell(ccQtyInPack), "5");
    EXPECT_EQ(screen->document().LineCount(), 3);
}

TEST_F(ConvScreenTest, TheInputProductDrivesTheLines) {
    const qint32 buy = f.addDocument(134, "2024-05-01");
    // This line's LandRate of 500 is the rate that choosing the input product by name must bring
    // up.
    f.addLine(buy, rice, 2, 480, {{"LandRate", 500}});
    open();
    openNumber("RP", "1");
    BoxRecorder boxes;
    screen->cmbPrdIN->setCurrentIndex(screen->cmbPrdIN->findText("RICE BULK"));
    screen->cmbPrdIN_Validate();
    EXPECT_EQ(screen->txtPrdCode->text(), "RB");
    EXPECT_EQ(screen->lblRateIn->text(), "Rate   500.00");
    EXPECT_EQ(screen->lblUnit->text(), "BAG");
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R1");
    // Ten one-gram packs use 0.2 of a bag, which is 50 packs to the bag. The rate per pack follows
    // from the same figure: 500 / 50 = 10.00.
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccPacks, "10");
    EXPECT_EQ(screen->txtQtyIn->text(), "0.2");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccRate), "10.00");
    // By code the rate is that of the conversions: none yet.
    screen->txtPrdCode->setText("RB");
    screen->txtPrdCode_Validate();
    EXPECT_EQ(screen->lblRateIn->text(), "Rate   0.00");
    boxes.answer(platform::vbOK);
    screen->txtPrdCode->setText("NOPE");
    screen->txtPrdCode_Validate();
    EXPECT_EQ(boxes.last().prompt, "Not found any product with this code.");
}

// Packs and rate typed or pasted are read whole or refused with their box;
// the line the save takes holds what the grid shows, and a line worked out
// beyond the largest figure is refused and left as it was.
TEST_F(ConvScreenTest, FiguresTypedOrPastedAreReadWholeAndKeptAsShown) {
    // What the cells show of the texts taken; any other is refused.
    const QMap<QString, QString> packs{
        {"1,000", "1000"}, {"1,00,000", "100000"}, {"0.005", "0.005"}};
    // The rate is shown to two decimals, so 0.005 is kept as 0.01, while the same text stays 0.005
    // as a number of packs. Both Western and Indian digit grouping are accepted.
    const QMap<QString, QString> rates{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            // Each text starts on a fresh window. Nothing is ever saved in this test, so number 1
            // stays free and every round begins a new entry.
            open();
            openNumber("RP", "1");
            ASSERT_TRUE(screen->NewEntry());
            testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R1");
            for (const int col : {ccPacks, ccRate}) {
                // A text absent from the map gives an empty string, and that stands for "must be
                // refused": a box is then expected and the cell has to keep its earlier value.
                const QString shown = (col == ccPacks ? packs : rates).value(text);
                const QString before = screen->Fg->TextMatrix(1, col);
                // The recorder lives for a single cell entry, so last() cannot pick up a box left
                // from the previous column.
                BoxRecorder boxes;
                if (shown.isEmpty()) boxes.answer(platform::vbOK);
                testing_support::EnterIntoCell(screen->Fg, screen->txtGrid, 1, col, text, pasted);
                if (shown.isEmpty()) EXPECT_EQ(boxes.last().title, "Validation message");
                EXPECT_EQ(screen->Fg->TextMatrix(1, col), shown.isEmpty() ? before : shown) << col;
                EXPECT_EQ(screen->document().line(1).cell(col), screen->Fg->TextMatrix(1, col));
            }
        }
    }
    open();
    openNumber("RP", "1");
    ASSERT_TRUE(screen->NewEntry());
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R1");
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccPacks, "99999999999");
    // This is a copy and not a reference, because it has to keep the cells as they were before the
    // rate is typed.
    const ConvLine before = screen->document().line(1);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // 99999999999 packs at a rate of 10 come to 999999999990. Each figure is typed separately, and
    // it is the result worked out from them that is refused, so the whole line must stay
    // unchanged.
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccRate, "10");
    EXPECT_TRUE(
        boxes.last().prompt.startsWith("The figures worked out from it would be too large"));
    EXPECT_EQ(screen->document().line(1).cells, before.cells);
}

}  // namespace conv_testing
