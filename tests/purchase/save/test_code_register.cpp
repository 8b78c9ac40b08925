/*
 * Saves purchase lines into the code register and checks that PrdEnt keeps one entry per code
 * while PrdEntDet gains one movement per line. The fixture opens the company, sets the location
 * and begins the save before a line is registered. The test then registers three lines under two
 * codes and compares both tables, including the rate that a repeated code leaves on its entry.
 */
#include <gtest/gtest.h>

#include "purchase/save/code_register.h"
#include "purchase/save/save_fixture.h"

using namespace purchase;
using purchase_testing::SaveTest;
using testing_support::Succeeded;

namespace {

class CodeRegister : public SaveTest {
  protected:
    void SetUp() override {
        openCompany();
        core::ctx().intLocId = 2;
        beginSave();
    }
    // The document number is set equal to spId, so lines with the same spId belong to one document
    // and a new spId starts another.
    static RegisterLine lineOf(const QString& code, qint32 spId, qint32 spDetId, double rate) {
        RegisterLine line;
        line.code = code;
        line.prdId = 5;
        line.purRate = rate;
        line.mrp = 30;
        line.qty = 4;
        line.unitId = 2;
        line.locId = 2;
        line.docId = 134;
        line.spId = spId;
        line.spDetId = spDetId;
        line.docDate = QDate(2024, 6, 1);
        line.docPref = "A";
        line.docNo = spId;
        return line;
    }
};

TEST_F(CodeRegister, OneEntryPerCodeAndOneMovementPerLine) {
    ASSERT_TRUE(Succeeded(SaveCodeRegister(lineOf("001200701", 1, 11, 10))));
    ASSERT_TRUE(Succeeded(SaveCodeRegister(lineOf("001200702", 1, 12, 11))));
    // The first code bought again, written in other case with blanks around:
    // its entry takes the later rate.
    ASSERT_TRUE(Succeeded(SaveCodeRegister(lineOf(" 001200701 ", 2, 21, 10.5))));

    EXPECT_EQ(count("cnYear", "Select count(*) from PrdEnt"), 2);
    EXPECT_EQ(count("cnYear", "Select count(*) from PrdEntDet"), 3);
    // Entry 1 was created at rate 10 and now holds 10.5, while its two movements remain separate
    // rows in PrdEntDet.
    EXPECT_EQ(value("cnYear", "Select PrdExt4 from PrdEnt where PrdEntId = 1").toDouble(), 10.5);
    EXPECT_EQ(count("cnYear", "Select count(*) from PrdEntDet where PrdEntId = 1"), 2);
    EXPECT_EQ(count("cnYear",
                    "Select count(*) from PrdEnt where PrdId = 5 and RgPgNo = '' and "
                    "PrdExt3 = '' and PrdExt5 = 30 and LocId = 2"),
              2);
    EXPECT_EQ(count("cnYear",
                    "Select count(*) from PrdEntDet where PrdEntId = 2 and DocId = 134 and "
                    "SPId = 1 and SPDetId = 12 and SF1Id = 0 and SF2Id = 0 and "
                    "DocDate like '2024-06-01%' and DocPref = 'A' and DocNo = 1 and "
                    "PrdQty = 4 and UnitId = 2 and PrdRate = 11"),
              1);
}

}  // namespace
