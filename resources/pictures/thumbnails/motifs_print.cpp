// Trovella thumbnail maker: print motifs.
#include "motif_kit.h"

bool DrawPrintMotif(QPainter&, Motif, const MotifColours&, std::uint32_t, const QString&) {
    return false;
}
