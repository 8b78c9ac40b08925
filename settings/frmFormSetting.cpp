/*
 * Ties an entry form and its options to a document menu. The options are read by position from a
 * text called Ext1, with two captions beside it. Choosing a menu reads its row, puts its form in
 * the combo and loads the options by form name; picking another form loads them by display name.
 * Loaders fill and show the options a form has, and being hidden has a meaning: Save passes the
 * positions of hidden options as kept, so the stored row decides them. Save looks up menu and
 * form, gathers the controls, and leaves the storing to BuildExt1 and SaveFormDef.
 */
#include "settings/frmFormSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "settings/form_def.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;
using platform::MsgBox;
using platform::vbInformation;

namespace {

// Ids are kept under the role that QComboBox::addItem uses for its data, so list items and combo
// items are read the same way.
constexpr int kIdRole = Qt::UserRole;

const QString kCounterUserName = QStringLiteral("Sales Invoice (Retail) - Counter");

QStringList pharmaForms() {
    return {QStringLiteral("FrmPurRetlTP"),  QStringLiteral("FrmPurPhrm"),
            QStringLiteral("FrmPurPhrmI"),   QStringLiteral("FrmDCPhrm"),
            QStringLiteral("FrmSalesPhrm"),  QStringLiteral("FrmSalesPhrmI"),
            QStringLiteral("FrmSalRetPhrm"), QStringLiteral("FrmPurRetPhrm")};
}

QStringList pharmaUserNames() {
    return {
        QStringLiteral("Purchase (Pharma)"),      QStringLiteral("Delivery Challan - Pharma"),
        QStringLiteral("Sales Invoice - Pharma"), QStringLiteral("Sales Invoice - Pharma - New"),
        QStringLiteral("Sales Return (Pharma)"),  QStringLiteral("Purchase Return (Pharma)")};
}

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString itemText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

// 0 means nothing chosen, and an empty combo gives it too. loadCombo in turn treats a stored 0 as
// not set.
int selectedData(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData(kIdRole).toInt();
}

void hideAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->hide();
}

}  // namespace

// The list signal must be connected before Form_Load, because selecting row 0 there is what loads
// the first menu. The combos use activated, which Qt sends only for a choice by the user, so
// filling them in code does not run their handlers.
frmFormSetting::frmFormSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmFormSetting"));
    setWindowTitle(QStringLiteral("Form Setting"));
    buildControls();
    platform::InstallEnterAsTab(this);
    for (QComboBox* combo : {cboFrmSet, cboEntColOpt, cboDiscOpt, cboTaxOpt, cboTaxWhat})
        platform::DropDownOnFocus(combo);
    connect(lstFrmSet, &QListWidget::currentRowChanged, this, [this] { lstFrmSet_Click(); });
    connect(cboFrmSet, &QComboBox::activated, this, [this] { cboFrmSet_Click(); });
    connect(cboTaxOpt, &QComboBox::activated, this, [this] { cboTaxOpt_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdclose, &QPushButton::clicked, this, [this] { closeScreen(); });
    Form_Load();
}

