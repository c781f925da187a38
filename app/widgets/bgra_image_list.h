// Trovella: a numbered set of pictures of one size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

// Pictures are numbered from 0 in the order they were added. Each is fitted to the list's size when added
// (keeping its proportions, centred on transparency), and kept at the screen's pixel ratio and at 1, so that
// it stays crisp on high-density screens.
class TBGRAImageList {
public:
    TBGRAImageList(QString name, QSize size);

    const QString& Name() const { return m_name; }
    QSize Size() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    int Count() const { return static_cast<int>(m_icons.size()); }

    // Each returns the new picture's number.
    int Add(const QPixmap& picture);
    int Add(const QIcon& picture);

    // The picture at the screen's pixel ratio; a null pixmap for a number out of range.
    QPixmap Picture(int index) const;
    // The picture at every kept pixel ratio; a null icon for a number out of range.
    QIcon Icon(int index) const;

private:
    QPixmap Fit(const QIcon& source, qreal ratio) const;

    QString m_name;
    QSize m_size;
    std::vector<QIcon> m_icons;
    std::vector<QPixmap> m_pictures;
};
