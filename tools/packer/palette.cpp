// Trovella's picture packer: a picture in 256 colours of its own.
#include "palette.h"

#include <QHash>
#include <QList>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The limit of one-byte pixel indices: InPalette stores each index in a uchar, so a larger palette
// would wrap round.
constexpr int kColours = 256;
// Rounds of moving each colour to the mean of the pixels nearest to it.
constexpr int kRefinements = 4;

// A colour premultiplied by its opacity, so that all fully transparent colours are one and an edge's partly
// transparent pixels are compared by what they show.
using TColour = std::array<int, 4>; // red, green, blue, opacity

// Adding 127 before dividing by 255 rounds to the nearest whole number: red 200 at opacity 128
// becomes 25727 / 255 = 100. Opacity 0 gives four zeros.
TColour Premultiplied(QRgb rgba) {
    const int a = qAlpha(rgba);
    return {(qRed(rgba) * a + 127) / 255, (qGreen(rgba) * a + 127) / 255, (qBlue(rgba) * a + 127) / 255, a};
}

QRgb Unpremultiplied(const TColour& c) {
    // Without this, a fully transparent colour would divide by zero below.
    if (c[3] == 0)
        return qRgba(0, 0, 0, 0);
    // Rounding makes the way back inexact for partly transparent colours: 100 at opacity 128 gives
    // 25564 / 128 = 199, where 200 went in. Opaque colours come back unchanged.
    const auto channel = [&](int v) { return std::min(255, (v * 255 + c[3] / 2) / c[3]); };
    return qRgba(channel(c[0]), channel(c[1]), channel(c[2]), c[3]);
}

std::int64_t Distance(const TColour& a, const TColour& b) {
    std::int64_t sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += std::int64_t(a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// One distinct colour of the picture and the number of pixels that have it. The count is the
// entry's weight in spreads, means and cuts.
struct TEntry {
    TColour colour;
    std::int64_t count;
};

// A run of entries and how far its colours lie from their mean, in squared distance summed over its pixels.
struct TBox {
    // The range is half-open, from `begin` up to but not including `end`, and indexes the shared
    // entries vector.
    std::size_t begin;
    std::size_t end;
    std::int64_t spread = 0;
    int widestChannel = 0;
};

// Finds each channel's spread as the sum of squares less the squared sum over the count. Values 0
// and 10, one pixel each, give 100 - 100 / 2 = 50, the same as 25 + 25 about the mean 5. The box
// must not be empty, since the count is a divisor.
void Measure(const std::vector<TEntry>& entries, TBox& box) {
    std::array<double, 4> sum{};
    std::array<double, 4> squares{};
    double count = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const auto n = static_cast<double>(entries[i].count);
        for (int c = 0; c < 4; ++c) {
            sum[c] += n * entries[i].colour[c];
            squares[c] += n * entries[i].colour[c] * entries[i].colour[c];
        }
        count += n;
    }
    double total = 0;
    double widest = -1;
    for (int c = 0; c < 4; ++c) {
        const double spread = squares[c] - sum[c] * sum[c] / count;
        total += spread;
        if (spread > widest) {
            widest = spread;
            box.widestChannel = c;
        }
    }
    // A spread of 0 tells CutIntoBoxes to leave the box whole, which a single entry needs. The
    // cast drops fractions, so two single pixels one step apart in one channel (0.5) also stay
    // together.
    box.spread = box.end - box.begin > 1 ? static_cast<std::int64_t>(total) : 0;
}

// Weights each colour by its pixels and rounds halves up: 10 on three pixels and 20 on one give
// (50 + 2) / 4 = 13. `members` must not be empty, or the count divides by zero.
TColour Mean(const std::vector<TEntry>& entries, const std::vector<std::size_t>& members) {
    std::array<std::int64_t, 4> sum{};
    std::int64_t count = 0;
    for (std::size_t i : members) {
        for (int c = 0; c < 4; ++c)
            sum[c] += entries[i].count * entries[i].colour[c];
        count += entries[i].count;
    }
    TColour mean{};
    for (int c = 0; c < 4; ++c)
        mean[c] = static_cast<int>((sum[c] + count / 2) / count);
    return mean;
}

// Starts with one box over all entries and keeps halving the one with the largest spread. It
// reorders `entries`, but only within the box being cut, so the other boxes' ranges stay valid.
std::vector<TColour> CutIntoBoxes(std::vector<TEntry>& entries) {
    std::vector<TBox> boxes{{0, entries.size()}};
    Measure(entries, boxes[0]);
    while (boxes.size() < kColours) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const TBox& a, const TBox& b) { return a.spread < b.spread; });
        // If even the largest spread is 0, no box is worth cutting, and the palette ends up with
        // fewer than 256 colours.
        if (widest->spread == 0)
            break;
        TBox box = *widest;
        const int channel = box.widestChannel;
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [channel](const TEntry& a, const TEntry& b) {
            return a.colour[channel] != b.colour[channel] ? a.colour[channel] < b.colour[channel] : a.colour < b.colour;
        });
        // Cut where half of the box's pixels lie on either side, keeping an entry on each.
        std::int64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        std::int64_t seen = 0;
        // Counts of 5, 1, 1, 1 cut after the first entry, as 5 is already over half of 8. Counts
        // of 1, 1, 1, 5 never reach half before the last entry, so the loop's end leaves that one
        // alone in the upper box.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += entries[i].count;
            cut = i + 1;
            if (2 * seen >= total)
                break;
        }
        TBox lower{box.begin, cut};
        TBox upper{cut, box.end};
        Measure(entries, lower);
        Measure(entries, upper);
        *widest = lower;
        // Appending can reallocate the vector and invalidate `widest`, so the lower half has to be
        // written back first.
        boxes.push_back(upper);
    }
    std::vector<TColour> palette;
    for (const TBox& box : boxes) {
        std::vector<std::size_t> members;
        for (std::size_t i = box.begin; i < box.end; ++i)
            members.push_back(i);
        palette.push_back(Mean(entries, members));
    }
    return palette;
}

