// Trovella: the system's font configuration, read on another core while the toolkit starts.
#pragma once

#include <thread>

// Reading the system's font configuration is the longest single step of start-up, and the toolkit's own start
// does not need it. Made before the application object, this reads it on another thread; Wait() returns once it
// has been read and must come before anything asks for a font, so that the toolkit finds it ready and never reads
// it a second time. Where the toolkit does not take its fonts from fontconfig, it does nothing.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    void Wait();

private:
    std::thread m_reader;
};
