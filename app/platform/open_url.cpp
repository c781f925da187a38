// Hands an address to the desktop, which opens it in the user's default web browser.
#include "platform/open_url.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenURL(std::string_view address) {
    if (address.empty())
        return;
    // Our addresses are well-formed ASCII with any escaping already done, so they pass through unchanged.
    const QString text = QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()));
    QDesktopServices::openUrl(QUrl(text));
}
