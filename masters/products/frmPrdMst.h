#pragma once
// "Product Category": the names of one parts list at a time, under the
// company's captions (part_lists.h); renaming a part that products use can
// rebuild those products' names.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace products {

class frmPrdMst : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdMst(QWidget* parent = nullptr);

    QComboBox* cmbPrdCat = nullptr;
    QPushButton* cmdShow = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QLineEdit* txtName = nullptr;  // its tag: the id of the row being edited
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* pg = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void cmdShow_Click();
    void FillList();
    void PickRow();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void EnableEditing(bool on);
    QString ShownCaption() const;
    qint32 EditedId() const;

    // The list on show: Save and Delete act on it even when another caption
    // has been chosen since, as its rows are the ones that can be picked.
    int shownList_ = 0;
    QString shownCaption_;
    QString nameBeforeEdit_;
    bool rebuildProducts_ = false;
};

}  // namespace products
