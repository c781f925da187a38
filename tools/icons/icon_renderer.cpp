// Renders the program icon from its SVG drawing into the bitmap forms that desktops want: PNG files in an icon
// theme's size folders, a Windows .ico and a macOS .icns. Runs at build time; no external converter is needed.
//
//   trovella_icon_renderer <svg> png <theme-dir> <icon-name> <size>...   writes <theme-dir>/<N>x<N>/apps/<name>.png
//   trovella_icon_renderer <svg> ico <file>
//   trovella_icon_renderer <svg> icns <file>
#include "drawing.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

QByteArray Png(const QString& svg, int size) {
    return PngBytes(RenderSvg(svg, size));
}

void AppendLE(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void AppendBE32(QByteArray& out, quint32 value) {
    for (int i = 3; i >= 0; --i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// An .ico holds a directory of images; since Windows Vista each image may be a whole PNG file.
QByteArray Ico(const QString& svg) {
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        images.push_back(Png(svg, size));
    }
    QByteArray out;
    AppendLE(out, 0, 2);
    AppendLE(out, 1, 2); // icon, not cursor
    AppendLE(out, static_cast<quint32>(images.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const quint32 side = sizes[i] == 256 ? 0 : static_cast<quint32>(sizes[i]); // 0 stands for 256
        AppendLE(out, side, 1);
        AppendLE(out, side, 1);
        AppendLE(out, 0, 1);  // no palette
        AppendLE(out, 0, 1);  // reserved
        AppendLE(out, 1, 2);  // colour planes
        AppendLE(out, 32, 2); // bits per pixel
        AppendLE(out, static_cast<quint32>(images[i].size()), 4);
        AppendLE(out, offset, 4);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images) {
        out.append(image);
    }
    return out;
}

// An .icns is a list of typed chunks, big-endian; these chunk types carry PNG data.
QByteArray Icns(const QString& svg) {
    const std::pair<const char*, int> chunks[] = {{"icp4", 16},  {"icp5", 32},  {"icp6", 64},  {"ic07", 128},
                                                  {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};
    QByteArray body;
    for (const auto& [type, size] : chunks) {
        const QByteArray png = Png(svg, size);
        body.append(type, 4);
        AppendBE32(body, 8 + static_cast<quint32>(png.size()));
        body.append(png);
    }
    QByteArray out("icns");
    AppendBE32(out, 8 + static_cast<quint32>(body.size()));
    out.append(body);
    return out;
}

int Usage() {
    std::fputs("usage: trovella_icon_renderer <svg> png <theme-dir> <icon-name> <size>...\n"
               "       trovella_icon_renderer <svg> ico|icns <file>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application object; the tool never shows anything, so it needs no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        return Usage();
    }
    const QString& svg = args[1];
    if (RenderSvg(svg, 1).isNull()) {
        std::fprintf(stderr, "cannot read the drawing %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString& mode = args[2];
    if (mode == QLatin1String("ico")) {
        return WriteFile(args[3], Ico(svg)) ? 0 : 1;
    }
    if (mode == QLatin1String("icns")) {
        return WriteFile(args[3], Icns(svg)) ? 0 : 1;
    }
    if (mode != QLatin1String("png") || args.size() < 6) {
        return Usage();
    }
    const QString& themeDir = args[3];
    const QString& name = args[4];
    for (qsizetype i = 5; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "not an icon size: %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        if (!QDir().mkpath(dir) || !WriteFile(dir + QLatin1Char('/') + name + QStringLiteral(".png"), Png(svg, size))) {
            return 1;
        }
    }
    return 0;
}
