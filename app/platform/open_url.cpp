// Hands an address to the desktop, which opens it in the user's default web browser.
#include "platform/open_url.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <limits>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

bool OpenURL(std::string_view address) {
    if (address.empty())
        return false;
    // Our addresses are well-formed ASCII with any escaping already done, so they pass through unchanged.
    const QString text = QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()));
    return QDesktopServices::openUrl(QUrl(text));
}

std::size_t LongestURL() {
#ifdef Q_OS_LINUX
    // The address is one argument of the opener the desktop starts (xdg-open), and the kernel takes no argument
    // longer than 32 pages, its terminating zero included.
    return 32 * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1;
#else
    return std::numeric_limits<std::size_t>::max();
#endif
}
