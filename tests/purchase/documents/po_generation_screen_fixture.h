#pragma once
// "Generate P.O." opened on SHIRT, proposed 26 on row 1 with its two
// sources, and SOAP, proposed 1 on row 2 with none.

#include <functional>

#include "po_generation_fixture.h"
#include "purchase/documents/frmGenPOExpSrc.h"

namespace pur_doc_testing {

class PoGenerationOnScreen : public PoGeneration {
  protected:
    void SetUp() override {
        PoGeneration::SetUp();
        setLevels(shirt, 10, 20);
        setStock(shirt, 4);
        setLevels(soap, 0, 1);
        addSource(shirt, party, "R-SH");
        addSource(shirt, supplier, "S-SH");
    }
    void TearDown() override {
        purchase::documents::frmGenPOExpSrc::setResponder({});
        PoGeneration::TearDown();
    }
    // Opens the screen for the choice and hands it to the action.
    void generate(const std::function<void(purchase::documents::frmGenPOExpSrc&)>& action) {
        purchase::documents::frmGenPOExpSrc::setResponder(action);
        purchase::documents::frmGenPOExpSrc screen;
        screen.DispInfo(choice);
        screen.exec();
    }
};

}  // namespace pur_doc_testing
