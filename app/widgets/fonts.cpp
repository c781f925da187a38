// Trovella: the caption and label fonts, and how a label wears its font.
#include "widgets/fonts.h"

#include <QColor>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStringList>

QString CaptionFamily() {
    // Asking for a family the system lacks would send every font look-up through the system's substitution rules,
    // which pick the wider DejaVu Sans; so the family is chosen once, from those the system has.
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("DejaVu Sans Condensed");
    return family;
}

QFont TahomaFont(int pixelSize, bool bold) {
    QFont font(CaptionFamily());
    // Smoothed outlines at every size. Left to itself, Windows draws a face in black and white where its table of
    // rendering sizes asks for that (Tahoma's does from 9 to 16 pixels) and then takes the face's own bitmaps when
    // it has some at that size: those of Wine's Tahoma lose whole strokes ("Graphics" reads "G ra p hics"). Windows
    // smooths text by default (ClearType), so there this asks for what it does anyway.
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void DressLabel(QLabel* label, const std::optional<QFont>& font, const QColor& ink, bool sizeToText) {
    if (font)
        label->setFont(*font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    label->setPalette(palette);
    if (sizeToText)
        label->adjustSize();
}
