// Trovella thumbnail maker: draws one top-list entry's thumbnail from its title.
#pragma once

#include <QImage>
#include <QString>

struct TMarketplace;

struct ThumbnailItem {
    QString imageList; // the marketplace's image list, such as "Audiojungle"; it sets the accent colour
    QString title;     // the entry's title, references already replaced
    int index = 0;     // the entry's position in its list
};

// The row of the marketplace table whose image list this is; the first row for a name it does not know.
const TMarketplace& MarketplaceOf(const QString& imageList);

// The thumbnail, 80 × 80 pixels times `scale`, with a transparent margin outside its rounded corners. The same
// item and scale always give the same pixels.
QImage PaintThumbnail(const ThumbnailItem& item, int scale);

// The few words of the title that the thumbnail shows, at most two lines of them joined by a line break.
QString ThumbnailCaption(const QString& title);
