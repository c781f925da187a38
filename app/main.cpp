// Trovella: the program entry.
#include "main_form.h"

int main(int argc, char* argv[]) { return TrovellaMain(argc, argv); }
