#pragma once
// A small main window for the tests of the login and the rights: a top menu
// (not controlled), items ending in digits and in X, a submenu, items that
// are always available, an item whose screen is not built yet, the toolbar
// and status panel 3, each under the name the rights routines look for.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace testing_support {

class RightsWindow : public QMainWindow {
  public:
    RightsWindow() {
        QMenu* master = menuBar()->addMenu("&Masters");
        master->setObjectName("mnuMaster0");
        product = addItem(master, "mnuProduct1");
        account = addItem(master, "mnuAccount2");
        unit = addItem(master, "mnuUnitX");
        stock = addItem(master, "mnuStock1");
        stock->setProperty("unbuilt", true);
        reports = master->addMenu("&Reports");
        reports->setObjectName("mnuReports3");
        ledger = addItem(reports, "mnuLedger4");
        logIn = addItem(master, "mnuLogIn");
        multiLedger = addItem(master, "mnuPrnMultiLedg");
        toolbar = addToolBar("Tools");
        toolbar->setObjectName("Toolbar1");
        toolbar->addAction("New");
        panel3 = new QLabel(this);
        panel3->setObjectName("StatusPanel3");
        statusBar()->addWidget(panel3);
    }
    QAction* addItem(QMenu* menu, const QString& name) {
        QAction* action = menu->addAction(name);
        action->setObjectName(name);
        return action;
    }
    QList<QAction*> controlled() const {
        return {product, account, unit, stock, reports->menuAction(), ledger};
    }
    QAction *product, *account, *unit, *stock, *ledger, *logIn, *multiLedger;
    QMenu* reports;
    QToolBar* toolbar;
    QLabel* panel3;
};

}  // namespace testing_support
