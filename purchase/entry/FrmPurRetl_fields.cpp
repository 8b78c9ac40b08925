// The extra-field values of the purchase lines: F5 on a line's product name
// opens their dialog, and a shown document brings its saved values into the
// window's scratch rows.

#include <QKeyEvent>
#include <QPushButton>
#include <memory>

#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/event_hook.h"
#include "purchase/labels/frmSpDetFld.h"
#include "purchase/labels/line_extra_fields.h"

namespace purchase {

void FrmPurRetl::connectExtraFields() {
    // Installed after the grid's own key handler, so it sees F5 first.
    auto* hook = new EventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F5 ||
            (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
            return false;
        if (!gridLocked() && curCol() == kName) openLineFields(Fg->Row());
        return true;
    });
    Fg->installEventFilter(hook);
    // "Print La&bels": the labels of the shown document, as after a save.
    connect(CmdPrintLbl, &QPushButton::clicked, this, [this] {
        if (lngTrnId > 0) printLabels(lngTrnId);
    });
}

void FrmPurRetl::openLineFields(int row) {
    if (CellNum(gridText(row, kPrdId)) <= 0) return;
    const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmSpDetFld"));
    if (!entry || !entry->factory) return;
    std::unique_ptr<QWidget> screen(entry->factory({}));
    auto* dialog = qobject_cast<frmSpDetFld*>(screen.get());
    if (!dialog) return;
    dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->lngPubSpId = lngTrnId;
    dialog->lngPubSpDetId = static_cast<qint32>(CellNum(gridText(row, kSr)));
    dialog->strFrmCap = gridText(row, kName);
    dialog->intLocTempId = blnNewDoc ? intLocTempId : 0;
    dialog->intLocTempLanId = intTempLanId;
    dialog->intDecide = blnEditDoc ? 2 : 1;
    dialog->frmParent = this;
    dialog->DispBody();
    dialog->exec();
}

void FrmPurRetl::PopTempSPDetFld() {
    if (const platform::db::Result r = CopySavedLineFields(lngTrnId, intTempLanId); !r)
        platform::ErrorBox(QStringLiteral("PopTempSPDetFld ") + QString::number(r.error().number) +
                               ' ' + r.error().description,
                           platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace purchase
