// The main window opens maximised exactly when the whole desktop is 800 pixels wide.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Desktop {
    const char* name;
    const char* screens; // the offscreen platform's screens, as JSON
    int width;
    bool maximised;
};

const Desktop Desktops[] = {
    {"exactly800", R"([{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600}])", 800, true},
    {"narrower799", R"([{"name": "a", "x": 0, "y": 0, "width": 799, "height": 600}])", 799, false},
    {"wider801", R"([{"name": "a", "x": 0, "y": 0, "width": 801, "height": 600}])", 801, false},
    {"common1024", R"([{"name": "a", "x": 0, "y": 0, "width": 1024, "height": 768}])", 1024, false},
    {"800besideAnother",
     R"([{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600},
         {"name": "b", "x": 800, "y": 0, "width": 1024, "height": 768}])",
     1824, false},
    {"two400s",
     R"([{"name": "a", "x": 0, "y": 0, "width": 400, "height": 600},
         {"name": "b", "x": 400, "y": 0, "width": 400, "height": 600}])",
     800, true},
};

TEST(ScreenRule, MaximisedOnlyOnAnEightHundredPixelDesktop) {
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
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(SCREEN_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QString report = QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
        // A fixed size would keep a window manager from maximising the window, so only the designed size is fixed.
        const QString expected = QStringLiteral("virtual=%1 maximised=%2 fixed=%3 width=%4")
                                     .arg(desktop.width)
                                     .arg(desktop.maximised ? 1 : 0)
                                     .arg(desktop.maximised ? 0 : 1)
                                     .arg(desktop.maximised ? desktop.width : 800);
        EXPECT_EQ(report.toStdString(), expected.toStdString());
    }
}

} // namespace
