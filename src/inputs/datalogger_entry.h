#pragma once
// The data-logger buttons of the temperature page (0) and the power page (1).
#include <QtGlobal>

namespace Inputs {

// The data-logger window as the buttons reach it.
class DataloggerWindow
{
public:
    virtual ~DataloggerWindow() = default;
    // Unloads the window when it is loaded (embedded in a data-logger project, or left over).
    virtual void unloadIfLoaded() = 0;
    // Shows it as a modal dialog; returns when it closes. May fail.
    virtual void showModal() = 0;
};

// Pb_Usb_Click on the project's kind and enclosure count. A project without an enclosure
// gets message 9631 where the button needs one. The kind is restored after the dialog from
// either button, however it ends; USB_ModoDialogo is -1 only while the dialog is shown.
void Pb_Usb_Click(int Index, DataloggerWindow &window, qint32 &tipoProyecto, qint16 numeroArmarios,
                  qint16 &usbModoDialogo);

} // namespace Inputs
