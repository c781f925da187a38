// Trovella picture maker: the record of what the pictures were drawn from and what was drawn, by digest.
#include "manifest.h"

#include <QCryptographicHash>
#include <QList>

namespace {

// Keeps a text record of digests by file name, in one map for inputs and one for outputs, and
// tells how two such records differ. ManifestText writes a line of kind, digest and name for each
// entry, and ParseManifest reads those lines back. Differences then sets the parsed record against
// a fresh one, map by map.
const char kHeader[] =
    "# What trovella_picture_maker drew the pictures from (\"from\") and the files it wrote (\"drew\"),\n"
    "# by SHA-256. The test pictures.up_to_date compares it with the repository.\n";

void AppendSection(QByteArray* text, const char* kind, const QMap<QString, QByteArray>& digests) {
    // The map iterates in key order, so equal manifests give the same text byte for byte.
    for (auto it = digests.constBegin(); it != digests.constEnd(); ++it)
        *text += kind + (' ' + it.value()) + ' ' + it.key().toUtf8() + '\n';
}

// Lines telling where `now` departs from `recorded`, in the words given for a changed, an added and a lost entry.
void Compare(const QMap<QString, QByteArray>& recorded, const QMap<QString, QByteArray>& now, const char* changed,
             const char* added, const char* lost, QStringList* lines) {
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        const auto before = recorded.constFind(it.key());
        if (before == recorded.constEnd())
            lines->append(QLatin1String(added) + ' ' + it.key());
        else if (*before != it.value())
            lines->append(QLatin1String(changed) + ' ' + it.key());
    }
    // The first pass sees only names present now, so lost ones need a pass over the record.
    for (auto it = recorded.constBegin(); it != recorded.constEnd(); ++it)
        if (!now.contains(it.key()))
            lines->append(QLatin1String(lost) + ' ' + it.key());
}

} // namespace

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray TextDigest(const QByteArray& bytes) {
    // Without carriage returns, a text has the same digest with Windows and Unix line ends. The
    // copy is there because replace works in place.
    return Digest(QByteArray(bytes).replace('\r', QByteArray()));
}

QByteArray ManifestText(const TManifest& manifest) {
    QByteArray text = kHeader;
    AppendSection(&text, "from", manifest.inputs);
    AppendSection(&text, "drew", manifest.outputs);
    return text;
}

// On false, the manifest keeps the entries read before the bad line.
bool ParseManifest(const QByteArray& text, TManifest* manifest) {
    *manifest = {};
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray bare = QByteArray(line).replace('\r', QByteArray());
        if (bare.isEmpty() || bare.startsWith('#'))
            continue;
        const QList<QByteArray> fields = bare.split(' ');
        // A SHA-256 digest is 32 bytes, hence 64 hex digits.
        if (fields.size() < 3 || fields[1].size() != 64)
            return false;
        // The name is the whole rest of the line, so it may hold spaces: after "from" it starts at
        // 4 + 64 + 2 = 70.
        const QString name = QString::fromUtf8(bare.mid(fields[0].size() + fields[1].size() + 2));
        if (fields[0] == "from")
            manifest->inputs.insert(name, fields[1]);
        else if (fields[0] == "drew")
            manifest->outputs.insert(name, fields[1]);
        else
            return false;
    }
    return true;
}

QStringList Differences(const TManifest& recorded, const TManifest& now) {
    // Stays empty when the two manifests agree.
    QStringList lines;
    Compare(recorded.inputs, now.inputs, "changed since the pictures were drawn:", "new since the pictures were drawn:",
            "gone since the pictures were drawn:", &lines);
    Compare(recorded.outputs, now.outputs,
            "differs from what was drawn:", "not drawn by the maker:", "missing:", &lines);
    return lines;
}
