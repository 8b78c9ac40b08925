#pragma once
// How an opening stock line gets its product: by name from the product list
// (column 2), or by a code typed in column 1 (a product code, or under code
// styles "5" and "6" the batch's own code), with the proposed quantity, the
// default rates, the rule against one product on two lines, the adding of a
// product the master lacks and the removal of a line by emptying its code or
// product; and the unit typed in column 4. Typed names and codes reach SQL
// only as bound values.

#include <QDate>
#include <QString>

#include "stock/opening/opening_document.h"
#include "stock/opening/opening_settings.h"

namespace stock::opening {

// The product of the company whose name, trimmed and in any case, is the
// text trimmed; 0 when none.
qint32 PrdIdOfName(qint16 newId, const QString& name);

// The MRP of a product at a date: the party's latest rate row on or before
// it (party above 0), else the latest general row; 0 when none.
double GetGenMRP(const QDate& date, qint32 prdId, qint32 partyId);

// The latest coded line (non-empty RetlCode) of the product among purchases,
// counter sales returns, carried stock and conversion output (134, 142, 147,
// 200) of the working company and year; 0 when none.
qint32 LatestCodedLine(qint32 prdId, const OpStkSettings& settings);

class OpStkEntry {
  public:
    OpStkEntry(OpStkDocument& doc, const OpStkSettings& settings) : doc_(doc), s_(settings) {}

    // What the commit of the product list came to.
    enum class NameResult {
        Removed,   // the empty text removed the line (or emptied the entry row)
        Filled,    // the product is on the line
        Refused,   // the product stands on another line: nothing changed
        Declined,  // not in the master and not added: the list stays open
        Added,     // added to the master and put on the line
    };
    NameResult PrdNameEntered(int row, const QString& text);

    // The rule of the cell being committed from the text editor: the code
    // rule (column 1) or a figure rule; true when the text may be written.
    // After a merge of the code rule Merged() is true: nothing more is
    // written and the cursor stays.
    bool ValOpStkCell(int row, int col, const QString& text);
    bool Merged() const { return stayInCell_; }

    // Fills a line from the product master: code (styles other than 5 and
    // 6), product, name, unit and the proposed quantity.
    void FillPrdLine(qint32 prdId, int row);
    // Fills a line from a coded purchase line of the product (SPDetId).
    void FillBatchLine(qint32 prdId, qint32 spDetId, int row);
    // True (after its message) when the product may not stand on `row`
    // because another row holds it and the company forbids that.
    bool ChkDupPrd(qint32 prdId, int row);

    // The unit typed or picked for column 4. The empty text empties it;
    // a text that is no unit's short name is refused after its message.
    // takeText: the cell takes the typed text (the Enter commit).
    bool UnitEntered(int row, const QString& text, bool takeText = true);

  private:
    bool CodeRule(int row, const QString& text);
    bool MergeCode(int row, const QString& code);
    void RemoveLine(int row);
    void FillDefaults(qint32 prdId, int row);

    OpStkDocument& doc_;
    const OpStkSettings& s_;
    bool stayInCell_ = false;
};

}  // namespace stock::opening
