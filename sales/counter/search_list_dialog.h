#pragma once
// The frame shared by the counter's small search dialogs: a list of three
// columns (two shown, the id hidden) sorted by a click on a heading, and
// Select and Close; Select or a double-click takes the current row.

#include <QDialog>
#include <QStringList>

#include "platform/db.h"

class QPushButton;
class QTreeWidget;

namespace sales::counter {

class SearchListDialog : public QDialog {
    Q_OBJECT
  public:
    virtual void cmdSelect_Click() = 0;
    virtual void cmdClose_Click() = 0;

    QTreeWidget* lvS = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    // The two shown columns, 4000 and 1500 twips wide, and the hidden id.
    SearchListDialog(QWidget* parent, const QString& name, const QString& title,
                     const QStringList& headings);

    // The hidden id of the current row; 0 when no row is current.
    int currentId() const;
    // Adds a row of the two shown texts and the id.
    void addRow(const QString& first, const QString& second, qint32 id);
    // The box of a list that could not be read.
    static void showLoadError(const platform::db::Result& result);
};

}  // namespace sales::counter
