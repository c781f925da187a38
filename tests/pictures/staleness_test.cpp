// The pictures' staleness check, run by the maker on a copy of the repository's pictures and their inputs: what it
// reports for each kind of change, and that it stays quiet for changes that leave the pictures as they are.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies what the maker reads and writes: resources/ and the maker's own folder.
bool CopyInputs(const QDir& to) {
    const QDir from(QStringLiteral(SOURCE_DIR));
    for (const char* folder : {"resources", "tools/pictures"}) {
        QDirIterator it(from.filePath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The path relative to the source tree is used again under the copy's root, so both
            // trees have the same layout and the maker finds its inputs where it expects them.
            const QString path = from.relativeFilePath(it.next());
            QFile copy(to.filePath(path));
            // Opening a file for writing does not create its folder, so mkpath has to come first;
            // it does nothing when the folder is already there.
            if (!to.mkpath(QFileInfo(path).path()) || !copy.open(QIODevice::WriteOnly) ||
                copy.write(Read(from.filePath(path))) < 0)
                return false;
        }
    }
    return true;
}

// A failed ASSERT leaves only this function, not the test that called it, though the test is still
// marked as failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Replaces the one occurrence of `text` in the file.
void Replace(const QDir& root, const char* path, const QByteArray& text, const QByteArray& by) {
    QByteArray bytes = Read(root.filePath(path));
    // Text that no longer occurs would leave the file as it was, and a case expecting silence
    // would then pass without having changed anything. Text occurring twice would change more than
    // the case describes.
    ASSERT_EQ(bytes.count(text), 1) << path << ": " << text.constData();
    Write(root.filePath(path), bytes.replace(text, by));
}

// The default exit code is neither the 0 of current pictures nor the 1 of stale ones, so a maker
// that crashed or ran out of time fails either expectation.
struct TRun {
    int exitCode = -1;
    QStringList lines;
};

TRun Maker(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(PICTURE_MAKER), args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Empty parts are skipped so that the line end after the last line does not count as a line,
    // and a silent run gives an empty list.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
}

// With --check the maker only reports on the tree at root; given the root alone, as in the last
// test, it draws the pictures again.
TRun Check(const QDir& root) {
    return Maker({QStringLiteral("--check"), root.path()});
}

// One row of the table below: make edits a fresh copy of the inputs, and reported is compared with
// the first line the check prints.
struct TChange {
    const char* what;
    std::function<void(const QDir&)> make;
    QString reported; // the one line the check reports, or empty when the pictures stay current
};

const char kStale[] = "changed since the pictures were drawn: ";

