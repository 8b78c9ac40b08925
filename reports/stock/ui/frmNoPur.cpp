/*
 * Shows a window with a short explanation and a button that builds the list of products not
 * purchased and then opens its report. The two steps run in that order within one click, and both
 * report a failure through the same message box. No run id or result is kept between clicks.
 */
#include "reports/stock/ui/frmNoPur.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/products_not_purchased.h"
#include "reports/stock/ui/option_frames.h"

namespace reports::stock {

namespace {

// The error's description, a blank, its source, a line break and its number.
void ShowFailure(const QString& description, const QString& source, int number) {
    platform::MsgBox(description + u' ' + source + u'\n' + QString::number(number),
                     platform::vbInformation, QStringLiteral("Informative message"));
}

}  // namespace

frmNoPur::frmNoPur(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmNoPur"));
    setWindowTitle(QStringLiteral("Products not purchased"));
    // At 96 dots per inch a pixel is 15 twips, so 4800 by 3600 comes to 320 by 240 pixels.
    platform::SetTwipsGeometry(this, 2500, 2500, 4800, 3600);
    auto* layout = new QVBoxLayout(this);
    Label1 = platform::Named(
        new QLabel(QStringLiteral("This will show list of all those products whose purchased has "
                                  "not yet been done. As a result these will be retreived while "
                                  "scaning bar code."),
                   this),
        "Label1");
    // Without wrapping, the long sentence would force the window to the width of a single line.
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    const ButtonRow buttons = AddButtonRow(this, "pg", false);
    pg = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    layout->addLayout(buttons.layout);
    connect(cmdOk, &QPushButton::clicked, this, &frmNoPur::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmNoPur::cmdOk_Click() {
    // The rows are built first, with the window's bar showing the progress.
    if (const platform::db::Result built = RunProductsNotPurchased(core::ui::BarProgress(pg));
        !built) {
        ShowFailure(built.error().description, built.error().source, built.error().number);
        // Stops before the report, which would otherwise open after a failed build.
        return;
    }
    const platform::reports::ReportError error =
        platform::ui::RunReport(ProductsNotPurchasedReportRun());
    // Success shows no message; the report itself is the answer.
    if (!error.ok()) ShowFailure(error.description, error.source, error.number);
}

}  // namespace reports::stock
