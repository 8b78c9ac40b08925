// Account names with letters beyond ASCII are found by the name typed into a
// voucher's line, as written or in another case.

#include <gtest/gtest.h>

#include "receipt_screen_fixture.h"

namespace {

using accounts::vcActId;
using accounts::vcName;

class VoucherAccountNames : public voucher_testing::ReceiptScreenTest {
  protected:
    // Types a name into the first line's account list and presses Enter.
    void typeName(const QString& name) {
        at(1, vcName);
        QTest::keyClick(screen->Fg, Qt::Key_X);
        screen->cmbAct->setCurrentText(name);
        QTest::keyClick(screen->cmbAct, Qt::Key_Return);
        screen->cmbAct->Close();
    }
};

TEST_F(VoucherAccountNames, AreFoundAsTypedInAnyCase) {
    const qint32 cafe = account("Café Noël Traders", 4, "CNT");
    const qint32 strasse = account("Straße Stores", 4, "STR");
    const struct {
        const char* typed;
        qint32 actId;
    } cases[] = {
        {"Café Noël Traders", cafe}, {"CAFÉ NOËL TRADERS", cafe}, {"café noël traders", cafe},
        {"Straße Stores", strasse},  {"STRASSE STORES", strasse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        startNew("R");
        own("CASH");
        typeName(QString::fromUtf8(c.typed));
        EXPECT_EQ(cell(1, vcActId), QString::number(c.actId));
        screen.reset();
    }
}

}  // namespace
