#pragma once
// Shared by the tests of the customer bill templates: the shop of the counter
// bills, its customer (a contact) and salesman, the kind's message, and a
// counter cash bill of a shirt and a trouser with a long name.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "bill_test_support.h"
#include "core/context.h"
#include "printing/format_catalogue.h"

namespace print_tests {

inline const QString kLongName =
    QStringLiteral("FORMAL TROUSER WITH DOUBLE PLEAT AND TURN UP BOTTOMS");

// The shop of the counter bills, its customer and salesman.
class CustomerBillTest : public BillPrintTest {
  protected:
    void SetUp() override {
        BillPrintTest::SetUp();
        if (HasFatalFailure()) return;
        core::WorkingContext& c = core::ctx();
        c.strCompName = "SHREE TRADERS";
        c.strCompAdd1 = "12 MG ROAD";
        c.strCompAdd2 = "CAMP";
        c.strCompCity = "PUNE";
        c.strCompZip = "411001";
        c.strCompPhone = "2612345";
        c.strCompBlank2 = "";
        c.strSSTNo = "27123456789V";
        c.strCSTNo = "27123456789C";
        contact = docs->addContact("RK01", "RAVI", "K", "SHARMA");
        salesman = companies.addAccount(newId, "SURESH", 23);
        docs->setMessage(135, "Thank you, visit again");
    }

    QVariantMap cashBill(const QString& pref, int number) const {
        return {{"DocPref", pref},    {"DocNo", number}, {"DocDate", "2024-05-05"},
                {"Grp1Id", 2},        {"Act1Id", 1},     {"CNTId", contact},
                {"SManId", salesman}, {"RoundUp", 0.40}, {"LinkId", 0}};
    }
    static QList<BillItem> shirtAndTrouser() {
        return {{"COTTON SHIRT", 2, 349.80}, {kLongName, 1, 650}};
    }
    qint32 addReturn() {
        QVariantMap header = cashBill("CR", 2);
        header["RoundUp"] = 0.0;
        return save(142, header, {{"COTTON SHIRT", 1, 349.80}});
    }
    // Prints a counter cash bill in the format through the counter screen's
    // dispatcher and reads the file back.
    QStringList print(const QString& format, const QString& fileName, qint32 spId,
                      qint16 docId = 135) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        EXPECT_EQ(printing::PrintTextFormat('A', format).outcome, printing::PrintOutcome::Printed);
        return ReadPrintFile(folder.path() + "/" + fileName);
    }

    qint32 contact = 0;
    qint32 salesman = 0;
};

}  // namespace print_tests
