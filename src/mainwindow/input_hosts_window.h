#pragma once
// The main window as the input pages and fields see it.
class Frm_Principal_NewDesign;
class PowerPage;
class ProjectDataPage;
class TemperaturePage;

// Gives the typed input fields and the input pages their hosts on this window; the hosts
// live as long as the window.
void installInputHosts(Frm_Principal_NewDesign *window, ProjectDataPage *projectData, TemperaturePage *temperature,
                       PowerPage *power);
