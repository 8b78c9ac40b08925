/*
 * Lets the user take all products or name one, and turns the name into an id. The id travels in
 * the list's tag: ValidatePickedName writes it, choosing "All" empties it and PickedProduct reads
 * it. PickedProduct therefore gives the result of the last check, not of text typed since.
 */
#include "reports/stock/ui/product_pick.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

#include "platform/msgbox.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/ui/ProductLedgerWindow.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

void FillNames(QComboBox* list) {
    std::vector<ChoiceItem> products;
    if (const platform::db::Result read = ReadProductChoices(&products); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    QStringList names;
    names.reserve(static_cast<qsizetype>(products.size()));
    for (const ChoiceItem& p : products) names << p.name;
    list->addItems(names);
    // Qt selects the first entry when an empty combo box is filled; -1 takes that back so no
    // product looks chosen.
    list->setCurrentIndex(-1);
}

}  // namespace

ProductPick AddProductPick(QWidget* owner, const char* frameName) {
    ProductPick pick;
    pick.frame = OptionFrame(owner, QStringLiteral("Product"), frameName);
    pick.all = AddOption(pick.frame, QStringLiteral("All"), QStringLiteral("OptAll"));
    pick.selected =
        AddOption(pick.frame, QStringLiteral("Selected"), QStringLiteral("OptSelected"));
    pick.list = platform::Named(new QComboBox(owner), "CmbSelected");
    MakeNameList(pick.list);
    FillNames(pick.list);
    pick.list->setEnabled(false);
    pick.all->setChecked(true);
    QComboBox* list = pick.list;
    // toggled also fires when "All" takes the choice away, so this one connection both enables and
    // disables the list.
    QObject::connect(pick.selected, &QRadioButton::toggled, list, &QWidget::setEnabled);
    QObject::connect(pick.all, &QRadioButton::clicked, list, [list] {
        list->setCurrentIndex(-1);
        list->clearEditText();
        platform::SetTag(list, QString());
    });
    // pick is captured by value because the local is gone when the check runs. The copy holds only
    // pointers and so acts on the same widgets.
    platform::ValidateOnLeave(list, [pick] { return ValidatePickedName(pick); });
    return pick;
}

qint32 PickedProduct(const ProductPick& pick) {
    return platform::Tag(pick.list).toInt();
}

bool ValidatePickedName(const ProductPick& pick) {
    QComboBox* list = pick.list;
    if (list->currentText().isEmpty()) {
        platform::SetTag(list, QString());
        return true;
    }
    const ChoiceItem found = FindProductByName(list->currentText());
    // Set before the id is tested, so a name that is not found replaces the id of the product
    // picked before. An id of 0 or less counts as not found.
    platform::SetTag(list, QString::number(found.id));
    if (found.id > 0) return true;
    platform::MsgBox(QStringLiteral("Product Name does not found"), platform::vbInformation,
                     QStringLiteral("validation Message"));
    return false;
}

}  // namespace reports::stock
