// Trovella thumbnail maker: nature motifs.
#include "motif_kit.h"

bool DrawNatureMotif(QPainter&, Motif, const MotifColours&, std::uint32_t, const QString&) {
    return false;
}
