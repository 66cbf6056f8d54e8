#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.
#include "thermal/calculation_run.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

class QWidget;

// Nothing is pending at present.
