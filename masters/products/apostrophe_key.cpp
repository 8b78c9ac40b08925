/*
 * Swallows a key press whose text is exactly one apostrophe through an event filter on the box and
 * passes other events on.
 */
#include "masters/products/apostrophe_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace products {

namespace {

class ApostropheFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void RefuseApostrophe(QWidget* box) {
    // The box is the filter's parent, so Qt deletes both together.
    if (box) box->installEventFilter(new ApostropheFilter(box));
}

}  // namespace products
