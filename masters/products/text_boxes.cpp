#include "masters/products/text_boxes.h"

#include <QEvent>
#include <QKeyEvent>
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
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

class SelectAllFilter : public QObject {
  public:
    explicit SelectAllFilter(QPlainTextEdit* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) core::SelAllText(box_);
        return QObject::eventFilter(watched, event);
    }

  private:
    QPlainTextEdit* box_;
};

}  // namespace

void RefuseApostrophe(QWidget* box) {
    if (box) box->installEventFilter(new ApostropheFilter(box));
}

void SelectAllOnEntry(QPlainTextEdit* box) {
    if (box) box->installEventFilter(new SelectAllFilter(box));
}

}  // namespace products
