/*
 * Loads, edits and stores one rule for each of five line values, together with a date, for a
 * document type of the current company. Save and the rule lists stay disabled until cmdShow_Click
 * has read the setting without error; cmdSave_Click then gathers the chosen codes and writes them
 * in one call. The table kRules links list items, stored codes and captions, and is used for
 * filling the lists as well as for translating in both directions. ruleLists lets the five lists
 * be treated alike.
 */
#include "login/frmDocSec.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "login/document_security.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace login {

using platform::MsgBox;

namespace {

// The list items and the codes they store.
struct Rule {
    int item;
    const char* code;
    const char* caption;
};
// Item numbers and stored codes are not the same: item 1 stores "0", item 2 stores "1" and item 3
// stores "3". Form_Load, codeOf and showCode all go through this table, so a changed row takes
// effect in all three. Codes already stored must keep their meaning.
constexpr Rule kRules[] = {{1, "0", "Allow Changes"},
                           {2, "1", "Do no allow change"},
                           {3, "3", "Allow change by passward"}};

// Returns the control with its own type, so that creating, naming and assigning it fit in one
// statement.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// With nothing selected the item becomes 0, which matches no rule, and the result is the empty
// text. With "Do no allow change" selected the item is 2 and the result "1".
QString codeOf(const QComboBox* list) {
    const int item = list->currentIndex() < 0 ? 0 : list->currentData().toInt();
    for (const Rule& rule : kRules)
        if (rule.item == item) return QLatin1String(rule.code);
    return {};
}

// A stored code that is not one of the three leaves the list as it is.
void showCode(QComboBox* list, const QString& code) {
    for (const Rule& rule : kRules)
        if (code == QLatin1String(rule.code)) core::SelCboItem(list, rule.item, QString());
}

}  // namespace

frmDocSec::frmDocSec(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDocSec"));
    setWindowTitle(QStringLiteral("Document security"));
    // Has to come before the calls below: ruleLists and the connections use the member pointers,
    // which are null until the controls are built.
    buildControls();
    platform::InstallEnterAsTab(this);
    for (QComboBox* list : ruleLists()) platform::DropDownOnFocus(list);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    move(platform::TwipsToPixels(800), platform::TwipsToPixels(200));
    Form_Load();
}

void frmDocSec::buildControls() {
    cmbDocument = named(new QComboBox(this), "cmbDocument");
    dtpDate = named(new QDateEdit(this), "dtpDate");
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("&Document"), this), 0, 0);
    top->addWidget(cmbDocument, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Da&te"), this), 1, 0);
    top->addWidget(dtpDate, 1, 1);
    cmdShow = named(new QPushButton(QStringLiteral("S&how"), this), "cmdShow");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdShow, cmdSave, cmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildRules());
    layout->addLayout(buttons);
}

QGroupBox* frmDocSec::buildRules() {
    Frame1 = named(new QGroupBox(this), "Frame1");
    auto* grid = new QGridLayout(Frame1);
    // Holds the addresses of the member pointers, because the lists do not exist yet; the loop
    // creates each one and stores it through its address. The first text is the object name, the
    // second the label.
    const std::pair<QComboBox**, std::pair<const char*, const char*>> lists[] = {
        {&cmbQuantity, {"cmbQuantity", "&Quantity "}},
        {&cmbRate, {"cmbRate", "&Rate "}},
        {&cmbDiscount1, {"cmbDiscount1", "D&iscount 1 "}},
        {&cmbDiscount2, {"cmbDiscount2", "Disc&ount 2 "}},
        {&cmbTax, {"cmbTax", "T&ax "}}};
    int row = 0;
    for (const auto& [list, names] : lists) {
        *list = named(new QComboBox(Frame1), names.first);
        auto* label = new QLabel(QLatin1String(names.second), Frame1);
        // With the buddy set, the label's underlined letter moves the focus to its list.
        label->setBuddy(*list);
        grid->addWidget(label, row, 0);
        grid->addWidget(*list, row++, 1);
    }
    return Frame1;
}

