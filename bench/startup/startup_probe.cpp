// Start-up benchmark entry: the program's own start-up, ended after the main window's first painted frame.
#include "first_paint.h"
#include "main_form.h"
#include "program.h"

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [] { new TFirstPaintWatch(MainForm); });
}
