// Start-up of the program, shared by the program entry and the start-up benchmark.
#include "program.h"

#include "info_box.h"
#include "main_form.h"

void CreateForms() {
    MainForm = new TMainForm;
    MainForm->setAttribute(Qt::WA_DeleteOnClose);
    InfoBox = new TInfoBox(MainForm);
    MainForm->show();
}
