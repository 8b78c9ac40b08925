#pragma once
// The frame of the report list windows: a heading over a list in report
// view (full-row selection, grid lines, single selection, nothing editable),
// columns sized in twips (width 0 hides one), rows appended with per-cell
// bold and colour, and "C&lose", which Esc presses too. A click on a row does
// nothing.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace platform::ui {

struct ListColumn {
    QString caption;
    int widthTwips = 0;
    bool rightAligned = false;
};

// The look of some cells of a row: bold and a colour (invalid: the list's
// own) on the given columns.
struct CellStyle {
    std::vector<int> columns;
    bool bold = false;
    QColor color;
};

class ReportListWindow : public QWidget {
    Q_OBJECT

  public:
    QTreeWidget* lvwLedger = nullptr;
    QLabel* lblHdng = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    // widthTwips and heightTwips: the window's size.
    ReportListWindow(const QString& name, const QString& caption, int widthTwips, int heightTwips,
                     QWidget* parent = nullptr);

    void SetColumns(const std::vector<ListColumn>& columns);
    void SetColumnWidth(int column, int widthTwips);
    void AppendRow(const QStringList& cells, const std::vector<CellStyle>& styles = {});
    void ClearRows();

    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<ListColumn> columns_;
};

}  // namespace platform::ui
