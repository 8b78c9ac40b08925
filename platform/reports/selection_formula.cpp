/*
 * Translates a selection formula into an SQL condition with a question mark for each constant, and
 * sort fields into the start of an ORDER BY list. Parser works by recursive descent: expression,
 * conjunction and factor handle or, and, not and parentheses, comparison handles a single test,
 * and each hands its SQL back through an out pointer. Constants are collected in values_ in the
 * order their marks are written, and the later binding depends on that order. Column names do
 * enter the SQL, but only after matching a strict identifier pattern. A Parser object serves one
 * formula.
 */
#include "platform/reports/selection_formula.h"

#include <QDate>
#include <QRegularExpression>

namespace platform::reports {

namespace {

class Parser {
  public:
    explicit Parser(const QString& text) : text_(text) {}

    ReportError parse(Selection* out) {
        QString where;
        if (!expression(&where)) return failure();
        skipSpace();
        // The grammar can stop early, as in {T.A} = 1 2, where the 2 is left over; that is an
        // error rather than ignored text.
        if (pos_ < text_.size()) return failure(QStringLiteral("unexpected text"));
        out->where = where;
        out->values = values_;
        return {};
    }

  private:
    ReportError failure(const QString& why = QString()) const {
        const QString reason = why.isEmpty() ? why_ : why;
        return {kErrSelection,
                QStringLiteral("Error in the selection formula at character %1: %2")
                    .arg(pos_ + 1)
                    .arg(reason.isEmpty() ? QStringLiteral("syntax error") : reason)};
    }
    // Keeps the first reason, which comes from the innermost rule: for Trim(5) the message says a
    // field was expected, and the outer Trim message is dropped.
    bool fail(const QString& why) {
        if (why_.isEmpty()) why_ = why;
        return false;
    }

