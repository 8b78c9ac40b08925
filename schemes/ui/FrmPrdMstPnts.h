#pragma once
// "Define Points": the points a customer earns under the explorer's points
// scheme, per main group, sub group or product of a product tree, per
// quantity bought or per value spent. "&Accept" keeps a node's numbers in a
// working list; "Save && &Close" writes the list as the scheme's SchmDisc
// rows, and first the scheme's SchmMst row when the explorer has not saved
// the scheme yet.

#include <QDialog>
#include <QList>
#include <functional>

#include "schemes/points_definition.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace schemes::ui {

class FrmSchExplNew;

class FrmPrdMstPnts : public QDialog {
    Q_OBJECT

  public:
    FrmPrdMstPnts(FrmSchExplNew* explorer, QWidget* parent = nullptr);

    // Rebuilds the product tree.
    void PopTView();

    // Shows the screen modally, or hands it to the responder (tests).
    void ShowModal();
    using Responder = std::function<void(FrmPrdMstPnts&)>;
    static void setResponder(Responder responder);

    void TView1_NodeClick(QTreeWidgetItem* node);
    void cmdOk_Click();
    void cmdSearch_Click();
    void CmdSave_Click();

    QTreeWidget* TView1 = nullptr;
    QLineEdit* TxtQty = nullptr;
    QLineEdit* txtValue = nullptr;
    QLineEdit* TxtPnts = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

    const QList<PointsEntry>& entries() const { return entries_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void LoadPntsRows();
    bool ValidPnts();
    bool SavePnts();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, QChar level, qint32 id, const QString& text,
                             int picture);
    static bool nodeLevel(const QTreeWidgetItem* node, PointsLevel* level, qint32* id);
    QTreeWidgetItem* childWithId(QTreeWidgetItem* parent, qint32 id) const;

    FrmSchExplNew* explorer_;
    QList<PointsEntry> entries_;
    bool newScheme_ = false;
};

}  // namespace schemes::ui
