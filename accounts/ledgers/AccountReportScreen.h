#pragma once
// A report screen of one account: the frame with the account's code box and
// name list above it. Leaving either box looks the account up (trimmed,
// without regard to case); a failed look-up says so and keeps the focus.
// A screen may offer only the accounts of one group type.
#include <QList>
#include <QString>

#include "accounts/ledgers/ReportScreenFrame.h"
#include "accounts/ledgers/account_lookup.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"

class QComboBox;
class QLineEdit;

namespace accounts::ledgers {

class AccountReportScreen : public ReportScreenFrame {
    Q_OBJECT

  public:
    // groupType: "CASH", "BANK", or empty for every account.
    AccountReportScreen(const QString& name, const QString& caption, const core::WorkTable& table,
                        const QString& groupType = {}, QWidget* parent = nullptr);

    QLineEdit* txtActCode = nullptr;  // its tag holds the chosen account id
    QComboBox* cmbActName = nullptr;  // its tag holds the account's group

    qint32 lngActLedgId() const { return runId(); }
    // The chosen account; 0 when none is chosen.
    qint32 ChosenActId() const;

    // Leaving the code and the name boxes; false keeps the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The accounts the name list offers, by name.
    const QList<AccountEntry>& offeredAccounts() const { return accounts_; }
    // The rows of one page of this screen's run, in the order written.
    QVector<LedgerRow> RunPageRows(int page) const;
    // The request of the chosen account and the period, in the working
    // company and year.
    LedgerRequest ChosenRequest() const;

  private:
    void chooseAccount(qint32 actId);

    QString groupType_;
    QList<AccountEntry> accounts_;
};

}  // namespace accounts::ledgers
