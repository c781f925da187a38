// Trovella's picture maker: draws every picture of the program into resources/ as PNG files, and records in
// resources/pictures/manifest.txt what it drew them from and what it wrote.
//   trovella_picture_maker SOURCE_DIR           draws every picture; files whose pixels would not change stay
//                                               untouched
//   trovella_picture_maker --check SOURCE_DIR   compares the manifest with the inputs and the files, without
//                                               drawing; says what changed and exits with 1 when anything did
//   trovella_picture_maker --list SOURCE_DIR    one line per top-list entry: list, index, motif, caption, title
// SOURCE_DIR is the repository's top folder.
//
// What it draws:
// - the windows' pictures, from resources/pictures/svg/<name>.svg to resources/pictures/windows/<name>/<side>.png,
//   at each side a window definition (resources/*.ui) shows them and at twice it, for dense screens;
// - the program icon, from resources/pictures/svg/program_icon.svg to resources/pictures/program_icon/<side>.png;
// - the thumbnails, from the titles of the top lists in resources/Extra.xml to
//   resources/thumbnails/<image list>/<index>.png (80 × 80) and <index>@2x.png (160 × 160).
// The build packs these files into the program and its packages as they are; it draws nothing.
#include "drawing.h"
#include "manifest.h"
#include "marketplaces.h"
#include "motifs.h"
#include "shown_pictures.h"
#include "thumbnail_painter.h"
#include "top_lists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

namespace {

// The program icon's sides: desktops' icon themes and Windows' .ico take those up to 256, macOS's .icns those
// from 16 to 1024 that it has a chunk type for.
const int kProgramIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512, 1024};

// The folders the maker owns: every file in them is one it draws.
const char kWindowPictures[] = "resources/pictures/windows";
const char kProgramIcon[] = "resources/pictures/program_icon";
const char kThumbnails[] = "resources/thumbnails";
const char* const kOwnedFolders[] = {kWindowPictures, kProgramIcon, kThumbnails};
const char kManifest[] = "resources/pictures/manifest.txt";
const char kDrawings[] = "resources/pictures/svg";

// The names under which the manifest keeps what the maker reads out of other files.
const char kShownInput[] = "<pictures shown by resources/*.ui>";
const char kTopListsInput[] = "<top lists of resources/Extra.xml, marketplace colours>";

