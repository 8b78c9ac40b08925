/*
 * Updates the rates of the current opening stock from another year's data. The user first picks a
 * folder and then a company and year in it, which CmdSelComp_Click resolves into source_;
 * CmdProced_Click refuses to run until source_ holds a year. The picker hands its choice over
 * through two ids in the working context, not through a return value. The update itself gets
 * source_, the number of the chosen option and today's date, and reports its progress to the bar.
 */
#include "stock/opening/frmUpOpStkRate.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "login/frmSelCompFur.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace stock::opening {

namespace {

const QString kValidation = QStringLiteral("Validation Message");

// The dialog's own result is ignored: a choice counts only when both context ids are above zero.
// The caller must therefore set them to zero first, or an earlier choice would pass for a new one.
bool ShowCompanyPicker(const QString& folder) {
    login::frmSelCompFur picker;
    picker.strSelPath = folder;
    picker.exec();
    return core::ctx().intNewId2 > 0 && core::ctx().intOldId2 > 0;
}

void TellFailure(const platform::db::Result& r) {
    const platform::db::DbError& e = r.error();
    platform::ErrorBox(QStringLiteral("(Updating rate) ") + QString::number(e.number) + ' ' +
                           e.source + '\n' + e.description,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace

frmUpOpStkRate::frmUpOpStkRate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUpOpStkRate"));
    setWindowTitle(QStringLiteral("Update Opening Stock Rate"));
    // Company picking goes through this member, so another function can take the dialog's place;
    // it must set the same two context ids.
    pickCompany = ShowCompanyPicker;
    buildControls();
    connect(ChCurrent, &QCheckBox::clicked, this, &frmUpOpStkRate::ChCurrent_Click);
    connect(CmdSelComp, &QPushButton::clicked, this, &frmUpOpStkRate::CmdSelComp_Click);
    connect(CmdProced, &QPushButton::clicked, this, &frmUpOpStkRate::CmdProced_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (parentWidget()) parentWidget()->close();
        close();
    });
}

void frmUpOpStkRate::buildControls() {
    auto* layout = new QVBoxLayout(this);
    // Adds the widget to the layout as well as naming it, so the order of these calls is the order
    // on screen.
    const auto named = [this, layout](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        layout->addWidget(w);
    };
    named(new QLabel(QStringLiteral("This will Update rate of products in opening stock in "
                                    "current year from selected year data."),
                     this),
          "lblInfo");
    named(new QLabel(QStringLiteral("Select Path of Source Data :"), this), "lblPath");
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The empty root path makes the model cover the whole file system, with its drives, instead of
    // one folder.
    folders_->setRootPath(QString());
    Dir1 = new QTreeView(this);
    Dir1->setModel(folders_);
    // Only the name column stays; with four columns, 1 to 3 (size, type and date) are hidden.
    for (int col = 1; col < folders_->columnCount(); ++col) Dir1->hideColumn(col);
    named(Dir1, "Dir1");
    // Needs the model and the tree set up above, since it looks the folder up in one and selects
    // it in the other.
    SelectFolder(platform::files::programFolder());
    named(ChCurrent = new QCheckBox(QStringLiteral("Select from Current Location"), this),
          "ChCurrent");
    named(CmdSelComp = new QPushButton(QStringLiteral("Selec&t Company ..."), this), "CmdSelComp");
    named(new QLabel(QStringLiteral("Selected Company && Financial year"), this), "lblSel");
    named(lblCompName = new QLabel(this), "lblCompName");
    FrVal = new QGroupBox(QStringLiteral("Calculate Value By"), this);
    auto* options = new QVBoxLayout(FrVal);
    const char* captions[] = {"Last Purchase Rate", "Last Sales Rate",
                              "As Per Master Purchase Rate", "As Per Master Sales Rate",
                              "Last Revised Purchase Rate"};
    // The position of a caption is the option number that chosenOption returns and the update
    // receives, so reordering the captions changes what each button does. Sharing FrVal as parent
    // makes the buttons exclusive.
    for (int i = 0; i < 5; ++i) {
        OptVal[i] = new QRadioButton(QLatin1String(captions[i]), FrVal);
        OptVal[i]->setObjectName(QStringLiteral("OptVal_%1").arg(i));
        options->addWidget(OptVal[i]);
    }
    named(FrVal, "FrVal");
    named(new QLabel(QStringLiteral("Do you want to Proceed ?"), this), "lblProceed");
    named(PrgBar1 = new QProgressBar(this), "PrgBar1");
    PrgBar1->hide();
    named(CmdProced = new QPushButton(QStringLiteral("&Proceed"), this), "CmdProced");
    named(cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
}

QString frmUpOpStkRate::SourceFolder() const {
    // The check box wins over the tree, whatever folder is selected there.
    if (ChCurrent->isChecked()) return platform::files::programFolder();
    return folders_->filePath(Dir1->currentIndex());
}

void frmUpOpStkRate::SelectFolder(const QString& folder) {
    const QModelIndex index = folders_->index(folder);
    // A folder the model cannot find leaves the tree's selection as it was.
    if (!index.isValid()) return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void frmUpOpStkRate::ChCurrent_Click() {
    // Disabling the tree keeps its selection, so clearing the box brings the same folder back into
    // use.
    Dir1->setEnabled(!ChCurrent->isChecked());
}

void frmUpOpStkRate::CmdSelComp_Click() {
    const QString folder = SourceFolder();
    // Tested before the context ids are cleared, so a wrong folder changes nothing.
    if (SourceSystemFile(folder).isEmpty()) {
        platform::MsgBox(QStringLiteral("Database files not found in the Selected path."),
                         platform::vbCritical, kValidation);
        return;
    }
    // Cleared so that ShowCompanyPicker can tell a new choice from the last one.
    core::ctx().intNewId2 = 0;
    core::ctx().intOldId2 = 0;
    if (!pickCompany(folder)) return;  // the earlier selection stays
    RateSource chosen;
    platform::db::Result read;
    const RateSourceState state =
        FindRateSource(folder, core::ctx().intNewId2, core::ctx().intOldId2, &chosen, &read);
    // Returns before source_ is assigned, so a failed read keeps the earlier source and its
    // caption.
    if (state == RateSourceState::Failed) return TellFailure(read);
    source_ = chosen;
    // This state does not stop the method: after the message the new source is kept and its
    // caption shown.
    if (state == RateSourceState::NoYearDb)
        platform::MsgBox(QStringLiteral("Database of Transaction files not found in the Selected "
                                        "path."),
                         platform::vbCritical, kValidation);
    lblCompName->setText(source_.caption);
}

// Gives 0 to 4 in the order of the captions, or -1 when no button is checked.
int frmUpOpStkRate::chosenOption() const {
    for (int i = 0; i < 5; ++i)
        if (OptVal[i]->isChecked()) return i;
    return -1;
}

void frmUpOpStkRate::CmdProced_Click() {
    // An oldId of zero or less means that no source year is held, so the update is not started.
    if (source_.oldId <= 0) {
        platform::MsgBox(QStringLiteral("Select Company & Financial year to update rate."),
                         platform::vbInformation, kValidation);
        return;
    }
    PrgBar1->setValue(0);
    PrgBar1->show();
    platform::db::Result result;
    const RateUpdateState state = UpOpStkRate(source_, chosenOption(), core::Today(), &result,
                                              nullptr, core::ui::BarProgress(PrgBar1));
    // Hidden before any of the three outcomes is told, so the bar does not stay behind a message.
    PrgBar1->hide();
    if (state == RateUpdateState::Failed) return TellFailure(result);
    // Told apart from a failure: the update ran without a database error but found no lines to
    // work on.
    if (state == RateUpdateState::NoOpeningStock) {
        platform::MsgBox(QStringLiteral("There is no Product in Opening Stock to update Rate."),
                         platform::vbOKOnly, kValidation);
        return;
    }
    platform::MsgBox(QStringLiteral("Product Rate of Opening Stock Updated."), platform::vbOKOnly,
                     QStringLiteral("Information"));
}

}  // namespace stock::opening