TEST(Staleness, ReportsWhatChangedAndOnlyThat) {
    const TChange changes[] = {
        {"nothing", [](const QDir&) {}, {}},
        {"a drawing", [](const QDir& root) { Replace(root, "resources/pictures/svg/star.svg", "#FFE978", "#FFE979"); },
         kStale + QStringLiteral("resources/pictures/svg/star.svg")},
        {"the maker's code",
         [](const QDir& root) {
             // An added comment draws nothing different, yet it must be reported: the maker's
             // sources count by their text, not by their effect.
             Write(root.filePath("tools/pictures/motifs.cpp"),
                   Read(root.filePath("tools/pictures/motifs.cpp")) + "// one more line\n");
         },
         kStale + QStringLiteral("tools/pictures/motifs.cpp")},
        {"a new file of the maker",
         [](const QDir& root) { Write(root.filePath("tools/pictures/more.h"), "#pragma once\n"); },
         QStringLiteral("new since the pictures were drawn: tools/pictures/more.h")},
        {"an icon size in a window definition",
         [](const QDir& root) {
             // The report names the pictures the definitions show, not the .ui file itself. That
             // is why the later change of a button's text in the same file stays quiet.
             Replace(root, "resources/info_box.ui", "<width>24</width><height>24</height>",
                     "<width>20</width><height>20</height>");
         },
         kStale + QStringLiteral("<pictures shown by resources/*.ui>")},
        {"the picture a window definition names",
         [](const QDir& root) {
             Replace(root, "resources/info_box.ui", "<string notr=\"true\">maker_logo</string>",
                     "<string notr=\"true\">star</string>");
         },
         kStale + QStringLiteral("<pictures shown by resources/*.ui>")},
        {"a top-list title",
         [](const QDir& root) { Replace(root, "resources/Extra.xml", ">WarPlanes<", ">WarPlanez<"); },
         kStale + QStringLiteral("<top lists of resources/Extra.xml, marketplace colours>")},
        {"another setting in a window definition",
         [](const QDir& root) { Replace(root, "resources/info_box.ui", ">Close<", ">Shut<"); },
         {}},
        {"a top-list address",
         [](const QDir& root) { Replace(root, "resources/Extra.xml", "/warplanes/361478", "/warplanes/361479"); },
         {}},
        {"line ends turned into CR LF",
         [](const QDir& root) {
             // A drawing and a source file are both converted, since the check must disregard line
             // ends in either kind of input.
             for (const char* path : {"resources/pictures/svg/star.svg", "tools/pictures/motifs.cpp"})
                 Write(root.filePath(path), Read(root.filePath(path)).replace("\n", "\r\n"));
         },
         {}},
        {"a drawn file changed",
         [](const QDir& root) {
             // The replacement is itself a valid thumbnail, so only a comparison with what was
             // drawn for this very path can tell that it is wrong.
             Write(root.filePath("resources/thumbnails/Activeden/0.png"),
                   Read(root.filePath("resources/thumbnails/Activeden/1.png")));
         },
         QStringLiteral("differs from what was drawn: resources/thumbnails/Activeden/0.png")},
        {"a drawn file lost",
         [](const QDir& root) { ASSERT_TRUE(QFile::remove(root.filePath("resources/pictures/windows/star/24.png"))); },
         QStringLiteral("missing: resources/pictures/windows/star/24.png")},
        {"a file the maker did not draw",
         [](const QDir& root) {
             Write(root.filePath("resources/pictures/program_icon/20.png"),
                   Read(root.filePath("resources/pictures/program_icon/16.png")));
         },
         QStringLiteral("not drawn by the maker: resources/pictures/program_icon/20.png")},
    };
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change gets its own directory and copy, so no edit carries over into the next case
        // and adds a line to its report.
        QTemporaryDir dir;
        const QDir root(dir.path());
        ASSERT_TRUE(CopyInputs(root));
        change.make(root);
        const TRun run = Check(root);
        const std::string report = run.lines.join(u'\n').toStdString();
        if (change.reported.isEmpty()) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(report, "");
        } else {
            EXPECT_EQ(run.exitCode, 1) << report;
            // The report has the line for the change and one closing line, whose text is not
            // compared. A second finding would make three lines. ASSERT also keeps lines[0] from
            // being read when the list is empty.
            ASSERT_EQ(run.lines.size(), 2) << report;
            EXPECT_EQ(run.lines[0].toStdString(), change.reported.toStdString());
        }
    }
}

// Drawing again after a change records what the check then accepts, and redraws the changed picture.
TEST(Staleness, DrawingAgainMakesThePicturesCurrent) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(CopyInputs(root));
    const QString star = root.filePath(QStringLiteral("resources/pictures/windows/star/24.png"));
    const QByteArray before = Read(star);
    Replace(root, "resources/pictures/svg/star.svg", "#FFE978", "#3040FF");
    // A leftover at a side the maker does not draw: the redraw has to remove it, not just
    // overwrite its own files.
    Write(root.filePath("resources/pictures/windows/star/20.png"), before);
    // The check has to object first; otherwise its acceptance after the redraw would prove
    // nothing.
    ASSERT_EQ(Check(root).exitCode, 1);
    EXPECT_EQ(Maker({root.path()}).exitCode, 0);
    const TRun after = Check(root);
    EXPECT_EQ(after.exitCode, 0) << after.lines.join(u'\n').toStdString();
    // The colour went from yellow to blue, so unchanged bytes would mean that the maker updated
    // its record without redrawing the star.
    EXPECT_NE(Read(star), before);
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("resources/pictures/windows/star/20.png"))));
}

} // namespace