int Fail(const QString& message) {
    std::fprintf(stderr, "trovella_picture_maker: %s\n", qPrintable(message));
    return 1;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths below `root` of the files in `folder`, and in its subfolders when `deep`, that pass the name filter.
QStringList FilesIn(const QDir& root, const QString& folder, const QStringList& filter, bool deep) {
    QStringList found;
    QDirIterator it(root.filePath(folder), filter, QDir::Files,
                    deep ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        found.append(root.relativeFilePath(it.next()));
    return found;
}

// What the maker draws from: the window definitions' pictures with their sides, the top lists.
struct TSources {
    QMap<QString, QList<int>> shown;
    QList<TopList> lists;
};

bool ReadSources(const QDir& root, TSources* sources, QString* error) {
    QStringList definitions;
    for (const QString& path : FilesIn(root, QStringLiteral("resources"), {QStringLiteral("*.ui")}, false))
        definitions.append(root.filePath(path));
    if (!ReadShownPictures(definitions, &sources->shown, error))
        return false;
    const QString catalog = root.filePath(QStringLiteral("resources/Extra.xml"));
    const QByteArray text = ReadFile(catalog);
    if (!ReadTopLists({text.constData(), static_cast<std::size_t>(text.size())}, &sources->lists, error)) {
        *error = QStringLiteral("%1: %2").arg(catalog, *error);
        return false;
    }
    return true;
}

// The inputs' digests: the drawings and the maker's own files byte for byte, and of the window definitions and
// the catalog only what the maker reads from them, so that other changes to those files leave the pictures current.
QMap<QString, QByteArray> InputDigests(const QDir& root, const TSources& sources) {
    QMap<QString, QByteArray> digests;
    const QStringList files = FilesIn(root, QLatin1String(kDrawings), {QStringLiteral("*.svg")}, false) +
                              FilesIn(root, QStringLiteral("tools/pictures"), {}, true);
    for (const QString& path : files)
        digests.insert(path, TextDigest(ReadFile(root.filePath(path))));
    QByteArray shown;
    for (auto it = sources.shown.constBegin(); it != sources.shown.constEnd(); ++it) {
        shown += it.key().toUtf8();
        for (const int side : it.value())
            shown += ' ' + QByteArray::number(side);
        shown += '\n';
    }
    digests.insert(QLatin1String(kShownInput), Digest(shown));
    QByteArray lists;
    for (const TMarketplace& market : Marketplaces)
        lists += QByteArray(market.ImageList.data(), std::ssize(market.ImageList)) + ' ' +
                 QByteArray::number(market.Accent, 16) + ' ' + QByteArray::number(market.HueStart) + ' ' +
                 QByteArray::number(int{market.SellsSound}) + '\n';
    for (const TopList& list : sources.lists)
        lists += (list.imageList + u'\n' + list.titles.join(u'\n') + u'\n').toUtf8();
    digests.insert(QLatin1String(kTopListsInput), Digest(lists));
    return digests;
}

// The digests of the files now in the maker's folders.
QMap<QString, QByteArray> OutputDigests(const QDir& root) {
    QMap<QString, QByteArray> digests;
    for (const char* folder : kOwnedFolders)
        for (const QString& path : FilesIn(root, QLatin1String(folder), {}, true))
            digests.insert(path, Digest(ReadFile(root.filePath(path))));
    return digests;
}

// Every picture as the bytes of its PNG file, by its path below the source folder.
bool DrawAll(const QDir& root, const TSources& sources, QMap<QString, QByteArray>* pictures) {
    const auto draw = [&](const QString& name, int side, const QString& path) {
        const QString svg = root.filePath(QStringLiteral("%1/%2.svg").arg(QLatin1String(kDrawings), name));
        const QImage image = RenderSvg(svg, side);
        if (image.isNull()) {
            Fail(QStringLiteral("cannot draw %1").arg(svg));
            return false;
        }
        pictures->insert(path, PngBytes(image));
        return true;
    };
    for (auto it = sources.shown.constBegin(); it != sources.shown.constEnd(); ++it)
        for (const int shown : it.value())
            for (const int side : {shown, 2 * shown})
                if (!draw(it.key(), side, QStringLiteral("%1/%2/%3.png").arg(kWindowPictures, it.key()).arg(side)))
                    return false;
    for (const int side : kProgramIconSides)
        if (!draw(QStringLiteral("program_icon"), side, QStringLiteral("%1/%2.png").arg(kProgramIcon).arg(side)))
            return false;
    for (const TopList& list : sources.lists)
        for (int i = 0; i < list.titles.size(); ++i)
            for (const int scale : {1, 2})
                pictures->insert(QStringLiteral("%1/%2/%3%4.png")
                                     .arg(kThumbnails, list.imageList)
                                     .arg(i)
                                     .arg(scale == 2 ? "@2x" : ""),
                                 PngBytes(PaintThumbnail(ThumbnailItem{list.imageList, list.titles[i], i}, scale)));
    return true;
}

// Pixels, not bytes, decide whether a PNG file must be written again: another zlib may pack the same picture
// differently, and the manifest records the bytes that are kept.
bool SamePicture(const QByteArray& drawn, const QString& path) {
    const QByteArray stored = ReadFile(path);
    if (stored == drawn)
        return true;
    const QImage image = QImage::fromData(drawn, "PNG");
    const QImage kept = QImage::fromData(stored, "PNG");
    return !kept.isNull() && kept.convertToFormat(image.format()) == image;
}

int Check(const QDir& root, const QMap<QString, QByteArray>& inputs) {
    TManifest recorded;
    if (!ParseManifest(ReadFile(root.filePath(QLatin1String(kManifest))), &recorded))
        return Fail(QStringLiteral("%1 cannot be read").arg(kManifest));
    const QStringList differences = Differences(recorded, {inputs, OutputDigests(root)});
    for (const QString& line : differences)
        std::printf("%s\n", qPrintable(line));
    if (differences.isEmpty())
        return 0;
    std::printf("The pictures are stale: run trovella_picture_maker %s\n", qPrintable(root.path()));
    return 1;
}

int Write(const QDir& root, const TSources& sources, const QMap<QString, QByteArray>& inputs) {
    QMap<QString, QByteArray> pictures;
    if (!DrawAll(root, sources, &pictures))
        return 1;
    for (const QString& existing : OutputDigests(root).keys())
        if (!pictures.contains(existing) && !QFile::remove(root.filePath(existing)))
            return Fail(QStringLiteral("cannot remove %1").arg(root.filePath(existing)));
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        const QString path = root.filePath(it.key());
        if (SamePicture(it.value(), path))
            continue;
        if (!QDir().mkpath(QFileInfo(path).path()) || !WriteFile(path, it.value()))
            return 1;
    }
    return WriteFile(root.filePath(QLatin1String(kManifest)), ManifestText({inputs, OutputDigests(root)})) ? 0 : 1;
}

int List(const QList<TopList>& lists) {
    for (const TopList& list : lists)
        for (int i = 0; i < list.titles.size(); ++i)
            std::printf("%-14s %2d %-13s %-40s %s\n", qPrintable(list.imageList), i,
                        MotifName(ChooseMotif(list.titles[i], MarketplaceOf(list.imageList))),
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
        return Fail(QStringLiteral("usage: trovella_picture_maker [--check | --list] SOURCE_DIR"));
    const QDir root(QFileInfo(args.back()).absoluteFilePath());

    TSources sources;
    QString error;
    if (!ReadSources(root, &sources, &error))
        return Fail(error);
    if (mode == "--list")
        return List(sources.lists);
    const QMap<QString, QByteArray> inputs = InputDigests(root, sources);
    return mode == "--check" ? Check(root, inputs) : Write(root, sources, inputs);
}
