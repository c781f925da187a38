// Trovella picture maker: the record of what the pictures were drawn from and what was drawn, by digest. A check
// against it reads files and compares digests only, so it gives the same answer on every machine, whatever its
// fonts or its version of Qt's renderer.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

struct TManifest {
    QMap<QString, QByteArray> inputs;  // name of an input (a path, or a name for data read from files) → digest
    QMap<QString, QByteArray> outputs; // path of a drawn file → digest of its bytes
};

// SHA-256 of the bytes, in hex.
QByteArray Digest(const QByteArray& bytes);

// Digest of a text file's bytes with its CRs dropped: a checkout may turn LF line ends into CR LF.
QByteArray TextDigest(const QByteArray& bytes);

QByteArray ManifestText(const TManifest& manifest);

// False when the text is not a manifest.
bool ParseManifest(const QByteArray& text, TManifest* manifest);

// One line for each input that changed, came or went since `recorded`, and for each drawn file that differs from
// it, is missing or is not recorded; empty when the two agree.
QStringList Differences(const TManifest& recorded, const TManifest& now);
