/*
 * Runs the day book dialog for one date: sets up its controls, writes the day's rows as a run in
 * the working database and prints that run. A press of Ok gathers the date and the company context
 * into a request, reads the rows from the year and the masters, and writes them while the bar
 * moves. The run's id then becomes the report's filter, so the run has to be written before the
 * report is shown.
 */
#include "accounts/registers/rptDayBook.h"

#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/registers/day_book.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/report_runs.h"
#include "core/ui/progress_bar.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/ui/twips.h"
#include "reports/common/report_dialog_rules.h"

namespace accounts::registers {

namespace db = platform::db;
using reports::common::FormulaText;

rptDayBook::rptDayBook(QWidget* parent)
    : ReportDialogFrame(QStringLiteral("rptDayBook"), QStringLiteral("Day Book"),
                        {"dtpDate", "dtpTo", "cmdCancel", true, "Date :"}, parent) {
    // These are the frame's own controls under this dialog's names, so the caption set below
    // changes the frame's close button.
    dtpDate = fromPicker;
    cmdCancel = closeButton;
    cmdCancel->setText(QStringLiteral("&Cancel"));
    frDest->setTitle(QStringLiteral("Out Put"));
    setGeometry(platform::TwipsToPixels(2000), platform::TwipsToPixels(1500),
                platform::TwipsToPixels(5955), platform::TwipsToPixels(3045));
    PrgBar1 = new QProgressBar(this);
    PrgBar1->setObjectName(QStringLiteral("PrgBar1"));
    PicPrg = new QLabel(this);
    PicPrg->setObjectName(QStringLiteral("PicPrg"));
    body()->addWidget(PicPrg);
    body()->addWidget(PrgBar1);
    // Hidden until a run is being written; cmdOk_Click shows and hides both.
    PrgBar1->setVisible(false);
    PicPrg->setVisible(false);
    KeepRunsIn(core::kDayBookTable);

    const core::WorkingContext& c = core::ctx();
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, core::Today()));
    // A typed date goes through the same fitting to the financial year as the first one, with the
    // year's limits read again from the context at that moment.
    connect(dtpDate, &QDateEdit::editingFinished, this, [this] {
        const core::WorkingContext& c = core::ctx();
        dtpDate->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, dtpDate->date()));
    });
    connect(cmdOk, &QPushButton::clicked, this, &rptDayBook::cmdOk_Click);
}

void rptDayBook::cmdOk_Click() {
    const core::WorkingContext& c = core::ctx();
    const DayBookRequest request{dtpDate->date(), c.intNewId, c.intOldId, c.strSttsId};
    PrgBar1->setValue(0);
    PrgBar1->setVisible(true);
    PicPrg->setVisible(true);
    // The callback receives the id to write the rows under. A failed read is returned before
    // WriteDayBook is reached, so nothing is written for it.
    const qint32 runId = WriteRunOrSay([&](qint32 id) {
        QVector<DayBookRow> rows;
        if (db::Result read = ReadDayBook(db::cnYear, db::cnMst, request, &rows); !read)
            return read;
        return WriteDayBook(db::cnWork, id, rows, StageProgress());
    });
    // Hidden before the run id is tested, so that a failed run does not leave the bar on the
    // screen.
    PrgBar1->setVisible(false);
    PicPrg->setVisible(false);
    // Without a run there is nothing to print; Ok stays enabled and can be pressed again.
    if (runId <= 0) return;
    cmdOk->setEnabled(false);
    ShowReport();
}

// The stage being written in PicPrg and its rows in the bar.
DayBookProgress rptDayBook::StageProgress() {
    // The bar and the last stage shown live inside the returned function and change between its
    // calls, hence mutable. It holds this dialog and its bar, so it must not outlive them.
    return [this, bar = core::ui::BarProgress(PrgBar1), shown = 0](int stage, int done,
                                                                   int total) mutable {
        // shown starts at 0, so the first call for stage 1 sets the text; later calls for the same
        // stage just move the bar.
        if (stage != shown) PicPrg->setText(QStringLiteral(" Stage %1 of 3 ...").arg(stage));
        shown = stage;
        bar(done, total);
    };
}

void rptDayBook::ShowReport() {
    const auto destination = Destination();
    if (!destination) return;
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath =
        QDir(platform::files::programFolder()).filePath(QStringLiteral("RptDayBook2.rpt"));
    run.selectionFormula = QStringLiteral("{DayBook.DBId} = %1").arg(runId());
    // Limits the template to this run's rows: for run 12 the formula reads {DayBook.DBId} = 12.
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    run.formulas = {FormulaText(QStringLiteral("CompName"), c.strCompName),
                    FormulaText(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    FormulaText(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    FormulaText(QStringLiteral("CompCity"), c.strCompCity),
                    FormulaText(QStringLiteral("CompPin"), c.strCompZip),
                    FormulaText(QStringLiteral("CompPhone1"), c.strCompPhone),
                    QStringLiteral("DateRange = '") +
                        dtpDate->date().toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('\'')};
    run.dataFiles.insert(0, c.strWorkDb);
    run.dataFiles.insert(1, c.strMstDb);
    RunReport(run, QStringLiteral("Cr"), windowTitle());
}

}  // namespace accounts::registers
