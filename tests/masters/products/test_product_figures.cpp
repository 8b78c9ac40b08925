// The levels and the conversion of the product entry form, typed and pasted
// as the shop's staff would: each figure is read whole or refused with its
// box, and what the box shows is what the product keeps.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "catalogue_fixture.h"
#include "masters/products/FrmProductAddMaster.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

namespace db = platform::db;
using products::FrmProductAddMaster;
using testing_support::BoxRecorder;
using testing_support::FigureText;

const QString kNotNumericConversion = "Please enter numeric value for conversion.";
const QString kNegativeConversion =
    "Please enter conversion value either greater than or equal to zero.";

// What a level box makes of each text: a level is 0 or more.
std::vector<FigureText> LevelTexts() {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    return texts;
}

// The conversion keeps its own texts for letters and a negative factor.
std::vector<FigureText> ConversionTexts() {
    std::vector<FigureText> texts = LevelTexts();
    for (FigureText& t : texts) {
        if (t.box.endsWith("with a point before the paise.")) t.box = kNotNumericConversion;
        if (t.text == "-5") t.box = kNegativeConversion;
    }
    return texts;
}

class ProductFigures : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addSub(11, 1, "CAPS", "0102");
    }
    // The stored figure of the column for the product, or -1 when it was not saved.
    static double stored(const QString& name, const QString& column) {
        QSqlQuery row;
        if (!db::select(db::cnMst, "Select " + column + " from PrdMst where PrdName = ?", {name},
                        &row) ||
            !row.next())
            return -1;
        return row.value(0).toDouble();
    }
};

struct FigureBox {
    QLineEdit* FrmProductAddMaster::*box;
    const char* column;
    std::vector<FigureText> (*texts)();
};

TEST_F(ProductFigures, EachLevelAndTheConversionIsReadWholeOrRefused) {
    const FigureBox boxes[] = {
        {&FrmProductAddMaster::TxtMinLvl, "PrdMinLevel", LevelTexts},
        {&FrmProductAddMaster::txtMaxLvl, "PrdMaxLevel", LevelTexts},
        {&FrmProductAddMaster::TxtRecord, "PrdReOrd", LevelTexts},
        {&FrmProductAddMaster::txtConv, "UnitConv", ConversionTexts},
    };
    int n = 0;
    for (const FigureBox& b : boxes)
        for (const FigureText& t : b.texts())
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(b.column, t.text).arg(pasted).toStdString());
                const QString name = QString("NEW CAP %1").arg(++n);
                FrmProductAddMaster form(true, 0, 11);
                form.TxtName->setText(name);
                // The maximum stands above every minimum tried.
                if (b.box != &FrmProductAddMaster::txtMaxLvl)
                    form.txtMaxLvl->setText("99999999999");
                QLineEdit* box = form.*b.box;
                testing_support::EnterIntoBox(box, t.text, pasted);
                // The level's key filter lets none of some pastes in: an
                // empty box keeps 0.
                const QString entered = box->text();
                const bool taken = t.taken || entered.isEmpty();
                if (entered.isEmpty())
                    EXPECT_TRUE(pasted);
                else
                    EXPECT_EQ(entered, t.text);
                BoxRecorder shown;
                if (!taken) shown.answer(platform::vbOK);
                form.CmdSave->click();
                if (taken) {
                    EXPECT_TRUE(shown.boxes().isEmpty());
                    EXPECT_EQ(stored(name, b.column), entered.isEmpty() ? 0 : t.figure);
                    continue;
                }
                ASSERT_EQ(shown.boxes().size(), 1);
                EXPECT_EQ(shown.last().prompt, t.box);
                EXPECT_EQ(shown.last().title, "Validation message");
                EXPECT_EQ(form.focusWidget(), box);
                EXPECT_EQ(box->text(), t.text);
                EXPECT_EQ(stored(name, b.column), -1);
            }
}

}  // namespace
