#pragma once
// "Drill Down": the year's accounts from the groups down to the posting lines
// of one day, one list at a time, with the path walked so far above the
// lists, a chart of an account's month-end balances, and the print of the
// visible list. A caller sets the hidden level code and ids, calls
// DecideDisp, then shows the window. The figures come from
// drill_down_levels.h.

#include <QWidget>

#include "platform/db.h"

class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace accounts::final_accounts {

struct LevelRows;

class frmActTally : public QWidget {
    Q_OBJECT

  public:
    explicit frmActTally(QWidget* parent = nullptr);
    ~frmActTally() override;

    // Builds the level that txtAct(0) names: "GRP" the groups, "ACT" the
    // accounts of txtActGrp, "YER" the months of the account in txtAct(1);
    // "MON", "DAY" and "TRN" leave the window as it is, any other code
    // closes it.
    Q_INVOKABLE void DecideDisp();

    QLineEdit* txtAct[2] = {};
    QLineEdit* txtActGrp = nullptr;
    QLineEdit* txtMonthName = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtDay = nullptr;

    QTreeWidget* lwActGrp = nullptr;
    QTreeWidget* lwAct = nullptr;
    QTreeWidget* lwYear = nullptr;
    QTreeWidget* lwMonth = nullptr;
    QTreeWidget* lwDay = nullptr;

    QLabel* lblGrp = nullptr;
    QLabel* lblAct = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* PicMsg = nullptr;
    QProgressBar* pg = nullptr;
    QChartView* chrt = nullptr;
    QGroupBox* framePrintMode = nullptr;
    QRadioButton* optWin = nullptr;
    QRadioButton* optText = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void SetLvwCols();
    QLayout* buildPathLabels();
    void connectLists();

    platform::db::Result DispGrp();
    platform::db::Result DispAct();
    platform::db::Result DispYear();
    platform::db::Result DispMonth();
    platform::db::Result DispDay();

    platform::db::Result fillLevel(QTreeWidget* list, const LevelRows& level,
                                   const QString& noneText, const QString& completedText);
    void showOnly(QTreeWidget* list);
    void startProgress(int maximum);
    void tellProgress(const QString& text);
    void addFiguresRow(QTreeWidget* list, const QString& name, double debit, double credit,
                       double balance, const QStringList& hidden);

    void drill(QTreeWidget* list, const QString& tag);
    void escape(QTreeWidget* list);
    void openSelectedPosting();
    void reportFailure(const QString& tag, const platform::db::Result& result);
    QTreeWidget* visibleList() const;
    void cmdPrint_Click();

    QList<QTreeWidget*> lists() const;

    bool rebuildDays_ = false;
    bool dayListed_ = false;
};

}  // namespace accounts::final_accounts
