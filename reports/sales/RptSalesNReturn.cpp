/*
 * Collects a period, an optional user and one of eight summaries, and opens a results window with
 * them. The constructor builds the controls, fills the user list, sets the idle state and only
 * then connects the signals. From there the handlers keep the file name, the print-mode frame and
 * the printer labels in step with the options. Ok turns the checked summary into a number from 1
 * to 8, works out the user id, loads a new RptLVSales and hands it to showWindow.
 */
#include "reports/sales/RptSalesNReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/printers.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "reports/sales/RptLVSales.h"
#include "reports/sales/sales_return_rows.h"

namespace reports::sales {

namespace {

// The position gives the summary its number: entry 0 is variant 1, entry 7 is variant 8. A name
// moved here would sit on another summary's button, since captions and Ok both go by that number.
const char* const kSummaryNames[] = {"OptSRDateWise",  "OptCCDateWise", "OptUWiseSR",
                                     "OptUWiseCC",     "OptBillWiseSR", "OptBillWiseCC",
                                     "OptUWiseBillSR", "OptUWiseBillCC"};

QRadioButton* option(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

RptSalesNReturn::RptSalesNReturn(QWidget* parent)
    : ReportDialogFrame(QStringLiteral("RptSalesNReturn"), QStringLiteral("Report View"),
                        {"DTPFr", "DTPTo", "cmdClose", true}, parent) {
    DTPFr = fromPicker;
    DTPTo = toPicker;
    setGeometry(platform::TwipsToPixels(1500), platform::TwipsToPixels(1500),
                platform::TwipsToPixels(8355), platform::TwipsToPixels(6600));

    chkAll = new QCheckBox(QStringLiteral("Selected User"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    cmbUName = new QComboBox(this);
    cmbUName->setObjectName(QStringLiteral("cmbUName"));
    cmbUName->setEditable(true);
    auto* users = new QHBoxLayout;
    users->addWidget(chkAll);
    users->addWidget(new QLabel(QStringLiteral("UserName "), this));
    users->addWidget(cmbUName, 1);
    body()->addLayout(users);

    auto* select = new QGroupBox(QStringLiteral("Select report"), this);
    auto* selectLayout = new QVBoxLayout(select);
    for (int i = 0; i < 8; ++i) {
        // Number and title both come from i + 1, so the first button reads "1. " followed by
        // SalesReturnTitle(1). The group box as parent makes the eight exclusive among themselves.
        summaries.append(option(
            kSummaryNames[i], QStringLiteral("%1. ").arg(i + 1) + SalesReturnTitle(i + 1), select));
        selectLayout->addWidget(summaries.last());
    }
    summaries.first()->setChecked(true);
    body()->addWidget(select);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    // These three have frPrMode as their parent, so choosing one does not uncheck a summary or a
    // destination.
    optWinMode = option("optWinMode", QStringLiteral("Window Mode"), frPrMode);
    optTextMode = option("optTextMode", QStringLiteral("Text Mode (12 X 12)"), frPrMode);
    OptText66 = option("OptText66", QStringLiteral("Text Mode (A4)"), frPrMode);
    optWinMode->setChecked(true);
    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(optWinMode);
    modes->addWidget(optTextMode);
    modes->addWidget(OptText66);
    labPage = new QLabel(this);
    labPage->setObjectName(QStringLiteral("labPage"));
    labPrnName = new QLabel(this);
    labPrnName->setObjectName(QStringLiteral("labPrnName"));
    Pg = new QProgressBar(this);
    Pg->setObjectName(QStringLiteral("Pg"));
    body()->addWidget(frPrMode);
    body()->addWidget(labPage);
    body()->addWidget(labPrnName);
    body()->addWidget(Pg);

    FillUsers();
    txtFileName->setEnabled(false);
    frPrMode->setEnabled(false);
    // Matches chkAll, which starts unchecked; from here on its toggled signal sets the state.
    cmbUName->setEnabled(false);
    Pg->setVisible(false);
    ShowPrinterInfo();
    labPage->setVisible(false);
    labPrnName->setVisible(false);
    SetUpDates(QStringLiteral("RptSalesNReturn"));
    platform::DropDownOnFocus(cmbUName);

    // Ok calls through this member, so a test can replace it after construction and look at the
    // window without being blocked by exec.
    showWindow = [](RptLVSales* window) { window->exec(); };
    connect(chkAll, &QCheckBox::toggled, cmbUName, &QWidget::setEnabled);
    // One change of destination fires toggled on two buttons. That does no harm, because
    // DestinationChanged reads the present state and not the signal's argument.
    for (QRadioButton* destination : {optScreen, optPrinter, optFile})
        connect(destination, &QRadioButton::toggled, this, [this] { DestinationChanged(); });
    // Window mode shows the printer's measured area, while the two text modes put a fixed paper
    // size in the same label.
    connect(optWinMode, &QRadioButton::clicked, this, [this] {
        ShowPrinterInfo();
        labPage->setVisible(true);
        labPrnName->setVisible(true);
    });
    connect(optTextMode, &QRadioButton::clicked, this, [this] {
        labPage->setText(QStringLiteral("Page Size - 12 Inch Paper Size"));
        labPrnName->setText(QStringLiteral("Printer - ") + platform::DefaultPrinterName());
    });
    connect(OptText66, &QRadioButton::clicked, this, [this] {
        labPage->setText(QStringLiteral("Page Size - A4 Size Paper Size"));
        labPrnName->setText(QStringLiteral("Printer - ") + platform::DefaultPrinterName());
    });
    connect(DTPFr, &QDateEdit::editingFinished, Pg, &QWidget::hide);
    connect(DTPTo, &QDateEdit::editingFinished, Pg, &QWidget::hide);
    connect(cmdOk, &QPushButton::clicked, this, &RptSalesNReturn::cmdOk_Click);
}

void RptSalesNReturn::FillUsers() {
    for (const ReportUser& user : ReportUsers()) cmbUName->addItem(user.name, user.userId);
    // Adding items to an empty combo box makes the first one current, so the choice is cleared to
    // keep a user from being preselected.
    cmbUName->setCurrentIndex(-1);
}

void RptSalesNReturn::ShowPrinterInfo() {
    // A size that the platform cannot supply is shown as 0 instead of stopping the dialog.
    labPage->setText(PageSizeText(platform::PrintableWidthInches().value_or(0.0),
                                  platform::PrintableHeightInches().value_or(0.0)));
    labPrnName->setText(QStringLiteral("Printer - ") + platform::DefaultPrinterName());
}

void RptSalesNReturn::DestinationChanged() {
    // The file name can be edited only for a file, the print mode only for the printer; the screen
    // disables both.
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

void RptSalesNReturn::cmdOk_Click() {
    Pg->setVisible(false);
    Pg->setValue(0);
    // Goes back to the screen before the window opens. If another destination was checked, this
    // fires DestinationChanged, which disables the file name and the print modes.
    optScreen->setChecked(true);
    int variant = 0;
    // Ends at the first checked button and stores its position plus one, so the third summary
    // gives 3.
    for (int i = 0; i < summaries.size() && variant == 0; ++i)
        if (summaries[i]->isChecked()) variant = i + 1;

    // Stays 0 while the combo is disabled, which is the case of no single user. The combo's
    // enabled state, set by chkAll, is what decides here.
    qint32 userId = 0;
    if (cmbUName->isEnabled()) {
        const int index = cmbUName->currentIndex();
        // The combo is editable, so its index can still point at an item after other text was
        // typed. The id is taken only if the text equals that item; otherwise the message is shown
        // and the window opens with id 0.
        if (index >= 0 && cmbUName->itemText(index) == cmbUName->currentText())
            userId = cmbUName->itemData(index).toInt();
        else
            platform::MsgBox(QStringLiteral("(Redirecting) 0 No user of the list is selected."),
                             platform::vbInformation, QStringLiteral("Information Message"));
    }

    // The dialog is the parent, so the window is destroyed with it at the latest.
    auto* window = new RptLVSales(this);
    window->intDecide = variant;
    window->FrDate = DTPFr->date();
    window->ToDate = DTPTo->date();
    window->UserId = userId;
    window->ParantForm = this;
    // Load takes no arguments, so period, variant and user must be in the fields before it is
    // called. The heading is set afterwards and so stands over whatever Load puts there.
    window->Load();
    window->lblHed->setText(SalesReturnTitle(variant));
    showWindow(window);
}

}  // namespace reports::sales
