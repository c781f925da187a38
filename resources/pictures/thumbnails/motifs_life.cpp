// Trovella thumbnail maker: life motifs.
#include "motif_kit.h"

bool DrawLifeMotif(QPainter&, Motif, const MotifColours&, std::uint32_t, const QString&) {
    return false;
}
