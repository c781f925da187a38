// Trovella: the system's font configuration, read on another core while the toolkit starts.
#include "platform/font_warm_up.h"

#include <system_error>

#if TROVELLA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontWarmUp::TFontWarmUp() {
#if TROVELLA_HAVE_FONTCONFIG
    try {
        // fontconfig loads its configuration once per process, safely from any thread.
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself when it first needs a font.
    }
#endif
}

TFontWarmUp::~TFontWarmUp() {
    Wait();
}

void TFontWarmUp::Wait() {
    if (m_reader.joinable())
        m_reader.join();
}
