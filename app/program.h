// Start-up of the program, shared by the program entry and the start-up benchmark.
#pragma once

#include <functional>

// The application's title, with its trailing blank; message boxes without a caption of their own bear it.
inline constexpr char ApplicationTitle[] = "Trovella ";

// Creates the main window and then the about box, and shows the main window (maximised when its creation said
// so). The application object must exist.
void CreateForms();

// Runs the event loop until the main window closes, then destroys the windows; returns the loop's exit code.
int RunForms();

// Runs the whole program: the application object, the forms, and the event loop until the main window closes;
// returns the exit code. `formsMade`, when given, runs once the forms exist and before the event loop starts.
int RunProgram(int& argc, char** argv, const std::function<void()>& formsMade = {});
