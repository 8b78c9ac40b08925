#include "reports/vat/RptLvTax.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPageLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "printing/ui/list_view_print.h"
#include "reports/vat/bill_selection.h"
#include "reports/vat/step_failure.h"
#include "reports/vat/tax_switches.h"

namespace reports::vat {

RptLvTax::RptLvTax(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("RptLvTax"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tax Report"));
    BuildControls();
}

void RptLvTax::BuildControls() {
    lblHd = platform::Named(new QLabel(QStringLiteral("--"), this), "lblHd");
    QFont bold = lblHd->font();
    bold.setBold(true);
    lblHd->setFont(bold);
    lvwsales = platform::Named(new QTreeWidget(this), "lvwsales");
    frPrMode = platform::Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    OptText =
        platform::Named(new QRadioButton(QStringLiteral("Text Mode (A4)"), frPrMode), "OptText");
    optWinMode =
        platform::Named(new QRadioButton(QStringLiteral("Window Mode"), frPrMode), "optWinMode");
    OptText->setChecked(true);
    auto* printRow = new QHBoxLayout(frPrMode);
    printRow->addWidget(OptText);
    printRow->addWidget(optWinMode);
    frPaperMode = platform::Named(new QGroupBox(QStringLiteral("Paper Mode"), this), "frPaperMode");
    optLandscape = platform::Named(new QRadioButton(QStringLiteral("&Landscape"), frPaperMode),
                                   "optLandscape");
    optPortate =
        platform::Named(new QRadioButton(QStringLiteral("Por&trait"), frPaperMode), "optPortate");
    optLandscape->setChecked(true);
    auto* paperRow = new QHBoxLayout(frPaperMode);
    paperRow->addWidget(optLandscape);
    paperRow->addWidget(optPortate);
    frPaperMode->setEnabled(false);
    cmdPrint = platform::Named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdOk = platform::Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frPrMode);
    buttons->addWidget(frPaperMode);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHd);
    layout->addWidget(lvwsales, 1);
    layout->addLayout(buttons);
    setTabOrder(lvwsales, cmdOk);
    setTabOrder(cmdOk, cmdPrint);
    resize(platform::TwipsToPixels(15300), platform::TwipsToPixels(8955));

    connect(OptText, &QRadioButton::clicked, this, [this] { frPaperMode->setEnabled(false); });
    connect(optWinMode, &QRadioButton::clicked, this, [this] { frPaperMode->setEnabled(true); });
    connect(cmdPrint, &QPushButton::clicked, this, &RptLvTax::cmdPrint_Click);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdOk,
            &QPushButton::click);
}

void RptLvTax::Load() {
    if (ParantForm) pg_ = ParantForm->findChild<QProgressBar*>(QStringLiteral("Pg"));
    lblHd->setText(StandardHeading(intOptType, FrDate, ToDate));
    DesignList();
}

void RptLvTax::DesignList() {
    TaxSwitches switches;
    if (const platform::db::Result read = ReadTaxSwitches(&switches); !read)
        StepFailureBox(QStringLiteral("(Designng) "), read.error());
    if (!switches.hasRow) {
        platform::ErrorBox(QStringLiteral("You have not selected any coloumn options. Please "
                                          "select required coloumn option"),
                           platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    lvwsales->setRootIsDecorated(false);
    lvwsales->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columns_ = StandardColumns(switches, intOptType);
    QStringList headers(QStringLiteral("Sr.No."));
    QStringList subHeadings;
    for (const StandardColumn& column : columns_) {
        headers << column.header;
        subHeadings << column.subHeading;
    }
    lvwsales->setColumnCount(int(headers.size()));
    lvwsales->setHeaderLabels(headers);
    lvwsales->setColumnHidden(0, true);
    for (int i = 0; i < columns_.size(); ++i) {
        const int col = i + 1;
        lvwsales->header()->resizeSection(col, platform::TwipsToPixels(columns_[i].width));
        lvwsales->headerItem()->setTextAlignment(
            col, (columns_[i].amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    AddRow(QStringLiteral(" "), subHeadings, false, true);
    Populate();
}

void RptLvTax::Populate() {
    BillSelection selection;
    selection.optType = intOptType;
    selection.from = FrDate;
    selection.to = ToDate;
    selection.newId = core::ctx().intNewId;
    selection.oldId = core::ctx().intOldId;
    qint64 lineCount = 0;
    if (const platform::db::Result counted = CountSelectedLines(selection, &lineCount); !counted)
        StepFailureBox(QStringLiteral("(Populating) "), counted.error());
    qint64 linesDone = 0;
    if (pg_) {
        pg_->setVisible(true);
        pg_->setRange(0, int(qMax<qint64>(lineCount, 1)));
        pg_->setValue(0);
    }
    qint64 serial = 1;
    RunTaxTotals totals;
    const platform::db::Result run = ComputeStandard(
        selection,
        [&](const BillTaxValues& bill) {
            AddRow(QString::number(serial++), StandardRowCells(bill, columns_), false, false);
        },
        &totals,
        [&] {
            if (pg_) pg_->setValue(int(++linesDone));
        });
    if (!run) StepFailureBox(QStringLiteral("(Populating) "), run.error());
    PageEnd(totals, qMax(totals.bills, 1));
}

void RptLvTax::PageEnd(const RunTaxTotals& totals, int billCount) {
    AddRow(QStringLiteral("Total"), StandardTotalsCells(totals, billCount, columns_), true, true);
}

QTreeWidgetItem* RptLvTax::AddRow(const QString& text, const QStringList& cells, bool bold,
                                  bool boldAmounts) {
    auto* item = new QTreeWidgetItem(lvwsales, QStringList(text) + cells);
    QFont font = lvwsales->font();
    font.setBold(true);
    if (bold) item->setFont(0, font);
    for (int i = 0; i < columns_.size(); ++i) {
        if (!columns_[i].amount) continue;
        item->setTextAlignment(i + 1, Qt::AlignRight | Qt::AlignVCenter);
        if (boldAmounts) item->setFont(i + 1, font);
    }
    return item;
}

void RptLvTax::cmdPrint_Click() {
    platform::SetTag(lvwsales, lblHd->text() + QLatin1Char('~'));
    if (OptText->isChecked()) {
        printing::PrintListView(lvwsales, 0, false);
        return;
    }
    platform::setWindowPrintOrientation(optLandscape->isChecked() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    printing::PrintListView(lvwsales, 1, false);
    platform::setWindowPrintOrientation(std::nullopt);
}

}  // namespace reports::vat
