// Trovella: the caption and label fonts.
#include "widgets/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QtEndian>

#include <bit>

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Wine's metric-compatible Tahoma lives in its own folder, which fontconfig does not search.
struct TWineFace {
    const char* File;
    bool Bold;
};
const TWineFace kWineFaces[] = {
    {"/usr/share/wine/fonts/tahoma.ttf", false},
    {"/usr/share/wine/fonts/tahomabd.ttf", true},
};

quint16 ReadU16(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

void WriteU16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToBigEndian<quint16>(value, bytes.data() + at);
}

// Wine's faces as they are best registered, with the line heights and weights Tahoma has on Windows:
// - both lose their embedded bitmaps, which antialiased text never draws but from which the toolkit would take the
//   line height at every size that has one;
// - both take their line height from the ascent and descent Windows uses, not from the shorter typographic ones
//   the files ask for, by which lines of a 12-pixel label would stand 11 pixels apart;
// - the bold face has the regular face's thin stems, only set wider, and calls itself bold, so the toolkit would
//   never thicken it; marked as demibold it is still matched for bold text, is thickened, and keeps its widths.
// False for a file that is not a sound TrueType font.
bool PrepareWineFace(QByteArray& font, bool bold) {
    constexpr qsizetype kDirectory = 12;
    constexpr qsizetype kRecord = 16;
    if (font.size() < kDirectory)
        return false;
    const int tables = ReadU16(font, 4);
    if (font.size() < kDirectory + tables * kRecord)
        return false;
    int kept = 0;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = kDirectory + i * kRecord;
        const QByteArray tag = font.mid(record, 4);
        if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC")
            continue;
        const qsizetype offset = qFromBigEndian<quint32>(font.constData() + record + 8);
        const qsizetype length = qFromBigEndian<quint32>(font.constData() + record + 12);
        if (offset < 0 || length < 0 || offset + length > font.size())
            return false;
        if (tag == "OS/2" && length >= 78) {
            auto selection = static_cast<quint16>(ReadU16(font, offset + 62) & ~0x80); // no USE_TYPO_METRICS
            if (bold) {
                WriteU16(font, offset + 4, 600);                     // usWeightClass
                selection = static_cast<quint16>(selection & ~0x20); // not BOLD
            }
            WriteU16(font, offset + 62, selection);
        }
        if (bold && tag == "head" && length >= 46)
            WriteU16(font, offset + 44, static_cast<quint16>(ReadU16(font, offset + 44) & ~0x01)); // macStyle: not bold
        // The directory stays sorted when records only move up; the table data stays where it is.
        font.replace(kDirectory + kept * kRecord, kRecord, font.mid(record, kRecord));
        ++kept;
    }
    if (kept == 0)
        return false;
    const int power = static_cast<int>(std::bit_floor(static_cast<unsigned>(kept)));
    WriteU16(font, 4, static_cast<quint16>(kept));
    WriteU16(font, 6, static_cast<quint16>(power * kRecord));
    WriteU16(font, 8, static_cast<quint16>(std::countr_zero(static_cast<unsigned>(power))));
    WriteU16(font, 10, static_cast<quint16>((kept - power) * kRecord));
    return true;
}

// Registers Wine's faces where they are installed; true when that gave the process a Tahoma face. Their family
// is read from the files, which spares the two family look-ups through fontconfig that asking would cost.
bool RegisterWineTahoma() {
    bool registered = false;
    for (const TWineFace& face : kWineFaces) {
        QFile file(QString::fromLatin1(face.File));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray font = file.readAll();
        if (!PrepareWineFace(font, face.Bold))
            continue;
        const int id = QFontDatabase::addApplicationFontFromData(font);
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
