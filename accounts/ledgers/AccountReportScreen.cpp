/*
 * Adds the choice of one account to the report frame. Text typed into the code or the name box is
 * looked up when that box loses the focus, and the id found goes into the code box's tag, from
 * which ChosenActId and through it ChosenRequest read it. The two look-ups keep the boxes in step:
 * each sets the tags and then fills the other box. Typed text therefore counts for nothing until a
 * look-up has accepted it.
 */
#include "accounts/ledgers/AccountReportScreen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"

namespace accounts::ledgers {

using platform::Named;

AccountReportScreen::AccountReportScreen(const QString& name, const QString& caption,
                                         const core::WorkTable& table, const QString& groupType,
                                         QWidget* parent)
    : ReportScreenFrame(name, caption, table, parent), groupType_(groupType) {
    auto* account = new QHBoxLayout;
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    account->addWidget(new QLabel(QStringLiteral("Account"), this));
    account->addWidget(txtActCode);
    account->addWidget(cmbActName, 1);
    fieldsLayout()->addLayout(account);

    accounts_ =
        AccountsByName(core::ctx().intNewId, QLatin1String(platform::db::cnMst), groupType_);
    for (const AccountEntry& entry : accounts_) cmbActName->addItem(entry.name, entry.actId);
    // Adding entries to an empty combo box selects the first one; -1 undoes that, so that no name
    // shows while the tag still says no account.
    cmbActName->setCurrentIndex(-1);

    platform::DropDownOnFocus(cmbActName);
    for (QWidget* box : {static_cast<QWidget*>(txtActCode), static_cast<QWidget*>(cmbActName)})
        box->installEventFilter(this);
    // The line edit inside the combo box is watched too; ValidateOnLeave knows it by its parent.
    if (cmbActName->lineEdit()) cmbActName->lineEdit()->installEventFilter(this);
}

QVector<LedgerRow> AccountReportScreen::RunPageRows(int page) const {
    return ReadLedgerPage(QLatin1String(platform::db::cnWork), lngActLedgId(), page,
                          QLatin1String(workTable().table));
}

// Nothing is checked here: without a chosen account the request carries actId 0. The dates are
// taken as the pickers stand, so fitDates, which may move them, has to run first.
LedgerRequest AccountReportScreen::ChosenRequest() const {
    LedgerRequest request;
    request.actId = ChosenActId();
    request.fromDate = DTPFrDt->date();
    request.toDate = DTPToDt->date();
    request.newId = core::ctx().intNewId;
    request.oldId = core::ctx().intOldId;
    return request;
}

qint32 AccountReportScreen::ChosenActId() const {
    return platform::Tag(txtActCode).toInt();
}

// The apostrophe is not typed into the code and name boxes; leaving either
// looks the account up, and a failed look-up keeps the focus there.
bool AccountReportScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    // The check does not swallow the event: the box loses the focus as usual and gets it back
    // afterwards if the look-up failed.
    ValidateOnLeave(watched, event,
                    {{txtActCode, [this] { return txtActCode_Validate(); }},
                     {cmbActName, [this] { return cmbActName_Validate(); }}});
    return ReportScreenFrame::eventFilter(watched, event);
}

// An id of 0 or less empties both tags, and an empty tag reads back as 0 in ChosenActId.
void AccountReportScreen::chooseAccount(qint32 actId) {
    platform::SetTag(txtActCode, actId > 0 ? QString::number(actId) : QString());
    platform::SetTag(cmbActName, actId > 0 ? QString::number(AccountGroup(actId)) : QString());
}

bool AccountReportScreen::txtActCode_Validate() {
    if (txtActCode->text().isEmpty()) return true;
    const qint32 actId = FindAccountByCode(core::ctx().intNewId, txtActCode->text(),
                                           QLatin1String(platform::db::cnMst), groupType_);
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        txtActCode->selectAll();
        return false;
    }
    chooseAccount(actId);
    // Keeps the combo box from signalling a change that comes from the code and not from the
    // user's choice in the list.
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(actId));
    // An account the list does not hold gives index -1; its name is then written as free text.
    if (cmbActName->currentIndex() < 0) cmbActName->setEditText(AccountName(actId));
    return true;
}

bool AccountReportScreen::cmbActName_Validate() {
    if (cmbActName->currentText().isEmpty()) {
        txtActCode->clear();
        chooseAccount(0);
        return true;
    }
    const qint32 actId = FindAccountByName(core::ctx().intNewId, cmbActName->currentText(),
                                           QLatin1String(platform::db::cnMst), groupType_);
    // As with the code, a failed look-up returns before the tags are touched, so they still name
    // the account chosen before.
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    chooseAccount(actId);
    txtActCode->setText(AccountCode(actId));
    return true;
}

}  // namespace accounts::ledgers
