#pragma once
// The frame of the backup and restore screens: a heading, the drive list and
// the folder list (one folder chooser), the run button and Cancel. A member
// says its captions and what its button does with the chosen folder.

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace utilities::ui {

class DatabaseFolderScreen : public QWidget {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* cmdBackUp = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The folder the run uses: the highlighted entry of the folder list, or
    // its current folder when none is highlighted.
    QString chosenFolder() const;
    void chooseFolder(const QString& folder);

  protected:
    DatabaseFolderScreen(const QString& objectName, const QString& title, const QString& heading,
                         const QString& runCaption, QWidget* parent);
    virtual void run(const QString& folder) = 0;
    // The please-wait window with its text, shown while fn runs.
    void whileWaiting(const QString& text, const std::function<void()>& fn);

  private:
    void buildControls(const QString& heading, const QString& runCaption);
    void Drive1_Change();

    QFileSystemModel* folders_ = nullptr;
};

}  // namespace utilities::ui
