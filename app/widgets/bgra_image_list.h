// Trovella: a numbered set of pictures of one size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

// Pictures are numbered from 0 in the order they were added. Each is fitted to the list's size the first time it
// is asked for (keeping its proportions, centred on transparency), and kept at the screen's pixel ratio and at 1,
// so that it stays crisp on high-density screens. Fitting late keeps start-up quick: a list of thumbnails that
// is never shown is never decoded.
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
    // A picture read from a file (or resource) only when it is first asked for; a "@2x" twin serves dense screens.
    int AddFile(const QString& fileName);

    // The picture at the screen's pixel ratio; a null pixmap for a number out of range.
    QPixmap Picture(int index) const;
    // The picture at every kept pixel ratio; a null icon for a number out of range.
    QIcon Icon(int index) const;

private:
    struct TEntry {
        QIcon Source;     // null until loaded, for a picture added by file name
        QString FileName; // where a picture added by file name comes from
        QIcon Fitted;     // null until first asked for
        QPixmap AtScreen; // null until first asked for
    };

    QPixmap Fit(const QIcon& source, qreal ratio) const;
    const TEntry* Fitted(int index) const;

    QString m_name;
    QSize m_size;
    mutable std::vector<TEntry> m_entries;
};
