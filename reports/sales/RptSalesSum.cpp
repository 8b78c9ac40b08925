/*
 * Lets the user choose a period, all users or one, and one of four layouts for a sales report. The
 * constructor builds the user row and the layout frame, then selects the combined layout. Ok first
 * passes through ValidForm, which stops at the first failure, and then turns the radio buttons
 * into a UserLayout and an optional user for UserSalesRun.
 */
#include "reports/sales/RptSalesSum.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "reports/sales/NameSelection.h"
#include "reports/sales/report_lookups.h"
#include "reports/sales/user_sales_rules.h"

namespace reports::sales {

namespace {

const QString kSumTitle = QStringLiteral("Validation Messgae");

}  // namespace

RptSalesSum::RptSalesSum(QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSalesSum"), QStringLiteral("Sales Report"),
                        {0, 0, 6195, 5220}, parent) {
    frDest->setTitle(QStringLiteral("Out Put"));
    buildUsers();
    buildLayouts();
    optComb->setChecked(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptSalesSum::buildUsers() {
    auto* row = new QHBoxLayout;
    optAllUsers = NamedOption("optAllUsers", QStringLiteral("All Users"), this);
    optSelUser = NamedOption("optSelUser", QStringLiteral("Selected User"), this);
    cmbUser = new QComboBox(this);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    // These two buttons sit directly on the dialog, so the group ties them to each other and to no
    // other radio button there.
    auto* userChoice = new QButtonGroup(this);
    userChoice->addButton(optAllUsers);
    userChoice->addButton(optSelUser);
    row->addWidget(optAllUsers);
    row->addWidget(optSelUser);
    row->addWidget(cmbUser, 1);
    body()->addLayout(row);
    EntryList users;
    // A failed read is reported and the dialog goes on; "All Users" needs nothing from the list.
    if (const platform::db::Result read = ReadUsers(&users); !read)
        platform::ErrorBox(QStringLiteral("(PopCombo) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Informative message'"));
    // The id travels as item data, so Ok can read it back without looking the name up again.
    for (const core::ListEntry& user : users) cmbUser->addItem(user.text, user.id);
    // "All Users" clears the user chosen; "Selected User" lets one be chosen.
    connect(optAllUsers, &QRadioButton::toggled, this, [this](bool on) {
        if (on) cmbUser->setCurrentIndex(-1);
        // Switching to "Selected User" enables the combo but leaves it at -1, so ValidForm must
        // check that a user was really picked.
        cmbUser->setEnabled(!on);
    });
    // Set after the connect, so the handler runs for this first choice too.
    optAllUsers->setChecked(true);
    cmbUser->setCurrentIndex(-1);
    cmbUser->setEnabled(false);
}

void RptSalesSum::buildLayouts() {
    auto* frame = new QGroupBox(QStringLiteral("Report type"), this);
    // The frame as parent keeps the four layouts exclusive among themselves and apart from the
    // user choice.
    OptDet = NamedOption("OptDet", QStringLiteral("&Detail"), frame);
    optSum = NamedOption("optSum", QStringLiteral("&Summary"), frame);
    optComb = NamedOption("optComb", QStringLiteral("&Combined"), frame);
    optDateWise = NamedOption("optDateWise", QStringLiteral("&Date Wise"), frame);
    auto* row = new QHBoxLayout(frame);
    for (QRadioButton* layout : {OptDet, optSum, optComb, optDateWise}) row->addWidget(layout);
    body()->addWidget(frame);
}

bool RptSalesSum::ValidForm() {
    // The order check is switched off here because this dialog gives its own message for it below.
    // The year check still runs first, so a date outside the year is reported before a wrong
    // order.
    if (!CheckPeriod(YearCheck::OutOfYear, common::OrderCheck::None)) return false;
    // Equal dates pass, which makes a period of one day valid.
    if (DTPFrDt->date() > DTPToDt->date()) {
        platform::MsgBox(QStringLiteral("From Date Should not be Greater than To Date"),
                         platform::vbInformation, kSumTitle);
        return false;
    }
    if (optSelUser->isChecked() && cmbUser->currentIndex() < 0) {
        platform::MsgBox(QStringLiteral("Please, Select User name!"), platform::vbInformation,
                         kSumTitle);
        return false;
    }
    return true;
}

void RptSalesSum::cmdOk_Click() {
    if (!ValidForm()) return;
    // Date-wise is what remains when none of the other three is checked, so a fifth layout would
    // need its own test before it.
    const UserLayout layout = OptDet->isChecked()    ? UserLayout::Detail
                              : optSum->isChecked()  ? UserLayout::Summary
                              : optComb->isChecked() ? UserLayout::Combined
                                                     : UserLayout::DateWise;
    // Empty stands for all users. With "Selected User", ValidForm has made sure of a current item,
    // so its id and name can be read.
    std::optional<SalesUser> user;
    if (optSelUser->isChecked())
        user = SalesUser{cmbUser->currentData().toInt(), cmbUser->currentText()};
    Run(UserSalesRun(layout, DTPFrDt->date(), DTPToDt->date(), user),
        QStringLiteral("Informative message'"));
}

}  // namespace reports::sales
