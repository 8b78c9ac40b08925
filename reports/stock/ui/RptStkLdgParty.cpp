#include "reports/stock/ui/RptStkLdgParty.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/ui/form_helpers.h"
#include "core/ui/modal_screen.h"
#include "platform/msgbox.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/party_ledger.h"
#include "reports/stock/ui/LVWStkLdgPrty.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptStkLdgParty::RptStkLdgParty(QWidget* parent)
    : ProductLedgerWindow({"RptStkLdgParty", QStringLiteral("Party Wise Stock Ledger Report"),
                           QStringLiteral("&Advance Search ..."), QStringLiteral("Print Preview")},
                          parent) {
    platform::SetTwipsGeometry(this, 3000, 1500, 7530, 4560);
    buildPartyControls();
}

RptStkLdgParty::~RptStkLdgParty() {
    DeleteStkLdgRun(lSLID);
}

void RptStkLdgParty::buildPartyControls() {
    auto* party = new QHBoxLayout;
    TxtParty = Named(new QLineEdit(this), "TxtParty");
    CmbParty = Named(new QComboBox(this), "CmbParty");
    party->addWidget(TxtParty);
    party->addWidget(new QLabel(QStringLiteral("Party"), this));
    party->addWidget(CmbParty, 1);
    grid->addLayout(party, 0, 0, 1, 2);
    fraProduct = Named(new QGroupBox(QStringLiteral("Product"), this), "fraProduct");
    auto* options = new QVBoxLayout(fraProduct);
    OptPrd[0] = Named(new QRadioButton(QStringLiteral("All"), fraProduct), "OptPrd(0)");
    OptPrd[1] = Named(new QRadioButton(QStringLiteral("Selected"), fraProduct), "OptPrd(1)");
    options->addWidget(OptPrd[0]);
    options->addWidget(OptPrd[1]);
    OptPrd[0]->setChecked(true);
    grid->addWidget(fraProduct, 3, 0);

    MakeNameList(CmbParty);
    NoApostrophes(TxtParty);
    TxtParty->installEventFilter(this);
    platform::ValidateOnLeave(TxtParty, [this] { return TxtParty_Validate(); });
    platform::ValidateOnLeave(CmbParty, [this] { return CmbParty_Validate(); });
    std::vector<ChoiceItem> parties;
    if (platform::db::Result read = ReadLedgerParties(&parties); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    FillNameList(CmbParty, parties);
    setTabOrder(TxtParty, CmbParty);
    setTabOrder(CmbParty, txtPrdId);
}

qint32 RptStkLdgParty::ChosenParty() const {
    return platform::Tag(TxtParty).trimmed().toInt();
}

void RptStkLdgParty::holdParty(qint32 actId) {
    platform::SetTag(TxtParty, actId > 0 ? QString::number(actId) : QString());
}

bool RptStkLdgParty::TxtParty_Validate() {
    if (TxtParty->text().isEmpty()) return true;
    const ChoiceItem found = FindAccountByCode(TxtParty->text());
    if (found.id > 0 && IsLedgerParty(found.id)) {
        holdParty(found.id);
        CmbParty->setEditText(found.name);
        return true;
    }
    platform::MsgBox(QStringLiteral("There is no party with this code."));
    if (found.id > 0) {
        holdParty(0);
        CmbParty->setCurrentIndex(-1);
        CmbParty->clearEditText();
    }
    return false;
}

bool RptStkLdgParty::CmbParty_Validate() {
    if (CmbParty->currentText().isEmpty()) {
        TxtParty->clear();
        holdParty(0);
        return true;
    }
    const ChoiceItem found = FindAccountByName(CmbParty->currentText());
    if (found.id > 0 && IsLedgerParty(found.id)) {
        TxtParty->setText(found.code);
        holdParty(found.id);
        return true;
    }
    platform::MsgBox(QStringLiteral("There is no party with this name."), platform::vbInformation,
                     QStringLiteral("Validation Message"));
    return false;
}

bool RptStkLdgParty::IsValidInput() {
    if (ChosenParty() <= 0) {
        platform::MsgBox(QStringLiteral("Select the party."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        CmbParty->setFocus();
        return false;
    }
    if (OptPrd[1]->isChecked() && !IsValidProduct()) return false;
    return IsValidPeriod(false);
}

bool RptStkLdgParty::Build(const core::RowProgress& progress, platform::db::Result* result) {
    const PartyLdgOptions options{dtpStartDate->date(),
                                  dtpEndDate->date(),
                                  ChosenParty(),
                                  CmbParty->currentText(),
                                  OptPrd[1]->isChecked() ? ChosenProduct() : 0,
                                  progress};
    const qint32 runId = RunPartyLdg(options, lSLID, result);
    if (runId == 0) return false;
    lSLID = runId;
    return true;
}

void RptStkLdgParty::Output() {
    if (optScreen->isChecked()) {
        const PartyLdgSource source{lSLID, dtpStartDate->date(), dtpEndDate->date(),
                                    CmbParty->currentText()};
        core::ShowScreenModal(QStringLiteral("LVWStkLdgPrty"), this, [&source](QWidget* screen) {
            static_cast<LVWStkLdgPrty*>(screen)->PopPartyLedger(source);
        });
        return;
    }
    const platform::reports::ReportError error = platform::ui::RunReport(
        PartyLdgReportRun(lSLID, dtpStartDate->date(), dtpEndDate->date(), optFile->isChecked()));
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar1->setVisible(false);
}

bool RptStkLdgParty::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtParty && event->type() == QEvent::FocusIn) core::SelAllText(TxtParty);
    return ProductLedgerWindow::eventFilter(watched, event);
}

}  // namespace reports::stock
