// Trovella: a numbered set of pictures of one size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

// The picture in a file (or resource), read in the format its name ends in: ".indexed" for a picture in 256 colours
// of its own as the picture packer writes it, any other through the toolkit's image readers. A null image when the
// file is missing or not such a picture.
QImage ReadPictureFile(const QString& fileName);

// Pictures are numbered from 0 in the order they were added. Each is fitted to the list's size at a pixel ratio the
// first time it is asked for there (keeping its proportions, centred on transparency), and kept, so that it stays
// crisp on high-density screens. Fitting late keeps start-up and a list's first showing quick: a thumbnail that is
// never painted is never decoded, and a screen of one density never decodes the pictures made for another.
class TBGRAImageList {
public:
    TBGRAImageList(QString name, QSize size);

    const QString& Name() const { return m_name; }
    QSize Size() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    int Count() const { return static_cast<int>(m_entries.size()); }

    // Each returns the new picture's number.
    int Add(const QPixmap& picture);
    int Add(const QIcon& picture);
    // A picture read from a file (or resource) only when it is first asked for; a "@2x" twin serves screens at
    // least half as dense again.
    int AddFile(const QString& fileName);

    // The picture at a pixel ratio, that of the device it is painted on; a null pixmap for a number out of range.
    QPixmap Picture(int index, qreal ratio) const;
    // The picture at the screen's pixel ratio.
    QPixmap Picture(int index) const;

private:
    struct TEntry {
        QIcon Source;     // for a picture added as a pixmap or icon
        QString FileName; // for a picture added by file name
        // One for each pixel ratio it was asked for at; a screen of one density asks at one.
        std::vector<QPixmap> Fitted;
    };

    QPixmap Fit(QPixmap best, qreal ratio) const;

    QString m_name;
    QSize m_size;
    mutable std::vector<TEntry> m_entries;
};
