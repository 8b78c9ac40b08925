/*
 * Keeps product combo boxes in step with products added during entry, by a lasting subscription to
 * the notifier or by one direct insertion after a question.
 */
#include "core/ui/product_combos.h"

#include <QComboBox>
#include <QVariant>
#include <QWidget>

#include "core/notifier.h"
#include "core/product_creation.h"

namespace core {
namespace {

constexpr const char* kSubscribed = "offersNewProducts";

bool isProductCombo(const QWidget* widget) {
    const QString name = widget->objectName().toUpper();
    return name == QLatin1String("CBOPRD") || name == QLatin1String("CMBPRD");
}

}  // namespace

void OfferNewProductsIn(QWidget* screen) {
    if (!screen) return;
    // The search reaches combo boxes nested in frames and tabs, but one created later needs
    // another call.
    for (QComboBox* combo : screen->findChildren<QComboBox*>()) {
        // A combo box subscribed once stays so: a second call adds nothing.
        if (!isProductCombo(combo) || combo->property(kSubscribed).toBool()) continue;
        combo->setProperty(kSubscribed, true);
        // With the combo box as context, Qt drops the connection when it dies, so the captured
        // pointer is not used afterwards.
        QObject::connect(
            &masterNotifier(), &MasterNotifier::productOffered, combo,
            [combo](qint32 prdId, const QString& name) { combo->addItem(name, prdId); });
    }
}

qint32 AskAddPrd(const QString& cn, qint16 newId, const QString& prdCode, const QString& name,
                 QComboBox* combo) {
    bool added = false;
    // The bool pointer selects another overload, so this is no recursion.
    const qint32 prdId = AskAddPrd(cn, newId, prdCode, name, &added);
    if (added && combo) combo->addItem(name);
    return prdId;
}

}  // namespace core
