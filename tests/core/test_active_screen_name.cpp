// The screen the support log names for a box: the dialog in front when one
// is, else the active child window of the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/main_window.h"

namespace {

TEST(ActiveScreenName, ADialogInFrontWinsOverTheChildWindowBehindIt) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    auto* counter = new QWidget;
    counter->setObjectName("FrmSalCounterTP");
    QMdiSubWindow* sub = area->addSubWindow(counter);
    core::SetMainWindow(&main);
    main.show();
    sub->show();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(sub);
    EXPECT_EQ(core::ActiveScreenName(), "FrmSalCounterTP");

    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal dialog" : "window of its own");
        QDialog dialog(&main);
        dialog.setObjectName("frmCodeStyle");
        dialog.setModal(modal);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(core::ActiveScreenName(), "frmCodeStyle");
        dialog.hide();
        QApplication::setActiveWindow(&main);
    }
    EXPECT_EQ(core::ActiveScreenName(), "FrmSalCounterTP");
    core::SetMainWindow(nullptr);
}

}  // namespace
