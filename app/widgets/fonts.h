// Trovella: the caption and label fonts.
#pragma once

#include <QFont>

// Tahoma at a pixel size (the window definitions give character heights in pixels), or the nearest sans-serif
// face of the same size and weight where Tahoma is missing.
QFont TahomaFont(int pixelSize, bool bold);

// True when a face of the Tahoma family is available to this process. The first call makes the Tahoma-compatible
// faces that some systems keep outside the font search path known to the process; it needs a running
// QGuiApplication.
bool TahomaAvailable();
