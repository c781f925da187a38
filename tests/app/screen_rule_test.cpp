// The main window opens maximised exactly when the whole desktop is 800 pixels wide, and otherwise whole on its
// screen.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Desktop {
    const char* name;
    const char* screens; // the offscreen platform's screens, as JSON, in device pixels
    const char* scale;   // the scale factor of the whole desktop
    int width;           // of the desktop, in logical pixels
    bool maximised;
    int left, top; // where the window opens when it is not maximised
};

// The window opens at its designed place, 288,154, when it fits there whole on the screen holding that place;
// otherwise at the nearest place where it fits.
const Desktop Desktops[] = {
    {"exactly800", R"([{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600}])", "1", 800, true, 0, 0},
    {"narrower799", R"([{"name": "a", "x": 0, "y": 0, "width": 799, "height": 600}])", "1", 799, false, 0, 120},
    {"wider801", R"([{"name": "a", "x": 0, "y": 0, "width": 801, "height": 600}])", "1", 801, false, 1, 120},
    {"common1024", R"([{"name": "a", "x": 0, "y": 0, "width": 1024, "height": 768}])", "1", 1024, false, 224, 154},
    {"roomy1280", R"([{"name": "a", "x": 0, "y": 0, "width": 1280, "height": 1024}])", "1", 1280, false, 288, 154},
    {"800besideAnother",
     R"([{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600},
         {"name": "b", "x": 800, "y": 0, "width": 1024, "height": 768}])",
     "1", 1824, false, 0, 120},
    {"two400s",
     R"([{"name": "a", "x": 0, "y": 0, "width": 400, "height": 600},
         {"name": "b", "x": 400, "y": 0, "width": 400, "height": 600}])",
     "1", 800, true, 0, 0},
    {"scaled2", R"([{"name": "a", "x": 0, "y": 0, "width": 2000, "height": 1200}])", "2", 1000, false, 200, 120},
    {"scaled2to800", R"([{"name": "a", "x": 0, "y": 0, "width": 1600, "height": 1000}])", "2", 800, true, 0, 0},
    {"scaled125", R"([{"name": "a", "x": 0, "y": 0, "width": 1280, "height": 1024}])", "1.25", 1024, false, 224, 154},
    {"scaled125wide", R"([{"name": "a", "x": 0, "y": 0, "width": 1920, "height": 1080}])", "1.25", 1536, false, 288,
     154},
};

TEST(ScreenRule, MaximisedOnAnEightHundredPixelDesktopElsewhereWhollyOnScreen) {
    QDir().mkpath(QStringLiteral(SCREENS_DIR));
    for (const Desktop& desktop : Desktops) {
        SCOPED_TRACE(desktop.name);
        const QString config = QStringLiteral(SCREENS_DIR "/") + QString::fromLatin1(desktop.name) + ".json";
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(R"({"screens": )") + desktop.screens + "}");
        file.close();

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(desktop.scale));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(SCREEN_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList report = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().split(u' ');
        ASSERT_EQ(report.size(), 5);
        // A fixed size would keep a window manager from maximising the window, so only the designed size is fixed.
        const QString expected = QStringLiteral("virtual=%1 maximised=%2 fixed=%3 width=%4")
                                     .arg(desktop.width)
                                     .arg(desktop.maximised ? 1 : 0)
                                     .arg(desktop.maximised ? 0 : 1)
                                     .arg(desktop.maximised ? desktop.width : 800);
        EXPECT_EQ(report.mid(0, 4).join(u' ').toStdString(), expected.toStdString());
        if (!desktop.maximised) {
            EXPECT_EQ(report[4].toStdString(),
                      QStringLiteral("place=%1,%2").arg(desktop.left).arg(desktop.top).toStdString());
        }
    }
}

} // namespace
