/*
 * Builds the screen where old and new rates are typed, and passes them to RunRateChange.
 * Construction creates the controls, connects the buttons and sets today as the effective date.
 * Replace then runs a fixed course: the new values are checked, the boxes are gathered into a
 * RateChange, a missing tax type is refused and the user is asked to confirm. Only after a Yes
 * does the run start, with PgbPro showing how far it is, and a message box tells how it ended.
 */
#include "masters/products/stock_info/frmChngRate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/typed_numbers.h"
#include "core/ui/progress_bar.h"
#include "masters/products/stock_info/bulk_rate_change.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace stock_info {

using platform::MsgBox;

frmChngRate::frmChngRate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmChngRate"));
    setWindowTitle(QStringLiteral("Change Rate"));
    // Comes before the connections and the date, which use the pointers it fills.
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to focus inside this screen, so pressing it in another window of the
    // application does not close this one.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Goes through the button, so Escape and a click on Close share one path.
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    DTPEffDt->setDate(core::FinToDate(core::Today()));
    platform::SetTwipsGeometry(this, 250, 200, 4650, 5415);
}

// The box is a child of the screen, which deletes it; the object name equals the member's name.
QLineEdit* frmChngRate::valueBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The controls are created in the order they are filled in, because Qt's default tab order follows
// the order of creation.
void frmChngRate::buildControls() {
    DTPEffDt = new QDateEdit(this);
    DTPEffDt->setObjectName(QStringLiteral("DTPEffDt"));
    DTPEffDt->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPEffDt->setCalendarPopup(true);
    txtMRPORat = valueBox("txtMRPORat");
    txtMRPNRat = valueBox("txtMRPNRat");
    txtSalesORat = valueBox("txtSalesORat");
    txtSalesNRat = valueBox("txtSalesNRat");
    cmbTaxType = new QComboBox(this);
    cmbTaxType->setObjectName(QStringLiteral("cmbTaxType"));
    const char* taxTypes[] = {"VATE", "CST", "LST", "RST"};
    // Each item carries its position plus 1 as data, so VATE is 1 and RST is 4. These are the
    // numbers of RateChange::taxType, so reordering the names would change what is stored.
    for (int i = 0; i < 4; ++i) cmbTaxType->addItem(QLatin1String(taxTypes[i]), i + 1);
    // Must follow the loop: adding the first item to an empty combo box selects it. With no
    // selection the user has to pick a type before a tax change can run.
    cmbTaxType->setCurrentIndex(-1);
    platform::DropDownOnFocus(cmbTaxType);
    txtTaxOPer = valueBox("txtTaxOPer");
    txtTaxNPer = valueBox("txtTaxNPer");
    PgbPro = new QProgressBar(this);
    PgbPro->setObjectName(QStringLiteral("PgbPro"));
    cmdReplace = new QPushButton(QStringLiteral("&Replace"), this);
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // Column 0 holds the captions, column 1 the old values and column 2 the new ones; the date and
    // the tax type span both value columns.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Effective Date"), this), 0, 0);
    grid->addWidget(DTPEffDt, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Old value"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("New value"), this), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("MRP"), this), 2, 0);
    grid->addWidget(txtMRPORat, 2, 1);
    grid->addWidget(txtMRPNRat, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Sales Rate : "), this), 3, 0);
    grid->addWidget(txtSalesORat, 3, 1);
    grid->addWidget(txtSalesNRat, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tax Type :"), this), 4, 0);
    grid->addWidget(cmbTaxType, 4, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tax Percent :"), this), 5, 0);
    grid->addWidget(txtTaxOPer, 5, 1);
    grid->addWidget(txtTaxNPer, 5, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(PgbPro);
    layout->addLayout(buttons);
}

// Copies the boxes as typed, without converting them; the figures are read later, in
// RunRateChange.
RateChange frmChngRate::typedChange() const {
    RateChange change;
    change.effectiveDate = DTPEffDt->date();
    change.mrpOld = txtMRPORat->text();
    change.mrpNew = txtMRPNRat->text();
    change.salOld = txtSalesORat->text();
    change.salNew = txtSalesNRat->text();
    change.taxOld = txtTaxOPer->text();
    change.taxNew = txtTaxNPer->text();
    // No selection becomes 0, which RefusalOf turns down when both tax boxes are filled.
    change.taxType = cmbTaxType->currentIndex() < 0 ? 0 : qint16(cmbTaxType->currentData().toInt());
    return change;
}

// The run is all or nothing: a failure leaves every rate as it was.
void frmChngRate::cmdReplace_Click() {
    // A new value is stored as every changed product's rate: it is read
    // whole, 0 or more ("12abc" is no 12), or refused with the reader's box.
    for (QLineEdit* box : {txtMRPNRat, txtSalesNRat, txtTaxNPer})
        if (!core::TakeTypedFigure(box->text(), core::FigureRule::NotNegative)) {
            // Stops at the first box that is refused and puts the cursor there; the boxes after it
            // are checked on the next click.
            box->setFocus();
            return;
        }
    // Read once, after the checks, so that the run works with the same texts that RefusalOf has
    // seen.
    const RateChange change = typedChange();
    if (const QString refusal = RefusalOf(change); !refusal.isEmpty()) {
        MsgBox(refusal, platform::vbInformation, QStringLiteral("Validation Message"));
        // The tax type is the only thing RefusalOf complains about, so the focus can go straight
        // to its list.
        cmbTaxType->setFocus();
        return;
    }
    // The second button, No, is the default, so a stray Enter does not start the change.
    if (MsgBox(QStringLiteral("This will change the given rates from the effective date of all "
                              "products whose old value is as you entered. Do you want to "
                              "proceed?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return;
    // The company and the user come from the application context; BarProgress wraps the bar as the
    // done/total callback.
    const auto changed = RunRateChange(change, core::ctx().intNewId, core::ctx().intUserId,
                                       core::ui::BarProgress(PgbPro));
    if (!changed) {
        platform::ErrorBox(QStringLiteral("Updating data %1 %2\r\nNo rate has been changed.")
                               .arg(changed.error().number)
                               .arg(changed.error().description),
                           platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    // Also shown when no product carried an old value, since passing products over is a success.
    MsgBox(QStringLiteral("Completed changing values."), platform::vbInformation,
           QStringLiteral("Information message"));
}

// Inside an MDI area the parent is the sub-window, so that frame is closed along with the screen;
// without one the widget closes itself.
void frmChngRate::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock_info
