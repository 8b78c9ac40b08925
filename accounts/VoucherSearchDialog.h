#pragma once
// The voucher search dialogs ("Search for Voucher"): the saved vouchers of
// the kind in ctx().intDocId, listed by number and date; "&Ok" (or Enter in
// the list) writes the chosen File1Id into LngFile1Id of the voucher screen
// that opened it, "&Cancel" (or Esc) writes nothing. frmSearchVchrWP and its
// older twin frmSearchVchr differ in order, sorting and keys (Twin).

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace accounts {

class VoucherScreen;

class VoucherSearchDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Twin { WP, Older };
    VoucherSearchDialog(Twin twin, VoucherScreen* caller, QWidget* parent = nullptr);

    // Lists the vouchers, then runs modally (or hands the dialog to the
    // installed responder).
    int ShowModal();
    void Form_Activate();
    void cmdOk_Click();

    // The voucher chosen; 0 when the list is empty.
    qint32 chosen() const { return chosen_; }

    // Whoever plays the user instead of the modal window (tests).
    using Responder = std::function<void(VoucherSearchDialog&)>;
    static void setResponder(Responder responder);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc[2] = {nullptr, nullptr};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void sortBy(int column);
    void choose();

    Twin twin_;
    VoucherScreen* caller_;
    qint32 chosen_ = 0;
};

// The message of a kind with no voucher; the empty text for a kind the
// dialog does not serve.
QString NoVoucherMessage(qint16 docId);

class frmSearchVchrWP : public VoucherSearchDialog {
    Q_OBJECT
  public:
    explicit frmSearchVchrWP(VoucherScreen* caller, QWidget* parent = nullptr)
        : VoucherSearchDialog(Twin::WP, caller, parent) {}
};

class frmSearchVchr : public VoucherSearchDialog {
    Q_OBJECT
  public:
    explicit frmSearchVchr(VoucherScreen* caller, QWidget* parent = nullptr)
        : VoucherSearchDialog(Twin::Older, caller, parent) {}
};

}  // namespace accounts