// Gives the pointers as they are at the moment of the call, so it is of use only after buildRules
// has run.
QList<QComboBox*> frmDocSec::ruleLists() const {
    return {cmbQuantity, cmbRate, cmbDiscount1, cmbDiscount2, cmbTax};
}

// Offers a single document and selects it, and starts the five lists on item 1, "Allow Changes".
// These are only starting values: nothing can be edited or saved before a successful Show.
void frmDocSec::Form_Load() {
    core::AddCboItem(cmbDocument, QStringLiteral("Sales Counter(POS)"), kPosCounterDocId);
    for (QComboBox* list : ruleLists())
        for (const Rule& rule : kRules)
            core::AddCboItem(list, QLatin1String(rule.caption), rule.item);
    core::SelCboItem(cmbDocument, kPosCounterDocId, QString());
    for (QComboBox* list : ruleLists()) core::SelCboItem(list, 1, QString());
    cmdSave->setEnabled(false);
    enableRules(false);
}

void frmDocSec::enableRules(bool enabled) {
    for (QComboBox* list : ruleLists()) list->setEnabled(enabled);
}

// Show and Save both ask this first. Without a selection currentData() would be empty and its
// toInt() would give 0, which would then be used as a document id.
bool frmDocSec::documentChosen() {
    if (cmbDocument->currentIndex() >= 0) return true;
    MsgBox(QStringLiteral("Select Document to display related details."),
           platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
    cmbDocument->setFocus();
    return false;
}

void frmDocSec::cmdShow_Click() {
    if (!documentChosen()) return;
    DocSecSetting setting;
    if (const auto read =
            ReadDocSec(core::ctx().intNewId, cmbDocument->currentData().toInt(), &setting);
        !read) {
        // Leaving here keeps the lists, the date and the Save button as they were before the
        // press.
        core::ShowInfoError(QStringLiteral("(Show) "), read.error());
        return;
    }
    cmdSave->setEnabled(true);
    enableRules(true);
    // With no stored setting the lists keep what they show, but they are already enabled, so that
    // a first setting can be entered and saved.
    if (setting.exists) {
        showCode(cmbQuantity, setting.quantity);
        showCode(cmbRate, setting.rate);
        showCode(cmbDiscount1, setting.discount1);
        showCode(cmbDiscount2, setting.discount2);
        showCode(cmbTax, setting.tax);
        // An invalid stored date leaves the picker's date alone.
        if (setting.date.isValid()) dtpDate->setDate(setting.date);
    }
    // The tag on cmdShow notes whether a stored setting exists, "Y" or "N". A successful save sets
    // it to "Y" too, since a record exists from then on.
    platform::SetTag(cmdShow, setting.exists ? QStringLiteral("Y") : QStringLiteral("N"));
}

// Writes the date and all five codes, changed or not. On an error the typed choices stay on the
// screen, so the user can try again.
void frmDocSec::cmdSave_Click() {
    if (!documentChosen()) return;
    DocSecSetting setting;
    setting.date = dtpDate->date();
    setting.quantity = codeOf(cmbQuantity);
    setting.rate = codeOf(cmbRate);
    setting.discount1 = codeOf(cmbDiscount1);
    setting.discount2 = codeOf(cmbDiscount2);
    setting.tax = codeOf(cmbTax);
    if (const auto saved =
            WriteDocSec(core::ctx().intNewId, cmbDocument->currentData().toInt(), setting);
        !saved) {
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    platform::SetTag(cmdShow, QStringLiteral("Y"));
    MsgBox(QStringLiteral("Record saved."), platform::vbInformation + platform::vbOKOnly,
           QStringLiteral("Information message."));
}

void frmDocSec::cmdClose_Click() {
    // The second button, No, is the default, so a hasty key press keeps the screen open. Yes
    // closes it without saving.
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
