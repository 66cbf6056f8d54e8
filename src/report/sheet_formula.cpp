/*
 * Works out a formula by recursive descent directly to a double, with no syntax tree, and can
 * store formula and result in a cell. evaluateFormula trims the text, drops one leading equals
 * sign and hands it to a parser whose expression, term and factor levels follow operator
 * precedence and share one read position. An empty optional means failure and travels up to the
 * caller. References take the number already held in a cell and do not evaluate that cell's
 * formula, so source cells must be filled first.
 */
#include "report/sheet_formula.h"

#include "report/sheet_file.h"

#include <QRegularExpression>

#include <cmath>

namespace {
// Good for one parse: the position starts at 0 and is not reset. The sheet is held by reference
// and must outlive the parser.
class FormulaParser
{
public:
    FormulaParser(const Sheet &sheet, const QString &text) : m_sheet(sheet), m_text(text.toUpper()) {}

    std::optional<double> parse()
    {
        const auto v = expression();
        skipBlanks();
        // Leftover text is a failure: "2 3" reads the 2, finds no operator and stops at the 3. A
        // result that overflowed to infinity gives no value either.
        if (!v || m_pos != m_text.size() || !std::isfinite(*v))
            return std::nullopt;
        return v;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
            ++m_pos;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::optional<double> expression()
    {
        auto v = term();
        // Looping here groups from the left: 10-4-3 is (10-4)-3 = 3. A failed right operand
        // empties v and so ends the loop.
        while (v) {
            if (take(u'+')) {
                const auto r = term();
                v = r ? std::optional(*v + *r) : std::nullopt;
            } else if (take(u'-')) {
                const auto r = term();
                v = r ? std::optional(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> term()
    {
        auto v = factor();
        while (v) {
            if (take(u'*')) {
                const auto r = factor();
                v = r ? std::optional(*v * *r) : std::nullopt;
            } else if (take(u'/')) {
                const auto r = factor();
                // Tested here because parse() checks only the final result: 1/(1/0) would pass
                // through infinity and come out as a finite 0.
                if (!r || *r == 0)
                    return std::nullopt;
                v = *v / *r;
            } else {
                break;
            }
        }
        return v;
    }
    // A cell address at the current position: letters then digits.
    std::optional<std::pair<int, int>> reference()
    {
        skipBlanks();
        qsizetype p = m_pos;
        while (p < m_text.size() && m_text.at(p) >= u'A' && m_text.at(p) <= u'Z')
            ++p;
        const qsizetype lettersEnd = p;
        while (p < m_text.size() && m_text.at(p).isDigit())
            ++p;
        if (lettersEnd == m_pos || p == lettersEnd || lettersEnd - m_pos > 3)
            return std::nullopt;
        const int col = columnFromName(m_text.mid(m_pos, lettersEnd - m_pos));
        bool ok = false;
        const int row = m_text.mid(lettersEnd, p - lettersEnd).toInt(&ok);
        if (!ok || col < 1 || row < 1 || row > Sheet::kMaxRows || col > Sheet::kMaxColumns)
            return std::nullopt;
        // The position moves only on success. "B12" gives the pair (12, 2), row first.
        m_pos = p;
        return std::make_pair(row, col);
    }
    double cellValue(int row, int col) const
    {
        const Cell *c = m_sheet.cell(row, col);
        return c && c->type == CellType::Number && c->hasValue ? c->value : 0.0;
    }
    std::optional<double> factor()
    {
        skipBlanks();
        if (take(u'-')) {
            const auto v = factor();
            return v ? std::optional(-*v) : std::nullopt;
        }
        if (take(u'(')) {
            const auto v = expression();
            return v && take(u')') ? v : std::nullopt;
        }
        // The name and its parenthesis must stand together; "SUM (" falls through to reference(),
        // which fails for want of digits.
        if (m_text.mid(m_pos, 4) == QLatin1String("SUM(")) {
            m_pos += 4;
            const auto a = reference();
            if (!a || !take(u':'))
                return std::nullopt;
            const auto b = reference();
            if (!b || !take(u')'))
                return std::nullopt;
            // Corners may come in either order: B10:A3 sums rows 3 to 10 of columns 1 and 2.
            const int r1 = std::min(a->first, b->first), r2 = std::max(a->first, b->first);
            const int c1 = std::min(a->second, b->second), c2 = std::max(a->second, b->second);
            // Widened before multiplying so that the cell count cannot overflow an int.
            if (qint64(r2 - r1 + 1) * (c2 - c1 + 1) > 1000000)
                return std::nullopt;
            double sum = 0;
            for (int r = r1; r <= r2; ++r)
                for (int c = c1; c <= c2; ++c)
                    sum += cellValue(r, c);
            return sum;
        }
        if (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == u'.')) {
            qsizetype p = m_pos;
            while (p < m_text.size() && (m_text.at(p).isDigit() || m_text.at(p) == u'.'))
                ++p;
            bool ok = false;
            const double v = m_text.mid(m_pos, p - m_pos).toDouble(&ok);
            if (!ok)
                return std::nullopt;
            m_pos = p;
            return v;
        }
        if (const auto ref = reference())
            return cellValue(ref->first, ref->second);
        return std::nullopt;
    }

    const Sheet &m_sheet;
    QString m_text;
    qsizetype m_pos = 0;
};
} // namespace

std::optional<double> evaluateFormula(const Sheet &sheet, const QString &formula)
{
    QString text = formula.trimmed();
    if (text.startsWith(u'='))
        text.remove(0, 1);
    // The length limit also bounds the recursion, since each nested parenthesis or minus sign uses
    // up a character.
    if (text.isEmpty() || text.size() > 1024)
        return std::nullopt;
    return FormulaParser(sheet, text).parse();
}

void setFormulaWithValue(Sheet &sheet, int row, int col, const QString &formula)
{
    // Evaluated before the cell is changed, so a formula that refers to its own cell reads the
    // earlier value.
    const auto value = evaluateFormula(sheet, formula);
    Cell &c = sheet.editCell(row, col);
    c.formula = formula;
    c.hasValue = value.has_value();
    c.value = value.value_or(0.0);
}
