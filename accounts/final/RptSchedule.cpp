/*
 * Narrows the trial balance screen to one account group. The chosen group's id lives in the tag of
 * txtActCode, not in the visible text: the two validators set it when a box is left, or
 * applyFixedGroup sets it at the first show. CheckFields refuses to go on without an id, and
 * BuildRequest passes it to the inherited build. The headings take the group's name from
 * cmbActName, so tag and name box have to be changed together.
 */
#include "accounts/final/RptSchedule.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "accounts/final/FrmSchedule.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "printing/print_lookups.h"

namespace accounts::final_accounts {

namespace db = platform::db;
using platform::Named;

namespace {

// The column name is put into the statement text because SQL cannot bind a name as a parameter.
// Callers pass fixed literals here and in FindGroup; typed text must go through the bound values.
QString GroupText(const char* column, qint32 grpId) {
    return core::TextVal(core::GetScalar(
        QLatin1String(db::cnMst),
        QStringLiteral("Select %1 from ActGrpMst where ActGrpId = ?").arg(QLatin1String(column)),
        {grpId}));
}

// The company's group whose code or name matches the text, trimmed and in
// any letter case; 0 when none does.
qint32 FindGroup(const char* column, const QString& text) {
    return static_cast<qint32>(core::NumVal(
        core::GetScalar(QLatin1String(db::cnMst),
                        QStringLiteral("Select ActGrpId from ActGrpMst where NewId = ? and "
                                       "Ucase(trim(%1)) = ?")
                            .arg(QLatin1String(column)),
                        {core::ctx().intNewId, db::FoldCase(text.trimmed())})));
}

}  // namespace

RptSchedule::RptSchedule(QWidget* parent)
    : rptTotBal(QStringLiteral("RptSchedule"), QStringLiteral("Schedule"), parent) {
    optPrinter->setText(QStringLiteral("&Printer"));
    DTPFrDt->setDate(core::FinToDate(DTPFrDt->date()));
    buildFields();
}

void RptSchedule::buildFields() {
    auto* group = new QHBoxLayout;
    lblActGrp = Named(new QLabel(QStringLiteral("Account Group"), this), "lblActGrp");
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    // Without this, pressing Enter in the editable box would add the typed text to the list as if
    // it were a group.
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    group->addWidget(lblActGrp);
    group->addWidget(txtActCode);
    group->addWidget(cmbActName, 1);
    fieldsLayout()->addLayout(group);
    ChkPhone = Named(new QCheckBox(QStringLiteral("with Phone No"), this), "ChkPhone");
    fieldsLayout()->addWidget(ChkPhone);

    // The list only offers names to pick from. If the query fails the box is left without items,
    // and a typed name is still looked up by FindGroup.
    QSqlQuery q;
    if (db::select(QLatin1String(db::cnMst),
                   QStringLiteral("Select ActGrpName from ActGrpMst where NewId = ?"),
                   {core::ctx().intNewId}, &q))
        while (q.next()) cmbActName->addItem(core::TextVal(q.value(0)));
    // Adding the first item to an empty combo box selects it. Clearing the selection keeps the box
    // from showing a group whose id is not in the tag.
    cmbActName->setCurrentIndex(-1);
    txtActCode->installEventFilter(this);
    cmbActName->installEventFilter(this);
    // A filter on the combo box does not see events delivered to the line edit inside it, so that
    // needs its own.
    if (cmbActName->lineEdit()) cmbActName->lineEdit()->installEventFilter(this);
}

// The menu sets the group after making the screen and before showing it.
void RptSchedule::showEvent(QShowEvent* event) {
    // A widget can get several show events in its life; the flag applies the fixed group at the
    // first one only.
    if (!groupApplied_) {
        groupApplied_ = true;
        applyFixedGroup();
    }
    rptTotBal::showEvent(event);
}

void RptSchedule::applyFixedGroup() {
    // Zero or less means that no group was fixed and the user picks one.
    if (lngActGrpId <= 0) return;
    const QString name = GroupText("ActGrpName", lngActGrpId);
    cmbActName->setEditText(name);
    // An id without a name in the master leaves the boxes visible and nothing chosen, so a group
    // can still be picked by hand.
    if (name.isEmpty()) return;
    // The code box stays without text here, which does not matter to the build: it reads the id
    // from the tag.
    chooseGroup(lngActGrpId);
    for (QWidget* field : {static_cast<QWidget*>(lblActGrp), static_cast<QWidget*>(txtActCode),
                           static_cast<QWidget*>(cmbActName)})
        field->hide();
}

qint32 RptSchedule::ChosenGroup() const {
    // An empty tag converts to 0, which means no group. chooseGroup(7) stores "7" and this returns
    // 7; chooseGroup(0) stores an empty text and this returns 0.
    return platform::Tag(txtActCode).toInt();
}

void RptSchedule::chooseGroup(qint32 grpId) {
    platform::SetTag(txtActCode, grpId > 0 ? QString::number(grpId) : QString());
}

bool RptSchedule::eventFilter(QObject* watched, QEvent* event) {
    ValidateOnLeave(watched, event,
                    {{txtActCode, [this] { return txtActCode_Validate(); }},
                     {cmbActName, [this] { return cmbActName_Validate(); }}});
    return rptTotBal::eventFilter(watched, event);
}

bool RptSchedule::txtActCode_Validate() {
    if (txtActCode->text().isEmpty()) return true;
    const qint32 grpId = FindGroup("ActGrpCode", txtActCode->text());
    if (grpId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account Group with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        // The wrong code is selected so that the next typing replaces it.
        txtActCode->selectAll();
        return false;
    }
    chooseGroup(grpId);
    // The combo box is kept from sending signals while its text is set to match the code.
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setEditText(GroupText("ActGrpName", grpId));
    return true;
}

bool RptSchedule::cmbActName_Validate() {
    if (cmbActName->currentText().isEmpty()) {
        // An emptied name withdraws the choice altogether: code and id go too, so CheckFields will
        // ask for a group.
        txtActCode->clear();
        chooseGroup(0);
        return true;
    }
    const qint32 grpId = FindGroup("ActGrpName", cmbActName->currentText());
    if (grpId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account Group with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    chooseGroup(grpId);
    // The code is rewritten from the master, so both boxes describe the group whose id was just
    // stored.
    txtActCode->setText(GroupText("ActGrpCode", grpId));
    return true;
}

bool RptSchedule::CheckFields() {
    // The test is on the stored id, so text in the boxes that has not been validated does not
    // count as a choice.
    if (ChosenGroup() > 0) return true;
    platform::MsgBox(QStringLiteral("Select Account Group."), platform::vbInformation,
                     QStringLiteral("Validation Message"));
    txtActCode->setFocus();
    return false;
}

TrialBalanceRequest RptSchedule::BuildRequest() const {
    // The base fills in everything it takes from its own fields; only the group is added.
    TrialBalanceRequest request = rptTotBal::BuildRequest();
    request.actGrpId = ChosenGroup();
    return request;
}

TrialBalanceHeading RptSchedule::TextHeading() const {
    TrialBalanceHeading heading = rptTotBal::TextHeading();
    heading.title = QStringLiteral("Schedule of ") + cmbActName->currentText();
    return heading;
}

void RptSchedule::ShowOnScreen() {
    // The window title serves as the list's caption, so a title changed from outside shows up in
    // the list heading too.
    FrmSchedule::ShowFor({lngTBWrkId(), windowTitle(), DTPFrDt->date()});
}

QString RptSchedule::TextFilePath() const {
    // The folder is set for the current company before the path is asked for; keep this order.
    printing::SetPrintFolder(core::ctx().intNewId);
    return printing::PrintFilePath(TextFileName());
}

// A failing copy is told in its box; the file stays for a later copy.
void RptSchedule::HandTextToPrinter(const QString& path) {
    printing::CopyToCompanyPrinter(path);
}

// One run per opening of the screen.
void RptSchedule::RunSent() {
    cmdOk->setEnabled(false);
}

QString RptSchedule::TemplateName() const {
    // The plain list shares its template with other callers of RptTotBal.rpt, so AdjustTemplateRun
    // supplies the heading.
    return ChkPhone->isChecked() ? QStringLiteral("RptSchedulePh.rpt")
                                 : QStringLiteral("RptTotBal.rpt");
}

void RptSchedule::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    // The base goes first, so that the entries added below and the destination are laid over its
    // result.
    rptTotBal::AdjustTemplateRun(run);
    run.dataFiles.insert(3, core::ctx().strMstDb);
    run.formulas << Formula(QStringLiteral("RptHdng"), QStringLiteral("Scedule of ") +
                                                           cmbActName->currentText() +
                                                           QLatin1Char(' '))
                 << Formula(QStringLiteral("FrmCall"), QStringLiteral("2"));
    // Set last, this sends the template run to the printer whatever destination the base chose.
    run.destination = platform::reports::Destination::Printer;
}

}  // namespace accounts::final_accounts
