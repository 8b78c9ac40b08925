#pragma once
// The frame of the ledger list windows: a heading, the list of a run's lines
// and "C&lose". A click, or Enter, on a line opens the document behind it
// (its hidden TrnId and DocId cells); lines without them open nothing. Each
// window is one shared instance that keeps the rows it read when it opened.
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "accounts/ledgers/ledger_rows.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace accounts::ledgers {

// What a list window reads from the report screen that opens it.
struct LedgerSource {
    qint32 runId = 0;
    QDate fromDate;
    QDate toDate;
    qint32 actId = 0;
    QString table = QStringLiteral("ActLedg");
};

// The columns every ledger list starts with; each window adds its own.
inline constexpr int ColDate = 0, ColDocNo = 1, ColType = 2, ColParticulars = 3, ColInner = 4,
                     ColDr = 5, ColCr = 6;

struct ListColumn {
    const char* heading;
    int widthTwips;  // 0 hides the column
    bool right;
};

class LedgerListWindow : public QWidget {
    Q_OBJECT

  public:
    LedgerListWindow(const QString& name, const QString& caption, const QList<ListColumn>& columns,
                     int trnIdColumn, int docIdColumn, QWidget* parent = nullptr);

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwLedger = nullptr;
    QPushButton* cmdClose = nullptr;

    // Opens the document behind the current line.
    void lvwLedger_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "  Ledger of ", the account and the period, dates in dateFormat.
    void SetHeading(const LedgerSource& source, const QString& dateFormat);
    // A new line with every cell but the date a single blank.
    QTreeWidgetItem* AddLine();
    static void SetBold(QTreeWidgetItem* item, std::initializer_list<int> columns);

    // The one shared window of a kind, and the source it is being opened
    // with through the screen registry.
    template <class Window, class Source>
    struct Shared {
        static QPointer<Window>& instance() {
            static QPointer<Window> window;
            return window;
        }
        static Source& pending() {
            static Source source;
            return source;
        }
    };

    // Shows the shared window of a kind through the screen registry (so that
    // the program opens it as its other screens), or directly without one;
    // an open window is only brought forward.
    template <class Window, class Source>
    static Window* ShowShared(const Source& source, const QString& name) {
        QPointer<Window>& instance = Shared<Window, Source>::instance();
        if (!instance) {
            Shared<Window, Source>::pending() = source;
            instance = qobject_cast<Window*>(OpenByName(name));
        }
        if (!instance) {
            instance = new Window(source);
            instance->show();
        }
        instance->raise();
        instance->activateWindow();
        return instance;
    }

  private:
    static QWidget* OpenByName(const QString& name);

    int trnIdColumn_;
    int docIdColumn_;
};

// The texts of a list window's amounts: plain numbers, a blank for nothing.
QString BlankOr(const QString& text);
QString PlainDrCr(double value);
QString PlainOrBlank(double value);

}  // namespace accounts::ledgers
