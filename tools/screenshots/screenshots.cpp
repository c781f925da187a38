// Renders the main window and the about box offscreen to PNG files, for the README and for looking at changes.
// Usage: trovella_screenshots <folder>   (run with QT_QPA_PLATFORM=offscreen)
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTextStream>
#include <QtTest/QTest>

#include "info_box.h"
#include "main_form.h"

namespace {

// Clicks a button and moves the pointer away again, so the picture shows no hover.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
}

bool Save(QWidget* window, const QString& path) {
    const bool saved = window->grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    TMainForm form;
    auto* infoBox = new TInfoBox(&form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    bool ok = Save(&form, folder.filePath(QStringLiteral("main_window.png")));
    // A few states a user passes through: a section, and the top lists with their thumbnails.
    Click(form.CodeBtn);
    ok = Save(&form, folder.filePath(QStringLiteral("code_section.png"))) && ok;
    Click(form.MostPopularItems);
    ok = Save(&form, folder.filePath(QStringLiteral("top_lists.png"))) && ok;

    infoBox->show();
    if (!QTest::qWaitForWindowExposed(infoBox))
        return 1;
    ok = Save(infoBox, folder.filePath(QStringLiteral("about_box.png"))) && ok;
    return ok ? 0 : 1;
}
