// Trovella: the program entry.
#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CreateForms();
    return QApplication::exec();
}
