// Start-up of the program, shared by the program entry and the start-up benchmark.
#pragma once

// Creates the main window and then the about box, and shows the main window (maximised when its creation said
// so). The application object must exist.
void CreateForms();