void frmFormSetting::buildControls() {
    lstFrmSet = named(new QListWidget(this), "lstFrmSet");
    cboFrmSet = named(new QComboBox(this), "cboFrmSet");
    cboFrmSet->setEditable(true);
    // Typed text is not added to the list, so cmdsave_Click has to check that it names a form.
    cboFrmSet->setInsertPolicy(QComboBox::NoInsert);
    txtFrmSet = named(new QPlainTextEdit(this), "txtFrmSet");

    lblEntColOpt = named(new QLabel(QStringLiteral("Entry columns options"), this), "lblEntColOpt");
    cboEntColOpt = named(new QComboBox(this), "cboEntColOpt");
    lblDiscOpt = named(new QLabel(QStringLiteral("Discount optios"), this), "lblDiscOpt");
    cboDiscOpt = named(new QComboBox(this), "cboDiscOpt");
    lblTaxOpt = named(new QLabel(QStringLiteral("Tax position"), this), "lblTaxOpt");
    cboTaxOpt = named(new QComboBox(this), "cboTaxOpt");
    lblTaxWhat = named(new QLabel(QStringLiteral("Tax on what?"), this), "lblTaxWhat");
    cboTaxWhat = named(new QComboBox(this), "cboTaxWhat");

    auto check = [this](const char* name, const char* caption) {
        return named(new QCheckBox(QLatin1String(caption), this), name);
    };
    chkFreeQty = check("chkFreeQty", "Free Qty column required");
    chkTaxExump = check("chkTaxExump", "Tax Exumpted required.");
    chkMRP = check("chkMRP", "MRP column required.");
    chkAOBT = check("chkAOBT", "Do not consider 'Add other' in tax calculation");
    chkExcise = check("chkExcise", "Excise duty required in purchase voucher.");
    chkIns = check("chkIns", "Add col in purchase");
    chkDisc2 = check("chkDisc2", "Second discount required");
    chkPrdList = check("chkPrdList", "Do not open product list in selection");
    chkPack = check("chkPack", "Packing column required");
    chkSMANPos = check("chkSMANPos", "Salesman in footer");
    ChkbSManComp = check("ChkbSManComp", "Salesman is compulsory");

    txtCol1 = named(new QLineEdit(this), "txtCol1");
    txtPack = named(new QLineEdit(this), "txtPack");
    lblDecRate = named(new QLabel(QStringLiteral("Decimal in rate"), this), "lblDecRate");
    txtDecRate = named(new QLineEdit(this), "txtDecRate");
    // The number of decimals is a digit: nothing else can be typed.
    txtDecRate->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDecRate));

    // The three options share this frame as parent, which makes them exclude one another.
    Frame2 = named(new QGroupBox(QStringLiteral("Add other col options"), this), "Frame2");
    optOth1 =
        named(new QRadioButton(QStringLiteral("Add other col not required"), Frame2), "optOth1");
    optOth2 =
        named(new QRadioButton(QStringLiteral("Add on free goods required"), Frame2), "optOth2");
    optOth3 = named(new QRadioButton(QStringLiteral("Add other col required"), Frame2), "optOth3");
    auto* frameLayout = new QVBoxLayout(Frame2);
    for (QRadioButton* option : {optOth1, optOth2, optOth3}) frameLayout->addWidget(option);
    // Made last so that Enter reaches the buttons after the options.
    cmdsave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdclose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdclose");

    auto* options = new QGridLayout;
    int row = 0;
    options->addWidget(lblEntColOpt, row, 0);
    options->addWidget(cboEntColOpt, row++, 1);
    options->addWidget(lblDiscOpt, row, 0);
    options->addWidget(cboDiscOpt, row++, 1);
    options->addWidget(lblTaxOpt, row, 0);
    options->addWidget(cboTaxOpt, row++, 1);
    options->addWidget(lblTaxWhat, row, 0);
    options->addWidget(cboTaxWhat, row++, 1);
    for (QCheckBox* box : {chkFreeQty, chkTaxExump, chkMRP, chkAOBT, chkExcise})
        options->addWidget(box, row++, 0, 1, 2);
    options->addWidget(chkIns, row, 0);
    options->addWidget(txtCol1, row++, 1);
    options->addWidget(chkDisc2, row++, 0, 1, 2);
    options->addWidget(lblDecRate, row, 0);
    options->addWidget(txtDecRate, row++, 1);
    options->addWidget(chkPrdList, row++, 0, 1, 2);
    options->addWidget(chkPack, row, 0);
    options->addWidget(txtPack, row++, 1);
    options->addWidget(chkSMANPos, row++, 0, 1, 2);
    options->addWidget(ChkbSManComp, row++, 0, 1, 2);
    options->addWidget(Frame2, row++, 0, 1, 2);
    // row now stands one past the last widget; this empty row takes the spare height and keeps the
    // options together at the top.
    options->setRowStretch(row, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Document Name"), this), "lblDocName"));
    left->addWidget(lstFrmSet);
    auto* right = new QVBoxLayout;
    right->addWidget(named(new QLabel(QStringLiteral("Entry Screen"), this), "lblEntScr"));
    right->addWidget(cboFrmSet);
    right->addWidget(named(new QLabel(QStringLiteral("Description"), this), "lblDesc"));
    right->addWidget(txtFrmSet);
    right->addLayout(options);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdclose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void frmFormSetting::Form_Load() {
    platform::SetTwipsGeometry(this, 600, 300, 10800, 6690);
    hideOptions();
    for (QComboBox* combo : {cboEntColOpt, cboDiscOpt, cboTaxOpt}) combo->clear();
    fillMenus();
    if (lstFrmSet->count() > 0) lstFrmSet->setCurrentRow(0);
    txtFrmSet->setReadOnly(true);
}

void frmFormSetting::fillMenus() {
    lstFrmSet->clear();
    const auto menus = ReadSalesMenus();
    if (!menus) return;
    for (const CatalogueItem& menu : *menus) {
        auto* item = new QListWidgetItem(menu.name, lstFrmSet);
        item->setData(kIdRole, menu.id);
    }
    if (lstFrmSet->count() == 0)
        MsgBox(QStringLiteral("Sorry no records"), vbInformation, QStringLiteral("Print Format"));
}

// Hides the controls but leaves their values. A tick left by one form stays in the hidden box, and
// hiddenPositions keeps it from being saved for the next form.
void frmFormSetting::hideOptions() {
    hideAll({lblEntColOpt, cboEntColOpt, lblDiscOpt, cboDiscOpt,  lblTaxOpt,  cboTaxOpt,
             lblTaxWhat,   cboTaxWhat,   chkFreeQty, chkTaxExump, chkMRP,     chkAOBT,
             chkExcise,    chkIns,       txtCol1,    chkDisc2,    lblDecRate, txtDecRate,
             chkPrdList,   chkPack,      txtPack,    Frame2});
}

// Goes from the caption to the menu, from the menu to its FormDef row, and from the row to the
// form and its options. Hiding comes first, so that showOptionsOfForm only has to show what the
// form uses.
void frmFormSetting::lstFrmSet_Click() {
    hideOptions();
    bool failed = false;
    const auto menu = ReadMenuByCaption(itemText(lstFrmSet), &failed);
    if (failed) return;
    if (!menu) {
        MsgBox(QStringLiteral("NO records"), vbInformation);
        return;
    }
    const QString docType = menu->docType;
    const qint16 menuListId = menu->menuListId;

    // The forms are listed before the caption is set, because setComboText searches the list and
    // fillForms clears it.
    fillForms(docType);
    const FormDefRow row = FormDefOfMenu(menuListId);
    // Cleared before the test, so a menu without a row leaves no former form for cboTaxOpt_Click
    // to act on.
    currentForm_.clear();
    if (!row.found) {
        setComboText(QString());
        txtFrmSet->clear();
        return;
    }
    if (const auto form = ReadFormText(row.FormListId)) {
        setComboText(form->caption);
        txtFrmSet->setPlainText(form->description);
    }
    currentForm_ = row.FormName;
    showOptionsOfForm(currentForm_);
}

void frmFormSetting::fillForms(const QString& docType) {
    cboFrmSet->clear();
    const auto forms = ReadFormsOfDocType(docType);
    if (!forms) return;
    for (const CatalogueItem& form : *forms) cboFrmSet->addItem(form.name, form.id);
    // Adding items selects the first one; -1 leaves the choice to the stored row or the user.
    cboFrmSet->setCurrentIndex(-1);
    if (cboFrmSet->count() == 0) {
        setComboText(QString());
        txtFrmSet->clear();
    }
}

// Selects the matching item, then sets the text. A caption that is not in the list gives index -1
// yet is still shown, and cmdsave_Click goes by the text. The order matters, since changing the
// index of an editable combo also changes its text.
void frmFormSetting::setComboText(const QString& text) {
    cboFrmSet->setCurrentIndex(text.isEmpty() ? -1 : cboFrmSet->findText(text));
    cboFrmSet->setEditText(text);
}

// Maps a form name to the loaders for its options; a name that fits no branch loads none. Names
// are compared in exact letter case, and the values come from the row that FormDefOfForm finds for
// the name, not from the menu's row that lstFrmSet_Click has read.
void frmFormSetting::showOptionsOfForm(const QString& formName) {
    const FormDefRow row = FormDefOfForm(formName);
    const QString& ext1 = row.Ext1;
    if (formName == QLatin1String("frmSalBilNew")) {
        loadSalBilNew(row, QStringLiteral("No Discount on Products"));
    } else if (formName == QLatin1String("FrmSalPrdNo")) {
        // The numbers are the values of the choices, not places in the list: 4 is the second of
        // two items here and the third of three for FrmPurNew, with the same meaning.
        loadDisc(ext1, {{QStringLiteral("Discount on Amount"), 1},
                        {QStringLiteral("No Discount on Products"), 4}});
    } else if (formName == QLatin1String("frmDC")) {
        loadPack(row);
    } else if (formName == QLatin1String("FrmPurNew")) {
        loadTaxOpt(ext1);
        loadDisc(ext1, {{QStringLiteral("Discount on Amount"), 1},
                        {QStringLiteral("Discount on Quantity"), 3},
                        {QStringLiteral("No Discount on Products"), 4}});
        loadEntCol(ext1, kPosEntColCopy, true);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
        loadCheck(chkTaxExump, ext1, kPosTaxExump);
        loadAOBT(ext1);
        loadCheck(chkExcise, ext1, kPosExcise);
        loadIns(row, false);
        loadCheck(chkDisc2, ext1, kPosDisc2);
        loadDecRate(ext1);
        loadCheck(chkPrdList, ext1, kPosPrdList);
        loadPack(row);
    } else if (formName == QLatin1String("frmSalesBill") ||
               formName == QLatin1String("FrmSalesNew")) {
        loadTaxOpt(ext1);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
        loadCheck(chkMRP, ext1, kPosMRP);
    } else if (formName == QLatin1String("FrmSalesRet")) {
        loadCheck(chkMRP, ext1, kPosMRP);
    } else if (formName == QLatin1String("frmPur") || formName == QLatin1String("frmPurDG")) {
        loadTaxWithAddOther(ext1, formName);
        loadTaxWhat(ext1);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
    } else if (formName == QLatin1String("FrmPurRet")) {
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
    } else if (formName == QLatin1String("FrmSalNRetTP")) {
        loadTaxOpt(ext1);
    } else if (formName == QLatin1String("FrmSalCounterTP")) {
        loadSalesman(ext1);
    } else if (pharmaForms().contains(formName)) {
        loadTaxWithAddOther(ext1, formName);
        loadTaxWhat(ext1);
    }
}

void frmFormSetting::cboFrmSet_Click() {
    const bool selected = cboFrmSet->currentIndex() >= 0;
    const QString userName = selected ? cboFrmSet->currentText() : QString();
    const auto formListId =
        static_cast<qint16>(selected ? cboFrmSet->currentData(kIdRole).toInt() : 0);
    // The options come from the row found through the picked form's id and form name; nothing is
    // stored until Save. The row is a temporary that lives until the call returns, long enough for
    // the ext1 reference taken inside.
    showOptionsOfUserName(userName, formListId, FormDefOfForm(ReadFormName(formListId)));
    txtFrmSet->setPlainText(ReadFormDescription(cboFrmSet->currentText()));
}

// The counterpart of showOptionsOfForm for a form picked in the combo, branching on the display
// name because that is what the combo holds. The texts have to match to the last full stop and
// letter case; a name that differs ends in the last branch.
void frmFormSetting::showOptionsOfUserName(const QString& userName, qint16 formListId,
                                           const FormDefRow& row) {
    const QString& ext1 = row.Ext1;
    if (userName == QLatin1String("DC (Standard)")) {
        loadPack(row);
    } else if (userName == QLatin1String("Sales Invoice - Standard with settings")) {
        loadSalBilNew(row, QStringLiteral("No Diccount in products"));
        cboTaxWhat->hide();
        lblTaxWhat->hide();
        cboTaxWhat->clear();
    } else if (userName == QLatin1String("Purchase bill - with settings")) {
        loadTaxOpt(ext1);
        loadEntCol(ext1, kPosEntColCopy, true);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
        loadCheck(chkTaxExump, ext1, kPosTaxExump);
        loadIns(row, true);
        loadCheck(chkDisc2, ext1, kPosDisc2, true);
        loadDecRate(ext1);
        loadCheck(chkPrdList, ext1, kPosPrdList, true);
        loadPack(row);
        loadCheck(chkExcise, ext1, kPosExcise, true);
        loadAOBT(ext1);
    } else if (userName == QLatin1String("Sales Invoice - Godown in header.") ||
               userName == QLatin1String("Sales Invoice - Godown is product wise.") ||
               userName == QLatin1String("Sales Invoice - Godown in header - New")) {
        loadTaxOpt(ext1);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
        loadCheck(chkMRP, ext1, kPosMRP);
    } else if (userName == QLatin1String("Sales Return - Godown in header") ||
               userName == QLatin1String("Purchase Return Godown in header")) {
        loadCheck(chkMRP, ext1, kPosMRP);
    } else if (userName == QLatin1String("Purchase Bill - Godown in header.") ||
               userName == QLatin1String("Purchase Bill - Godown in products.") ||
               userName == QLatin1String("Purchase bill - Godown in header - New")) {
        loadTaxOpt(ext1);
        loadCheck(chkFreeQty, ext1, kPosFreeQty);
    } else {
        hideOptionsForOtherForms();
        if (userName == QLatin1String("Sales Invoice (Exchange Retail)") ||
            userName == QLatin1String("Purchase (Retail - TP)")) {
            loadTaxOpt(ext1);
        } else if (userName == kCounterUserName) {
            // Read from the row that joins the selected menu with this form, not from the row
            // passed in, which was found by the form alone.
            const auto menuListId = static_cast<qint16>(
                lstFrmSet->currentItem() ? lstFrmSet->currentItem()->data(kIdRole).toInt() : 0);
            loadCheck(chkPrdList, FormDefOfMenuAndForm(menuListId, formListId).Ext1, kPosPrdList);
        } else if (pharmaUserNames().contains(userName)) {
            loadTaxOpt(ext1);
            loadFreeGoodsOption(ext1);
            loadTaxWhat(ext1);
        }
    }
}

// Unlike hideOptions this also empties the combos, so selectedData gives 0 for them until a loader
// fills them again and no choice made for the former form lingers.
void frmFormSetting::hideOptionsForOtherForms() {
    hideAll({lblEntColOpt, cboEntColOpt, lblDiscOpt, cboDiscOpt, lblTaxOpt, cboTaxOpt, lblTaxWhat,
             cboTaxWhat, chkFreeQty, chkMRP, chkExcise, chkIns, txtCol1, chkDisc2, lblDecRate,
             txtDecRate, chkPrdList, chkPack, txtPack});
    for (QComboBox* combo : {cboEntColOpt, cboDiscOpt, cboTaxOpt, cboTaxWhat}) combo->clear();
}

// Applies to one form only, compared in upper case so that the spelling FrmSalesPhrmI fits. Adding
// on free goods is offered only with Tax in products, value 2. For another choice the option is
// hidden and also unticked, or othColValue would still return 2 for it.
void frmFormSetting::cboTaxOpt_Click() {
    if (currentForm_.toUpper() != QLatin1String("FRMSALESPHRMI")) return;
    if (selectedData(cboTaxOpt) == 2) {
        optOth2->show();
    } else {
        optOth2->hide();
        clearOption(optOth2);
    }
}

// ---- Loading the options -------------------------------------------------

void frmFormSetting::loadCombo(QComboBox* combo, QLabel* label, const QList<ComboItem>& items,
                               int value) {
    combo->clear();
    for (const ComboItem& item : items) core::AddCboItem(combo, item.text, item.id);
    combo->setCurrentIndex(-1);
    // A value of 0 or less counts as not set, and the second item becomes the choice. For the tax
    // position that is Tax in products, 2; for Tax on what, listed as 2 and then 1, it is Tax on
    // MRP, 1. A list of fewer than two items gets no choice. A positive value goes to SelCboItem.
    if (value <= 0)
        combo->setCurrentIndex(combo->count() > 1 ? 1 : -1);
    else
        core::SelCboItem(combo, value, QString());
    combo->show();
    label->show();
}

// Sales and purchase lists share the combo but are loaded from different positions, kPosEntCol and
// kPosEntColCopy. The same number differs in meaning between them: 2 is Remarks for sales and
// Without shortage of qty for purchases.
void frmFormSetting::loadEntCol(const QString& ext1, int position, bool purchase) {
    const QList<ComboItem> sales = {{QStringLiteral("Standard"), 1},
                                    {QStringLiteral("Remarks"), 2},
                                    {QStringLiteral("Liters"), 3},
                                    {QStringLiteral("Liters & Remarks"), 4}};
    const QList<ComboItem> purchases = {{QStringLiteral("With shortage of qty"), 1},
                                        {QStringLiteral("Without shortage of qty"), 2}};
    loadCombo(cboEntColOpt, lblEntColOpt, purchase ? purchases : sales, Ext1Value(ext1, position));
}

void frmFormSetting::loadDisc(const QString& ext1, const QList<ComboItem>& items) {
    loadCombo(cboDiscOpt, lblDiscOpt, items, Ext1Value(ext1, kPosDisc));
}

void frmFormSetting::loadTaxOpt(const QString& ext1) {
    loadCombo(cboTaxOpt, lblTaxOpt,
              {{QStringLiteral("Tax in footer."), 1}, {QStringLiteral("Tax in products"), 2}},
              Ext1Value(ext1, kPosTaxOpt));
}

void frmFormSetting::loadTaxWhat(const QString& ext1) {
    loadCombo(cboTaxWhat, lblTaxWhat,
              {{QStringLiteral("Tax on Rate."), 2}, {QStringLiteral("Tax on MRP"), 1}},
              Ext1Value(ext1, kPosTaxWhat));
}

void frmFormSetting::loadTaxWithAddOther(const QString& ext1, const QString& formName) {
    // The tax combo has to be loaded first, because loadFreeGoodsOption looks at its current
    // choice.
    loadTaxOpt(ext1);
    // For the other forms the frame is hidden, which makes hiddenPositions keep the stored
    // kPosOthCol.
    Frame2->setVisible(formName.toUpper() == QLatin1String("FRMSALESPHRMI"));
    loadFreeGoodsOption(ext1);
    // Stored 0 and 1 are handled here; 2 belongs to loadFreeGoodsOption, which has already run.
    // With a stored 2 neither branch applies and the buttons stay as that call left them.
    const int othCol = Ext1Value(ext1, kPosOthCol);
    if (othCol == 0) {
        optOth1->setChecked(true);
        clearOption(optOth3);
    } else if (othCol == 1) {
        optOth3->setChecked(true);
        clearOption(optOth1);
    }
}

// Ticks the option only when the tax combo stands at 2 and the stored value is 2 as well. With tax
// in the footer, a stored 2 leaves it hidden and unticked.
void frmFormSetting::loadFreeGoodsOption(const QString& ext1) {
    if (selectedData(cboTaxOpt) == 2) {
        optOth2->show();
        if (Ext1Value(ext1, kPosOthCol) == 2) optOth2->setChecked(true);
    } else {
        optOth2->hide();
        clearOption(optOth2);
    }
}

// A 1 ticks the box and a 0 unticks it in both modes. They differ for other characters, such as an
// empty one: normally the box is unticked, with unlessZero it is ticked.
void frmFormSetting::loadCheck(QCheckBox* check, const QString& ext1, int position,
                               bool unlessZero) {
    const QString c = Ext1Char(ext1, position);
    check->setChecked(unlessZero ? c != QLatin1String("0") : c == QLatin1String("1"));
    check->show();
}

// The reverse of loadCheck: 1 unticks the box and anything else, an empty character included,
// ticks it.
void frmFormSetting::loadAOBT(const QString& ext1) {
    chkAOBT->setChecked(Ext1Char(ext1, kPosAOBT) != QLatin1String("1"));
    chkAOBT->show();
}

void frmFormSetting::loadDecRate(const QString& ext1) {
    // Shown as text and not as a number, so an empty character leaves the box empty instead of
    // giving 0.
    txtDecRate->setText(Ext1Char(ext1, kPosDecRate));
    txtDecRate->show();
    lblDecRate->show();
}

void frmFormSetting::loadPack(const FormDefRow& row) {
    chkPack->setChecked(Ext1Value(row.Ext1, kPosPack) == 1);
    chkPack->show();
    txtPack->setText(row.CapQty1);
    txtPack->show();
}

// unlessZero decides what a missing tick means: the display-name path passes true, the FrmPurNew
// path false. The caption does not come from Ext1 but from the row's CapCol1.
void frmFormSetting::loadIns(const FormDefRow& row, bool unlessZero) {
    loadCheck(chkIns, row.Ext1, kPosIns, unlessZero);
    txtCol1->setText(CapCol1Caption(row.CapCol1));
    txtCol1->show();
}

// Any value above 0 counts as set here, whereas loadCheck accepts only the character 1.
void frmFormSetting::loadSalesman(const QString& ext1) {
    chkSMANPos->setChecked(Ext1Value(ext1, kPosSManPos) > 0);
    ChkbSManComp->setChecked(Ext1Value(ext1, kPosSManComp) > 0);
    chkSMANPos->show();
    ChkbSManComp->show();
}

// Shared by the form-name and display-name paths. They differ in the wording of the last discount
// item, whose value is 4 in both.
void frmFormSetting::loadSalBilNew(const FormDefRow& row, const QString& noDiscountText) {
    const QString& ext1 = row.Ext1;
    loadEntCol(ext1, kPosEntCol, false);
    loadDisc(ext1, {{QStringLiteral("Discount on Amount"), 1},
                    {QStringLiteral("Discount on Liters"), 2},
                    {QStringLiteral("Discount on Quantity"), 3},
                    {noDiscountText, 4}});
    loadTaxOpt(ext1);
    loadCheck(chkFreeQty, ext1, kPosFreeQty);
    loadCheck(chkTaxExump, ext1, kPosTaxExump);
    loadCheck(chkDisc2, ext1, kPosDisc2);
    loadDecRate(ext1);
    loadCheck(chkPrdList, ext1, kPosPrdList);
    loadPack(row);
    loadCheck(chkMRP, ext1, kPosMRP);
}

// ---- Saving ----------------------------------------------------------------

void frmFormSetting::cmdsave_Click() {
    const QString listText = itemText(lstFrmSet);
    if (platform::vb::Trim(listText).isEmpty()) {
        MsgBox(QStringLiteral("Select one item form list "), vbInformation);
        return;
    }
    const QString comboText = cboFrmSet->currentText();
    if (platform::vb::Trim(comboText).isEmpty()) {
        MsgBox(QStringLiteral("Please select item form combo"), vbInformation);
        return;
    }

    FormDefChoice choice;
    // Both lookups fill the same choice, and both have to succeed before the controls are gathered
    // or anything is written.
    if (!ReadMenuForSave(listText, &choice)) {
        // The menu is no longer in the definitions: nothing to save it under.
        MsgBox(QStringLiteral("Select one item form list "), vbInformation);
        return;
    }
    if (!ReadFormForSave(comboText, &choice)) {
        // A typed name that is no entry form: the user has to pick one.
        MsgBox(QStringLiteral("Please select item form combo"), vbInformation);
        return;
    }

    // Hidden controls are read too, with whatever an earlier form left in them; keptPositions
    // below names the values that must not replace the stored ones.
    FormOptionValues values;
    values.entCol = selectedData(cboEntColOpt);
    values.disc = selectedData(cboDiscOpt);
    values.taxOpt = selectedData(cboTaxOpt);
    values.taxWhat = selectedData(cboTaxWhat);
    values.freeQty = chkFreeQty->isChecked();
    values.taxExump = chkTaxExump->isChecked();
    values.mrp = chkMRP->isChecked();
    values.aobt = chkAOBT->isChecked();
    values.excise = chkExcise->isChecked();
    values.ins = chkIns->isChecked();
    values.disc2 = chkDisc2->isChecked();
    values.prdList = chkPrdList->isChecked();
    values.pack = chkPack->isChecked();
    values.decRate = txtDecRate->text();
    values.othCol = othColValue();
    values.sManPos = chkSMANPos->isChecked();
    values.sManComp = ChkbSManComp->isChecked();

    FormDefOptions options;
    options.Ext1 = BuildExt1(values);
    options.keptPositions = hiddenPositions();
    // A caption left in a hidden box may belong to another form, so it is not passed on.
    if (!txtPack->isHidden()) options.CapQty1 = txtPack->text();
    if (!txtCol1->isHidden()) options.ColCaption = txtCol1->text();
    // After a failed save neither message appears, and the screen keeps the choices.
    if (!SaveFormDef(choice, options)) return;

    MsgBox(QStringLiteral("Record saved"), vbInformation);
    MsgBox(QStringLiteral("The new setting will not changed the values of already saved data as "
                          "per your new setting.") +
               QStringLiteral("You need to edit the vouchers and save them to update the values "
                              "as per your new settings."),
           vbInformation, QStringLiteral("Help message"));
}

// When no option is ticked, which clearOption can bring about, the value of the previous call is
// returned. After a save with Add other col required, value 1, a save with none ticked gives 1
// again.
int frmFormSetting::othColValue() {
    if (optOth1->isChecked())
        lastOthCol_ = 0;
    else if (optOth3->isChecked())
        lastOthCol_ = 1;
    else if (optOth2->isChecked())
        lastOthCol_ = 2;
    return lastOthCol_;
}

// Options that are not on show for the chosen form keep what the row holds,
// so that a form's save never overwrites them with values left over from
// another form.
QList<int> frmFormSetting::hiddenPositions() const {
    // kPosEntCol and kPosEntColCopy share a combo, so they are kept or released together.
    // kPosOthCol goes by the frame, because a single option inside it can be hidden while the
    // frame is on show.
    const QList<std::pair<int, const QWidget*>> controls = {
        {kPosEntCol, cboEntColOpt},  {kPosDisc, cboDiscOpt},    {kPosEntColCopy, cboEntColOpt},
        {kPosTaxOpt, cboTaxOpt},     {kPosFreeQty, chkFreeQty}, {kPosTaxWhat, cboTaxWhat},
        {kPosTaxExump, chkTaxExump}, {kPosMRP, chkMRP},         {kPosAOBT, chkAOBT},
        {kPosExcise, chkExcise},     {kPosIns, chkIns},         {kPosDisc2, chkDisc2},
        {kPosDecRate, txtDecRate},   {kPosPrdList, chkPrdList}, {kPosPack, chkPack},
        {kPosOthCol, Frame2},        {kPosSManPos, chkSMANPos}, {kPosSManComp, ChkbSManComp}};
    QList<int> hidden;
    // isHidden is also true for a child widget that has not appeared yet because its window has
    // not. The attribute marks widgets on which show or hide was called, so a widget merely
    // waiting for its window is not taken for a hidden option.
    for (const auto& [position, control] : controls)
        if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            hidden.append(position);
    return hidden;
}

// Qt refuses to untick the checked button of an auto-exclusive set, so exclusivity is switched off
// for the moment of the change. Afterwards the frame may have no option ticked at all, which
// othColValue allows for.
void frmFormSetting::clearOption(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// Within an MDI area the hosting subwindow is closed; a free-standing screen closes itself.
void frmFormSetting::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace settings
