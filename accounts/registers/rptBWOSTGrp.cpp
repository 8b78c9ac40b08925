/*
 * Prints the bill-wise items of a whole account group, limited to one side or to sales and
 * purchase bills if wanted. The lookup methods translate between the id of a group and its code or
 * name. Choose keeps the id of the chosen group as a tag on both chooser boxes, and OK reads it
 * back from the code box. The request then yields the rows, and the same side also sets the
 * wording of the heading.
 */
#include "accounts/registers/rptBWOSTGrp.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/registers/bill_wise_report.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts::registers {

rptBWOSTGrp::rptBWOSTGrp(QWidget* parent)
    : BillWiseDialog(QStringLiteral("rptBWOSTGrp"), QStringLiteral("Bill Wise Adjustment - Group"),
                     parent) {
    setGeometry(platform::TwipsToPixels(2500), platform::TwipsToPixels(1000),
                platform::TwipsToPixels(6015), platform::TwipsToPixels(5610));
    // Both pickers of the base class are in use here; the members are further names for them and
    // own nothing.
    DTPFrDt = fromPicker;
    DTPToDt = toPicker;
    AddChooser(QStringLiteral("Account GrP"));
    // The options are appended to the body at this point, which puts them after the chooser.
    BuildOptions();
    AddPrintModeAndProgress();
    SetUpDates(QStringLiteral("rptBWOSTGrp"));
    // The names offered are the groups of the company that is current while the dialog is being
    // built.
    FillNames(BillWiseGroups(core::ctx().intNewId));
    connect(cmdOk, &QPushButton::clicked, this, &rptBWOSTGrp::cmdOk_Click);
}

void rptBWOSTGrp::BuildOptions() {
    auto* sides = new QGroupBox(QStringLiteral("Recievables or payables"), this);
    optRec = Option("optRec", QStringLiteral("Receivable"), sides);
    optPay = Option("optPay", QStringLiteral("Payable"), sides);
    optAllTrn = Option("optAllTrn", QStringLiteral("All transactions"), sides);
    optAllTrn->setChecked(true);
    auto* sidesLayout = new QVBoxLayout(sides);
    // The layout makes the box the parent of its three buttons, so they exclude each other without
    // touching the document options in the second box.
    for (QRadioButton* o : {optRec, optPay, optAllTrn}) sidesLayout->addWidget(o);
    auto* documents = new QGroupBox(QStringLiteral("Document options"), this);
    optSalPur = Option("optSalPur", QStringLiteral("Sales / Purchase bills"), documents);
    optAll = Option("optAll", QStringLiteral("All documents"), documents);
    optAll->setChecked(true);
    auto* documentsLayout = new QVBoxLayout(documents);
    for (QRadioButton* o : {optSalPur, optAll}) documentsLayout->addWidget(o);
    auto* options = new QHBoxLayout;
    options->addWidget(sides);
    options->addWidget(documents);
    body()->addLayout(options);
}

qint32 rptBWOSTGrp::FindByCode(const QString& code) const {
    // The boxes deal in account groups, not accounts, so the lookups here and below use the group
    // functions. An account id passed to them would name the wrong thing.
    return ledgers::FindGroupByCode(code);
}

qint32 rptBWOSTGrp::FindByName(const QString& name) const {
    return ledgers::FindGroupByName(name);
}

QString rptBWOSTGrp::CodeOf(qint32 id) const {
    return ledgers::GroupCode(id);
}

QString rptBWOSTGrp::NameOf(qint32 id) const {
    return ledgers::GroupName(id);
}

void rptBWOSTGrp::Choose(qint32 id) {
    // An id of 0 or less clears the choice. Group 12 becomes the tag "12" and is read back as 12
    // on OK, while the empty tag reads back as 0.
    const QString tag = id > 0 ? QString::number(id) : QString();
    // Both boxes get the same tag, so the code and the name cannot stand for different groups.
    platform::SetTag(txtActCode, tag);
    platform::SetTag(cmbActName, tag);
}

void rptBWOSTGrp::cmdOk_Click() {
    const core::WorkingContext& c = core::ctx();
    // Each date is fitted on its own and written back, so the dialog shows the dates after
    // fitting. The request below takes asOn from the fitted picker.
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));
    DTPFrDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPFrDt->date()));
    GroupRequest request;
    request.grpId = platform::Tag(txtActCode).toInt();
    request.asOn = DTPToDt->date();
    // Receivable and payable are tested by name; the remaining button leads to all transactions.
    request.side = optRec->isChecked()   ? BillSide::Receivable
                   : optPay->isChecked() ? BillSide::Payable
                                         : BillSide::All;
    request.billsOnly = optSalPur->isChecked();
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    request.locId = c.intLocId;
    // Chosen from the request and not from the buttons, so the heading follows the side the rows
    // are built for. Each phrase ends in a space, ready for the name of the group.
    const QString phrase = request.side == BillSide::Receivable
                               ? QStringLiteral("Bills receivable of ")
                           : request.side == BillSide::Payable ? QStringLiteral("Bills payable of ")
                                                               : QStringLiteral("Bills of ");
    QVector<BillWiseRow> rows;
    platform::db::Result result;
    BuildGroupRows(request, &rows, &result);
    // Rows and result go on together, so a failure in BuildGroupRows is left to RunRows. The name
    // comes from the text of the box, whereas the rows were selected by the tag.
    RunRows(rows, result, QStringLiteral("rptBillWisGrp.rpt"),
            GroupFormulas(phrase, cmbActName->currentText(), request.asOn));
}

}  // namespace accounts::registers
