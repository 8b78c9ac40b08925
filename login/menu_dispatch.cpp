// How the main window opens the screens of its menus and toolbar: by name
// through the screen registry, with the working variables, modes and captions
// each item hands over, and the entry-form dispatch ShowForm.

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QProcess>

#include "core/context.h"
#include "core/query_helpers.h"
#include "login/MDIOrvane24.h"
#include "login/entry_form_of_menu.h"
#include "login/main_menu.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// The counter billing screen of the point-of-sale keys: its mode and caption
// by menu key, in the order the keys are tested.
struct CounterKey {
    const char* menuName;
    // Handed to the screen as the first field of its ScreenRequest.
    int intDecide;
    const char* caption;
};
constexpr CounterKey kCounterKeys[] = {
    {"mnuSalCntrBill2", 1, "Sales counter (POS)"},
    {"mnuSalRetMRP2", 2, "Sales Retrun (POS)"},
    {"mnuSal2Inv2", 10, "Sales Invoice (POS) - Credit"},
    {"mnuDCPOs2", 8, "Delivery challan (POS)"},
    {"mnuStkTrO2", 3, "Stock Transfer - Out"},
    {"mnuDecStk2", 9, "Shortage of stock (POS)"},
};

// The other entry screens a FormDef row may name, with their screen names.
struct NamedForm {
    // Compared exactly, including case, with the form name ShowForm reads for the menu key.
    const char* formName;
    // The name looked up in the screen registry. It may differ from formName in case alone, as
    // frmSalesBill and FrmSalesBill do, so the two can't be merged.
    const char* screen;
};
constexpr NamedForm kNamedForms[] = {
    {"frmSalesBill", "FrmSalesBill"},
    {"frmSalesRet", "FrmSalesRet"},
    {"frmQuatation", "frmQuatation"},
};

}  // namespace

// Finds or creates the screen but does not show it, so callers can set properties, texts and modes
// before passing it to ShowScreen. Returns null when the name is not registered, its entry has no
// factory, or the factory yields nothing.
QWidget* MDIOrvane24::PrepareScreen(const QString& name, const core::ScreenRequest& request,
                                    bool newInstance) {
    const core::ScreenEntry* entry = core::FindScreen(name);
    if (!entry || !entry->factory) return nullptr;
    // Either flag is enough to force a new instance: the caller's newInstance or the registry's
    // newInstanceEachTime.
    if (!newInstance && !entry->newInstanceEachTime) {
        if (QWidget* open = findChildScreen(name)) {
            // A screen that is already open takes over only a non-empty caption. The mode and menu
            // name in the request reach a screen through the factory alone.
            if (!request.caption.isEmpty()) open->setWindowTitle(request.caption);
            return open;
        }
    }
    QWidget* screen = entry->factory(request);
    if (!screen) return nullptr;
    // A name the factory has set itself is kept; the registry name only fills an empty one.
    if (screen->objectName().isEmpty()) screen->setObjectName(name);
    if (!request.caption.isEmpty()) screen->setWindowTitle(request.caption);
    return screen;
}

QWidget* MDIOrvane24::OpenScreen(const QString& name, const core::ScreenRequest& request,
                                 bool newInstance) {
    // A null from PrepareScreen is passed straight on, so ShowScreen has to accept null.
    return ShowScreen(PrepareScreen(name, request, newInstance));
}

