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
    font.setStyleHint(QFont::SansSerif);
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
