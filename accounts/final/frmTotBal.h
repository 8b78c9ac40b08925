#pragma once
// "Total Balance": a trial balance run listed on screen, group by group with
// the group totals, the accounts without a group, and the grand total. Enter
// or a double click on a group line opens the drill-down at the group's
// accounts, on an account line at the account's twelve months. The window
// keeps the lines it read when it opened; it is one shared instance.
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace accounts::final_accounts {

class frmTotBal : public QWidget {
    Q_OBJECT

  public:
    explicit frmTotBal(qint32 runId, QWidget* parent = nullptr);

    // Shows the run; an open window is only brought forward.
    static frmTotBal* ShowFor(qint32 runId);
    // The window for the screen registry: the run ShowFor is opening.
    static QWidget* Create();

    QTreeWidget* lvwTotBal = nullptr;
    QPushButton* cmdClose = nullptr;

    // Opens the drill-down for the current line; a line without a key (an
    // empty line, the grand total) opens nothing.
    void OpenDrillDown();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fill(qint32 runId);
};

}  // namespace accounts::final_accounts
