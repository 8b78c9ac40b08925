#pragma once
// "Search Product": finds one product of the company by part of its name or
// code and leaves its id in the working context's lngSrchPrdId (0 when the
// dialog is left without a choice). Each opening starts afresh.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace products::search {

class frmSrchPrd : public QDialog {
    Q_OBJECT

  public:
    explicit frmSrchPrd(QWidget* parent = nullptr);

    QRadioButton* optPrdSel[2] = {};  // "Product &Name", "Product &Code"
    QLineEdit* txtPrdName = nullptr;
    QLineEdit* txtPrdCode = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;

    // Searches with the text of the box of the current mode and lists the
    // hits, as leaving that box does.
    void Search();

    // Whoever answers the dialog instead of the user (tests): it gets the
    // dialog, may type and press its buttons; the dialog is then not shown.
    // An empty function restores the real dialog.
    using Responder = std::function<void(frmSrchPrd&)>;
    static void setResponder(Responder responder);
    static Responder responder();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void buildControls();
    void setMode(bool byName);
    bool filterKey(QLineEdit* box, class QKeyEvent* key);
    // With goOn the focus then goes on to the list found, or to Cancel when
    // it found nothing.
    void searchBox(QLineEdit* box, bool goOn = true);
    void Ok_Click();
    void Cancel_Click();
    bool emptyBoxTyped_ = true;
};

// Shows the dialog modally and returns the product chosen (lngSrchPrdId):
// its PrdId, or 0 when the dialog was left without a choice.
qint32 SearchProduct(QWidget* parent = nullptr);

}  // namespace products::search
