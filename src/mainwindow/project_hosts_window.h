#pragma once
// The main window as the host of the project's panels, its file routines and the enclosure page.
class Frm_Principal_NewDesign;

// Makes the window the host of the project's panels; removing it clears the host again
// when it is still this window's.
void installProjectHosts(Frm_Principal_NewDesign &window);
void removeProjectHosts(Frm_Principal_NewDesign &window);
