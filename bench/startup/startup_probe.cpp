// Start-up benchmark entry: the program's own start-up, ended after the main window's first painted frame.
// With --fonts it then prints each font its first frame shows, one `font <QFont::toString()>` line each, for the
// driver's bare window with the same fonts.
#include "first_paint.h"
#include "main_form.h"
#include "program.h"
#include "widgets/bgra_button.h"

#include <QFont>
#include <QSet>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

void PrintFontsShown(const QWidget* window) {
    QSet<QString> printed;
    const auto print = [&printed](const QFont& font) {
        const QString key = font.toString();
        if (!printed.contains(key)) {
            printed.insert(key);
            std::printf("font %s\n", qUtf8Printable(key));
        }
    };
    print(window->font());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        // A styled button draws its caption in its body's font; at start-up every button rests.
        if (const auto* button = qobject_cast<const TBGRAButton*>(widget))
            print(button->settings().BodyNormal.Font.ToQFont());
        else
            print(widget->font());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const bool fonts = argc > 1 && std::strcmp(argv[1], "--fonts") == 0;
    return RunProgram(argc, argv, [fonts] {
        new TFirstPaintWatch(MainForm, fonts ? std::function<void()>([] { PrintFontsShown(MainForm); })
                                             : std::function<void()>());
    });
}
