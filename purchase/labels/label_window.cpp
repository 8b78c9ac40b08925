/*
 * Opens the label screen for a document, or prints from it directly, as the option says; document,
 * bill number and date are set before Print is clicked, since it works from them.
 */
#include "purchase/labels/label_window.h"

#include <QDateEdit>
#include <QPushButton>
#include <QVariant>

#include "core/company_options.h"
#include "core/ui/screen_registry.h"

namespace purchase {

void ShowLabelWindow(QWidget* parent, qint32 spId, const QString& billNo, const QDate& date) {
    const QString option = core::SkipLabelWindowOption();
    // Only a single digit is read as a choice. An empty option or "12" becomes 0 and shows the
    // window, while "2" stops below.
    const int choice = option.size() == 1 && option.front().isDigit() ? option.toInt() : 0;
    if (choice != 0 && choice != 1) return;
    core::ExecScreenByName(QStringLiteral("frmLabel"), parent, [&](QWidget* labels) {
        labels->setProperty("lngSpId", spId);
        labels->setProperty("strBillNo", billNo);
        if (auto* picker = labels->findChild<QDateEdit*>(QStringLiteral("DTPDate")))
            picker->setDate(date);
        if (choice != 1) return;
        // Printed at once: the window's Print runs and it closes unseen.
        if (auto* print = labels->findChild<QPushButton*>(QStringLiteral("CmdPrint")))
            print->click();
        labels->setProperty("printOnly", true);
    });
}

}  // namespace purchase
