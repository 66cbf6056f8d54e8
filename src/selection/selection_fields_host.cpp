/*
 * Keeps a non-owning pointer to the host set last; a host being destroyed clears it only if it is
 * still the current one.
 */
#include "selection/selection_fields_host.h"

namespace {
SelectionFieldsHost *s_host = nullptr;
}

SelectionFieldsHost::~SelectionFieldsHost()
{
    if (s_host == this)
        s_host = nullptr;
}

const QWidget *selectionFieldsWindow()
{
    return s_host ? s_host->fieldsWindow() : nullptr;
}

void setSelectionFieldsHost(SelectionFieldsHost *host)
{
    s_host = host;
}
