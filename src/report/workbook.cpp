/*
 * Holds the sheets of a grid and announces changes to whoever shows them. Its mutators for sheets,
 * look and settings end in sheetChanged(), which counts the revision and emits changed() unless
 * redraw is off; setAddressedSheet() and setTag() stay silent. At least one sheet exists from
 * construction on, so the addressed and shown indexes, both counted from 1, point at a real sheet.
 */
#include "report/workbook.h"

#include "common/failure.h"

namespace {
// What a grid shows before anyone sets otherwise.
int defaultSetting(int code)
{
    switch (code) {
    case GridSetting::ActiveCellFrame:
    case GridSetting::RowHeaders:
    case GridSetting::ColumnHeaders:
    case GridSetting::HorizontalGridLines:
    case GridSetting::VerticalGridLines:
        return 1;
    default:
        return 0;
    }
}
} // namespace

Workbook::Workbook(QObject *parent) : QObject(parent) { reset(); }

Workbook::~Workbook() = default;

void Workbook::checkIndex(int index, int count)
{
    if (index < 1 || index > count)
        throw Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
}

void Workbook::adopt(Sheet &sheet) { sheet.m_owner = this; }

// Growing leaves references to existing sheets valid, as each sheet has its own allocation;
// shrinking destroys sheets from the end.
void Workbook::setSheetCount(int count)
{
    if (count < 1)
        throw Failure(380, QStringLiteral("Vetrisol"), QStringLiteral("Invalid property value"));
    while (int(m_sheets.size()) < count) {
        auto sheet = std::make_unique<Sheet>();
        sheet->m_name = QString::number(m_sheets.size() + 1);
        adopt(*sheet);
        m_sheets.push_back(std::move(sheet));
    }
    if (int(m_sheets.size()) > count)
        m_sheets.resize(count);
    // An index past the new end falls back to the last sheet.
    m_active = std::min(m_active, count);
    m_shown = std::min(m_shown, count);
    sheetChanged();
}

Sheet &Workbook::sheet(int index)
{
    checkIndex(index, sheetCount());
    return *m_sheets[index - 1];
}

const Sheet &Workbook::sheet(int index) const
{
    checkIndex(index, sheetCount());
    return *m_sheets[index - 1];
}

void Workbook::setActiveSheet(int index)
{
    checkIndex(index, sheetCount());
    m_active = m_shown = index;
    sheetChanged();
}

void Workbook::setAddressedSheet(int index)
{
    checkIndex(index, sheetCount());
    // Nothing is announced, since the shown sheet stays the same.
    m_active = index;
}

void Workbook::replaceSheets(std::vector<Sheet> sheets)
{
    // An empty list still yields one default sheet, which keeps index 1 valid.
    if (sheets.empty())
        sheets.emplace_back();
    m_sheets.clear();
    for (Sheet &s : sheets) {
        auto sheet = std::make_unique<Sheet>(s);
        adopt(*sheet);
        m_sheets.push_back(std::move(sheet));
    }
    m_active = m_shown = 1;
    sheetChanged();
}

void Workbook::reset(int rows, int columns)
{
    std::vector<Sheet> one;
    one.emplace_back(rows, columns);
    one.front().setName(QStringLiteral("1"));
    replaceSheets(std::move(one));
}

void Workbook::setBackColor(const QColor &color)
{
    m_backColor = color;
    sheetChanged();
}

void Workbook::setBorderStyle(int style)
{
    m_borderStyle = style;
    sheetChanged();
}

int Workbook::setting(int code) const { return m_settings.value(code, defaultSetting(code)); }

void Workbook::setSetting(int code, int value)
{
    m_settings.insert(code, value);
    sheetChanged();
}

void Workbook::setRedraw(bool on)
{
    const bool wasOff = !m_redraw;
    m_redraw = on;
    // Announced even when nothing changed meanwhile; switching on what is already on announces
    // nothing.
    if (on && wasOff)
        emit changed();
}

void Workbook::sheetChanged()
{
    // Counted with redraw off as well, so a reader comparing revisions still notices the change.
    ++m_revision;
    if (m_redraw)
        emit changed();
}
