/*
 * Event filters hung on a box change how it reacts to a key press or to gaining focus, without
 * subclassing the box. Each filter is a child of its box and so is deleted with it; a null box is
 * left alone.
 */
#include "masters/products/text_boxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>

#include "core/ui/form_helpers.h"

namespace products {

namespace {

class ApostropheFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // True ends the event here, so the box does not see the key and no character is inserted.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

template <class Box>
class SelectAllFilter : public QObject {
  public:
    explicit SelectAllFilter(Box* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) core::SelAllText(box_);
        return QObject::eventFilter(watched, event);
    }

  private:
    // Kept under its own type because eventFilter gets the box as a plain QObject.
    Box* box_;
};

}  // namespace

void RefuseApostrophe(QWidget* box) {
    if (box) box->installEventFilter(new ApostropheFilter(box));
}

void SelectAllOnEntry(QPlainTextEdit* box) {
    if (box) box->installEventFilter(new SelectAllFilter<QPlainTextEdit>(box));
}

void SelectAllOnEntry(QLineEdit* box) {
    if (box) box->installEventFilter(new SelectAllFilter<QLineEdit>(box));
}

}  // namespace products
