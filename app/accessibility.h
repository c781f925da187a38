// What assistive technology reads of the windows' own controls: the styled buttons, the entry list and its entries,
// and the windows, which leave out what only decorates them.
#pragma once

// Installs the interfaces with the toolkit, once; every window calls it before its controls are made.
void InstallAccessibility();
