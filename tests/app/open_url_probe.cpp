// Hands each address read from standard input, one a line, to the desktop through the program's one way out, and
// prints, one line each, whether the desktop took it ("opened" or "failed"). With "--longest" it prints the longest
// address the desktop takes instead.
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/open_url.h"

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--longest") == 0) {
        std::printf("%zu\n", LongestURL());
        return 0;
    }
    QGuiApplication application(argc, argv);
    // Read, not given as arguments: an address too long for the desktop is too long for a command line too.
    for (std::string address; std::getline(std::cin, address);)
        std::printf("%s\n", OpenURL(address) ? "opened" : "failed");
    // The browser is started detached; nothing waits for it.
    QTimer::singleShot(0, &application, &QGuiApplication::quit);
    return QGuiApplication::exec();
}
