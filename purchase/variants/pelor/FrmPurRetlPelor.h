#pragma once
// The second purchase screen: purchases, conversions and bar-code printing
// documents (modes 1 to 3, as its opener sets intDecide) on the live
// purchase window's design, with its own narrower grid and footer. What
// differs is data (pelor_design.h); the document, its line rules, totals,
// numbering, party look-ups, editors and Undo are the live window's.

#include "purchase/entry/FrmPurRetl.h"
#include "purchase/variants/pelor/pelor_design.h"

namespace purchase::pelor {

class FrmPurRetlPelor : public FrmPurRetl {
    Q_OBJECT
  public:
    // Modes 1 to 3; any other gives document type 0 (intDecide 0 on the
    // window), the layout of a purchase and save buttons that do nothing.
    explicit FrmPurRetlPelor(int intDecide, QWidget* parent = nullptr);

    const PelorModeLayout& layout() const { return layout_; }
    // A name no account has is refused here; no account is added from this
    // screen.
    bool CmbParty_Validate() override;
    // A purchase saves under this screen's rules, without a bill-wise step.
    bool SavePurDoc() override;
    // Conversions and bar-code printing documents save under this screen's
    // code rule.
    bool SaveBarPrnDoc() override;
    bool SaveConvDoc() override;

  protected:
    const PurSaveRules& saveRules() const override;
    SavedDoc LoadShownDoc(qint32 spId) const override;

  private:
    void disconnectSaves();
    void keepF12ToItsButton();
    void hideOtherWindowsControls();
    void applyGrid();
    void applyFooter();

    PelorModeLayout layout_;
};

}  // namespace purchase::pelor
