#pragma once
// The busy and the normal mouse pointer of the program.

// Shows the busy pointer (once, however often it is asked for).
void setBusyPointer();
// Back to the normal pointer.
void setNormalPointer();
