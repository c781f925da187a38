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

} // namespace

void RegisterTahomaFonts() {
    static const bool registered = [] {
        if (QFontDatabase::hasFamily(kTahoma))
            return true;
        for (const char* file : kTahomaFiles) {
            const QString path = QString::fromLatin1(file);
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
        return true;
    }();
    (void)registered;
}

bool TahomaAvailable() {
    RegisterTahomaFonts();
    static const bool available = QFontDatabase::hasFamily(kTahoma);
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
