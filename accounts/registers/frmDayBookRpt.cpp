/*
 * Turns the voucher register dialog into the day book by replacing its reading step. ReadRows
 * passes the period and the prefix filter to ReadStandardDayBook, and the inherited Ok handling
 * writes and prints the rows it returns.
 */
#include "accounts/registers/frmDayBookRpt.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accounts/registers/standard_day_book.h"
#include "core/context.h"

namespace accounts::registers {

namespace db = platform::db;

VoucherRegisterSettings StandardDayBookSettings() {
    // The list of voucher kinds stays empty, since ReadRows below does not use it.
    return {"frmDayBookRpt",
            QStringLiteral("Day Book"),
            1500,
            {},
            QStringLiteral("RptDayBook.rpt"),
            QStringLiteral("Day Book  "),
            "CrDayBook"};
}

frmDayBookRpt::frmDayBookRpt(QWidget* parent) : frmJVRegRpt(StandardDayBookSettings(), parent) {
    ChkPref = new QCheckBox(QStringLiteral("Filter on Prefix"), this);
    ChkPref->setObjectName(QStringLiteral("ChkPref"));
    TxtPref = new QLineEdit(this);
    TxtPref->setObjectName(QStringLiteral("TxtPref"));
    // toggled fires on a change, so the state that fits the unticked box is set by hand.
    TxtPref->setEnabled(false);
    body()->addWidget(ChkPref);
    body()->addWidget(TxtPref);
    connect(ChkPref, &QCheckBox::toggled, this, &frmDayBookRpt::ChkPref_Click);
}

void frmDayBookRpt::ChkPref_Click() {
    TxtPref->setEnabled(ChkPref->isChecked());
    // Clearing the text keeps an old prefix from coming back at the next tick.
    if (!ChkPref->isChecked()) TxtPref->clear();
}

db::Result frmDayBookRpt::ReadRows(VoucherRegisterRows* rows) {
    const core::WorkingContext& c = core::ctx();
    return ReadStandardDayBook(db::cnYear, db::cnMst,
                               {dtpfrom->date(), DTPTo->date(), c.intNewId, c.intOldId,
                                ChkPref->isChecked(), TxtPref->text()},
                               rows);
}

QString frmDayBookRpt::MissingLinesText(qint32 file1Id) const {
    return QStringLiteral("Missing records in File2 of ") + QString::number(file1Id);
}

}  // namespace accounts::registers
