#pragma once
// "Cash Book" and "Bank Book" as the main window once showed them: the
// period and an output choice, an "&Ok" that runs nothing and "&Close".
// Nothing opens them; the working books are rptLedgerCash and rptLedgerBank.
#include <QWidget>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace accounts::ledgers {

class BookStubScreen : public QWidget {
    Q_OBJECT

  public:
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    // Sizes in twips, at 1000 twips from the left.
    BookStubScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips,
                   QWidget* parent);
};

class frmCashBook : public BookStubScreen {
    Q_OBJECT

  public:
    explicit frmCashBook(QWidget* parent = nullptr);
};

class frmBankBook : public BookStubScreen {
    Q_OBJECT

  public:
    explicit frmBankBook(QWidget* parent = nullptr);
};

}  // namespace accounts::ledgers