void MDIOrvane24::RunMenuItem(const MenuItem& item) {
    switch (item.kind) {
        case MenuKind::Show:
        case MenuKind::New: {
            // Must precede PrepareScreen, whose factory may read the context while it builds the
            // screen.
            if (item.intDocId != 0) ctx().intDocId = item.intDocId;
            const core::ScreenRequest request{item.intDecide, QLatin1String(item.screenCaption),
                                              QLatin1String(item.name)};
            QWidget* screen =
                PrepareScreen(QLatin1String(item.screen), request, item.kind == MenuKind::New);
            if (!screen) return;
            // Zero counts as a group; only a negative value, such as the default -1, means none.
            // The property is set before ShowScreen so that it is there when the screen appears.
            if (item.lngActGrpId >= 0) screen->setProperty("lngActGrpId", item.lngActGrpId);
            ShowScreen(screen);
            return;
        }
        case MenuKind::Form:
            ShowForm(QLatin1String(db::cnSet), QLatin1String(db::cnDef),
                     QLatin1String(item.menuKey));
            return;
        case MenuKind::Command: {
            // Built once, on the first command, and keyed by control name. A new Command row in
            // the menu table needs an entry here too.
            static const QHash<QString, void (MDIOrvane24::*)()> commands{
                {QStringLiteral("mnuLogIn"), &MDIOrvane24::mnuLogIn_Click},
                {QStringLiteral("mnuLogOut"), &MDIOrvane24::mnuLogOut_Click},
                {QStringLiteral("mnuSelComp"), &MDIOrvane24::mnuSelComp_Click},
                {QStringLiteral("mnuExit"), &MDIOrvane24::mnuExit_Click},
                {QStringLiteral("mnuAbt"), &MDIOrvane24::mnuAbt_Click},
                {QStringLiteral("mnuStkTransit2"), &MDIOrvane24::ShowTransit},
                {QStringLiteral("mnuActInfo1"), &MDIOrvane24::ShowAccountsInfo},
                {QStringLiteral("mnuStkInfo1"), &MDIOrvane24::ShowStockInfo},
                {QStringLiteral("mnuTaxRptPurPrd2"), &MDIOrvane24::ShowTaxRegisterPurchase},
                {QStringLiteral("mnuDatMng1"), &MDIOrvane24::ConfirmDataManagement},
                {QStringLiteral("mnuVXZELT0"), &MDIOrvane24::StartVXZELT},
            };
            // For a name without an entry, value() gives a null member pointer, and the click does
            // nothing.
            if (const auto command = commands.value(QLatin1String(item.name))) (this->*command)();
            return;
        }
        case MenuKind::Menu:
        case MenuKind::Separator:
            return;
    }
}

