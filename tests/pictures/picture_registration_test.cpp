// The pictures' resources are there as soon as the program runs, before any function of pictures.h is called:
// this program links the library and calls none of them.
#include <QFile>
#include <gtest/gtest.h>

TEST(PictureRegistration, ResourcesAreRegisteredWithoutAnyCall) {
    for (const char* path : {":/pictures/star.svg", ":/pictures/window_icon.svg", ":/thumbnails/Activeden/0.png",
                             ":/thumbnails/Photodune/9.png"}) {
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        EXPECT_GT(file.size(), 100) << path;
    }
}
