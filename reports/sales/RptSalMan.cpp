/*
 * Lets the user tick salesmen in a list and previews a report on them. The constructor reads the
 * salesmen once and fills the list. Ok then works in two stages: it writes the list as a run
 * through WriteRun, and passes the dates, the run id and the sales-return choice to
 * SalesmanWiseRun. The run id is the report's only link to the ticks, so the rows must be written
 * before Run is called.
 */
#include "reports/sales/RptSalMan.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/registers/reminder_letters.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "reports/sales/CheckedNameList.h"
#include "reports/sales/report_lookups.h"
#include "reports/sales/salesman_wise.h"

namespace reports::sales {

namespace {

const QString kSalManErrorTitle = QStringLiteral("Information message");

QCheckBox* namedCheck(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

RptSalMan::RptSalMan(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSalMan"), QStringLiteral("SalesMan Wise Report"),
                        {1000, 100, 6075, 5940}, parent) {
    // Run still asks for the destination, so with the frame hidden its initial choice stays in
    // force.
    frDest->hide();
    KeepRunsIn(accounts::registers::kRemLetTable);
    LVWSalMan = new CheckedNameList("LVWSalMan", QStringLiteral("Sales Man"),
                                    QStringLiteral("Act Id"), this);
    EntryList salesmen;
    // A failed read is only reported; the dialog still opens, with whatever the read left in the
    // list.
    if (const platform::db::Result read = ReadSalesmenByName(&salesmen); !read)
        platform::ErrorBox(read.error().description, platform::vbInformation, kSalManErrorTitle);
    LVWSalMan->Fill(salesmen);
    body()->addWidget(LVWSalMan, 1);
    ChkSelAll = namedCheck("ChkSelAll", QStringLiteral("Select All"), this);
    // clicked comes from the user's own click, so a setChecked made in code would leave the ticks
    // alone.
    connect(ChkSelAll, &QCheckBox::clicked, this, [this](bool on) { LVWSalMan->TickAll(on); });
    body()->addWidget(ChkSelAll);
    chkSalRet = namedCheck("chkSalRet", QStringLiteral("Print with sales return"), this);
    body()->addWidget(chkSalRet);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    body()->addWidget(PrgBar);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSalMan::cmdOk_Click() {
    // Every row of the list is a step of the bar, ticked or not.
    const QList<CheckedEntry> listed = LVWSalMan->Rows();
    const core::RowProgress progress = core::ui::BarProgress(PrgBar);
    platform::db::Result written;
    // The lambda refers to locals of this method, so it may run only while WriteRun is running.
    const qint32 runId = WriteRun(
        [&listed, &progress](qint32 id) { return WriteSalesmanRows(id, listed, progress); },
        &written);
    // Hidden before the test, so that a failed write does not leave the bar on screen.
    PrgBar->hide();
    if (!written) {
        platform::ErrorBox(written.error().description, platform::vbInformation, kSalManErrorTitle);
        return;
    }
    Run(SalesmanWiseRun({DTPFrDt->date(), DTPToDt->date(), runId, chkSalRet->isChecked()}),
        kSalManErrorTitle);
}

}  // namespace reports::sales
