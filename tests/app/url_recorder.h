// Records the addresses that the program hands to the desktop, in place of a browser.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TUrlRecorder : public QObject {
    Q_OBJECT

public:
    TUrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Record");
    }
    ~TUrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // The addresses as the desktop received them, byte for byte.
    QStringList Opened;

public slots:
    void Record(const QUrl& url) { Opened << QString::fromLatin1(url.toEncoded()); }
};
