#include "core/ui/drill_down.h"

#include "core/context.h"
#include "core/drill_down.h"
#include "core/ui/screen_registry.h"

namespace core {

namespace {

// Shows what the target names. A screen kept once has read the id when it
// was shown (or was already showing another document and is raised), so the
// id is cleared after it; new instances and menu forms read it at their load.
void open(const DrillTarget& target) {
    switch (target.kind) {
        case DrillTarget::Nothing:
            return;
        case DrillTarget::Screen:
            OpenScreenByName(target.name);
            ctx().lngShowTrnId = 0;
            return;
        case DrillTarget::NewScreen:
            OpenScreenByName(target.name, {target.intDecide, target.caption, {}}, true);
            return;
        case DrillTarget::MenuForm:
            OpenMenuForm(target.name);
            return;
    }
}

void showSource(qint32 engineTrnId, int engineId, int docId, const QString& cn,
                void (*openDocument)(qint32, const QString&)) {
    if (IsVoucherKind(docId)) {
        ctx().lngShowTrnId = engineTrnId;
        OpenVchrScreen(engineTrnId, cn);
        return;
    }
    const qint32 document = SourceDocumentOf(engineTrnId, engineId, cn);
    if (document == 0) return;  // no document behind the line
    ctx().lngShowTrnId = document;
    openDocument(engineTrnId, cn);
}

}  // namespace

void ShowActSrcDoc(qint32 postingId, int docId, const QString& cnYear, const QString& /*cnMst*/) {
    showSource(postingId, 1, docId, cnYear, OpenAccDocScreen);
}

void ShowStkSrcDoc(qint32 movementId, int docId, const QString& cnYear, const QString& /*cnMst*/) {
    showSource(movementId, 2, docId, cnYear, OpenStkDocScreen);
}

void OpenVchrScreen(qint32 postingId, const QString& cn) {
    open(VoucherScreenOf(DocIdOfPosting(postingId, cn)));
}

void OpenAccDocScreen(qint32 postingId, const QString& cn) {
    open(AccountDocTargetOf(DocIdOfPosting(postingId, cn)));
}

void OpenStkDocScreen(qint32 movementId, const QString& cn) {
    open(StockDocTargetOf(DocIdOfMovement(movementId, cn)));
}

}  // namespace core