// A plain search through the palette; on a tie the lower index wins.
std::size_t Nearest(const std::vector<TColour>& palette, const TColour& colour) {
    std::size_t best = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::int64_t d = Distance(palette[i], colour);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

// Counts the distinct colours, builds a palette from them, then writes each pixel as the index of
// its nearest palette colour. Choosing and matching work on premultiplied colours; only the
// finished table is turned back.
QImage InPalette(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // Keyed by the colour before premultiplying, with all fully transparent pixels gathered under
    // 0.
    QHash<QRgb, std::int64_t> counts;
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ++counts[qAlpha(row[x]) == 0 ? 0 : row[x]];
    }
    std::vector<TEntry> entries;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back({Premultiplied(it.key()), it.value()});
    // The hash's order is not the same from run to run.
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.colour < b.colour; });

    std::vector<TColour> palette;
    // With few enough colours each entry gets a place of its own and nothing is averaged.
    if (entries.size() <= kColours) {
        for (const TEntry& entry : entries)
            palette.push_back(entry.colour);
    } else {
        palette = CutIntoBoxes(entries);
        for (int round = 0; round < kRefinements; ++round) {
            // Each round assigns all entries against the same palette before any colour moves. A
            // colour that attracts no entry keeps its value, because Mean cannot take an empty
            // list.
            std::vector<std::vector<std::size_t>> nearest(palette.size());
            for (std::size_t i = 0; i < entries.size(); ++i)
                nearest[Nearest(palette, entries[i].colour)].push_back(i);
            for (std::size_t p = 0; p < palette.size(); ++p)
                if (!nearest[p].empty())
                    palette[p] = Mean(entries, nearest[p]);
        }
    }

    // Keeps the palette's order, so an index found by Nearest is also the right one in the table.
    QList<QRgb> table;
    for (const TColour& colour : palette)
        table.append(Unpremultiplied(colour));
    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    // Remembers the answer for each colour, so the palette is searched once per distinct colour
    // and not once per pixel.
    QHash<QRgb, uchar> index;
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb key = qAlpha(row[x]) == 0 ? 0 : row[x];
            auto found = index.constFind(key);
            if (found == index.constEnd())
                found = index.insert(key, static_cast<uchar>(Nearest(palette, Premultiplied(key))));
            out[x] = *found;
        }
    }
    return result;
}
