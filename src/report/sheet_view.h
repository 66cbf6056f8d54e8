#pragma once
// Read-only view of a grid: shows the shown sheet of a workbook with its sizes, fonts,
// colours, borders, spans, pictures and hidden rows, scrolling over large sheets.
#include "report/workbook.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <memory>

class SheetGeometry;

class SheetView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit SheetView(QWidget *parent = nullptr);
    ~SheetView() override;

    void setWorkbook(Workbook *workbook);
    Workbook *workbook() const { return m_workbook; }

    // The cell at a viewport position; (0, 0) outside the cells.
    QPair<int, int> cellAt(const QPoint &viewportPos) const;  // (row, col)
    QSize sizeHint() const override;

signals:
    void cellClicked(int col, int row);
    void cellDoubleClicked(int col, int row);
    void keyPressed(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onChanged();  // coalesced: many writes make one refresh
    void refresh();
    const SheetGeometry &sheetGeometry() const;
    int rowHeaderWidth() const;
    int columnHeaderHeight() const;
    void updateScrollBars();
    void paintHeaders(QPainter &painter, const SheetGeometry &g);

    QPointer<Workbook> m_workbook;
    mutable std::unique_ptr<SheetGeometry> m_geometry;
    mutable quint64 m_geometryRevision = ~0ull;
    mutable const Sheet *m_geometrySheet = nullptr;
    bool m_refreshQueued = false;
};
