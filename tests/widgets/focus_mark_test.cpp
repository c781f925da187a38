// Trovella widget tests: the focus marks, on screens of several scale factors.
#include "pixel_helpers.h"
#include "widgets/bgra_button.h"
#include "widgets/focus_mark.h"

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QtMath>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QIcon Square(QSize size) {
    QPixmap picture(size);
    picture.fill(QColor(0x2060A0));
    return QIcon(picture);
}

// Every side of a ring is as wide as the others, at least the mark's width to the device pixel, and stands out
// at 3:1 from what lies on either side of it.
void ExpectEvenAndContrasting(const std::array<TMarkSide, 4>& sides, qreal ratio) {
    const char* names[] = {"top", "bottom", "left", "right"};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const TMarkSide& side = sides[i];
        EXPECT_EQ(side.Width, sides[0].Width);
        EXPECT_GE(side.Width, qFloor(FocusMarkWidth * ratio));
        EXPECT_GE(ContrastRatio(QColor(side.Mark), QColor(side.Inside)), 3.0);
        if (side.Outside != 0) {
            EXPECT_GE(ContrastRatio(QColor(side.Mark), QColor(side.Outside)), 3.0);
        }
    }
}

// Shows a window and makes it active, so that a control in it can hold the focus.
void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

// A focused button shows a ring inside its outline, the same width on each side, and never over its caption or
// picture: the caption's descenders come closest in the 26-pixel column buttons.
TEST(FocusMark, ButtonRingIsEvenContrastingAndClearOfCaptionAndPicture) {
    struct TCase {
        const char* Look;
        QSize Size;
        const char* Caption;
        QSize Picture;
    };
    const TCase cases[] = {
        {"standard", {263, 26}, "Stock Photography", {}},
        {"section", {132, 56}, "Graphics", {48, 48}},
        {"top", {66, 32}, "Top", {24, 24}},
        {"small", {40, 24}, "", {16, 16}},
        {"standard", {72, 56}, "", {48, 48}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Look) + " " + c.Caption);
        TBackdrop backdrop(c.Size + QSize(20, 20));
        auto* button = new TBGRAButton(&backdrop);
        auto* bare = new TBGRAButton(&backdrop);
        for (TBGRAButton* each : {button, bare}) {
            each->setLook(QString::fromLatin1(c.Look));
            each->setGeometry(QRect(QPoint(10, 10), c.Size));
        }
        button->setText(QString::fromLatin1(c.Caption));
        if (!c.Picture.isEmpty()) {
            button->setIconSize(c.Picture);
            button->setIcon(Square(c.Picture));
        }
        bare->hide();
        Activate(backdrop);
        button->clearFocus(); // the window gave it the focus when it became active
        const QImage resting = button->grab().toImage();
        const QImage empty = bare->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        const QImage focused = button->grab().toImage();

        ExpectEvenAndContrasting(MeasureRing(resting, focused, focused.rect()), button->devicePixelRatioF());
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const bool ring = resting.pixel(x, y) != focused.pixel(x, y);
                const bool content = resting.pixel(x, y) != empty.pixel(x, y);
                ASSERT_FALSE(ring && content) << "the ring covers caption or picture at " << x << "," << y;
            }
        }
    }
}

// A ring round a control that draws no focus mark of its own lies outside it, on the parent's ground.
TEST(FocusMark, RingRoundAControlIsEvenAndContrasting) {
    TBackdrop backdrop(QSize(200, 60));
    auto* field = new QLineEdit(&backdrop);
    field->setGeometry(20, 18, 160, 24);
    auto* other = new QLineEdit(&backdrop);
    other->setGeometry(0, 0, 10, 10);
    new TFocusRing(field);
    Activate(backdrop);
    other->setFocus();
    const QImage before = backdrop.grab().toImage();
    field->setFocus(Qt::TabFocusReason);
    const QImage after = backdrop.grab().toImage();

    const qreal ratio = backdrop.devicePixelRatioF();
    const QRectF around = QRectF(field->geometry()).adjusted(-6, -6, 6, 6);
    const QRect area = QRectF(around.topLeft() * ratio, around.size() * ratio).toAlignedRect();
    ExpectEvenAndContrasting(MeasureRing(before, after, area), ratio);
}

TEST(FocusMark, ContrastRatioAndInk) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x646464), QColor(0x646464)), 1.0, 1e-9);
    // The list's old ring against its ground.
    EXPECT_NEAR(ContrastRatio(QColor(0x308CC6), QColor(0x646464)), 1.6, 0.05);
    EXPECT_EQ(FocusInk({QColor(0x646464)}), QColor(Qt::white));
    EXPECT_EQ(FocusInk({QColor(0xA0A0A0)}), QColor(Qt::black));
    // Beside a mid-grey outline and a light body, only black stands out from both.
    EXPECT_EQ(FocusInk({QColor(0x707070), QColor(0xF2F2F2)}), QColor(Qt::black));
}
