#pragma once
// "Search Rate": lists the dates of a product's rate sheets, earliest first,
// and puts the chosen one into the product rate screen's date picker.

#include <QDate>
#include <QDialog>
#include <functional>

class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace products {

class frmSearchRate : public QDialog {
    Q_OBJECT

  public:
    // target: the date picker that "&Ok" sets.
    explicit frmSearchRate(QDateEdit* target, QWidget* parent = nullptr);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc[2] = {};  // "&Ok", "&Cancel"

    // Fills the list with the product's rate dates.
    void PopListView(qint32 lngPrdId);

    // Shows the dialog modally, or hands it to the responder (tests).
    void ShowModal();
    using Responder = std::function<void(frmSearchRate&)>;
    static void setResponder(Responder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void takeSelectedDate();
    void Ok_Click();

    QDateEdit* target_;
    QDate chosen_;
};

}  // namespace products
