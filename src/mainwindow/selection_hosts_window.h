#pragma once
// The main window's side of the selections: the pages the cooling reads, its page switch, and
// the window whose fields the heating and fan selections read.
class Frm_Principal_NewDesign;

// Points the selections at this window (the last window built wins, as before).
void installSelectionHosts(Frm_Principal_NewDesign &window);
