// Trovella thumbnail maker: writes one thumbnail per top-list entry, and the resource list that names them.
//   trovella_thumbnail_maker TOP_LISTS.xml OUT_DIR    thumbnails of every entry of the catalog
//   trovella_thumbnail_maker --list TOP_LISTS.xml     one line per entry: list, index, motif, caption, title
// OUT_DIR receives <ImageList>/<index>.png (80 × 80), <ImageList>/<index>@2x.png (160 × 160) and
// thumbnails.qrc, which puts them under ":/thumbnails/<ImageList>/".
#include "motifs.h"
#include "thumbnail_painter.h"
#include "top_lists.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// Reads the top-list catalog, then either prints one line per entry or paints two PNG files per
// entry together with a resource list that names them. main passes the catalog's bytes to
// ReadTopLists and loops over the lists it fills in. Png encodes a picture in memory so that
// WriteIfChanged can compare it with the file on disk before writing. The resource list is written
// last, after the pictures it names.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    // A file that already holds these bytes keeps its modification time, so build steps that
    // depend on it have nothing to redo.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    // Closed before the replacement, since some systems refuse to replace a file that is still
    // open.
    existing.close();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit moves it into place; if a step fails, the
    // old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const QString& message) {
    std::fprintf(stderr, "trovella_thumbnail_maker: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Text needs a font database, and so a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as an argument, so both forms come to three.
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: trovella_thumbnail_maker TOP_LISTS.xml OUT_DIR | --list TOP_LISTS.xml"));
    const bool listing = args[1] == QLatin1String("--list");
    const QString sourcePath = listing ? args[2] : args[1];

    QList<TopList> lists;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(sourcePath));
    QString error;
    if (!ReadTopLists(source.readAll(), &lists, &error))
        return Fail(QStringLiteral("%1: %2").arg(sourcePath, error));
    // ReadTopLists accepts a text without lists, so emptiness is checked here, before a resource
    // list naming nothing could be written.
    if (lists.isEmpty())
        return Fail(QStringLiteral("%1: no top lists in it").arg(sourcePath));

    if (listing) {
        for (const TopList& list : lists)
            for (int i = 0; i < list.titles.size(); ++i)
                std::printf("%-14s %2d %-13s %-40s %s\n", qPrintable(list.imageList), i,
                            MotifName(ChooseMotif(list.titles[i], list.imageList)),
                            qPrintable(ThumbnailCaption(list.titles[i]).replace(u'\n', u'|')),
                            qPrintable(list.titles[i]));
        return 0;
    }

    const QDir out(args[2]);
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/thumbnails\">\n";
    for (const TopList& list : lists) {
        if (!out.mkpath(list.imageList))
            return Fail(QStringLiteral("cannot create %1").arg(out.filePath(list.imageList)));
        for (int i = 0; i < list.titles.size(); ++i) {
            for (int scale : {1, 2}) {
                const QString name =
                    QStringLiteral("%1/%2%3.png").arg(list.imageList).arg(i).arg(scale == 2 ? "@2x" : "");
                const QImage image = PaintThumbnail(ThumbnailItem{list.imageList, list.titles[i], i}, scale);
                if (!WriteIfChanged(out.filePath(name), Png(image)))
                    return Fail(QStringLiteral("cannot write %1").arg(out.filePath(name)));
                qrc += "    <file>" + name.toUtf8() + "</file>\n";
            }
        }
    }
    qrc += "  </qresource>\n</RCC>\n";
    if (!out.mkpath(".") || !WriteIfChanged(out.filePath("thumbnails.qrc"), qrc))
        return Fail(QStringLiteral("cannot write %1").arg(out.filePath("thumbnails.qrc")));
    return 0;
}
