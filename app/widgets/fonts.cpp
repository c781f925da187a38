// Trovella: the caption and label fonts.
#include "widgets/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Wine's metric-compatible Tahoma lives in its own folder, which fontconfig does not search.
const char* const kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Registers Wine's faces where they are installed; true when that gave the process a Tahoma face. Their family
// is read from the files, which spares the two family look-ups through fontconfig that asking would cost.
bool RegisterWineTahoma() {
    bool registered = false;
    for (const char* file : kTahomaFiles) {
        const QString path = QString::fromLatin1(file);
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kTahoma, Qt::CaseInsensitive))
            registered = true;
    }
    return registered;
}

} // namespace

bool TahomaAvailable() {
    // Wine's faces are registered even on a system with a Tahoma of its own: both have the same metrics.
    static const bool available = RegisterWineTahoma() || QFontDatabase::hasFamily(kTahoma);
    return available;
}

QFont TahomaFont(int pixelSize, bool bold) {
    QFont font;
    if (TahomaAvailable()) {
        font.setFamily(kTahoma);
    } else {
        // Faces close to Tahoma's proportions first; the style hint covers systems that have none of them.
        font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}
