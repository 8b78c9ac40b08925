// A saved trade document shown on its screen is not saved again without
// Edit: Save (and Save & Print, except on a quotation, which it prints) is
// shut and writes nothing; after Edit the save is of the shown document.

#include <gtest/gtest.h>

#include <QPushButton>

#include "support/shown_document_check.h"
#include "trade_entry_fixture.h"

namespace {

using namespace sales::trade;
using testing_support::ExpectSaveButtonsShut;
using testing_support::SaveButton;

class TradeShown : public trade_testing::TradeEntryTest {};

TEST_F(TradeShown, EverySaveKeyRefusesAShownDocumentAndEditSavesItInPlace) {
    const struct {
        TradeKind kind;
        qint16 docId;
        bool savePrintRefused;
    } kinds[] = {{TradeKind::Invoice, 7, true},
                 {TradeKind::Return, 11, true},
                 {TradeKind::Challan, 10, true},
                 {TradeKind::Quotation, 77, false}};
    const qint32 party = account("RAM DAS", 4, "RD1");
    for (const auto& k : kinds) {
        const qint32 spId = addDoc(k.docId, "S", 3, "2024-05-01", {100, 20});
        ASSERT_TRUE(platform::db::exec(platform::db::cnYear,
                                       "update SP set Act1Id = ?, CNTId = ? where SPId = ?",
                                       {party, party, spId}));
        open(k.kind);
        screen->TxtDocPrefix->setText("S");
        screen->TxtDocNo->setText("3");
        screen->TxtDocNo_Validate();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Shown) << k.docId;
        std::vector<SaveButton> buttons = {{"Save", screen->CmdSave}};
        if (k.savePrintRefused) buttons.push_back({"Save & Print", screen->CmdsavePrint});
        ExpectSaveButtonsShut(buttons);
        if (k.kind != TradeKind::Invoice) continue;

        screen->CmdEdit->click();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Edit) << k.docId;
        recordSaves();
        outcome = committed(spId, 3);
        screen->CmdSave->click();
        ASSERT_TRUE(saved.has_value()) << k.docId;
        EXPECT_FALSE(saved->newDoc) << k.docId;
        EXPECT_EQ(saved->spId, spId) << k.docId;
        saved.reset();
    }
}

}  // namespace
