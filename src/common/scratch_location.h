#pragma once
#include <QString>

// Where short-lived scratch files go: the user's runtime folder or the shared memory folder
// when one is there and writable (files that live a moment stay in memory), else the
// temporary folder.
QString scratchLocation();
