#include "login/company_tree.h"

#include <QTreeWidget>

#include "platform/vb_format.h"

namespace login {

namespace vb = platform::vb;

namespace {

constexpr int kKeyRole = Qt::UserRole;

QString displayDate(const QDate& date) {
    return vb::FormatDate(date, QStringLiteral("dd/MMM/yyyy"));
}

}  // namespace

void FillCompanyTree(QTreeWidget* tree, const QList<CompanyEntry>& companies, bool withIds) {
    tree->clear();
    for (const CompanyEntry& entry : companies) {
        auto* company = new QTreeWidgetItem(tree);
        company->setData(0, kKeyRole, QStringLiteral("N") + QString::number(entry.newId));
        company->setText(0, withIds ? entry.name + QStringLiteral(" (") +
                                          QString::number(entry.newId) + QLatin1Char(')')
                                    : entry.name);
        for (const YearEntry& entryYear : entry.years) {
            auto* year = new QTreeWidgetItem(company);
            year->setData(0, kKeyRole, QStringLiteral("O") + QString::number(entryYear.oldId));
            year->setText(0, QStringLiteral("From   ") + displayDate(entryYear.from) +
                                 QStringLiteral("  To  ") + displayDate(entryYear.to));
        }
    }
}

QString NodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

qint16 IdOfNodeKey(const QString& key) {
    return static_cast<qint16>(vb::Val(vb::Mid(key, 2)));
}

}  // namespace login
