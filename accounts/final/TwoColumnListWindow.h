#pragma once
// The frame of the profit and loss and balance sheet list windows: a run of
// the screen listed once, when the window opens, with its heading; Enter or
// a double click on a line offers the group or account behind each half in
// the pick list lstAct, whose entry opens the drill-down. Esc hides the pick
// list, a second Esc closes the window. One shared instance per window.
#include <QDate>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

#include "accounts/final/two_column_list.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace accounts::final_accounts {

// What a list window shows: the screen's run and its dates.
struct TwoColumnSource {
    qint32 runId = 0;
    QDate fromDate;
    QDate toDate;
};

// Shows the one shared window of that name: made through the screen
// registry (which builds it from *pending) when none is open, else the open
// one is brought forward unchanged.
QWidget* ShowSharedList(QPointer<QWidget>& instance, TwoColumnSource* pending,
                        const TwoColumnSource& source, const QString& name,
                        const std::function<QWidget*()>& make);

// The shared instance and pending source of one kind of list window.
template <class Window>
struct SharedListWindow {
    static TwoColumnSource& pending() {
        static TwoColumnSource source;
        return source;
    }
    static QWidget* create() { return new Window(pending()); }
    static QWidget* show(const TwoColumnSource& source, const QString& name) {
        static QPointer<QWidget> instance;
        return ShowSharedList(instance, &pending(), source, name,
                              [&source] { return new Window(source); });
    }
};

class TwoColumnListWindow : public QWidget {
    Q_OBJECT

  public:
    QTreeWidget* LvwPNL = nullptr;
    QLabel* lblHdng = nullptr;
    QListWidget* lstAct = nullptr;
    QPushButton* cmdClose = nullptr;
    QString strPLBS;

    // Fills lstAct from the current line; nothing for a line without a
    // group or account.
    void FillActList();
    // Opens the drill-down on the chosen entry of lstAct.
    void OpenActTally();

  protected:
    // emptyLeftEntry: a line whose left half offers nothing still gives
    // lstAct an empty first entry.
    TwoColumnListWindow(const QString& name, const QString& leftHeader, const QString& rightHeader,
                        bool emptyLeftEntry, QWidget* parent);
    void fill(const QVector<TwoColumnListLine>& lines);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void addEntry(const TwoColumnHalf& half);
    void escapePressed();

    bool emptyLeftEntry_;
    QVector<TwoColumnListLine> lines_;
};

}  // namespace accounts::final_accounts
