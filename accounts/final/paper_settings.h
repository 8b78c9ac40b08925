#pragma once
// The paper length of a final-accounts text print: the frame "Setting" in
// the print mode frame, with "A4 Size" (chosen) and "12 inch", usable in
// the text mode.
#include "accounts/ledgers/ReportScreenFrame.h"

class QGroupBox;
class QRadioButton;

namespace accounts::final_accounts {

struct PaperSettings {
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptA4 = nullptr;
    QRadioButton* Opt12 = nullptr;

    // The lines of a page before its footer.
    int pageLines() const;
};

PaperSettings AddPaperSettings(ledgers::ReportScreenFrame* screen);

}  // namespace accounts::final_accounts
