#pragma once
// "Print Label": the rows of a saved document or of the opening stock, each
// ticked with its number of labels, a count of used positions to skip and
// eight layouts; "&Print" fills the label table and runs the chosen layout.
// The opener hands over the bill number and document (strBillNo and lngSpId,
// also as properties for openers that know the dialog only by name) and the
// date (DTPDate); with printOnly set the dialog is not shown.

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace purchase {

class frmLabel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint32 lngSpId MEMBER lngSpId)
    Q_PROPERTY(QString strBillNo MEMBER strBillNo)
    Q_PROPERTY(bool printOnly MEMBER printOnly)

  public:
    explicit frmLabel(QWidget* parent = nullptr);
    ~frmLabel() override;

    int exec() override;
    void cmdOk_Click();

    QTreeWidget* lvwPrd = nullptr;
    QCheckBox* ChkAll = nullptr;
    QList<QRadioButton*> optPrMode;  // layouts 1 to 6
    QRadioButton* optLblWSRate = nullptr;
    QRadioButton* OptlblExt = nullptr;
    QLineEdit* txtBlnkLbl = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar = nullptr;
    QLabel* lblRpt = nullptr;
    QDateEdit* DTPDate = nullptr;

    qint32 lngSpId = 0;  // the document whose extra fields print; 0 for none
    QString strBillNo;   // printed on every label
    bool printOnly = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void editCount(const QString& start, bool selectAll);
    void Form_Load();
    void PopLvw();
    int chosenLayout() const;
    void selectLayout(int layout);
    QRadioButton* layoutOption(int layout) const;
    void printLabels();
};

}  // namespace purchase
