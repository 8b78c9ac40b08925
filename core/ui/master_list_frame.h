#pragma once
// The frame of the master lists: the records of one master in a list whose
// last column (hidden) holds each record's id, with New, Edit, Delete, Print
// and Close. A clicked header sorts the list, an empty master is told in a
// box, Edit and Delete are enabled only while the list has a row, the Delete
// key deletes, and the list is read again after the entry dialog. A member
// gives its layout, its rows, its entry dialog and its delete rule.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "platform/db.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace core {

struct MasterListLayout {
    enum class HeaderSort { None, Once, Kept };  // Kept: the list stays sorted

    const char* objectName = "";
    const char* title = "";
    const char* listName = "";     // the list control's name
    const char* idLabelName = "";  // the hidden label holding the id being edited
    QStringList headers;           // the last column is the hidden id
    QList<int> widths;             // twips, from the first column on
    QList<int> hiddenColumns;      // besides the id column
    const char* emptyText = "";    // "There is no record in the … master"
    QRect geometry;                // twips
    HeaderSort headerSort = HeaderSort::Once;
    bool allColumnsShowFocus = true;
    bool escapeCloses = true;
    // Failures in a critical box titled with the window, the empty master
    // in a plain box (else failures as information, the empty master too).
    bool plainBoxes = false;
    const char* closeCaption = "&Close";
    const char* reportScreen = nullptr;  // the screen Print opens, if any
};

class MasterListFrame : public QWidget {
    Q_OBJECT

  public:
    QPushButton* Command1[5] = {};  // New, Edit, Delete, Print, Close

    // Reads the records again; tellEmpty: an empty master is told in a box.
    void reload(bool tellEmpty = true);
    // Deletes the chosen record after the member's rule and a confirmation.
    void deleteChosen();

  protected:
    MasterListFrame(const MasterListLayout& layout, QWidget* parent);

    QTreeWidget* list() const { return list_; }
    QLabel* idLabel() const { return idLabel_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The records in list order, one text a column, the id last.
    virtual platform::db::Result readRows(QList<QStringList>* rows) = 0;
    // Opens the entry dialog on the id (empty: a new record) and waits for it.
    virtual void openEntry(const QString& id) = 0;
    virtual platform::db::Result deleteRecord(qint32 id) = 0;
    // Whether the record may be edited or deleted; a refusal tells its box.
    virtual bool mayEdit(qint32 /*id*/) { return true; }
    virtual bool mayDelete(qint32 /*id*/) { return true; }
    // Print: opens the layout's report screen unless the member has its own.
    virtual void print();

    // Tells why a record still in use stays: a document uses it, or a year
    // that could not be read may (what: "unit", "term" ...).
    void tellInUse(bool yearUnreadable, const QString& dbName, const QString& what);

  private:
    void buildList();
    void buildButtons();
    void showFailure(const QString& tag, const platform::db::DbError& error);
    QString chosenId() const;
    void editChosen();
    void runEntry(const QString& id);
    void closeWindow();

    MasterListLayout layout_;
    QTreeWidget* list_ = nullptr;
    QLabel* idLabel_ = nullptr;
    QPointer<QWidget> report_;  // the report this window opened
};

}  // namespace core
