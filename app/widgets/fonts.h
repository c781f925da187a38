// Trovella: the caption and label fonts, and how a label wears its font.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QColor;
class QLabel;

// The family both windows write in: Tahoma where the system has it, otherwise DejaVu Sans Condensed, the nearest
// face that the system's font configuration finds: its bold face is a drawn bold, not a thickened regular one, and
// its captions are within a few per cent of Tahoma's widths. Needs a running QGuiApplication.
QString CaptionFamily();

// The caption family at a pixel size (the window definitions give character heights in pixels), regular or bold.
QFont TahomaFont(int pixelSize, bool bold);

// Gives a label its ink, its font unless it keeps the one it has, and, unless its size is fixed by design, the size
// of its text in that font.
void DressLabel(QLabel* label, const std::optional<QFont>& font, const QColor& ink, bool sizeToText = true);
