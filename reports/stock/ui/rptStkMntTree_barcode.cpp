// The bar-code mode of "Stock Movement Report": its layout, its
// destinations and its run.
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "core/context.h"
#include "core/ui/modal_screen.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/LVWStkMnt.h"
#include "reports/stock/ui/barcode_print.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

// Turns the shared window into its bar-code form: the first four OptVal buttons become the rate
// choice and the controls this mode has no use for are hidden. The connections at the end are
// added on each call, so a second call would run barCodeDestinationChosen twice per change.
void rptStkMntTree::showBarCodeLayout() {
    setWindowTitle(QStringLiteral("Stock Valuation Report"));
    // The column button stands alone where the report kinds stood.
    static_cast<QGridLayout*>(layout())->addWidget(CmdTransOpt, 1, 1, Qt::AlignTop);
    CmdTransOpt->setVisible(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{chRate, ChkSalQty, Frame1, OptVal[4], OptVal[5]})
        hidden->setVisible(false);
    FrVal->setEnabled(true);
    // The captions must stay in the order of BarCodeRateBasis, because BarCodeOptions casts the
    // index of the checked button straight to that enum.
    const char* rateCaptions[] = {"Purchase Landing Rate", "Purchase Rate", "MRP", "Sales Rate"};
    for (int i = 0; i < 4; ++i) OptVal[i]->setText(QString::fromLatin1(rateCaptions[i]));
    OptVal[0]->setChecked(true);
    OptDest[1]->setText(QStringLiteral("&Printer"));
    CmdTransOpt->setText(QStringLiteral("Customize Columns"));
    CmdTransOpt->setFixedSize(platform::TwipsToPixels(1285), platform::TwipsToPixels(485));
    Frame3->setVisible(true);
    // Starts disabled; barCodeDestinationChosen enables it while OptDest[1], the printer, is
    // checked.
    Frame3->setEnabled(false);
    for (QRadioButton* destination : OptDest)
        connect(destination, &QRadioButton::toggled, this,
                &rptStkMntTree::barCodeDestinationChosen);
}

void rptStkMntTree::barCodeDestinationChosen() {
    Frame3->setEnabled(OptDest[1]->isChecked());
}

// Takes the choices common to both modes from Options() and adds the code's rate basis; with none
// of the four buttons checked, codeBasis keeps its default.
BarCodeMovOptions rptStkMntTree::BarCodeOptions() const {
    BarCodeMovOptions o;
    // The cast assigns the StkMntOptions part alone and leaves codeBasis for the loop below.
    static_cast<StkMntOptions&>(o) = Options();
    for (int i = 0; i < 4; ++i)
        if (OptVal[i]->isChecked()) o.codeBasis = static_cast<BarCodeRateBasis>(i);
    return o;
}

void rptStkMntTree::barCodeOk() {
    Picture1->setText(QStringLiteral("Generating Report please Wait."));
    PrgBar->setVisible(true);
    StkColSwitches switches;
    platform::db::Result result = ReadStkColSwitches(&switches);
    // The run is skipped when the column switches could not be read, so result still holds that
    // first error for the box below.
    const qint32 runId =
        result ? RunBarCodeMov(BarCodeOptions(), switches, lngStkBrId, &result) : 0;
    PrgBar->setVisible(false);
    Picture1->clear();
    if (!result) {
        // The run is written whole or not at all: the last run stays.
        ShowStepError(QStringLiteral("Inserting "), result.error().number,
                      result.error().description);
        return;
    }
    // Stored only after success, since the list, the print and the next run's replacement all go
    // by this id.
    lngStkBrId = runId;
    if (OptDest[0]->isChecked()) showBarCodeList();
    if (OptDest[1]->isChecked())
        PrintBarCodeMov({lngStkBrId, dtpStartDate->date(), dtpEndDate->date(),
                         OptText->isChecked() ? BarCodePrintMode::Text : BarCodePrintMode::Window});
}

void rptStkMntTree::showBarCodeList() {
    core::ctx().intDocId = 1;
    // The callback fills the list's members before PopBarCodeMovList, which is called last so that
    // it finds the period and run id in place.
    core::ShowScreenModal(QStringLiteral("LVWStkMnt"), this, [this](QWidget* screen) {
        auto* list = static_cast<LVWStkMnt*>(screen);
        list->intDecideScr = 1;
        list->dtFr = dtpStartDate->date();
        list->dtTo = dtpEndDate->date();
        list->lngStkBrId = lngStkBrId;
        list->PopBarCodeMovList();
    });
}

}  // namespace reports::stock
