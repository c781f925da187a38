// Trovella: renders the pictures and thumbnails onto one sheet to look at them, or one picture to a PNG file.
//   trovella_picture_sheet icons OUT.png [SVG_DIR]   every picture at its sizes and 4x enlarged; with SVG_DIR the
//                                                    SVG files are read from there rather than from the build
//   trovella_picture_sheet thumbnails OUT.png [2x] [LIST...]   the thumbnails, all lists or those named
//   trovella_picture_sheet render NAME SIZE OUT.png  one picture at SIZE × SIZE pixels
#include "pictures.h"
#include "svg_pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The sizes at which the program shows each picture.
const std::vector<std::pair<QString, std::vector<int>>> kShownSizes = {
    {"window_icon", {16}},   {"program_icon", {16, 24, 32, 48, 64, 128}},
    {"graphics", {48}},      {"movies", {48}},
    {"code", {48}},          {"templates", {48}},
    {"flash", {48}},         {"star", {24, 32}},
    {"info_light", {16}},    {"info_dark", {24}},
    {"power", {24}},         {"share_facebook", {32}},
    {"share_twitter", {32}}, {"share_googleplus", {32}},
    {"share_mail", {32}},    {"magnifier", {16}},
    {"eraser", {16}},        {"maker_logo", {48}},
};

QImage Render(const QString& svgDir, const QString& name, int side) {
    if (svgDir.isEmpty())
        return PicturePixmap(name, QSize(side, side)).toImage();
    QSvgRenderer renderer(svgDir + "/" + name + ".svg");
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// Every picture at the sizes it is shown, on light and on dark ground, then enlarged four times without smoothing.
int IconSheet(const QString& out, const QString& svgDir) {
    constexpr int zoom = 4;
    constexpr int rowGap = 12;
    int height = 10;
    for (const auto& [name, sizes] : kShownSizes)
        height += std::max(std::min(sizes.back(), 64) * zoom, 2 * sizes.back() + 12) + rowGap;
    QImage sheet(1000, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);

    int y = 10;
    for (const auto& [name, sizes] : kShownSizes) {
        painter.setPen(Qt::black);
        painter.drawText(10, y + 12, name);
        int x = 130;
        for (int side : sizes) {
            const QImage image = Render(svgDir, name, side);
            painter.fillRect(x - 2, y - 2, side + 4, side + 4, QColor(0xF2, 0xF2, 0xF2));
            painter.drawImage(x, y, image);
            painter.fillRect(x - 2, y + side + 4, side + 4, side + 4, QColor(0x64, 0x64, 0x64));
            painter.drawImage(x, y + side + 6, image);
            x += side + 10;
        }
        for (int side : sizes) {
            if (side > 64)
                continue;
            const QImage big = Render(svgDir, name, side).scaled(side * zoom, side * zoom);
            painter.fillRect(x, y, big.width(), big.height(), QColor(0xF4, 0xF4, 0xF4));
            painter.drawImage(x, y, big);
            x += big.width() + 10;
        }
        y += std::max(std::min(sizes.back(), 64) * zoom, 2 * sizes.back() + 12) + rowGap;
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}

// The thumbnails of the lists named (all when none is), as the list view shows them on its dark ground,
// optionally enlarged.
int ThumbnailSheet(const QString& out, QStringList lists, int zoom) {
    if (lists.isEmpty())
        lists = ThumbnailLists();
    constexpr int perRow = 10;
    const int cell = (ThumbnailSide + 8) * zoom;
    int height = 10;
    for (const QString& list : lists)
        height += 20 + (ThumbnailCount(list) + perRow - 1) / perRow * cell;
    QImage sheet(perRow * cell + 20, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x64, 0x64, 0x64));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    int y = 10;
    for (const QString& list : lists) {
        const int count = ThumbnailCount(list);
        painter.setPen(Qt::white);
        painter.drawText(10, y + 14, QStringLiteral("%1 (%2)").arg(list).arg(count));
        y += 20;
        for (int i = 0; i < count; ++i) {
            const QImage image = Thumbnail(list, i, zoom > 1 ? 2.0 : 1.0).toImage();
            const QRect target(10 + (i % perRow) * cell, y + (i / perRow) * cell, ThumbnailSide * zoom,
                               ThumbnailSide * zoom);
            painter.drawImage(target, image);
        }
        y += (count + perRow - 1) / perRow * cell;
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "icons")
        return IconSheet(args[2], args.size() > 3 ? args[3] : QString());
    if (args.size() >= 3 && args[1] == "thumbnails") {
        const bool zoomed = args.size() > 3 && args[3] == "2x";
        return ThumbnailSheet(args[2], args.mid(zoomed ? 4 : 3), zoomed ? 2 : 1);
    }
    if (args.size() == 5 && args[1] == "render") {
        const int side = args[3].toInt();
        const QPixmap pixmap = PicturePixmap(args[2], QSize(side, side));
        if (pixmap.isNull()) {
            std::fprintf(stderr, "No picture %s at size %s\n", qPrintable(args[2]), qPrintable(args[3]));
            return 1;
        }
        return pixmap.save(args[4]) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "Usage: %s icons OUT.png [SVG_DIR] | thumbnails OUT.png [2x] [LIST...] | render NAME SIZE OUT.png\n",
                 argv[0]);
    return 2;
}
