#pragma once

#include <QProxyStyle>

// The application's style, whose standard icons are read from the style they come from when they
// are first drawn. Asking a style for an icon decodes every size of it and loads every image
// plugin, which would hold up the first showing of a window (a menu bar asks for one at once).
class DeferredIconStyle : public QProxyStyle
{
public:
    DeferredIconStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Installs it as the application's style, around the style the application would use.
    static void install();
};

// An icon of a picture file, read when it is first drawn.
QIcon iconReadWhenDrawn(const QString &file);
