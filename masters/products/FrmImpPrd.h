#pragma once
// "Import Products": brings products with their groups, or customers, or
// suppliers, into the company masters from the database "Import.mdb" that
// lies in the folder chosen with the drive and folder lists.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace products {

class FrmImpPrd : public QWidget {
    Q_OBJECT

  public:
    explicit FrmImpPrd(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;  // "Import options"
    QRadioButton* optSupp = nullptr;
    QRadioButton* optCust = nullptr;
    QRadioButton* optPrd = nullptr;
    QComboBox* Drive1 = nullptr;  // the roots of the file system
    QTreeWidget* Dir1 = nullptr;  // the folders of the chosen root, as a tree
    QProgressBar* PgBar1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QLabel* Label1 = nullptr;

    // Opens the folder list down to the folder and selects it (its root
    // chosen in the drive list); false when there is no such folder.
    bool SelectFolder(const QString& path);
    // The folder the import reads: the selected folder, else the open root.
    QString ChosenFolder() const;

  private:
    void buildControls();
    void Drive1_Change();
    void showRoot(const QString& root);
    void fillChildren(QTreeWidgetItem* folder);
    QTreeWidgetItem* childNamed(QTreeWidgetItem* folder, const QString& name);
    void CmdOk_Click();
    bool runImport(const QString& sourceCn);

    QString drive_;  // the root the folder list shows
};

}  // namespace products
