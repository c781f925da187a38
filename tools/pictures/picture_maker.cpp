// Trovella's picture maker: draws the pictures the windows show and the top lists' thumbnails into resources/,
// where the build packs them into the program as they are.
//   trovella_picture_maker RESOURCES_DIR           draws every picture; files that would not change stay untouched
//   trovella_picture_maker --check RESOURCES_DIR   draws every picture and says which files differ, lack or are
//                                                  left over; exits with 1 when any does
//   trovella_picture_maker --list RESOURCES_DIR    one line per top-list entry: list, index, motif, caption, title
//
// The windows' pictures come from resources/pictures/svg/<name>.svg and go to pictures/pixels/<name>/<side>.rgba,
// at each side they are shown and at twice it, as premultiplied RGBA bytes row after row: the program shows them
// without decoding anything. The thumbnails come from the titles of the top lists in Extra.xml and go to
// thumbnails/<image list>/<index>.png (80 × 80) and <index>@2x.png (160 × 160).
#include "drawing.h"
#include "motifs.h"
#include "thumbnail_painter.h"
#include "top_lists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Every picture the windows show, with the sides at which they show it.
const std::pair<const char*, std::vector<int>> kPictures[] = {
    {"window_icon", {16}},      {"graphics", {48}},   {"movies", {48}},         {"code", {48}},
    {"templates", {48}},        {"flash", {48}},      {"star", {24, 32}},       {"info_light", {16}},
    {"info_dark", {24}},        {"power", {24}},      {"share_facebook", {32}}, {"share_twitter", {32}},
    {"share_googleplus", {32}}, {"share_mail", {32}}, {"magnifier", {16}},      {"eraser", {16}},
    {"maker_logo", {48}},
};

// The folders the maker owns: every file in them is one it draws.
const char* const kOwnedFolders[] = {"pictures/pixels", "thumbnails"};

int Fail(const QString& message) {
    std::fprintf(stderr, "trovella_picture_maker: %s\n", qPrintable(message));
    return 1;
}

// Every picture as the bytes of its file, by its path below the resources folder.
bool DrawAll(const QDir& resources, const QList<TopList>& lists, QMap<QString, QByteArray>* pictures) {
    for (const auto& [name, sides] : kPictures) {
        const QString svg = resources.filePath(QStringLiteral("pictures/svg/%1.svg").arg(name));
        for (const int shown : sides) {
            for (const int side : {shown, 2 * shown}) {
                const QImage image = RenderSvg(svg, side);
                if (image.isNull()) {
                    Fail(QStringLiteral("cannot render %1").arg(svg));
                    return false;
                }
                const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
                pictures->insert(QStringLiteral("pictures/pixels/%1/%2.rgba").arg(name).arg(side),
                                 QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
            }
        }
    }
    for (const TopList& list : lists)
        for (int i = 0; i < list.titles.size(); ++i)
            for (const int scale : {1, 2})
                pictures->insert(
                    QStringLiteral("thumbnails/%1/%2%3.png").arg(list.imageList).arg(i).arg(scale == 2 ? "@2x" : ""),
                    PngBytes(PaintThumbnail(ThumbnailItem{list.imageList, list.titles[i], i}, scale)));
    return true;
}

// The files now in the maker's folders, by path below the resources folder.
QStringList ExistingPictures(const QDir& resources) {
    QStringList found;
    for (const char* folder : kOwnedFolders) {
        QDirIterator it(resources.filePath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(resources.relativeFilePath(it.next()));
    }
    return found;
}

// Pixels, not bytes, decide for a PNG file: another zlib may pack the same picture differently.
bool SamePicture(const QByteArray& drawn, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stored = file.readAll();
    if (!path.endsWith(QLatin1String(".png")))
        return stored == drawn;
    const QImage image = QImage::fromData(drawn, "PNG");
    return QImage::fromData(stored, "PNG").convertToFormat(image.format()) == image;
}

int Check(const QDir& resources, const QMap<QString, QByteArray>& pictures) {
    int problems = 0;
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        const QString path = resources.filePath(it.key());
        if (!QFile::exists(path)) {
            std::printf("missing %s\n", qPrintable(it.key()));
            ++problems;
        } else if (!SamePicture(it.value(), path)) {
            std::printf("differs %s\n", qPrintable(it.key()));
            ++problems;
        }
    }
    for (const QString& existing : ExistingPictures(resources)) {
        if (!pictures.contains(existing)) {
            std::printf("left over %s\n", qPrintable(existing));
            ++problems;
        }
    }
    if (problems > 0)
        std::printf("%d of the pictures in %s are stale: run trovella_picture_maker %s\n", problems,
                    qPrintable(resources.path()), qPrintable(resources.path()));
    return problems > 0 ? 1 : 0;
}

int Write(const QDir& resources, const QMap<QString, QByteArray>& pictures) {
    for (const QString& existing : ExistingPictures(resources))
        if (!pictures.contains(existing) && !QFile::remove(resources.filePath(existing)))
            return Fail(QStringLiteral("cannot remove %1").arg(resources.filePath(existing)));
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        const QString path = resources.filePath(it.key());
        if (!QDir().mkpath(QFileInfo(path).path()) || !WriteFile(path, it.value()))
            return 1;
    }
    return 0;
}

int List(const QList<TopList>& lists) {
    for (const TopList& list : lists)
        for (int i = 0; i < list.titles.size(); ++i)
            std::printf("%-14s %2d %-13s %-40s %s\n", qPrintable(list.imageList), i,
                        MotifName(ChooseMotif(list.titles[i], list.imageList)),
                        qPrintable(ThumbnailCaption(list.titles[i]).replace(u'\n', u'|')), qPrintable(list.titles[i]));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Text needs a font database, and so a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.size() == 3 ? args[1] : QString();
    if ((args.size() != 2 && args.size() != 3) || (args.size() == 3 && mode != "--check" && mode != "--list"))
        return Fail(QStringLiteral("usage: trovella_picture_maker [--check | --list] RESOURCES_DIR"));
    const QDir resources(QFileInfo(args.back()).absoluteFilePath());

    QFile catalog(resources.filePath(QStringLiteral("Extra.xml")));
    if (!catalog.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(catalog.fileName()));
    const QByteArray text = catalog.readAll();
    QList<TopList> lists;
    QString error;
    if (!ReadTopLists({text.constData(), static_cast<std::size_t>(text.size())}, &lists, &error))
        return Fail(QStringLiteral("%1: %2").arg(catalog.fileName(), error));
    if (mode == "--list")
        return List(lists);

    QMap<QString, QByteArray> pictures;
    if (!DrawAll(resources, lists, &pictures))
        return 1;
    return mode == "--check" ? Check(resources, pictures) : Write(resources, pictures);
}
