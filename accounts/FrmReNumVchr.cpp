/*
 * Lists the prefixes in use for a chosen group of documents or vouchers, then passes a request to
 * renumber one of them to Renumber. A list has to be shown first: showList records the family and
 * the kinds the request is built from, and enables the ReNumber button. The run therefore works on
 * the group last listed, even if a combo has been changed since. Failures of the reading and of
 * the run are told in message boxes, and the screen stays open.
 */
#include "accounts/FrmReNumVchr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "accounts/voucher_renumbering.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts {

using platform::MsgBox;
using platform::Named;

namespace {

const QString kRenumberTitle = QStringLiteral("Message");

// Items go in the order of the groups, because showList uses the combo's index as an index into
// the same group list.
QComboBox* groupList(const char* name, const QList<RenumberGroup>& groups) {
    auto* list = Named(new QComboBox, name);
    for (const RenumberGroup& g : groups) list->addItem(g.text);
    list->setCurrentIndex(0);
    return list;
}

}  // namespace

FrmReNumVchr::FrmReNumVchr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmReNumVchr"));
    setWindowTitle(QStringLiteral("ReNumber Vouchers"));
    buildControls();
    placeControls();
    platform::InstallEnterAsTab(this);
    connect(CmdShowSp, &QPushButton::clicked, this, &FrmReNumVchr::CmdShowSp_Click);
    connect(CmdShowFile1, &QPushButton::clicked, this, &FrmReNumVchr::CmdShowFile1_Click);
    connect(CmdReNum, &QPushButton::clicked, this, &FrmReNumVchr::CmdReNum_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void FrmReNumVchr::buildControls() {
    CboDocSP = groupList("CboDocSP", DocumentGroups());
    CboDocFile1 = groupList("CboDocFile1", VoucherGroups());
    CmdShowSp = Named(new QPushButton(QStringLiteral("Show List ...")), "CmdShowSp");
    CmdShowFile1 = Named(new QPushButton(QStringLiteral("Show List ...")), "CmdShowFile1");
    LstPref = Named(new QListWidget, "LstPref");
    TxtNewPref = Named(new QLineEdit, "TxtNewPref");
    TxtDocNo = Named(new QLineEdit, "TxtDocNo");
    // The pattern accepts digits or nothing at all, so an empty box is still possible and is
    // refused in CmdReNum_Click.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TxtDocNo));
    CmdReNum = Named(new QPushButton(QStringLiteral("&ReNumber")), "CmdReNum");
    // Stays off until showList has found at least one prefix.
    CmdReNum->setEnabled(false);
    CmdClose = Named(new QPushButton(QStringLiteral("C&lose")), "CmdClose");
}

void FrmReNumVchr::placeControls() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Document :")), 0, 0);
    grid->addWidget(CboDocSP, 0, 1);
    grid->addWidget(CmdShowSp, 0, 2);
    grid->addWidget(CboDocFile1, 1, 1);
    grid->addWidget(CmdShowFile1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("List of Existing Prefixes")), 2, 0, 1, 3);
    grid->addWidget(LstPref, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("New Prefix")), 4, 0);
    grid->addWidget(TxtNewPref, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start No")), 5, 0);
    grid->addWidget(TxtDocNo, 5, 1);
    grid->addWidget(CmdReNum, 6, 1);
    grid->addWidget(CmdClose, 6, 2);
    // The size is in twips, 1440 to the inch: about 5.2 by 4.3 inches.
    resize(platform::TwipsToPixels(7425), platform::TwipsToPixels(6240));
}

void FrmReNumVchr::CmdShowSp_Click() {
    showList(true);
}

void FrmReNumVchr::CmdShowFile1_Click() {
    showList(false);
}

// Both Show List buttons end here. The start number and new prefix are emptied first, so that
// entries meant for the former group are not carried over to this one.
void FrmReNumVchr::showList(bool documents) {
    TxtDocNo->clear();
    TxtNewPref->clear();
    family_ = documents ? 1 : 2;
    const QList<RenumberGroup>& groups = documents ? DocumentGroups() : VoucherGroups();
    const int item = (documents ? CboDocSP : CboDocFile1)->currentIndex();
    LstPref->clear();
    QStringList prefixes;
    // An index outside the list, such as -1 from an empty combo, gives a default group instead of
    // failing. The prefixes are read only when the kinds were, so read keeps the first error for
    // the message.
    platform::db::Result read = GroupKinds(groups.value(item).codes, &kinds_);
    if (read) read = ExistingPrefixes(documents, kinds_, &prefixes);
    if (!read)
        platform::ErrorBox(QStringLiteral("(Show List) ") + read.error().description,
                           platform::vbInformation, kRenumberTitle);
    LstPref->addItems(prefixes);
    if (LstPref->count() > 0) LstPref->setCurrentRow(0);
    CmdReNum->setEnabled(LstPref->count() > 0);
}

void FrmReNumVchr::CmdReNum_Click() {
    // Without a selected row currentItem is null, and its text is needed below.
    if (family_ == 0 || !LstPref->currentItem()) return;
    // Empty text and digits too long for 64 bits both convert to 0, so the one test refuses them
    // along with a typed 0. Leading zeros are lost: "0042" starts at 42.
    const qint64 start = TxtDocNo->text().trimmed().toLongLong();
    if (start <= 0) {
        MsgBox(QStringLiteral("Enter Number To Start From."), platform::vbCritical, kRenumberTitle);
        TxtDocNo->setFocus();
        return;
    }
    RenumberRequest request;
    request.documents = family_ == 1;
    request.kinds = kinds_;
    request.oldPrefix = LstPref->currentItem()->text();
    // The new prefix goes on as typed, untrimmed, and may be empty.
    request.newPrefix = TxtNewPref->text();
    request.start = start;
    const RenumberOutcome out = Renumber(request);
    if (!out.ok()) {
        platform::ErrorBox(QStringLiteral("Nothing was renumbered. (ReNumbering ") + out.step +
                               QStringLiteral(") ") + out.result.error().description,
                           platform::vbExclamation, kRenumberTitle);
        return;
    }
    MsgBox(QStringLiteral("Vouchers Renumbered."), platform::vbInformation, kRenumberTitle);
}

}  // namespace accounts
