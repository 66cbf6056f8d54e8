#pragma once
// What the report viewer needs of the window it belongs to.
#include "common/installed_host.h"
#include "report/report_captions.h"
#include "report/report_page_list.h"

#include <QRect>
#include <optional>

class QWidget;

class ReportViewerHost
{
public:
    virtual ~ReportViewerHost() = default;
    // The design window's frame, which the viewer takes on loading; none without one.
    virtual std::optional<QRect> windowGeometry() const = 0;
    // The project type and length units the sheet captions follow (unset when not shown).
    virtual CaptionInputs captionInputs() const = 0;
    // The power and fan-box inputs the page list follows.
    virtual PageListInputs pageListInputs() const = 0;
    // Picture_Informes, where the viewer docks; nullptr without one.
    virtual QWidget *reportsContainer() const = 0;
};

// The host of the program's viewer, set once by the design window (nullptr: none).
inline ReportViewerHost *reportViewerHost() { return installedHost<ReportViewerHost>(); }
inline void setReportViewerHost(ReportViewerHost *host) { installedHost<ReportViewerHost>() = host; }
