#pragma once
// "Search for physical stock": the dates of the company's stock takings of
// the year; Ok puts the chosen date into the taking screen's date and
// changes nothing else there. Opened beside the taking screen, not modal.

#include <QDialog>
#include <QPointer>

class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace stock::adjustments {

class frmSearchPhStk : public QDialog {
    Q_OBJECT
  public:
    // `target`: the date picker that Ok writes.
    explicit frmSearchPhStk(QDateEdit* target, QWidget* parent = nullptr);

    void cmdDoc_Click(int index);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc0 = nullptr;  // "&Ok"
    QPushButton* cmdDoc1 = nullptr;  // "&Cancel"

  private:
    void Form_Load();
    QPointer<QDateEdit> target_;
};

}  // namespace stock::adjustments
