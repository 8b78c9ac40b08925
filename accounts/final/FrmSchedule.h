#pragma once
// "Schedule": a schedule run listed on screen under its heading: the group,
// its accounts, the group's total and the grand total. It opens nothing; it
// keeps the lines it read when it opened.
#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace accounts::final_accounts {

struct ScheduleSource {
    qint32 runId = 0;
    QString caption;
    QDate asOn;
};

class FrmSchedule : public QWidget {
    Q_OBJECT

  public:
    explicit FrmSchedule(const ScheduleSource& source, QWidget* parent = nullptr);

    static FrmSchedule* ShowFor(const ScheduleSource& source);
    static QWidget* Create();

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwTotBal = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace accounts::final_accounts
