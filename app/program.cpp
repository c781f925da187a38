// Start-up of the program, shared by the program entry and the start-up benchmark.
#include "program.h"

#include <QApplication>

#include "info_box.h"
#include "main_form.h"

void CreateForms() {
    MainForm = new TMainForm;
    InfoBox = new TInfoBox(MainForm);
    MainForm->show();
}

int RunForms() {
    const int code = QApplication::exec();
    // A close can come while a handler of the window waits in a menu or a box of its own (a session ending, the
    // window manager's close under the entry list's menu). The close only ends the event loop; the windows go here,
    // once every handler has returned.
    delete MainForm;
    return code;
}

int RunProgram(int& argc, char** argv, const std::function<void()>& formsMade) {
    QApplication application(argc, argv);
    // The desktop matches the running program to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.marlowdene.Trovella"));
    CreateForms();
    if (formsMade)
        formsMade();
    return RunForms();
}
