#include "mainwindow/pending_subsystems.h"

// Nothing is pending at present.
