/*
 * Asks for an account group, a salesman option and a period, and opens the result window for them.
 * The constructor has buildChoices load both lists and create the inputs, which cmdOk_Click later
 * checks one after another, stopping at the first that fails. Names are typed or picked, and
 * idOfText turns them into ids, with 0 standing for no match. An id of 0 is refused for the group,
 * while for the salesman it means all.
 */
#include "reports/sales/rptShopsVisited.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "reports/sales/NameSelection.h"
#include "reports/sales/frmShopsVisited.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

namespace {

QComboBox* editableCombo(const char* name, const EntryList& entries, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    for (const core::ListEntry& entry : entries) combo->addItem(entry.text, entry.id);
    // Qt makes the first item added to an empty combo the current one. Without this reset the
    // dialog would open with a name the user never chose.
    combo->setCurrentIndex(-1);
    return combo;
}

// The id of the name typed or chosen, looked up in the list by name
// whatever its case; 0 when the list does not hold it.
qint32 idOfText(const QComboBox* combo) {
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty()) return 0;
    // Of several entries with the same name the first one found gives the id. A text Qt itself
    // added to the list on Return carries no data, so its id reads as 0 too.
    const int index = combo->findText(text, Qt::MatchFixedString);
    return index < 0 ? 0 : combo->itemData(index).toInt();
}

void showLoadError(const platform::db::Result& read, const QString& tag) {
    if (!read)
        platform::ErrorBox(tag + read.error().description, platform::vbInformation,
                           QStringLiteral("Information message"));
}

}  // namespace

rptShopsVisited::rptShopsVisited(QWidget* parent)
    : SalesReportDialog(QStringLiteral("rptShopsVisited"), QStringLiteral("Shops Visited"),
                        {2500, 1000, 6465, 4000}, parent) {
    // buildChoices must run before Ok can be clicked, since cmdOk_Click reads the widgets it
    // creates.
    frDest->hide();
    buildChoices();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void rptShopsVisited::buildChoices() {
    EntryList groups, salesmen;
    // A failed read is only reported. The dialog still opens with the names it has, and Ok then
    // refuses names that are not in the list.
    showLoadError(ReadAccountGroups(&groups), QStringLiteral("(Loding) "));
    showLoadError(ReadSalesmenByName(&salesmen), QStringLiteral("(Loding Salseman) "));
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(QStringLiteral("Group Name"), this));
    cmbGrpName = editableCombo("cmbGrpName", groups, this);
    groupRow->addWidget(cmbGrpName, 1);
    body()->addLayout(groupRow);
    auto* frame = new QGroupBox(QStringLiteral("Salesman"), this);
    optAll = NamedOption("optAll", QStringLiteral("All"), frame);
    optSelected = NamedOption("optSelected", QStringLiteral("Selected"), frame);
    lblsalesman = new QLabel(QStringLiteral("Salesman"), frame);
    lblsalesman->setObjectName(QStringLiteral("lblsalesman"));
    cmbSalesman = editableCombo("cmbSalesman", salesmen, frame);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(optAll);
    row->addWidget(optSelected);
    row->addWidget(lblsalesman);
    row->addWidget(cmbSalesman, 1);
    body()->addWidget(frame);
    PgbPro = new QProgressBar(this);
    PgbPro->setObjectName(QStringLiteral("PgbPro"));
    body()->addWidget(PgbPro);
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        // Switching options fires toggled on both buttons, so the one going off is ignored.
        if (!on) return;
        // Going back to Selected then starts with an empty name instead of the earlier salesman.
        cmbSalesman->setCurrentIndex(-1);
        showSalesman(false);
    });
    connect(optSelected, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showSalesman(true);
    });
}

void rptShopsVisited::showSalesman(bool shown) {
    cmbSalesman->setVisible(shown);
    lblsalesman->setVisible(shown);
}

void rptShopsVisited::cmdOk_Click() {
    const qint32 groupId = idOfText(cmbGrpName);
    if (groupId == 0) {
        platform::MsgBox(QStringLiteral("Kindly select Group name"));
        return;
    }
    if (!optAll->isChecked() && !optSelected->isChecked()) {
        platform::MsgBox(QStringLiteral("Please Select Proper Salesman option"));
        return;
    }
    // The salesman's text counts only under Selected. Under All the 0 passes on as no limit, which
    // is why the next check tests the option again.
    const qint32 salesman = optSelected->isChecked() ? idOfText(cmbSalesman) : 0;
    if (optSelected->isChecked() && salesman == 0) {
        platform::MsgBox(QStringLiteral("Kindly select Salesman name"));
        return;
    }
    // Equal dates pass, so a period of one day is possible.
    if (DTPFrDt->date() > DTPToDt->date()) {
        platform::MsgBox(QStringLiteral("To Date Should be Greater than From Date"));
        return;
    }
    // The QPointer turns null once the window is destroyed, and only then does Ok build a new one.
    if (window_) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    // The heading takes the list's own spelling, so "north" typed for "North" shows as "North".
    // The index is valid here because idOfText has already found the same text.
    const QString group = cmbGrpName->itemText(
        cmbGrpName->findText(cmbGrpName->currentText().trimmed(), Qt::MatchFixedString));
    const QString salesmanName =
        salesman ? cmbSalesman->itemText(cmbSalesman->findText(cmbSalesman->currentText().trimmed(),
                                                               Qt::MatchFixedString))
                 : QString();
    window_ = new frmShopsVisited({groupId, salesman, DTPFrDt->date(), DTPToDt->date()},
                                  ShopsVisitedGroupHeading(group, salesmanName), PgbPro, this);
    window_->show();
}

}  // namespace reports::sales
