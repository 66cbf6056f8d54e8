#include "inputs/datalogger_buttons.h"

#include "datalogger/workspace/proyecto_usb.h"
#include "inputs/datalogger_entry.h"
#include "mainwindow/pending_subsystems.h"
#include "project/project_state.h"

namespace {
class WorkspaceWindow : public Inputs::DataloggerWindow
{
public:
    void unloadIfLoaded() override
    {
        if (isFrmUsbLoaded())
            unloadFrmUsb();
    }
    void showModal() override { showFrmUsbDialog(); }
};
} // namespace

void runDataloggerButton(int Index)
{
    WorkspaceWindow window;
    Inputs::Pb_Usb_Click(Index, window, Tipo_Proyecto, Numero_Armarios, USB_ModoDialogo);
}
