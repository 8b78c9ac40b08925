#pragma once
// "Bank Ledger": the bank book of one bank account over a period, one list
// with the running balance and a serial number on every row, to the ledger
// list window, the printer (text or window mode) or a file.
#include "accounts/ledgers/BookScreen.h"

namespace accounts::ledgers {

class rptLedgerBank : public BookScreen {
    Q_OBJECT

  public:
    explicit rptLedgerBank(QWidget* parent = nullptr);

  protected:
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("BnkLedger.txt"); }
    void WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) override;
    void DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) override;
};

}  // namespace accounts::ledgers
