#include "accounts/final/TwoColumnReportScreen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "accounts/final/rptTotBal.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/stock_valuation.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/named.h"
#include "printing/print_lookups.h"

namespace accounts::final_accounts {

namespace db = platform::db;
using platform::Named;

TwoColumnReportScreen::TwoColumnReportScreen(const QString& name, const QString& caption,
                                             const QString& detail, QWidget* parent)
    : ReportScreenFrame(name, caption, core::kPLStdTable, parent) {
    JoinPrintAndPreview();
    buildFields(detail);
    const PaperSettings paper = AddPaperSettings(this);
    Frame2 = paper.Frame2;
    OptA4 = paper.OptA4;
    Opt12 = paper.Opt12;
    // No start page can be chosen: every print begins with page 1.
    chSelPg->hide();
    txtPgNo->hide();
    for (QLabel* label : frPrMode->findChildren<QLabel*>())
        if (label->text() == QLatin1String("From Page No. ")) label->hide();
    pg->hide();
}

TwoColumnReportScreen::~TwoColumnReportScreen() {
    DeleteTwoColumnRun(QLatin1String(db::cnWork), runId());
}

void TwoColumnReportScreen::buildFields(const QString& detail) {
    auto* grid = new QGridLayout;
    TxtOpStk = Named(new QLineEdit(this), "TxtOpStk");
    TxtClStk = Named(new QLineEdit(this), "TxtClStk");
    cmdCal = Named(new QPushButton(QStringLiteral("C&alculate Stock Values"), this), "cmdCal");
    chkDet = Named(new QCheckBox(detail, this), "chkDet");
    grid->addWidget(new QLabel(QStringLiteral("Opening Stock Value"), this), 0, 0);
    grid->addWidget(TxtOpStk, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cosing Stock Value"), this), 1, 0);
    grid->addWidget(TxtClStk, 1, 1);
    grid->addWidget(cmdCal, 0, 2);
    grid->addWidget(chkDet, 1, 2);
    fieldsLayout()->addLayout(grid);
    picMsg = Named(new QPlainTextEdit(this), "picMsg");
    picMsg->setReadOnly(true);
    picMsg->setMaximumHeight(qMax(60, picMsg->minimumSizeHint().height()));
    fieldsLayout()->addWidget(picMsg);
    // The stock boxes take digits, "." and "/" only.
    for (QLineEdit* box : {TxtOpStk, TxtClStk}) {
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), box));
        box->installEventFilter(this);
    }
    connect(cmdCal, &QPushButton::clicked, this, &TwoColumnReportScreen::cmdCal_Click);
}

bool TwoColumnReportScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == TxtOpStk || watched == TxtClStk))
        core::SelAllText(static_cast<QLineEdit*>(watched));
    return ReportScreenFrame::eventFilter(watched, event);
}

// A box changed since the screen showed its value is read as CheckFields
// took it: whole, an empty box 0. A value the screen put there, stored or
// worked out (a stock below zero, or one past the largest figure typed), is
// read back as it was written.
StockValues TwoColumnReportScreen::TypedStock() const {
    return {core::BoxFigure(TxtOpStk), core::BoxFigure(TxtClStk)};
}

void TwoColumnReportScreen::ShowStock(const StockValues& values) {
    TxtOpStk->setText(core::FmtAmt(values.opening));
    TxtClStk->setText(core::FmtAmt(values.closing));
    core::SettleBoxes({TxtOpStk, TxtClStk});
}

void TwoColumnReportScreen::cmdCal_Click() {
    const core::StkValueProgress progress = progressBar();
    const QString mst = QLatin1String(db::cnMst), year = QLatin1String(db::cnYear);
    const int method = core::StkValLandedRate;
    const double opening =
        core::GetStkValue(mst, year, OpeningStockDate(), method, 0, QStringLiteral("OP"), progress);
    const double closing =
        core::GetStkValue(mst, year, ClosingStockDate(), method, 0, QStringLiteral("CL"), progress);
    pg->hide();
    ShowStock({opening, closing});
}

StepProgress TwoColumnReportScreen::BuildProgress() {
    picMsg->clear();
    pg->show();
    return [this, bar = progressBar(), last = QString()](const QString& step, int done,
                                                         int total) mutable {
        if (step != last) picMsg->appendPlainText(step);
        last = step;
        bar(done, total);
    };
}

bool TwoColumnReportScreen::BuildFailed(const FinalAccountsOutcome& outcome, const QString& tag) {
    pg->hide();
    if (outcome.result) return false;
    core::ShowInfoError(tag, outcome.result.error());
    return true;
}

void TwoColumnReportScreen::TellDatesOutOfOrder() {
    platform::MsgBox(QStringLiteral("From Date can not be greater than To Date"),
                     platform::vbInformation, QStringLiteral("Message"));
    DTPFrDt->setFocus();
}

bool TwoColumnReportScreen::CheckFields() {
    for (QDateEdit* picker : {DTPFrDt, DTPToDt}) {
        if (!picker->isVisibleTo(this) || core::IsInFinYear(picker->date())) continue;
        picker->setFocus();
        return false;
    }
    // The stock values typed are read whole, 0 or more ("4.000.50" is no
    // 4.00, a figure past the largest none), before any is stored or built
    // with; a text refused keeps the focus in its box. A value the screen
    // showed is never refused as if typed.
    for (QLineEdit* box : {TxtOpStk, TxtClStk})
        if (!core::TakeBoxFigure(box, core::FigureRule::NotNegative)) return false;
    return true;
}

void TwoColumnReportScreen::StartPrinting() {
    pages_ = TextPages(ReadTwoColumnRows(QLatin1String(db::cnWork), runId()),
                       PaperSettings{Frame2, OptA4, Opt12}.pageLines());
}

void TwoColumnReportScreen::WriteTextPage(platform::TextPrintFile& file, int page,
                                          int /*pageCount*/) {
    if (page < 1 || page > pages_.size()) return;
    for (const QString& line : pages_[page - 1]) file.writeLine(line);
}

// The window mode previews the report template instead of drawing pages.
void TwoColumnReportScreen::DrawWindowPage(platform::WindowPrinter& /*printer*/, int /*page*/,
                                           int /*pageCount*/) {}

void TwoColumnReportScreen::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    run.formulas = rptTotBal::AddressFormulas(OnDate());
    run.dataFiles.insert(1, core::ctx().strWorkDb);
    run.selectionFormula += QStringLiteral(" And {PLStd.PLStdId} = {PLStdDiff.PLStdId}");
}

QString TwoColumnReportScreen::TextFilePath() const {
    printing::SetPrintFolder(core::ctx().intNewId);
    return printing::PrintFilePath(TextFileName());
}

// A failing copy is told in its box; the file stays for a later copy.
void TwoColumnReportScreen::HandTextToPrinter(const QString& path) {
    printing::CopyToCompanyPrinter(path);
}

void TwoColumnReportScreen::RunSent() {
    cmdOk->setEnabled(false);
}

}  // namespace accounts::final_accounts
