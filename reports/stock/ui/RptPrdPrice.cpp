#include "reports/stock/ui/RptPrdPrice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/price_list.h"
#include "reports/stock/ui/ProductLedgerWindow.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

void MessageBox(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Message"));
}

void FillNames(QComboBox* list, const std::vector<ChoiceItem>& items) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(items.size()));
    for (const ChoiceItem& item : items) names << item.name;
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(-1);
}

qint32 TagId(const QWidget* box) {
    return platform::Tag(box).toInt();
}

}  // namespace

RptPrdPrice::RptPrdPrice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptPrdPrice"));
    setWindowTitle(QStringLiteral("Product Price List"));
    buildControls();
    PrgBar1->setVisible(false);
    FillMnGrpCombo();
    FillGrpCombo();
    dtpDate->setDate(core::FinToDate(core::Today()));
}

RptPrdPrice::~RptPrdPrice() {
    ClearPurRateRows();
}

void RptPrdPrice::buildControls() {
    platform::SetTwipsGeometry(this, 1100, 1700, 6555, 4095);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    auto pair = [this, fields](const QString& label, QComboBox** list, const char* listName,
                               QLineEdit** code, const char* codeName) {
        *list = Named(new QComboBox(this), listName);
        *code = Named(new QLineEdit(this), codeName);
        MakeNameList(*list);
        NoApostrophes(*code);
        (*code)->installEventFilter(this);
        auto* row = new QHBoxLayout;
        row->addWidget(*list, 1);
        row->addWidget(*code);
        fields->addRow(label, row);
    };
    pair(QStringLiteral("Product Main Group :"), &CboMn, "CboMn", &TxtMnCode, "TxtMnCode");
    pair(QStringLiteral("Product Group :"), &CboGrp, "CboGrp", &TxtGrpCode, "TxtGrpCode");
    CmdAdv = Named(new QPushButton(QStringLiteral("Search ..."), this), "CmdAdv");
    fields->addRow(CmdAdv);
    dtpDate = Named(new QDateEdit(this), "dtpDate");
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fields->addRow(QStringLiteral("As On Date :"), dtpDate);
    ChkPur = Named(new QCheckBox(QStringLiteral("Purchase Rate"), this), "ChkPur");
    ChkSal = Named(new QCheckBox(QStringLiteral("Sales Rate"), this), "ChkSal");
    auto* rates = new QHBoxLayout;
    rates->addWidget(ChkPur);
    rates->addWidget(ChkSal);
    fields->addRow(rates);
    layout->addLayout(fields);
    destination = AddFileDestination(
        this, "Frame1", QStringLiteral("Destination"),
        {QStringLiteral("Screen"), QStringLiteral("Printer"), QStringLiteral("File")},
        "txtFileName");
    layout->addWidget(destination.options.frame);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    CmdOk = Named(buttons.ok, "CmdOk");
    CmdCancel = Named(buttons.close, "CmdCancel");
    layout->addLayout(buttons.layout);

    platform::InstallEnterAsTab(this);
    platform::ValidateOnLeave(CboMn, [this] { return CboMn_Validate(); });
    platform::ValidateOnLeave(TxtMnCode, [this] { return TxtMnCode_Validate(); });
    platform::ValidateOnLeave(CboGrp, [this] { return CboGrp_Validate(); });
    platform::ValidateOnLeave(TxtGrpCode, [this] { return TxtGrpCode_Validate(); });
    connect(CmdAdv, &QPushButton::clicked, this, &RptPrdPrice::CmdAdv_Click);
    connect(CmdOk, &QPushButton::clicked, this, &RptPrdPrice::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void RptPrdPrice::FillMnGrpCombo() {
    std::vector<ChoiceItem> mainGroups;
    if (const platform::db::Result read = ReadMainGroupChoices(&mainGroups); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    FillNames(CboMn, mainGroups);
}

void RptPrdPrice::FillGrpCombo() {
    TxtGrpCode->clear();
    platform::SetTag(TxtGrpCode, QString());
    std::vector<ChoiceItem> groups;
    if (const platform::db::Result read = ReadGroupChoices(TagId(TxtMnCode), &groups); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    FillNames(CboGrp, groups);
}

bool RptPrdPrice::CboMn_Validate() {
    const QString text = CboMn->currentText();
    if (text == rememberedMainGroup_) return true;
    if (text.trimmed().isEmpty()) {
        TxtMnCode->clear();
        platform::SetTag(TxtMnCode, QString());
        FillGrpCombo();
        return true;
    }
    const ChoiceItem found = FindMainGroupByName(text);
    platform::SetTag(TxtMnCode, QString::number(found.id));
    if (found.id == 0) {
        MessageBox(QStringLiteral("Product main group name not found."));
        return false;
    }
    pickedIds.clear();
    TxtMnCode->setText(found.code);
    rememberedMainGroup_ = text;
    FillGrpCombo();
    return true;
}

bool RptPrdPrice::TxtMnCode_Validate() {
    if (TxtMnCode->text().isEmpty()) return true;
    const ChoiceItem found = FindMainGroupByCode(TxtMnCode->text());
    platform::SetTag(TxtMnCode, QString::number(found.id));
    if (found.id == 0) {
        MessageBox(QStringLiteral("Product main group code not found."));
        return false;
    }
    pickedIds.clear();
    CboMn->setEditText(found.name);
    if (found.name != rememberedMainGroup_) FillGrpCombo();
    rememberedMainGroup_ = found.name;
    return true;
}

bool RptPrdPrice::CboGrp_Validate() {
    if (CboGrp->currentText().isEmpty()) {
        TxtGrpCode->clear();
        platform::SetTag(TxtGrpCode, QString());
        return true;
    }
    const ChoiceItem found = FindGroupByName(CboGrp->currentText());
    platform::SetTag(TxtGrpCode, QString::number(found.id));
    if (found.id == 0) {
        MessageBox(QStringLiteral("Product group name not found."));
        return false;
    }
    pickedIds.clear();
    TxtGrpCode->setText(found.code);
    return true;
}

bool RptPrdPrice::TxtGrpCode_Validate() {
    if (TxtGrpCode->text().isEmpty()) return true;
    const ChoiceItem found = FindGroupByCode(TxtGrpCode->text());
    platform::SetTag(TxtGrpCode, QString::number(found.id));
    if (found.id == 0) {
        MessageBox(QStringLiteral("Product group code not found."));
        return false;
    }
    pickedIds.clear();
    CboGrp->setEditText(found.name);
    return true;
}

void RptPrdPrice::CmdAdv_Click() {
    core::ctx().strSelPrdIds.clear();
    core::ExecScreenByName(QStringLiteral("frmSrchMultiPrd"), this);
    for (const QString& id : core::ctx().strSelPrdIds.split(u',', Qt::SkipEmptyParts))
        if (const qint32 prdId = id.trimmed().toInt(); prdId > 0) pickedIds.push_back(prdId);
}

bool RptPrdPrice::IsRateChosen() {
    if (ChkPur->isChecked() || ChkSal->isChecked()) return true;
    MessageBox(QStringLiteral("Select the Rate to be shown."));
    ChkPur->setFocus();
    return false;
}

void RptPrdPrice::CmdOk_Click() {
    if (!IsRateChosen() || !HasFileName(destination)) return;
    PriceListOptions options;
    options.asOn = dtpDate->date();
    options.purchaseRate = ChkPur->isChecked();
    options.saleRate = ChkSal->isChecked();
    options.picked = pickedIds;
    options.groupId = TagId(TxtGrpCode);
    options.mainGroupId = TagId(TxtMnCode);
    options.progress = core::ui::BarProgress(PrgBar1);
    PrgBar1->setVisible(true);
    if (const platform::db::Result built = RunPriceList(options); !built) {
        // The list is written whole or not at all.
        ShowStepError(QStringLiteral("(Processing records) "), built.error().number,
                      built.error().description);
    } else {
        const platform::reports::ReportError error = platform::ui::RunReport(
            PriceListReportRun(options, ChosenDestination(destination.options),
                               destination.fileName->text().trimmed()));
        if (!error.ok())
            ShowStepError(QStringLiteral("Printing "), error.number, error.description);
    }
    pickedIds.clear();
    PrgBar1->setVisible(false);
}

bool RptPrdPrice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == TxtMnCode || watched == TxtGrpCode))
        core::SelAllText(static_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
