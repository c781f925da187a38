// The width of the desktop: all screens together, in logical pixels.
#pragma once

int VirtualScreenWidth();
