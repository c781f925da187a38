// Start-up of the program, shared by the program entry and the start-up benchmark.
#include "program.h"

#include <QApplication>

#include "info_box.h"
#include "main_form.h"

void CreateForms() {
    MainForm = new TMainForm;
    MainForm->setAttribute(Qt::WA_DeleteOnClose);
    InfoBox = new TInfoBox(MainForm);
    MainForm->show();
}

int RunProgram(int& argc, char** argv, const std::function<void()>& formsMade) {
    QApplication application(argc, argv);
    // The desktop matches the running program to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.marlowdene.Trovella"));
    CreateForms();
    if (formsMade)
        formsMade();
    return QApplication::exec();
}
