/*
 * Asks for a party, a side, a date and three limits in days, and starts the aging report from
 * them. The constructor assembles the dialog from the helpers of its base class and its own
 * options; a key filter then guards the limit boxes while the user types. On OK the limits are
 * checked, the date is fitted to the financial year, and the rows are built for the party and
 * side. The limits take no part in building the rows: they go to the report as formulas.
 */
#include "accounts/registers/rptBWAgin.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/registers/bill_wise_report.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/typed_character.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts::registers {

rptBWAgin::rptBWAgin(QWidget* parent)
    : PartyBillWiseDialog(QStringLiteral("rptBWAgin"), QStringLiteral("Bill Wise Aging Analysis"),
                          parent) {
    setGeometry(platform::TwipsToPixels(2500), platform::TwipsToPixels(1000),
                platform::TwipsToPixels(6945), platform::TwipsToPixels(6000));
    // Another name for the picker of the base class, not a second widget.
    DTPToDt = toPicker;
    UseOneDate(QStringLiteral("As on Date"));
    AddAccountChooser();
    // BuildOptions appends to the body of the dialog, so the place of this call decides where the
    // options appear.
    BuildOptions();
    AddPrintModeAndProgress();
    SetUpDates(QStringLiteral("rptBWAgin"));
    connect(cmdOk, &QPushButton::clicked, this, &rptBWAgin::cmdOk_Click);
}

void rptBWAgin::BuildOptions() {
    auto* sides = new QGroupBox(this);
    optRec = Option("optRec", QStringLiteral("Receivable"), sides);
    optPay = Option("optPay", QStringLiteral("P&ayable"), sides);
    optRec->setChecked(true);
    auto* sidesLayout = new QHBoxLayout(sides);
    // Radio buttons with the same parent exclude each other, and the layout places both in this
    // box. One of the two is therefore checked from the start.
    sidesLayout->addWidget(optRec);
    sidesLayout->addWidget(optPay);
    body()->addWidget(sides);

    auto* ageing = new QGridLayout;
    ageing->addWidget(
        new QLabel(QStringLiteral("<--------------------------------------Ageing period "
                                  "days-------------------------------->"),
                   this),
        0, 0, 1, 4);
    const QStringList columns{"1", "2", "3", "4"};
    const QStringList comparisons{"<=", "> && <=", "> && <=", ">"};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(columns[i] + QLatin1Char(' ') + comparisons[i], this);
        // The captions contain "<" and ">", which a label that detects its format itself could
        // take for markup.
        caption->setTextFormat(Qt::PlainText);
        ageing->addWidget(caption, 1, i);
    }
    // Holds the addresses of the member pointers so that the loop can set them. The order must
    // match the limits: txtAge1 gets 30, txtAge2 60 and txtAge3 90.
    QLineEdit** boxes[] = {&txtAge1, &txtAge2, &txtAge3};
    const QStringList limits{"30", "60", "90"};
    for (int i = 0; i < 3; ++i) {
        *boxes[i] = new QLineEdit(limits[i], this);
        (*boxes[i])->setObjectName(QStringLiteral("txtAge%1").arg(i + 1));
        (*boxes[i])->installEventFilter(this);
        // The fourth column has no box because it begins above the third limit. By the captions,
        // 45 days belong to column 2 and 91 days to column 4.
        ageing->addWidget(*boxes[i], 2, i);
    }
    body()->addLayout(ageing);
}

bool rptBWAgin::IsAgeBox(QObject* watched) const {
    return watched == txtAge1 || watched == txtAge2 || watched == txtAge3;
}

bool rptBWAgin::eventFilter(QObject* watched, QEvent* event) {
    // The limit boxes take the digits, "." and "/" (the codes 46 to 57),
    // Enter and Backspace; every other character is dropped.
    if (event->type() == QEvent::KeyPress && IsAgeBox(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = core::TypedCharacter(key);
        const bool control = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Backspace;
        // Keys without text, such as the arrows, pass. "7" lies in the range and passes too, while
        // "a" is swallowed because returning true ends the handling of the event.
        if (!control && !text.isEmpty() &&
            (text.size() != 1 || text[0] < QLatin1Char('.') || text[0] > QLatin1Char('9')))
            return true;
    }
    // Other events and widgets go on to the base class, which would otherwise lose its own
    // filtering.
    return PartyBillWiseDialog::eventFilter(watched, event);
}

void rptBWAgin::cmdOk_Click() {
    // Checked before anything else, so a refused limit leaves the date and the report untouched.
    if (!CheckAgeingDays(txtAge1->text(), txtAge2->text(), txtAge3->text())) return;
    const core::WorkingContext& c = core::ctx();
    // The fitted date is written back to the picker, so the dialog shows the date that the request
    // reads below.
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));
    AgeingRequest request;
    // The tag of the code box holds the id of the chosen account; an empty tag gives 0.
    request.actId = platform::Tag(txtActCode).toInt();
    request.asOn = DTPToDt->date();
    request.payable = optPay->isChecked();
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    request.locId = c.intLocId;
    QVector<BillWiseRow> rows;
    platform::db::Result result;
    // The result is not tested here but handed to RunRows together with the rows.
    BuildAgeingRows(request, &rows, &result);
    RunRows(rows, result, QStringLiteral("rptBillWisAge.rpt"),
            AgeingFormulas(cmbActName->currentText(), request.asOn, txtAge1->text(),
                           txtAge2->text(), txtAge3->text()));
}

}  // namespace accounts::registers
