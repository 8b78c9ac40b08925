#pragma once
// "Cash Ledger": the cash book of one cash account over a period, its days
// (or months) closed by "Closing Balance C/F" and opened by "Opening
// Balance B/F", to the list window, the printer (text or window mode) or a
// file. The book opens with daily balances chosen.
#include <array>

#include "accounts/ledgers/BookScreen.h"
#include "accounts/ledgers/cash_book.h"

class QGroupBox;
class QRadioButton;

namespace accounts::ledgers {

class rptLedgerCash : public BookScreen {
    Q_OBJECT

  public:
    explicit rptLedgerCash(QWidget* parent = nullptr);

    QGroupBox* frBal = nullptr;
    std::array<QRadioButton*, 2> optBal{};  // "&Daily", "&Monthly"

    CashPeriod Period() const;

  protected:
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("CashLedger.txt"); }
    void WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) override;
    void DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) override;

  private:
    QString title() const;
};

}  // namespace accounts::ledgers
