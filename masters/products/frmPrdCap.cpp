/*
 * Loads a company's five part captions into text boxes and writes them back together.
 * Form_Activate fills the boxes at construction and again on each activation of the window, so
 * stored values replace unsaved typing then. cmdSave_Click requires the first caption, asks for
 * confirmation if products already exist, and disables Save once the matter is settled.
 */
#include "masters/products/frmPrdCap.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "masters/products/part_lists.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;

frmPrdCap::frmPrdCap(QWidget* parent) : QWidget(parent) {
    buildControls();
    Form_Activate();
    // Coming back from another window, the screen shows the captions as
    // saved; its own boxes leave what was typed alone.
    platform::OnActivation(this, [this] { Form_Activate(); });
}

void frmPrdCap::buildControls() {
    setObjectName(QStringLiteral("frmPrdCap"));
    setWindowTitle(QStringLiteral("Product Caption"));
    auto* form = new QFormLayout;
    // Names and captions count from 1 while the array counts from 0, so txtCap[0] is "txtCap1"
    // with the label "Caption 1 :".
    for (int i = 0; i < 5; ++i) {
        txtCap[i] = new QLineEdit(this);
        txtCap[i]->setObjectName(QStringLiteral("txtCap%1").arg(i + 1));
        txtCap[i]->setMaxLength(50);
        RefuseApostrophe(txtCap[i]);
        SelectAllOnEntry(txtCap[i]);
        form->addRow(QStringLiteral("Caption %1 :").arg(i + 1), txtCap[i]);
    }
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrdCap::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 1000, 4800, 3210);
}

// Reduces the caption rows to one before reading, so that the read meets a single row. An error in
// either step is shown but does not stop the method: the boxes are still set from whatever
// captions then holds.
void frmPrdCap::Form_Activate() {
    const qint16 newId = core::ctx().intNewId;
    if (const auto kept = KeepFirstCaptionRow(newId); !kept)
        core::ShowInfoError(QStringLiteral("(Reading) "), kept.error());
    PartCaptions captions;
    if (const auto read = ReadPartCaptions(newId, &captions); !read)
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
    for (int i = 0; i < 5; ++i) txtCap[i]->setText(captions.caption[i]);
}

void frmPrdCap::cmdSave_Click() {
    // Only the first caption is compulsory; the other four may be saved empty.
    if (txtCap[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter Caption Name."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        txtCap[0]->setFocus();
        return;
    }
    if (AnyProductExists() &&
        MsgBox(QStringLiteral("Data Integrity Error. There are Products in the Product "
                              "Master.\nDo you want to continue?"),
               platform::vbYesNo + platform::vbExclamation) != platform::vbYes) {
        // Any answer but Yes also ends saving for this window, as nothing in this class enables
        // the button again.
        cmdSave->setEnabled(false);
        return;
    }
    // The five texts are copied first and passed in one call, so an error is reported for the set
    // as a whole.
    std::array<QString, 5> captions;
    for (int i = 0; i < 5; ++i) captions[i] = txtCap[i]->text();
    const core::WorkingContext& c = core::ctx();
    if (const auto saved = SavePartCaptions(c.intNewId, c.intOldId, captions); !saved) {
        // Nothing was written: Save stays, so that it can be tried again.
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    cmdSave->setEnabled(false);
}

}  // namespace products
