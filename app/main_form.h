// Trovella: the main window.
#pragma once

#include <QMainWindow>

int TrovellaMain(int argc, char* argv[]);
