// Trovella: renders the pictures and thumbnails onto one sheet to look at them, or one picture to a PNG file.
//   trovella_picture_sheet sheet OUT.png [SVG_DIR]   every picture at its sizes, 4x enlarged, and every thumbnail;
//                                                    with SVG_DIR the SVG files are read from there, not the build
//   trovella_picture_sheet render NAME SIZE OUT.png  one picture at SIZE × SIZE pixels
#include "pictures.h"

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

int Sheet(const QString& out, const QString& svgDir) {
    constexpr int zoom = 4;
    constexpr int rowGap = 14;
    int height = 10;
    for (const auto& [name, sizes] : kShownSizes)
        height += std::max(sizes.back() * zoom, 40) + rowGap;
    const QStringList lists = ThumbnailLists();
    constexpr int perRow = 14;
    constexpr int cell = 88;
    int thumbRows = 0;
    for (const QString& list : lists)
        thumbRows += (ThumbnailCount(list) + perRow - 1) / perRow;
    const int width = std::max(1300, perRow * cell + 20);
    const int thumbsTop = height;
    height += thumbRows * cell + lists.size() * 20 + 10;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    painter.setFont(font);

    int y = 10;
    for (const auto& [name, sizes] : kShownSizes) {
        const int rowHeight = std::max(sizes.back() * zoom, 40);
        painter.setPen(Qt::black);
        painter.drawText(10, y + 12, name);
        int x = 130;
        // Each size on light and on dark ground at its real size, then enlarged without smoothing.
        for (int side : sizes) {
            const QImage image = Render(svgDir, name, side);
            painter.fillRect(x - 2, y - 2, side + 4, side + 4, QColor(0xEE, 0xEE, 0xEE));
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
        y += rowHeight + rowGap;
    }

    y = thumbsTop;
    for (const QString& list : lists) {
        painter.setPen(Qt::black);
        painter.drawText(10, y + 14, QStringLiteral("%1 (%2)").arg(list).arg(ThumbnailCount(list)));
        y += 20;
        const int count = ThumbnailCount(list);
        for (int i = 0; i < count; ++i) {
            const int cx = 10 + (i % perRow) * cell;
            const int cy = y + (i / perRow) * cell;
            painter.fillRect(cx, cy, cell - 4, cell - 4, QColor(0x64, 0x64, 0x64));
            painter.drawPixmap(cx + 2, cy + 2, Thumbnail(list, i));
        }
        y += ((count + perRow - 1) / perRow) * cell;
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
    if (args.size() >= 3 && args[1] == "sheet")
        return Sheet(args[2], args.size() > 3 ? args[3] : QString());
    if (args.size() == 5 && args[1] == "render") {
        const int side = args[3].toInt();
        const QPixmap pixmap = PicturePixmap(args[2], QSize(side, side));
        if (pixmap.isNull()) {
            std::fprintf(stderr, "No picture %s at size %s\n", qPrintable(args[2]), qPrintable(args[3]));
            return 1;
        }
        return pixmap.save(args[4]) ? 0 : 1;
    }
    std::fprintf(stderr, "Usage: %s sheet OUT.png [SVG_DIR] | render NAME SIZE OUT.png\n", argv[0]);
    return 2;
}
