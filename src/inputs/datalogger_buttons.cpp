/*
 * Passes the project's global kind, enclosure count and dialog flag to the shared button routine.
 */
#include "inputs/datalogger_buttons.h"

#include "datalogger/workspace/proyecto_usb.h"
#include "project/project_state.h"

void runDataloggerButton(int Index, Inputs::DataloggerWindow &window)
{
    Inputs::Pb_Usb_Click(Index, window, Tipo_Proyecto, Numero_Armarios, USB_ModoDialogo);
}
