#pragma once
// What the account and account-group search dialogs share: a modal list of
// the company's rows that sorts by a column as text on a header click, and
// hands the chosen id back into the opener's id label ("&Select", a double
// click) or empties the opener's id, name and code ("&Close").

#include <QDialog>
#include <QList>
#include <functional>

#include "masters/accounts/search_lists.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace account_masters {

// The opener's boxes the dialog writes into.
struct SearchOpener {
    QLabel* lblId = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* code = nullptr;
};

class SearchListDialog : public QDialog {
    Q_OBJECT
  public:
    QTreeWidget* lvS = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdSelect_Click();
    void cmdClose_Click();
    void reject() override;

    // Shows the dialog modally, or hands it to the responder when one is
    // installed (tests), which may pick a row and press a button.
    void ShowModal();
    using Responder = std::function<void(SearchListDialog&)>;
    static void setResponder(Responder responder);

  protected:
    SearchListDialog(const SearchOpener& opener, QWidget* parent);
    // Fills the list: caption, headers, rows in the order given.
    void Form_Load(const QString& caption, const QStringList& headers,
                   const QList<SearchRow>& rows);

  private:
    SearchOpener opener_;
    bool closed_ = false;
};

}  // namespace account_masters
