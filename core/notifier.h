#pragma once
// Announces changes to the masters that open screens and shared lists show,
// so that the layers below never reach up into them: a product or unit made
// by name is announced here, and whoever shows such lists subscribes.

#include <QObject>
#include <QString>

namespace core {

class MasterNotifier : public QObject {
    Q_OBJECT
  signals:
    // A product stored in PrdMst by name, during entry.
    void productAdded(qint32 prdId, const QString& name);
    // A product to be offered at once by every open product combo box.
    void productOffered(qint32 prdId, const QString& name);
    // A unit stored in UnitMst by name.
    void unitAdded(qint16 unitId, const QString& name);
};

MasterNotifier& masterNotifier();

}  // namespace core
