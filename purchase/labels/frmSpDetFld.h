#pragma once
// The extra-field values of one purchase line: field names with their
// values, "&OK (F12)" keeps them as the line's scratch rows, "&Cancel"
// leaves them as they were. The opener sets the public members, then calls
// DispBody and shows the dialog.

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace purchase {

class frmSpDetFld : public QDialog {
    Q_OBJECT

  public:
    explicit frmSpDetFld(QWidget* parent = nullptr);

    // Fills the grid with the line's values or, when it has none, with the
    // company's purchase fields.
    void DispBody();
    void CmdSave_Click();

    qint32 lngPubSpId = 0;
    qint32 lngPubSpDetId = 0;
    QString strFrmCap;
    qint16 intLocTempId = 0;
    qint16 intLocTempLanId = 0;
    qint16 intDecide = 1;
    QWidget* frmParent = nullptr;

    QTableWidget* fg = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void editValue(const QString& start, bool selectAll);
    void addRow(qint32 fieldId, const QString& name, const QString& value);
    bool SaveData();
};

}  // namespace purchase
