// Trovella thumbnail maker: web motifs.
#include "motif_kit.h"

bool DrawWebMotif(QPainter&, Motif, const MotifColours&, std::uint32_t, const QString&) {
    return false;
}
