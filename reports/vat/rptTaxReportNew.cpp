#include "reports/vat/rptTaxReportNew.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/dialog_responder.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "reports/vat/dialog_settings.h"
#include "reports/vat/frmColOptions.h"
#include "reports/vat/report_kinds.h"

namespace reports::vat {

namespace {

template <class W>
W* Named(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    platform::SetTwipsGeometry(widget, left, top, width, height);
    return widget;
}

QRadioButton* Option(QWidget* frame, const char* name, const char* caption, int top) {
    return Named(new QRadioButton(QLatin1String(caption), frame), name, 120, top, 2100, 255);
}

}  // namespace

rptTaxReportNew::rptTaxReportNew(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rptTaxReportNew"));
    setWindowTitle(QStringLiteral("VAT Computation Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    platform::InstallEnterAsTab(this);
    Form_Load();
}

void rptTaxReportNew::BuildControls() {
    Label1_0 =
        Named(new QLabel(QStringLiteral("From Date"), this), "Label1(0)", 120, 240, 735, 195);
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt", 960, 180, 1365, 300);
    Label2 = Named(new QLabel(QStringLiteral("To Date"), this), "Label2", 2400, 240, 585, 195);
    DTPToDt = Named(new QDateEdit(this), "DTPToDt", 3120, 180, 1365, 300);
    for (QDateEdit* date : {DTPFrDt, DTPToDt}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    BuildKinds();
    BuildTaxOptions();
    BuildDestination();
    Label1_1 = Named(new QLabel(QStringLiteral("--"), this), "Label1(1)", 2640, 3480, 1900, 400);
    cmdColOpt = Named(new QPushButton(QStringLiteral("Cus&tomize"), this), "cmdColOpt", 4575, 3480,
                      995, 405);
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk", 3480, 3900, 995, 405);
    cmdClose =
        Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose", 4515, 3900, 995, 405);
    Pg = Named(new QProgressBar(this), "Pg", 120, 4020, 3165, 285);
    connect(cmdOk, &QPushButton::clicked, this, &rptTaxReportNew::cmdOk_Click);
    connect(cmdColOpt, &QPushButton::clicked, this, &rptTaxReportNew::cmdColOpt_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdClose,
            &QPushButton::click);
}

void rptTaxReportNew::BuildKinds() {
    frame1 =
        Named(new QGroupBox(QStringLiteral("Destination"), this), "frame1", 120, 720, 2355, 2655);
    otpSales = Option(frame1, "otpSales", "Sales All", 300);
    optSalMnuf = Option(frame1, "optSalMnuf", "Sales Manufacturing", 600);
    optPurchase = Option(frame1, "optPurchase", "Purchase All", 900);
    optPurMnuf = Option(frame1, "optPurMnuf", "Purchase Manufacturing", 1200);
    optSalesR = Option(frame1, "optSalesR", "Sales Re&turn", 1605);
    optPurchaseR = Option(frame1, "optPurchaseR", "Purchase Return", 1995);
    optCashMemo = Option(frame1, "optCashMemo", "Cash Memo", 2280);
}

void rptTaxReportNew::BuildTaxOptions() {
    Frame2 =
        Named(new QGroupBox(QStringLiteral("Tax Option"), this), "Frame2", 2520, 720, 3075, 1575);
    optStd =
        Named(new QRadioButton(QStringLiteral("Standadrd"), Frame2), "optStd", 120, 240, 1500, 255);
    optCustom =
        Named(new QRadioButton(QStringLiteral("Custom"), Frame2), "optCustom", 120, 660, 1500, 255);
    lblTaxType =
        Named(new QLabel(QStringLiteral("Tax Type"), Frame2), "lblTaxType", 60, 900, 1200, 195);
    lblTaxPer =
        Named(new QLabel(QStringLiteral("Tax %"), Frame2), "lblTaxPer", 1740, 900, 900, 195);
    cmbTaxType = Named(new QComboBox(Frame2), "cmbTaxType", 60, 1140, 1395, 315);
    cmbTaxType->setEditable(true);
    txtTaxPer = Named(new QLineEdit(Frame2), "txtTaxPer", 1680, 1140, 1215, 315);
    // Digits, the point and the signs of a sum only.
    txtTaxPer->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9./*+\\-]*")), txtTaxPer));
    connect(optCustom, &QRadioButton::clicked, this, [this] { SetTaxControlsEnabled(true); });
    connect(optStd, &QRadioButton::clicked, this, [this] { SetTaxControlsEnabled(false); });
}

void rptTaxReportNew::BuildDestination() {
    frDest =
        Named(new QGroupBox(QStringLiteral("Destination"), this), "frDest", 2520, 2400, 1275, 975);
    optScreen = Named(new QRadioButton(QStringLiteral("&Screen"), frDest), "optScreen", 120, 300,
                      1000, 255);
    OptXls =
        Named(new QRadioButton(QStringLiteral("E&xcel"), frDest), "OptXls", 120, 660, 1000, 255);
    frPrMode =
        Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode", 3840, 2400, 1815, 945);
    optWinMode = Named(new QRadioButton(QStringLiteral("Window Mode"), frPrMode), "optWinMode", 120,
                       300, 1600, 255);
    optText = Named(new QRadioButton(QStringLiteral("Text Mode (A4)"), frPrMode), "optText", 120,
                    600, 1600, 255);
    connect(optScreen, &QRadioButton::clicked, frPrMode, [this] { frPrMode->setEnabled(false); });
}

void rptTaxReportNew::Form_Load() {
    platform::SetTwipsGeometry(this, 2000, 1500, 5910, 4890);
    Label1_1->setText(QStringLiteral("Customize Coloumns in \r\nReport"));
    strCurTaxType.clear();
    Pg->hide();
    frPrMode->hide();
    platform::SetTwipsGeometry(frDest, 2520, 2400, 3135, 975);
    otpSales->setChecked(true);
    optStd->setChecked(true);
    optScreen->setChecked(true);
    optWinMode->setChecked(true);
    DTPFrDt->setDate(core::ctx().dtYrStart);
    DTPToDt->setDate(core::FinToDate(core::Today()));
    SetTaxControlsEnabled(false);
    const VatDialogSettings settings = ReadVatDialogSettings(objectName());
    intTaxPick = settings.intTaxPick;
    intTaxPos = settings.intTaxPos;
    cmbTaxType->addItems({QStringLiteral("All Tax"), QStringLiteral("VAT"), QStringLiteral("CST"),
                          QStringLiteral("LST"), QStringLiteral("RST"), QStringLiteral("URD"),
                          QStringLiteral("S.T."), QStringLiteral("Excise")});
    cmbTaxType->setCurrentIndex(0);
}

void rptTaxReportNew::SetTaxControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(lblTaxType), static_cast<QWidget*>(lblTaxPer),
                       static_cast<QWidget*>(cmbTaxType), static_cast<QWidget*>(txtTaxPer)})
        w->setEnabled(enabled);
}

int rptTaxReportNew::SelectedKind() const {
    const QRadioButton* kinds[] = {otpSales,    optPurchase, optSalesR, optPurchaseR,
                                   optCashMemo, optPurMnuf,  optSalMnuf};
    for (int i = 0; i < 7; ++i)
        if (kinds[i]->isChecked()) return i + 1;
    return SalesAll;
}

BillSelection rptTaxReportNew::GetQrySelection() const {
    BillSelection sel;
    sel.optType = SelectedKind();
    sel.from = DTPFrDt->date();
    sel.to = DTPToDt->date();
    sel.newId = core::ctx().intNewId;
    sel.oldId = core::ctx().intOldId;
    if (optCustom->isChecked() && !txtTaxPer->text().isEmpty())
        sel.taxPercent = TaxPercent(txtTaxPer->text());
    return sel;
}

void rptTaxReportNew::cmdOk_Click() {
    intOptType = SelectedKind();
    strTaxType = TaxTypeCode(cmbTaxType->currentText());
    VatRunRequest request;
    request.FrDate = DTPFrDt->date();
    request.ToDate = DTPToDt->date();
    request.intOptType = intOptType;
    request.custom = optCustom->isChecked();
    request.spreadsheet = OptXls->isChecked();
    request.intDecideCol = cmbTaxType->currentText() == QLatin1String("Excise") ? 0 : 1;
    request.strTaxType = strTaxType;
    if (request.custom) dblTaxPer = TaxPercent(txtTaxPer->text());
    request.dblTaxPer = dblTaxPer;
    if (!optScreen->isChecked() && !OptXls->isChecked()) return;
    lastRequest_ = request;
    emit runRequested(request);
}

void rptTaxReportNew::cmdColOpt_Click() {
    frmColOptions chooser(this);
    chooser.strReport = optPurchase->isChecked() ? QStringLiteral("Purchase") : QString();
    chooser.Form_Load();
    core::DialogResponder<frmColOptions>::run(chooser);
}

}  // namespace reports::vat
