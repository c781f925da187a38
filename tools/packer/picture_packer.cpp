// Trovella's picture packer: turns the PNG files in resources/ into what the program and its packages carry.
//   trovella_picture_packer pixels PNG OUT [PNG OUT]...   each picture as premultiplied pixels, row after row, each
//                                                        pixel an ARGB word in the building machine's byte order:
//                                                        the toolkit's own pixel format, which the program shows
//                                                        without decoding or converting anything
//   trovella_picture_packer palette PNG OUT [PNG OUT]...  each picture in 256 colours of its own: its width and
//                                                        height, the colours as premultiplied ARGB words, then
//                                                        each pixel's colour number, row after row, the words in
//                                                        the building machine's byte order; deflated by the
//                                                        resource compiler, a third of the bytes of the drawing
//   trovella_picture_packer ico OUT PNG...               a Windows icon holding the PNG images (sides up to 256)
//   trovella_picture_packer icns OUT PNG...              a macOS icon holding those PNG images it has a chunk
//                                                        type for (16, 32, 64, 128, 256, 512, 1024)
// Writes nothing when any input cannot be read.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "palette.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "trovella_picture_packer: %s\n", qPrintable(message));
    return 1;
}

struct TPng {
    QByteArray bytes;
    int side = 0;
};

// A square PNG image, or a side of 0 when the file is missing, not PNG or not square.
TPng ReadPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    TPng png{file.readAll()};
    QBuffer buffer(&png.bytes);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (size.isValid() && size.width() == size.height())
        png.side = size.width();
    return png;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
        file.commit())
        return true;
    Fail(QStringLiteral("cannot write %1").arg(path));
    return false;
}

// Reads the PNG file of each pair and writes what `pack` makes of it to the pair's second file; writes nothing when
// any picture cannot be read or packed.
int PackEach(const QStringList& args, const QString& mode, const std::function<QByteArray(const QImage&)>& pack) {
    if (args.isEmpty() || args.size() % 2 != 0)
        return Fail(QStringLiteral("%1 takes pairs of a PNG file and the file to write").arg(mode));
    std::vector<std::pair<QString, QByteArray>> outputs;
    for (qsizetype i = 0; i < args.size(); i += 2) {
        QImageReader reader(args[i], "png");
        const QImage image = reader.read();
        const QByteArray bytes = image.isNull() ? QByteArray() : pack(image);
        if (bytes.isEmpty())
            return Fail(QStringLiteral("cannot read %1").arg(args[i]));
        outputs.emplace_back(args[i + 1], bytes);
    }
    for (const auto& [path, bytes] : outputs)
        if (!Write(path, bytes))
            return 1;
    return 0;
}

// Each pixel one premultiplied ARGB word in the byte order of the machine that builds: the toolkit's own format
// there, and every build (the Windows one from Linux included) runs on a machine of the same byte order.
QByteArray PremultipliedRows(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

QByteArray Indexed(const QImage& picture) {
    const QImage image = InPalette(picture);
    const quint32 size[] = {static_cast<quint32>(image.width()), static_cast<quint32>(image.height())};
    QRgb colours[256] = {};
    for (int i = 0; i < image.colorCount(); ++i)
        colours[i] = qPremultiply(image.color(i));
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    bytes.append(reinterpret_cast<const char*>(colours), sizeof colours);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    return bytes;
}

void AppendLE(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendBE32(QByteArray& out, quint32 value) {
    for (int i = 3; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An .ico holds a directory of images; since Windows Vista each image may be a whole PNG file.
QByteArray Ico(const std::vector<TPng>& images) {
    QByteArray out;
    AppendLE(out, 0, 2);
    AppendLE(out, 1, 2); // icon, not cursor
    AppendLE(out, static_cast<quint32>(images.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const TPng& image : images) {
        const quint32 side = image.side == 256 ? 0 : static_cast<quint32>(image.side); // 0 stands for 256
        AppendLE(out, side, 1);
        AppendLE(out, side, 1);
        AppendLE(out, 0, 1);  // no palette
        AppendLE(out, 0, 1);  // reserved
        AppendLE(out, 1, 2);  // colour planes
        AppendLE(out, 32, 2); // bits per pixel
        AppendLE(out, static_cast<quint32>(image.bytes.size()), 4);
        AppendLE(out, offset, 4);
        offset += static_cast<quint32>(image.bytes.size());
    }
    for (const TPng& image : images)
        out.append(image.bytes);
    return out;
}

// The .icns chunk types that carry a PNG image, by side.
const std::pair<const char*, int> kIcnsChunks[] = {{"icp4", 16},  {"icp5", 32},  {"icp6", 64},  {"ic07", 128},
                                                   {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};

// An .icns is a list of typed chunks, big-endian. Empty when no image has a chunk type.
QByteArray Icns(const std::vector<TPng>& images) {
    QByteArray body;
    for (const auto& [type, side] : kIcnsChunks) {
        for (const TPng& image : images) {
            if (image.side != side)
                continue;
            body.append(type, 4);
            AppendBE32(body, 8 + static_cast<quint32>(image.bytes.size()));
            body.append(image.bytes);
            break;
        }
    }
    if (body.isEmpty())
        return {};
    QByteArray out("icns");
    AppendBE32(out, 8 + static_cast<quint32>(body.size()));
    out.append(body);
    return out;
}

int Icon(const QString& mode, const QString& output, const QStringList& inputs) {
    std::vector<TPng> images;
    for (const QString& path : inputs) {
        TPng png = ReadPng(path);
        if (png.side == 0)
            return Fail(QStringLiteral("not a square PNG image: %1").arg(path));
        if (mode == QLatin1String("ico") && png.side > 256)
            return Fail(QStringLiteral("an .ico holds images up to 256 pixels: %1").arg(path));
        images.push_back(std::move(png));
    }
    const QByteArray icon = mode == QLatin1String("ico") ? Ico(images) : Icns(images);
    if (images.empty() || icon.isEmpty())
        return Fail(QStringLiteral("no image for the %1 file").arg(mode));
    return Write(output, icon) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == QLatin1String("pixels"))
        return PackEach(args, mode, PremultipliedRows);
    if (mode == QLatin1String("palette"))
        return PackEach(args, mode, Indexed);
    if ((mode == QLatin1String("ico") || mode == QLatin1String("icns")) && !args.isEmpty())
        return Icon(mode, args.takeFirst(), args);
    return Fail(QStringLiteral("usage: trovella_picture_packer pixels PNG OUT [PNG OUT]... | palette PNG OUT "
                               "[PNG OUT]... | ico OUT PNG... | icns OUT PNG..."));
}
