/*
 * Drives two salesman dialogs that share one way of filling their combo and hide the destination
 * frame. RptSManRpt either hands its choice straight to a run ("Report 1") or first has
 * FillSalesmanIncentive prepare the figures and then runs a report on them ("Report 2").
 * RptSManPrdIncenRpt asks for one salesman and refuses to run without. In the combos the
 * salesman's id is the item data, and 0 stands for no particular salesman.
 */
#include "reports/sales/RptSManRpt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "reports/sales/NameSelection.h"
#include "reports/sales/report_lookups.h"
#include "reports/sales/salesman_incentive.h"

namespace reports::sales {

namespace {

const QString kSManCaption = QStringLiteral("Salesman Report");
const QString kIncenErrorTitle = QStringLiteral("Information message");

}  // namespace

QComboBox* SalesmanCombo(QWidget* parent, bool emptyFirst) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cmbSalMan"));
    EntryList salesmen;
    // A failed read shows its message, and the combo is still returned with whatever entries were
    // read.
    if (const platform::db::Result read = ReadSalesmenByName(&salesmen); !read)
        platform::ErrorBox(QStringLiteral("(PopCombo) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Information"));
    if (emptyFirst) combo->addItem(QString(), 0);
    for (const core::ListEntry& salesman : salesmen) combo->addItem(salesman.text, salesman.id);
    // Adding the first item to an empty combo makes it current, so -1 is needed to start with no
    // salesman picked; with the empty entry, index 0 serves as that state.
    combo->setCurrentIndex(emptyFirst ? 0 : -1);
    return combo;
}

RptSManRpt::RptSManRpt(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSManRpt"), kSManCaption, {2500, 0, 5400, 3750}, parent) {
    frDest->hide();
    buildReports();
    buildSalesmen();
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    body()->addWidget(PrgBar);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSManRpt::buildReports() {
    auto* frame = new QGroupBox(QStringLiteral("Report Options"), this);
    optRpt1 = NamedOption("optRpt1", QStringLiteral("Report 1"), frame);
    optRpt2 = NamedOption("optRpt2", QStringLiteral("Report 2"), frame);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(optRpt1);
    row->addWidget(optRpt2);
    optRpt1->setChecked(true);
    body()->addWidget(frame);
}

void RptSManRpt::buildSalesmen() {
    auto* frame = new QGroupBox(QStringLiteral("Salesman Option"), this);
    // Option buttons exclude one another within their parent only, so giving this pair its own
    // frame keeps it independent of "Report 1" and "Report 2".
    OptAllSM = NamedOption("OptAllSM", QStringLiteral("All"), frame);
    optSelSM = NamedOption("optSelSM", QStringLiteral("Selected"), frame);
    cmbSalMan = SalesmanCombo(frame, false);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(OptAllSM);
    row->addWidget(optSelSM);
    row->addWidget(cmbSalMan, 1);
    connect(OptAllSM, &QRadioButton::toggled, this,
            [this](bool on) { cmbSalMan->setEnabled(!on); });
    // The connection is in place by now, so this check also reaches the handler, which disables
    // the combo.
    OptAllSM->setChecked(true);
    cmbSalMan->setEnabled(false);
    body()->addWidget(frame);
}

// "Selected" without a salesman picked runs as "All".
qint32 RptSManRpt::chosenSalesman() const {
    if (!optSelSM->isChecked() || cmbSalMan->currentIndex() < 0) return 0;
    return cmbSalMan->currentData().toInt();
}

void RptSManRpt::cmdOk_Click() {
    const IncentiveChoice choice{DTPFrDt->date(), DTPToDt->date(), chosenSalesman()};
    if (optRpt2->isChecked()) {
        // The fill must succeed before the run: SalesmanIncentiveRun takes no arguments, so the
        // dates and the salesman are passed only here.
        const platform::db::Result filled =
            FillSalesmanIncentive(choice, core::ui::BarProgress(PrgBar));
        // Hidden before the result is tested, so that the bar goes away on failure too.
        PrgBar->hide();
        if (!filled) {
            platform::ErrorBox(QStringLiteral("(Printing) ") + filled.error().description,
                               platform::vbInformation, kIncenErrorTitle);
            return;
        }
        Run(SalesmanIncentiveRun(), kIncenErrorTitle);
        return;
    }
    Run(SalesmanReportRun(choice, cmbSalMan->currentText()), kIncenErrorTitle);
}

RptSManPrdIncenRpt::RptSManPrdIncenRpt(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSManPrdIncenRpt"), kSManCaption, {200, 0, 5760, 2190},
                        parent) {
    frDest->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Salesman :"), this));
    cmbSalMan = SalesmanCombo(this, true);
    row->addWidget(cmbSalMan, 1);
    body()->addLayout(row);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSManPrdIncenRpt::cmdOk_Click() {
    // Index 0 is the empty entry and -1 means no entry at all, so the first salesman sits at index
    // 1. Unlike RptSManRpt, this dialog has no "All", so it stops here and puts the focus on the
    // combo.
    if (cmbSalMan->currentIndex() <= 0) {
        platform::MsgBox(QStringLiteral("Please select the Sales Man"), platform::vbInformation,
                         QStringLiteral("Information"));
        cmbSalMan->setFocus();
        return;
    }
    Run(SalesmanProductIncentiveRun(
            {DTPFrDt->date(), DTPToDt->date(), cmbSalMan->currentData().toInt()}),
        kIncenErrorTitle);
}

}  // namespace reports::sales
