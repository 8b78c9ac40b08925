#pragma once
// The reminder letters dialog: Show lists the sundry debtors with a debit
// balance on the date; the ticked ones get a letter, previewed or printed,
// on the letterhead or on plain paper. Each letter run replaces the last in
// RemLet; closing the dialog deletes it.
#include <QList>
#include <QWidget>

#include "accounts/registers/reminder_letters.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace accounts::registers {

class RptRmndLtr : public QWidget {
    Q_OBJECT

  public:
    explicit RptRmndLtr(QWidget* parent = nullptr);
    ~RptRmndLtr() override;

    QLabel* LblDate = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* CmdShow = nullptr;
    QTreeWidget* LVWAct = nullptr;
    QProgressBar* PrgBar = nullptr;
    QGroupBox* FrPpr = nullptr;
    QRadioButton* OptLtrHead = nullptr;
    QRadioButton* OptPlain = nullptr;
    QPushButton* CmdPreVw = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

    void CmdShow_Click();
    void CmdPreVw_Click();
    void CmdPrint_Click();

    // The run of the last letters; 0 before the first.
    qint32 runId() const { return runId_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    QList<Debtor> TickedDebtors() const;
    void PrintLetters(bool toPrinter);
    void DeleteLastRun();

    qint32 runId_ = 0;
};

}  // namespace accounts::registers
