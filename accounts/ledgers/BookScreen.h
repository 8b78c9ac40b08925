#pragma once
// The cash and the bank book's report screen: one account of the book's
// group type, a period used as picked, and one run per opening of the
// screen ("&Ok" stays disabled after it), printed or listed on screen; no
// preview. Each book gives its build, its list window and its pages.
#include <QVector>

#include "accounts/ledgers/AccountReportScreen.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_print.h"

namespace accounts::ledgers {

class BookScreen : public AccountReportScreen {
    Q_OBJECT

  public:
    using Build = qint32 (*)(LedgerRequest, const LedgerConnections&, const LedgerProgress&,
                             platform::db::Result*);
    BookScreen(const QString& name, const QString& caption, const QString& groupType, Build build,
               int heightTwips, QWidget* parent = nullptr);

  protected:
    bool BuildRun() override;
    void StartPrinting() override { printTotals_ = {}; }
    QString TemplateName() const override { return {}; }
    QStringList ReportFormulas() const override { return {}; }

    // The heading of the prints with the title before the account's name.
    LedgerHeading heading(const QString& title) const;
    LedgerPrintTotals& printTotals() { return printTotals_; }

  private:
    Build build_;
    LedgerPrintTotals printTotals_;
};

}  // namespace accounts::ledgers