    void skipSpace() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    }
    QChar peek() {
        skipSpace();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    // A keyword (and, or, not, in, date ...) without regard to case, as a word.
    bool keyword(const QString& word) {
        skipSpace();
        if (text_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
        const int end = pos_ + word.size();
        // Without this check the start of "order" would be taken as or, and "datetime" as date.
        // After a mismatch only leading spaces have been skipped, so the caller can try another
        // keyword.
        if (end < text_.size() && (text_[end].isLetterOrNumber() || text_[end] == '_'))
            return false;
        pos_ = end;
        return true;
    }
    bool symbol(const QString& s) {
        skipSpace();
        if (text_.mid(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }

    // Or is handled outside and, so and binds tighter, just as in SQL: a or b and c comes out as a
    // OR b AND c with its meaning unchanged and no added parentheses.
    bool expression(QString* out) {
        if (!conjunction(out)) return false;
        while (keyword(QStringLiteral("or"))) {
            QString right;
            if (!conjunction(&right)) return false;
            *out = *out + QStringLiteral(" OR ") + right;
        }
        return true;
    }
    bool conjunction(QString* out) {
        if (!factor(out)) return false;
        while (keyword(QStringLiteral("and"))) {
            QString right;
            if (!factor(&right)) return false;
            *out = *out + QStringLiteral(" AND ") + right;
        }
        return true;
    }
    // Not takes a single factor, so not a and b means (NOT a) AND b. SQL ranks NOT below a
    // comparison and above AND, so the output reads the same way.
    bool factor(QString* out) {
        if (keyword(QStringLiteral("not"))) {
            QString inner;
            if (!factor(&inner)) return false;
            *out = QStringLiteral("NOT ") + inner;
            return true;
        }
        if (symbol(QStringLiteral("("))) {
            QString inner;
            if (!expression(&inner)) return false;
            if (!symbol(QStringLiteral(")"))) return fail(QStringLiteral("')' expected"));
            *out = QLatin1Char('(') + inner + QLatin1Char(')');
            return true;
        }
        return comparison(out);
    }

    bool field(QString* out) {
        // Names hold letters, digits and underscores only, so they cannot contain the double quote
        // that closes them in the SQL. The quoting lets a column named like an SQL keyword, such
        // as Order, work.
        static const QRegularExpression name(
            QStringLiteral("^\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\s*\\}"));
        skipSpace();
        const auto match = name.match(text_.mid(pos_));
        if (!match.hasMatch()) return fail(QStringLiteral("a field {Table.Column} expected"));
        pos_ += match.capturedLength();
        *out = QLatin1Char('"') + match.captured(1) + QStringLiteral("\".\"") + match.captured(2) +
               QLatin1Char('"');
        return true;
    }

    // A field, or Trim(...) or Left(..., n) around one, as the Jet functions
    // registered on every connection compute them; n is bound.
    bool operand(QString* out) {
        if (keyword(QStringLiteral("trim"))) {
            QString inner;
            if (!symbol(QStringLiteral("(")) || !operand(&inner) || !symbol(QStringLiteral(")")))
                return fail(QStringLiteral("Trim(field) expected"));
            *out = QStringLiteral("Trim(") + inner + QLatin1Char(')');
            return true;
        }
        if (keyword(QStringLiteral("left"))) {
            QString inner;
            QVariant count;
            if (!symbol(QStringLiteral("(")) || !operand(&inner) || !symbol(QStringLiteral(",")) ||
                !number(&count) || !symbol(QStringLiteral(")")))
                return fail(QStringLiteral("Left(field, count) expected"));
            // Appended after the inner operand and before the comparison's constant, to match the
            // marks: Left({T.A}, 2) = 'ab' becomes JetLeft("T"."A", ?) = ? with the values 2 and
            // ab.
            values_.append(count);
            *out = QStringLiteral("JetLeft(") + inner + QStringLiteral(", ?)");
            return true;
        }
        return field(out);
    }

    bool comparison(QString* out) {
        QString column;
        if (!operand(&column)) return false;
        if (keyword(QStringLiteral("in"))) return inList(column, out);
        // Two-character operators come first: if < were tried before <=, the = would be left over
        // and fail as a value.
        static const QStringList ops{"<=", ">=", "<>", "=", "<", ">"};
        for (const QString& op : ops) {
            if (!symbol(op)) continue;
            // A field on the right joins two tables ({SP.SPId} = {SPDet.SPId}).
            if (peek() == '{') {
                QString other;
                if (!field(&other)) return false;
                *out = column + QLatin1Char(' ') + op + QLatin1Char(' ') + other;
                return true;
            }
            QVariant value;
            if (!literal(&value)) return false;
            values_.append(value);
            *out = column + QLatin1Char(' ') + op + QStringLiteral(" ?");
            return true;
        }
        return fail(QStringLiteral("a comparison expected"));
    }

    bool inList(const QString& column, QString* out) {
        if (!symbol(QStringLiteral("["))) return fail(QStringLiteral("'[' expected"));
        // The loop reads a value before it looks for a comma, so [] is an error. {T.A} in [1, 2]
        // becomes "T"."A" IN (?, ?).
        QStringList marks;
        do {
            QVariant value;
            if (!literal(&value)) return false;
            values_.append(value);
            marks.append(QStringLiteral("?"));
        } while (symbol(QStringLiteral(",")));
        if (!symbol(QStringLiteral("]"))) return fail(QStringLiteral("']' expected"));
        *out =
            column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        return true;
    }

    bool literal(QVariant* out) {
        const QChar c = peek();
        if (c == '\'' || c == '"') return quoted(c, out);
        // DateTime(y,m,d) names the same day as date(y,m,d).
        if (keyword(QStringLiteral("date")) || keyword(QStringLiteral("datetime")))
            return date(out);
        // True and false are bound as the numbers 1 and 0.
        if (keyword(QStringLiteral("true"))) return *out = 1, true;
        if (keyword(QStringLiteral("false"))) return *out = 0, true;
        return number(out);
    }

    // Expects pos_ on the opening quote, where peek has left it. A doubled quote stands for one,
    // so 'O''Brien' gives O'Brien; the other kind of quote needs no doubling. Spaces inside the
    // text are kept.
    bool quoted(QChar quote, QVariant* out) {
        QString value;
        ++pos_;
        while (pos_ < text_.size()) {
            if (text_[pos_] == quote) {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
                    value += quote;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                *out = value;
                return true;
            }
            value += text_[pos_++];
        }
        return fail(QStringLiteral("a text without its closing quote"));
    }

    bool number(QVariant* out) {
        static const QRegularExpression digits(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?"));
        skipSpace();
        const auto match = digits.match(text_.mid(pos_));
        if (!match.hasMatch()) return fail(QStringLiteral("a value expected"));
        pos_ += match.capturedLength();
        // Group 1 is the decimal part: 3 is bound as an integer, 2.50 as the double 2.5.
        if (match.captured(1).isEmpty())
            *out = match.captured(0).toLongLong();
        else
            *out = match.captured(0).toDouble();
        return true;
    }

    // The keyword has already been consumed. The date is bound as text, 2024-03-05 for date(2024,
    // 3, 5), a form whose text order is also the date order. A day that does not exist, such as
    // date(2023, 2, 30), is refused.
    bool date(QVariant* out) {
        QVariant y, m, d;
        if (!symbol(QStringLiteral("(")) || !number(&y) || !symbol(QStringLiteral(",")) ||
            !number(&m) || !symbol(QStringLiteral(",")) || !number(&d) ||
            !symbol(QStringLiteral(")")))
            return fail(QStringLiteral("date(year, month, day) expected"));
        const QDate value(y.toInt(), m.toInt(), d.toInt());
        if (!value.isValid()) return fail(QStringLiteral("not a valid date"));
        *out = value.toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }

    QString text_;
    int pos_ = 0;
    QString why_;
    QVariantList values_;
};

}  // namespace

ReportError ParseSelection(const QString& formula, Selection* out) {
    *out = {};
    // A blank formula is no error and leaves a default Selection, so callers need no test of their
    // own.
    if (formula.trimmed().isEmpty()) return {};
    return Parser(formula).parse(out);
}

ReportError ParseSortFields(const QStringList& fields, QString* orderBy) {
    static const QRegularExpression field(QStringLiteral(
        "^\\s*([+-])\\s*\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\s*\\}\\s*$"));
    // Each field adds its own trailing comma: -{Sales.Day} gives "Sales"."Day" DESC, and the
    // template's order follows it. No fields give an empty text, while a field without its + or -
    // is an error.
    orderBy->clear();
    for (const QString& text : fields) {
        const auto match = field.match(text);
        if (!match.hasMatch())
            return {kErrSelection, QStringLiteral("Error in the sort field %1").arg(text)};
        *orderBy += QStringLiteral("\"%1\".\"%2\" %3, ")
                        .arg(match.captured(2), match.captured(3),
                             match.captured(1) == QLatin1String("-") ? QStringLiteral("DESC")
                                                                     : QStringLiteral("ASC"));
    }
    return {};
}

}  // namespace platform::reports
