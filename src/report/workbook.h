#pragma once
// A grid's content: one or more sheets, the sheet addressed by writes and shown, the
// grid-wide look (background, border, display settings) and its tag text.
#include "report/sheet.h"

#include <QColor>
#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

// Display settings of a grid, by the numbers the pages use.
namespace GridSetting {
constexpr int ActiveCellFrame = 59;       // Boolean: frame around the active cell
constexpr int RowHeaders = 57;            // Boolean
constexpr int ColumnHeaders = 58;         // Boolean
constexpr int HorizontalGridLines = 379;  // Boolean
constexpr int VerticalGridLines = 377;    // Boolean
constexpr int Appearance = 386;           // code
constexpr int ScrollMode = 76;            // code
constexpr int OperationMode = 110;        // code
constexpr int PageFilled = 129;           // code set when a page has been filled
} // namespace GridSetting

class Workbook : public QObject
{
    Q_OBJECT
public:
    explicit Workbook(QObject *parent = nullptr);
    ~Workbook() override;

    // Sheets count from 1. Growing adds empty sheets named by their number.
    int sheetCount() const { return int(m_sheets.size()); }
    void setSheetCount(int count);
    Sheet &sheet(int index);
    const Sheet &sheet(int index) const;

    // The sheet that writes address (and that is shown, unless set apart).
    int activeSheet() const { return m_active; }
    void setActiveSheet(int index);     // addressed and shown
    int shownSheet() const { return m_shown; }
    void setAddressedSheet(int index);  // addressed only
    Sheet &sheet() { return sheet(m_active); }
    const Sheet &sheet() const { return sheet(m_active); }

    // Replaces every sheet by those given (a loaded file).
    void replaceSheets(std::vector<Sheet> sheets);
    // One empty sheet of the given size, defaults everywhere.
    void reset(int rows = 100, int columns = 26);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int setting(int code) const;
    bool settingOn(int code) const { return setting(code) != 0; }
    void setSetting(int code, int value);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // Repaint switch: while off, changes are not announced; switching it on announces once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // Bumped on every change of any sheet or setting.
    quint64 revision() const { return m_revision; }

signals:
    void changed();

private:
    friend class Sheet;
    void sheetChanged();
    void adopt(Sheet &sheet);
    static void checkIndex(int index, int count);

    std::vector<std::unique_ptr<Sheet>> m_sheets;
    int m_active = 1;
    int m_shown = 1;
    QColor m_backColor = QColor(255, 255, 255);
    int m_borderStyle = 1;
    QHash<int, int> m_settings;
    QString m_tag;
    bool m_redraw = true;
    quint64 m_revision = 0;
};
