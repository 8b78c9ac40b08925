#pragma once
// A company for the basic purchase screens' lines: products with a unit,
// suppliers, rate rows and saved purchase lines, and the line settings the
// screens pass to their plain module.

#include "purchase/lines_fixture.h"
#include "purchase/variants/basic_lines.h"

namespace basic_testing {

using purchase::PurDocument;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;

class BasicLinesTest : public purchase_testing::PurchaseLinesTest {
  protected:
    void open(int taxPos, int codeStyle = 0) {
        openLines(codeStyle);
        settings.options = options;
        settings.taxPos = taxPos;
        settings.codeStyle = QChar('0' + codeStyle);
        settings.docDate = QDate(2024, 6, 1);
        settings.oldId = oldId;
    }
    qint32 supplier(const QString& name, qint32 group = 5) {
        return companies.addAccount(newId, name, group);
    }
    // The product placed on the line by the route, with the route's rates.
    void place(int row, qint32 prdId, purchase::variants::PlaceRoute route,
               const QString& typed = QString(), qint32 supplierId = 0) {
        const auto product = purchase::ReadProduct(prdId);
        ASSERT_TRUE(product);
        purchase::variants::PlaceProduct(
            doc, settings, row, route, *product, typed.isEmpty() ? product->name : typed,
            purchase::variants::RatesOfRoute(route, settings.docDate, prdId, supplierId));
    }
    // A filled line: product, quantity and rate typed.
    void filled(int row, qint32 prdId, const QString& qty, const QString& rate) {
        place(row, prdId, purchase::variants::PlaceRoute::NameLeave);
        ASSERT_TRUE(commit(row, purchase::kQty, qty));
        ASSERT_TRUE(commit(row, purchase::kRate, rate));
    }
    bool commit(int row, int col, const QString& typed) {
        return purchase::variants::CommitCell(doc, settings, row, col, typed);
    }

    purchase::variants::LineSettings settings;
};

}  // namespace basic_testing
