/*
 * Lets the user choose an account, a report, the kinds of bills and an interest rate, and prints
 * the bill-wise report for them. Two groups of radio buttons hold the choices; Request gathers the
 * bill options, interest and date into one object, while the report choice is read separately on
 * OK. That choice decides which rows are built and which template and formulas go with them.
 * Checking and date fitting must come before Request, since it reads the widgets as they stand.
 */
#include "accounts/registers/rptBWOST.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounts/registers/bill_wise_report.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts::registers {

rptBWOST::rptBWOST(QWidget* parent)
    : PartyBillWiseDialog(QStringLiteral("rptBWOST"), QStringLiteral("Bill Wise Adjustment Report"),
                          parent) {
    setGeometry(platform::TwipsToPixels(2500), platform::TwipsToPixels(1000),
                platform::TwipsToPixels(6435), platform::TwipsToPixels(6000));
    // The date picker belongs to the base class; this member only gives it a second name.
    DTPToDt = toPicker;
    UseOneDate(QStringLiteral("As on Date"));
    AddAccountChooser();
    // The order of these calls matters for the layout, as BuildOptions adds its parts to the end
    // of the body.
    BuildOptions();
    AddPrintModeAndProgress();
    SetUpDates(QStringLiteral("rptBWOST"));
    connect(cmdOk, &QPushButton::clicked, this, &rptBWOST::cmdOk_Click);
}

void rptBWOST::BuildOptions() {
    frmRpt = new QGroupBox(QStringLiteral("Report options"), this);
    frmRpt->setObjectName(QStringLiteral("frmRpt"));
    optPend = Option("optPend", QStringLiteral("P&ending bills."), frmRpt);
    optAdj = Option("optAdj", QStringLiteral("&Adjusted bills"), frmRpt);
    optPendLet = Option("optPendLet", QStringLiteral("P&ending bills with letter"), frmRpt);
    optPend->setChecked(true);
    auto* kinds = new QVBoxLayout(frmRpt);
    // Adding the buttons to the layout of frmRpt makes that box their parent, and buttons of one
    // parent exclude each other. The bill options have a box of their own, so both choices can be
    // made independently.
    for (QRadioButton* o : {optPend, optAdj, optPendLet}) kinds->addWidget(o);
    auto* bills = new QGroupBox(QStringLiteral("Bills options"), this);
    optAll = Option("optAll", QStringLiteral("Show all documents"), bills);
    optPur = Option("optPur", QStringLiteral("Purchase bills only"), bills);
    optSal = Option("optSal", QStringLiteral("Sales bills only"), bills);
    optAll->setChecked(true);
    auto* billsLayout = new QVBoxLayout(bills);
    for (QRadioButton* o : {optAll, optPur, optSal}) billsLayout->addWidget(o);
    auto* options = new QHBoxLayout;
    options->addWidget(frmRpt);
    options->addWidget(bills);
    body()->addLayout(options);

    chkInt = new QCheckBox(QStringLiteral("Calculate interest by rate"), this);
    chkInt->setObjectName(QStringLiteral("chkInt"));
    txtIntRate = new QLineEdit(this);
    txtIntRate->setObjectName(QStringLiteral("txtIntRate"));
    auto* interest = new QHBoxLayout;
    interest->addWidget(chkInt);
    interest->addWidget(txtIntRate);
    body()->addLayout(interest);
}

BillWiseRequest rptBWOST::Request() const {
    const core::WorkingContext& c = core::ctx();
    BillWiseRequest request;
    request.actId = platform::Tag(txtActCode).toInt();
    request.asOn = DTPToDt->date();
    // Whatever is neither purchase nor sales means all documents, so the default button needs no
    // test.
    request.kinds = optPur->isChecked()   ? BillKinds::Purchase
                    : optSal->isChecked() ? BillKinds::Sales
                                          : BillKinds::All;
    // The rate is passed on even when the box is not ticked; withInterest tells whether interest
    // is wanted.
    request.withInterest = chkInt->isChecked();
    request.rate = RateOf(txtIntRate->text());
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    request.locId = c.intLocId;
    // The current day goes along beside asOn, since the user can pick a report date other than
    // today.
    request.today = core::Today();
    return request;
}

void rptBWOST::cmdOk_Click() {
    // Comes first so that a refused rate ends the click before the date is changed or a row is
    // read.
    if (!CheckIntRate(chkInt->isChecked(), txtIntRate->text())) return;
    const core::WorkingContext& c = core::ctx();
    // Must precede Request, which takes asOn from the picker: a date changed by the fitting would
    // otherwise still reach the rows in its old form.
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));
    const BillWiseRequest request = Request();
    // With neither of the tested buttons checked, the report is the plain list of pending bills.
    const BillWiseKind kind = optAdj->isChecked()       ? BillWiseKind::Adjusted
                              : optPendLet->isChecked() ? BillWiseKind::PendingLetter
                                                        : BillWiseKind::Pending;
    QVector<BillWiseRow> rows;
    platform::db::Result result;
    // The letter takes the same rows as the pending list; the two differ only in the template and
    // formulas chosen by kind below.
    if (kind == BillWiseKind::Adjusted)
        BuildAdjustedRows(request, &rows, &result);
    else
        BuildPendingRows(request, &rows, &result);
    // The formulas receive the rate as typed, while the request carries the number that RateOf
    // made of it. Both come from the same box, so the printed rate and the calculation start from
    // one entry.
    RunRows(rows, result, BillWiseTemplate(kind),
            BillWiseFormulas(kind, cmbActName->currentText(), request.asOn, txtIntRate->text(),
                             request.actId));
}

}  // namespace accounts::registers
