#pragma once
// Retail bills typed on a screen for the save and delete tests: a customer
// or party, lines by product name, and the rows a saved bill has.

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include "retail_fixture.h"
#include "sales/variants/retail/retail_save.h"

namespace retail_testing {

class RetailSaveTest : public RetailTest {
  protected:
    void SetUp() override {
        RetailTest::SetUp();
        contact(51, "C1", "Ravi", "", "Das", companies.addAccount(newId, "Ravi Das", 5));
        partyAct = account("Gopal Stores", 5, "G1");
    }

    // A new bill of the kind for its customer or party with a line of each
    // rate (products P1, P2 ... of those rates).
    void bill(RetailKind kind, const QList<double>& rates) {
        for (int i = 0; i < rates.size(); ++i)
            addProduct(QStringLiteral("P%1").arg(i + 1), rates[i]);
        startNew(kind);
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        if (kind == RetailKind::Counter) screen->optCredit->click();
        const bool account = kind == RetailKind::CreditInvoice || kind == RetailKind::Return;
        if (kind == RetailKind::CreditInvoice) screen->optCredit->click();
        screen->TxtParty->setText(account ? "G1" : "C1");
        EXPECT_TRUE(screen->TxtParty_Validate());
        for (int i = 0; i < rates.size(); ++i) typeName(i + 1, QStringLiteral("P%1").arg(i + 1));
    }
    // The bill checked and saved through the save module, the screen keeping it.
    sales::retail::RetailSaveOutcome saveKept() {
        EXPECT_TRUE(screen->ValidateBill());
        return sales::retail::SaveRetailBill(screen->BillOnScreen());
    }
    // The saved bill shown on the screen by its display, then opened for
    // editing.
    void showSaved(const sales::retail::RetailSaveOutcome& saved, bool edit) {
        ASSERT_TRUE(screen->ShowSaved(saved.spId));
        EXPECT_EQ(screen->savedLinks.file1Id, saved.links.file1Id);
        EXPECT_EQ(screen->savedLinks.stkLinkId, saved.links.stkLinkId);
        if (edit) screen->CmdEdit->click();
    }
    qint64 rows(const char* table, const char* where = "1 = 1", const QVariantList& values = {}) {
        return count(db::cnYear,
                     QStringLiteral("Select count(*) from %1 where %2")
                         .arg(QLatin1String(table), QLatin1String(where)),
                     values);
    }
    // Each posting's debits equal its credits (to the paisa).
    bool postingsBalance() {
        return count(db::cnYear,
                     "Select count(*) from File1 where abs(DocAmt - (Select coalesce(sum(Amt), 0) "
                     "from File2 where File2.File1Id = File1.File1Id)) > 0.005") == 0;
    }

    qint32 partyAct = 0;
};

}  // namespace retail_testing
