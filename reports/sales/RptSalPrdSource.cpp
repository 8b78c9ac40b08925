/*
 * Drives two dialogs for the same report, one over all products and one limited to the groups
 * ticked. The plain dialog checks the period and runs at once. The grouped one refills its list
 * whenever another grouping is chosen, and at Ok writes the list as a run, remembers its id and
 * grouping, and starts the report with them. That pair is what closeEvent later uses to delete the
 * rows, so the two fields must change together.
 */
#include "reports/sales/RptSalPrdSource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "reports/sales/CheckedNameList.h"
#include "reports/sales/NameSelection.h"

namespace reports::sales {

namespace {

const QString kSourceCaption = QStringLiteral("Sales with Product Source");
const QString kSourceErrorTitle = QStringLiteral("Information message");

}  // namespace

RptSalPrdSource::RptSalPrdSource(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSalPrdSource"), kSourceCaption, {2500, 2500, 5340, 3540},
                        parent) {
    AddModeFrame(optMode, QStringLiteral("Text Mode"), QStringLiteral("Graphics Mode"));
    FitDatesWhenLeft();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSalPrdSource::cmdOk_Click() {
    if (!CheckPeriod(YearCheck::OutOfYear, common::OrderCheck::FromNotGreater)) return;
    // optMode[0] is the text mode, so its state alone tells the run which of the two modes is
    // wanted.
    Run(ProductSourceRun({DTPFrDt->date(), DTPToDt->date(), optMode[0]->isChecked()}),
        kSourceErrorTitle);
}

RptSalPrdSourceGrp::RptSalPrdSourceGrp(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSalPrdSourceGrp"), kSourceCaption,
                        {1000, 100, 8925, 6360}, parent) {
    buildGrouping();
    AddModeFrame(optMode, QStringLiteral("&Text Mode"), QStringLiteral("&Graphics Mode"));
    FitDatesWhenLeft();
    // Checking the first option fires its toggled handler, which fills the list for the main
    // groups. It therefore has to come after buildGrouping has made the list, the check box and
    // the bars that FillList uses.
    optGroup[0]->setChecked(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSalPrdSourceGrp::buildGrouping() {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Group By :"), this));
    const char* names[] = {"optGroup(0)", "optGroup(1)", "optGroup(2)"};
    const QString captions[] = {QStringLiteral("Product &Main Group"),
                                QStringLiteral("Pro&duct Sub Group"),
                                QStringLiteral("Product Sourc&e")};
    // The button group makes these three exclusive among themselves, whatever other radio buttons
    // the dialog holds.
    auto* groupings = new QButtonGroup(this);
    // The index is cast to SourceGrouping in the handler, so names, captions and enumerators must
    // keep one order: 0 main group, 1 sub group, 2 source.
    for (int i = 0; i < 3; ++i) {
        optGroup[i] = NamedOption(names[i], captions[i], this);
        groupings->addButton(optGroup[i]);
        row->addWidget(optGroup[i]);
        // Every choice of a grouping lists its items anew.
        connect(optGroup[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice toggles two buttons, one off and one on; only the one switched on
            // fills the list, so it is read once.
            if (on) FillList(static_cast<SourceGrouping>(i));
        });
    }
    body()->addLayout(row);
    lvwGroup = new CheckedNameList("lvwGroup", QStringLiteral("Group Name"),
                                   QStringLiteral("group Id"), this);
    body()->addWidget(lvwGroup, 1);
    chSelAll = new QCheckBox(QStringLiteral("Select &All"), this);
    chSelAll->setObjectName(QStringLiteral("chSelAll"));
    connect(chSelAll, &QCheckBox::clicked, this, [this](bool on) { lvwGroup->TickAll(on); });
    body()->addWidget(chSelAll);
    // The pairs hold the addresses of the member pointers, so the loop sets PrgBarGrp and
    // PrgBarRpt themselves and not copies.
    for (auto [bar, name] :
         {std::pair{&PrgBarGrp, "PrgBarGrp"}, std::pair{&PrgBarRpt, "PrgBarRpt"}}) {
        *bar = new QProgressBar(this);
        (*bar)->setObjectName(QLatin1String(name));
        (*bar)->hide();
        body()->addWidget(*bar);
    }
}

// The main group is the answer when neither of the other two is checked, which also covers the
// time before any option is set.
SourceGrouping RptSalPrdSourceGrp::grouping() const {
    if (optGroup[1]->isChecked()) return SourceGrouping::SubGroup;
    if (optGroup[2]->isChecked()) return SourceGrouping::Source;
    return SourceGrouping::MainGroup;
}

void RptSalPrdSourceGrp::FillList(SourceGrouping shown) {
    // The new items have not been ticked through "Select All", so its old tick would no longer
    // describe the list.
    chSelAll->setChecked(false);
    EntryList items;
    if (const platform::db::Result read = ReadGroupingItems(shown, &items); !read)
        platform::ErrorBox(read.error().description, platform::vbInformation, kSourceErrorTitle);
    lvwGroup->Fill(items, core::ui::BarProgress(PrgBarGrp));
    PrgBarGrp->hide();
}

void RptSalPrdSourceGrp::cmdOk_Click() {
    if (!CheckPeriod(YearCheck::OutOfYear, common::OrderCheck::FromNotGreater)) return;
    // The file name first: its box leaves Ok enabled and writes nothing.
    if (!Destination()) return;
    cmdOk->setEnabled(false);
    PrgBarRpt->show();
    platform::db::Result written;
    // All rows of the list are passed, and grouping() is read now, so the rows and the kind of
    // group they belong to match.
    const qint32 runId = FillGroupingRunOfRows(grouping(), lvwGroup->Rows(), &written,
                                               core::ui::BarProgress(PrgBarRpt));
    if (!written) {
        PrgBarRpt->hide();
        platform::ErrorBox(written.error().description, platform::vbInformation, kSourceErrorTitle);
        return;
    }
    // Stored only after a successful write; a failed one leaves the earlier pair for closeEvent.
    runId_ = runId;
    // Kept apart from the radio buttons because the user may choose another grouping after Ok,
    // while the rows stay in the table of this one.
    runGrouping_ = grouping();
    Run(ProductSourceRun(
            {DTPFrDt->date(), DTPToDt->date(), optMode[0]->isChecked(), runGrouping_, runId_}),
        kSourceErrorTitle);
    PrgBarRpt->hide();
}

// The run has to outlast Ok because the report selects by it, so its rows are deleted only when
// the dialog closes.
void RptSalPrdSourceGrp::closeEvent(QCloseEvent* event) {
    core::DeleteRun(QString::fromLatin1(platform::db::cnWork), SourceGroupingTable(runGrouping_),
                    runId_);
    // With the id back at 0, a second close of the same object does not name the deleted run
    // again.
    runId_ = 0;
    SalesReportDialog::closeEvent(event);
}

}  // namespace reports::sales
