#include "project/pending_calls.h"

// Completed by the dissipated-power estimation.
void loadEquipmentTree(TreeList *) {}
void refreshEquipmentListFromTree(TreeList *) {}
void equipmentTreeFromList(TreeList *) {}
void equipmentGridFromTree(TreeList *) {}
// Completed by the solution page of the thermal balance.
void refreshSolutionPagePictures() {}
// Completed by the control-device chooser.
void clearControlDeviceChoice() {}