// Reads the entry form set for the menu key, then chooses the screen. Counter keys are decided by
// the menu name, the other forms by the form name.
void MDIOrvane24::ShowForm(const QString& conSet, const QString& conSet1, const QString& VX_Menu) {
    Q_UNUSED(conSet1);
    bool failed = false;
    const auto entry = ReadEntryFormOfMenu(conSet, VX_Menu, &failed);
    // A failed read ends here without the message below, which is only for a key that has no row.
    if (failed) return;
    if (!entry) {
        MsgBox(QStringLiteral("You have not defined which entry form you want to work on.Please "
                              "go to menu 'Utilities\\Entry Form Setting' then start working."),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Informative message"));
        return;
    }
    const QString& formName = entry->formName;
    const QString& menuName = entry->menuName;

    // The delivery challan opens beside the counter screen of its key.
    if (formName == QLatin1String("frmDC")) OpenScreen(QStringLiteral("frmDC"));
    // For the counter keys the screen comes from the key; the row only has to exist.
    for (const CounterKey& key : kCounterKeys) {
        // A row with form frmDC and menu name mnuDCPOs2 first opens frmDC above, then matches here
        // and opens FrmSalCounterTP with mode 8.
        if (menuName != QLatin1String(key.menuName)) continue;
        // The final true asks for a fresh instance, so several counter screens can be open at
        // once, each with its own mode and caption.
        OpenScreen(QStringLiteral("FrmSalCounterTP"),
                   {key.intDecide, QLatin1String(key.caption), menuName}, true);
        // Leaving here keeps a counter key from also opening the named form of its row.
        return;
    }
    // A form name that is not in the table opens nothing here and gives no message.
    for (const NamedForm& form : kNamedForms)
        if (formName == QLatin1String(form.formName)) OpenScreen(QLatin1String(form.screen));
}

// ---- Menu items with their own steps ------------------------------------------

void MDIOrvane24::ShowTransit() {
    // The showTransit callback takes precedence when set; otherwise the screen comes from the
    // registry.
    if (showTransit)
        showTransit();
    else
        OpenScreen(QStringLiteral("frmDocTransit"));
}

namespace {

// The tree screens of accounts and stock: the level code typed into the first
// text box of their control array, the list shown for it, the focus on it.
void showLevel(MDIOrvane24* window, const QString& name, const QString& level,
               const char* listName) {
    // Without the newInstance argument an open screen may be reused, and its level code is then
    // overwritten below.
    QWidget* screen = window->PrepareScreen(name);
    if (!screen) return;
    if (auto* code = screen->findChild<QLineEdit*>(QStringLiteral("txtAct(0)")))
        code->setText(level);
    // Called by name through Qt's meta-object system, so DecideDisp must stay a slot or be
    // Q_INVOKABLE. It runs after the code is set, so that it works with the new level.
    QMetaObject::invokeMethod(screen, "DecideDisp");
    window->ShowScreen(screen);
    if (auto* list = screen->findChild<QWidget*>(QLatin1String(listName))) list->setFocus();
}

}  // namespace

void MDIOrvane24::ShowAccountsInfo() {
    showLevel(this, QStringLiteral("frmActTally"), QStringLiteral("GRP"), "lwActGrp");
}

void MDIOrvane24::ShowStockInfo() {
    showLevel(this, QStringLiteral("frmPrdInfo"), QStringLiteral("MGRP"), "lwPrdGrpMn");
}

void MDIOrvane24::ShowTaxRegisterPurchase() {
    // Set before the screen is prepared, so a factory that reads the context already finds 2.
    ctx().intTaxRegKind = 2;
    QWidget* screen = PrepareScreen(QStringLiteral("RptTaxRegNew"),
                                    {0, QStringLiteral("Tax Register - Purchase Product Wise"),
                                     QStringLiteral("mnuTaxRptPurPrd2")});
    if (!screen) return;
    // The captions are replaced on each opening, whether the screen is new or reused. A button
    // that is not found is skipped.
    if (auto* sales = screen->findChild<QAbstractButton*>(QStringLiteral("optSal")))
        sales->setText(QStringLiteral("Purchase"));
    if (auto* returns = screen->findChild<QAbstractButton*>(QStringLiteral("optSalRet")))
        returns->setText(QStringLiteral("Purchase Return"));
    // The argument types are part of the lookup: SalOrPur must be invokable with two int
    // parameters.
    QMetaObject::invokeMethod(screen, "SalOrPur", Q_ARG(int, 2), Q_ARG(int, 1));
    ShowScreen(screen);
}

void MDIOrvane24::ConfirmDataManagement() {
    const QString crlf = QStringLiteral("\r\n");
    const QString message =
        QStringLiteral("This is very critical.") + crlf + crlf +
        QStringLiteral(
            "This is very critical utility that allows you to make changes in the "
            "core data.") +
        crlf +
        QStringLiteral(
            "This must be used by an expert person, Please do not forget to back up "
            "the data.") +
        crlf + crlf + QStringLiteral("Are you sure you want to proceed?");
    // vbDefaultButton2 preselects No, so pressing Enter by reflex does not open the screen.
    if (MsgBox(message, platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2,
               QStringLiteral("Warning message")) == platform::vbYes)
        OpenScreen(QStringLiteral("frmDataMng"));
}

void MDIOrvane24::StartVXZELT() {
    const QString program = platform::files::inProgramFolder(QStringLiteral("VXZELT.EXE"));
    // The existence test comes first, so no start is attempted for a missing file; both failures
    // lead to the same message. A detached process keeps running after this program closes.
    if (!QFileInfo::exists(program) || !QProcess::startDetached(program, {})) {
        MsgBox(QStringLiteral("The program \"") + QDir::toNativeSeparators(program) +
                   QStringLiteral("\" could not be started."),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Informative message"));
    }
}

}  // namespace login
