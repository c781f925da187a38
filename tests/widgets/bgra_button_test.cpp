// Trovella widget tests: the styled button's drawing, states, automatic size and rendered-picture cache.
#include "pixel_helpers.h"
#include "widgets/bgra_button.h"
#include "widgets/focus_mark.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using TState = TBGRAButton::TState;

// sendEvent delivers the event before it returns, so a test may check the state or take a snapshot
// on the next line without running an event loop.
void Enter(TBGRAButton& button) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), button.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&button, &event);
}

void Leave(TBGRAButton& button) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&button, &event);
}

// `which` is the button that caused the event, `held` the set that is down once it has happened.
// Qt counts a pressed button among those held, no longer counts a released one, and names no
// causing button for a move; the three helpers below keep to that. `at` is in the button's own
// coordinates and may lie outside it, since sending the event directly skips the search for the
// widget under the pointer.
void Mouse(TBGRAButton& button, QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), button.mapToGlobal(QPointF(at)), which, held, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

void Press(TBGRAButton& button, Qt::MouseButton which, QPoint at) {
    Mouse(button, QEvent::MouseButtonPress, which, which, at);
}

void Release(TBGRAButton& button, Qt::MouseButton which, QPoint at) {
    Mouse(button, QEvent::MouseButtonRelease, which, Qt::NoButton, at);
}

// Sends a move alone, with no enter or leave event, so the button has to work out from the
// position whether the pointer is still over it.
void DragTo(TBGRAButton& button, QPoint at) {
    Mouse(button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at);
}

// A new QPixmap holds undefined pixels until it is filled.
QPixmap SolidPicture(QSize size, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// Picks out caption pixels. The limit of 110 lies just below the normal outline, whose channels
// are 112 (0x70), so an outline pixel is not taken for text; the hover and clicked outlines have
// brighter blue channels still.
bool IsDark(QRgb pixel) {
    return qAlpha(pixel) == 255 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

// Green and blue must both be low, so neither the magenta backdrop nor the near-white bodies count
// as the picture.
bool IsPureRed(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

// White at the light line's opacity laid over a colour.
QColor LightOver(const QColor& under, int opacity) {
    // Rounds to the nearest step. For a channel of 242 (0xF2) at opacity 174: (255 * 174 + 242 *
    // 81) / 255 = 250.9, so 251.
    const auto over = [opacity](int c) {
        return static_cast<int>(std::lround((255 * opacity + c * (255 - opacity)) / 255.0));
    };
    return QColor(over(under.red()), over(under.green()), over(under.blue()));
}

// A button on a magenta backdrop, so that whatever it leaves unpainted shows.
struct TFixture {
    explicit TFixture(QSize size, const QString& look = QStringLiteral("standard"))
        : Backdrop(size), Button(new TBGRAButton(&Backdrop)) {
        Button->setLook(look);
        Button->setGeometry(QRect(QPoint(0, 0), size));
    }
    QImage Shot() { return Snapshot(&Backdrop); }
    // A press is sent only after an enter, so Clicked is reached by way of Hover. It expects a
    // fresh button, as Normal sends nothing and would not undo an earlier state. The assertion
    // leaves only this function: the calling test runs on after a failure.
    void DriveTo(TState state) {
        if (state != TState::Normal)
            Enter(*Button);
        if (state == TState::Clicked)
            Press(*Button, Qt::LeftButton, QPoint(5, 5));
        ASSERT_EQ(Button->state(), state);
    }

    // Must stay declared before Button: members are built in this order, and the button's
    // constructor is handed the backdrop as its parent. The backdrop then owns the button and
    // deletes it, so the fixture does not.
    TBackdrop Backdrop;
    TBGRAButton* Button;
};

} // namespace

// Samples a standard-look button in each state: corner, outline, light line, both bands and the row where the
// lower band overlaps the upper one.
TEST(BGRAButtonDrawing, StandardLookBodiesInEachState) {
    // The four band colours run from top to bottom. Of the 38 rows inside the outline, LowerTopRow
    // 19 gives the upper band 19 and 21 gives it 21; the final -1 in the formula is the shared
    // row, where the lower band is painted over the upper.
    struct TCase {
        TState State;
        QColor Outline, UpperStart, UpperEnd, LowerStart, LowerEnd;
        int LowerTopRow; // 1 + round(percent * 38 / 100) - 1, for a 40-pixel-high button with a 1-pixel outline
        bool LightLine;
    };
    const std::vector<TCase> cases = {
        {TState::Normal, QColor(0x707070), QColor(0xF2F2F2), QColor(0xEBEBEB), QColor(0xDDDDDD), QColor(0xCFCFCF), 19,
         true},
        {TState::Hover, QColor(0x3C7FB1), QColor(0xEAF6FD), QColor(0xD9F0FC), QColor(0xBEE6FD), QColor(0xA7D9F5), 19,
         true},
        {TState::Clicked, QColor(0x2C628B), QColor(0xE5F4FC), QColor(0xC4E5F6), QColor(0x98D1EF), QColor(0x68B3DB), 21,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        // A new fixture for each state, so no hover or press is left over from the case before.
        TFixture fixture(QSize(120, 40));
        fixture.Button->setText(QStringLiteral("OK"));
        fixture.DriveTo(c.State);
        const QImage shot = fixture.Shot();
        const int x = 14; // clear of the corners and the caption

        EXPECT_EQ(shot.pixel(0, 0), TBackdrop::kColour) << "the parent shows outside the rounded corner";
        EXPECT_EQ(shot.pixel(119, 39), TBackdrop::kColour);
        EXPECT_TRUE(ColourNear(shot.pixel(x, 0), c.Outline, 1));
        EXPECT_TRUE(ColourNear(shot.pixel(0, 20), c.Outline, 1));
        EXPECT_TRUE(ColourNear(shot.pixel(x, 39), c.Outline, 1));
        EXPECT_TRUE(ColourNear(shot.pixel(119, 20), c.Outline, 1));

        if (c.LightLine) {
            EXPECT_TRUE(ColourNear(shot.pixel(x, 1), LightOver(c.UpperStart, 174), 3));
            // The light line also runs down the side. Its expected colour is taken from column 3
            // of the same row, which lies inside the line, so the gradient's value at row 20 need
            // not be known here.
            EXPECT_TRUE(ColourNear(shot.pixel(1, 20), LightOver(shot.pixel(3, 20), 174), 3));
        } else {
            // Without a light line, the first row inside the outline already shows the start of
            // the upper band.
            EXPECT_TRUE(ColourNear(shot.pixel(x, 1), c.UpperStart, 3));
        }
        // The gradient has already moved on from its start by this row, hence the wider tolerance:
        // in the clicked body red falls by 33 (0xE5 to 0xC4) within the upper band.
        EXPECT_TRUE(ColourNear(shot.pixel(x, 2), c.UpperStart, 6));
        // This row and the next pin the split to the pixel. Even in the normal body the two
        // colours differ by 14 (0xEB against 0xDD), well beyond the tolerance of 3, so a split one
        // row off fails.
        EXPECT_TRUE(ColourNear(shot.pixel(x, c.LowerTopRow - 1), c.UpperEnd, 3));
        EXPECT_TRUE(ColourNear(shot.pixel(x, c.LowerTopRow), c.LowerStart, 3));
        // Row 39 is the outline and 38 the last row inside it; 37 is one row short of the
        // gradient's end, so it gets the wider tolerance as well.
        EXPECT_TRUE(ColourNear(shot.pixel(x, 37), c.LowerEnd, 6));
    }
}

// Checked, a button carries the current mark in every state: a bar of the mark's colour down its left side, clear of
// the outline and the focus mark, which stands out from the resting and the hover body by at least 3:1. Unchecked
// again, it shows its plain picture.
TEST(BGRAButtonDrawing, ACheckedButtonCarriesTheCurrentMarkInEveryState) {
    const TBGRALook& look = StandardLook();
    for (const TState state : {TState::Normal, TState::Hover, TState::Clicked}) {
        SCOPED_TRACE(static_cast<int>(state));
        TFixture fixture(QSize(200, 26));
        fixture.Button->setText(QStringLiteral("Graphics"));
        fixture.Button->setCheckable(true);
        fixture.DriveTo(state);
        const QImage plain = fixture.Shot();
        fixture.Button->setChecked(true);
        const QImage marked = fixture.Shot();

        QRect differing;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != marked.pixel(x, y))
                    differing |= QRect(x, y, 1, 1);
        EXPECT_EQ(differing, QRect(4, 4, look.CurrentMarkWidth, 26 - 8));
        const QPoint middle(4 + look.CurrentMarkWidth / 2, 13);
        EXPECT_TRUE(ColourNear(marked.pixel(middle), look.CurrentMarkColor, 1));
        if (state != TState::Clicked) {
            EXPECT_GE(ContrastRatio(look.CurrentMarkColor, QColor(plain.pixel(middle))), 3.0);
        }

        fixture.Button->setChecked(false);
        EXPECT_EQ(fixture.Shot(), plain);
    }
}

// The rounded corner is anti-aliased: some pixel on the arc is neither the parent nor the outline.
TEST(BGRAButtonDrawing, CornersAreSmooth) {
    TFixture fixture(QSize(60, 30));
    const QImage shot = fixture.Shot();
    bool blended = false;
    for (int i = 0; i < 8 && !blended; ++i) {
        const QRgb p = shot.pixel(i, 7 - i);
        blended = p != TBackdrop::kColour && !ColourNear(p, QColor(0x707070), 2);
    }
    EXPECT_TRUE(blended);
}

// The info-bar look has square corners and no outline, the background look square corners with an outline; the
// small look a smaller radius than the standard one.
TEST(BGRAButtonDrawing, CornerShapesOfTheVariants) {
    {
        TFixture fixture(QSize(200, 24), QStringLiteral("infobar"));
        const QImage shot = fixture.Shot();
        EXPECT_TRUE(ColourNear(shot.pixel(0, 0), QColor(0xF2F2F2), 3)) << "square corner, no outline";
        EXPECT_TRUE(ColourNear(shot.pixel(199, 23), QColor(0xCFCFCF), 4));
    }
    {
        TFixture fixture(QSize(200, 24), QStringLiteral("background"));
        const QImage shot = fixture.Shot();
        EXPECT_TRUE(ColourNear(shot.pixel(0, 0), QColor(0x707070), 1)) << "square corner, outlined";
        EXPECT_TRUE(ColourNear(shot.pixel(199, 23), QColor(0x707070), 1));
    }
    {
        TFixture fixture(QSize(40, 24), QStringLiteral("small"));
        const QImage shot = fixture.Shot();
        // Any paint at all on this pixel passes, even partial cover. The standard look at the same
        // size must leave the same pixel wholly to the backdrop, which shows that its radius is
        // the larger.
        EXPECT_NE(shot.pixel(1, 1), TBackdrop::kColour) << "radius 2 leaves only the very corner open";
        TFixture standard(QSize(40, 24));
        EXPECT_EQ(standard.Shot().pixel(1, 1), TBackdrop::kColour);
    }
}

// Picture left of the caption with the margin between them, the group centred; pressed, both move by one pixel
// right and down.
TEST(BGRAButtonDrawing, PictureAndCaptionLayoutAndPressedShift) {
    TFixture fixture(QSize(160, 40));
    fixture.Button->setIconSize(QSize(24, 24));
    fixture.Button->setIcon(QIcon(SolidPicture(QSize(24, 24), Qt::red)));
    fixture.Button->setText(QStringLiteral("Go"));

    // Hover, not normal, is compared with clicked: the normal body has a bigger caption font,
    // which would change the caption's width and so move the whole centred group, hiding the
    // one-pixel shift.
    fixture.DriveTo(TState::Hover);
    const QImage hover = fixture.Shot();
    Press(*fixture.Button, Qt::LeftButton, QPoint(5, 5));
    const QImage clicked = fixture.Shot();

    // Measured at run time in the hover font, because the advance depends on the font at hand. A
    // caption 21 pixels wide would make the group 24 + 5 + 21 = 50 and its left edge (160 - 50) /
    // 2 = 55.
    const int captionWidth = QFontMetrics(TahomaFont(13, true)).horizontalAdvance(QStringLiteral("Go"));
    const int groupLeft = (160 - (24 + 5 + captionWidth)) / 2;
    // Keeps the outline and the rounded corners out of the search for red and dark pixels.
    const QRect inner(8, 2, 160 - 16, 36);

    const QRect picture = BoundsOf(hover, inner, IsPureRed);
    // The top edge of 8 is (40 - 24) / 2: the picture is centred in the button's height.
    EXPECT_EQ(picture, QRect(groupLeft, 8, 24, 24));
    const QRect caption = BoundsOf(hover, inner, IsDark);
    ASSERT_FALSE(caption.isEmpty());
    // QRect::right() is the last column inside the rectangle, so + 1 is the first one after the
    // picture and + 5 the margin. The caption's bounds cover its ink, which can start a little
    // after the text's origin, so up to two more columns are allowed.
    EXPECT_GE(caption.left(), picture.right() + 1 + 5);
    EXPECT_LE(caption.left(), picture.right() + 1 + 5 + 2) << "caption follows the picture after the margin";
    EXPECT_NEAR(caption.center().y(), 20, 2);

    // Exact equality holds because both states use one font and the shift is a whole pixel, so the
    // shapes stay the same.
    EXPECT_EQ(BoundsOf(clicked, inner, IsPureRed), picture.translated(1, 1));
    EXPECT_EQ(BoundsOf(clicked, inner, IsDark), caption.translated(1, 1));
}

// Hovering swaps the caption font (standard: bold 16 to bold 13; Top: regular 11 to bold 13) but not the size.
TEST(BGRAButtonDrawing, HoverChangesCaptionFontNotSize) {
    struct TCase {
        QString Look;
        QFont Normal, Hover;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("standard"), TahomaFont(16, true), TahomaFont(13, true)},
        {QStringLiteral("top"), TahomaFont(11, false), TahomaFont(13, true)},
    };
    const QString caption = QStringLiteral("Templates");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Look.toStdString());
        TFixture fixture(QSize(10, 10), c.Look);
        fixture.Button->setText(caption);
        // Comes after the look and the caption, both of which go into the computed size; it
        // replaces the 10 by 10 the fixture gave.
        fixture.Button->setAutoSize(true);
        const QSize designed = fixture.Button->size();
        // The snapshot is taken of the backdrop, and a child is clipped to its parent, so at 10 by
        // 10 most of the caption would be cut off.
        fixture.Backdrop.resize(designed);
        const QRect inner(1, 1, designed.width() - 2, designed.height() - 2);

        const int normalWidth = QFontMetrics(c.Normal).tightBoundingRect(caption).width();
        const int hoverWidth = QFontMetrics(c.Hover).tightBoundingRect(caption).width();
        // Each width is checked below to within 2. Fonts 4 pixels apart or less could both match
        // one measured width, and the test would pass with the wrong font.
        ASSERT_GT(std::abs(normalWidth - hoverWidth), 4) << "the two fonts must be told apart by width";

        EXPECT_NEAR(BoundsOf(fixture.Shot(), inner, IsDark).width(), normalWidth, 2);
        Enter(*fixture.Button);
        // The size is worked out from the normal font in every state. If it followed the hover
        // font, the button would change size under the pointer and push its neighbours about.
        EXPECT_EQ(fixture.Button->size(), designed);
        EXPECT_EQ(fixture.Button->sizeHint(), designed);
        EXPECT_NEAR(BoundsOf(fixture.Shot(), inner, IsDark).width(), hoverWidth, 2);
    }
}

// A static button looks the same whatever the pointer does.
TEST(BGRAButtonDrawing, StaticButtonsNeverChangeTheirLook) {
    // No call to setStaticButton is needed here: these looks make the button static by themselves.
    for (const QString& look : {QStringLiteral("bar"), QStringLiteral("infobar"), QStringLiteral("background")}) {
        SCOPED_TRACE(look.toStdString());
        TFixture fixture(QSize(200, 32), look);
        fixture.Button->setText(QStringLiteral("Trovella v1.0"));
        const QImage normal = fixture.Shot();
        Enter(*fixture.Button);
        EXPECT_EQ(fixture.Shot(), normal);
        Press(*fixture.Button, Qt::LeftButton, QPoint(5, 5));
        EXPECT_EQ(fixture.Shot(), normal);
    }
}

// The visual state follows enter, leave and the left button only; a click needs a left release over the button.
TEST(BGRAButtonStates, StateRules) {
    // The underscores keep these two names from hiding the Enter and Leave functions, which the
    // switch below calls.
    enum TStep { Enter_, Leave_, LeftDown, LeftUp, LeftUpOutside, RightDown, RightUp, DragOut, DragIn };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
        std::vector<TState> After; // the state after each step
        int Clicks;
    };
    // Dragging back over the button shows Hover, not Clicked, although the left button is still
    // down, and letting go there still counts as a click. A leave or a drag out shows Normal at
    // once, without waiting for the release.
    const std::vector<TCase> cases = {
        {"hover and back", {Enter_, Leave_}, {TState::Hover, TState::Normal}, 0},
        {"click", {Enter_, LeftDown, LeftUp}, {TState::Hover, TState::Clicked, TState::Hover}, 1},
        {"right button changes nothing",
         {Enter_, RightDown, RightUp},
         {TState::Hover, TState::Hover, TState::Hover},
         0},
        {"right button while normal", {RightDown, RightUp}, {TState::Normal, TState::Normal}, 0},
        {"leave while held, release outside",
         {Enter_, LeftDown, Leave_, LeftUpOutside},
         {TState::Hover, TState::Clicked, TState::Normal, TState::Normal},
         0},
        {"drag out and back, release over it",
         {Enter_, LeftDown, DragOut, DragIn, LeftUp},
         {TState::Hover, TState::Clicked, TState::Normal, TState::Hover, TState::Hover},
         1},
        {"drag out, release outside",
         {Enter_, LeftDown, DragOut, LeftUpOutside},
         {TState::Hover, TState::Clicked, TState::Normal, TState::Normal},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFixture fixture(QSize(80, 30));
        TBGRAButton& button = *fixture.Button;
        QSignalSpy clicks(&button, &TBGRAButton::clicked);
        const QPoint inside(40, 15);
        // Right of the 80-pixel-wide button at the same height, so only x decides whether a point
        // is over it.
        const QPoint outside(200, 15);
        // The loop reads After by the index of Steps, so a shorter After would be read past its
        // end.
        ASSERT_EQ(c.Steps.size(), c.After.size());
        for (std::size_t i = 0; i < c.Steps.size(); ++i) {
            switch (c.Steps[i]) {
            case Enter_:
                Enter(button);
                break;
            case Leave_:
                Leave(button);
                break;
            case LeftDown:
                Press(button, Qt::LeftButton, inside);
                break;
            case LeftUp:
                Release(button, Qt::LeftButton, inside);
                break;
            case LeftUpOutside:
                Release(button, Qt::LeftButton, outside);
                break;
            case RightDown:
                Press(button, Qt::RightButton, inside);
                break;
            case RightUp:
                Release(button, Qt::RightButton, inside);
                break;
            case DragOut:
                DragTo(button, outside);
                break;
            case DragIn:
                DragTo(button, inside);
                break;
            }
            EXPECT_EQ(button.state(), c.After[i]) << "after step " << i;
        }
        EXPECT_EQ(clicks.count(), c.Clicks);
    }
}

// Owners hear of the pointer entering and leaving once each, including when it is dragged off and back on.
TEST(BGRAButtonStates, EnterAndLeaveSignals) {
    TFixture fixture(QSize(80, 30));
    TBGRAButton& button = *fixture.Button;
    QSignalSpy entered(&button, &TBGRAButton::mouseEntered);
    QSignalSpy left(&button, &TBGRAButton::mouseLeft);

    Enter(button);
    Press(button, Qt::LeftButton, QPoint(40, 15));
    DragTo(button, QPoint(200, 15));
    // Still outside after the move before it, so this adds no second leave; the signals mark a
    // crossing of the edge, not each move. The drag back then gives the second enter, and the
    // first Leave below the second leave.
    DragTo(button, QPoint(201, 15));
    DragTo(button, QPoint(40, 15));
    Release(button, Qt::LeftButton, QPoint(40, 15));
    Leave(button);
    Leave(button); // a late leave from the toolkit after a drag must not be heard twice

    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(left.count(), 2);
}

TEST(BGRAButtonStates, StaticButtonStaysNormalButStillReports) {
    TFixture fixture(QSize(80, 30));
    TBGRAButton& button = *fixture.Button;
    // Set directly on the standard look. It freezes the visual state alone: the button still takes
    // events and sends its signals, so an owner can react to a static button.
    button.setStaticButton(true);
    QSignalSpy clicks(&button, &TBGRAButton::clicked);
    QSignalSpy entered(&button, &TBGRAButton::mouseEntered);
    Enter(button);
    EXPECT_EQ(button.state(), TState::Normal);
    Press(button, Qt::LeftButton, QPoint(40, 15));
    EXPECT_EQ(button.state(), TState::Normal);
    Release(button, Qt::LeftButton, QPoint(40, 15));
    EXPECT_EQ(button.state(), TState::Normal);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

// Only the keyboard brings the focus to a button, and only to one that does something.
TEST(BGRAButtonKeys, TheKeyboardReachesButtonsThatAreNotStatic) {
    TBGRAButton button;
    // With TabFocus the Tab key reaches the button, but a mouse click does not take the focus away
    // from where the user was typing.
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
    for (const char* look : {"bar", "infobar", "background"}) {
        button.setLook(QString::fromLatin1(look));
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus) << look;
    }
    // The same button goes back to a look that is not static, so the policy has to be set anew on
    // each change of look and not just switched off once.
    button.setLook(QStringLiteral("small"));
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

// Space presses the button while it is held and clicks when let go, and the button looks as it did before; Return
// and Enter click at once. A checkable button keeps the check its owner gave it.
TEST(BGRAButtonKeys, SpaceAndEnterPressItAsAClickDoes) {
    struct TCase {
        const char* Name;
        std::function<void(TBGRAButton&)> Act;
        bool Held; // whether the button shows its clicked body after the act
        int Clicks;
    };
    // Sends the key straight to the button whether or not it has the focus, which lets a release
    // arrive after the focus has gone.
    const auto key = [](TBGRAButton& button, QEvent::Type type, Qt::Key which) {
        QKeyEvent event(type, which, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    };
    const TCase cases[] = {
        {"Space held", [&](TBGRAButton& b) { key(b, QEvent::KeyPress, Qt::Key_Space); }, true, 0},
        {"Space let go",
         [&](TBGRAButton& b) {
             key(b, QEvent::KeyPress, Qt::Key_Space);
             key(b, QEvent::KeyRelease, Qt::Key_Space);
         },
         false, 1},
        {"Space held, then the focus goes",
         [&](TBGRAButton& b) {
             key(b, QEvent::KeyPress, Qt::Key_Space);
             // Losing the focus has to drop the held press, since the release would normally go to
             // another widget and leave the button looking pressed. The release sent next then
             // finds no press and must not click.
             b.clearFocus();
             key(b, QEvent::KeyRelease, Qt::Key_Space);
         },
         false, 0},
        {"Return", [&](TBGRAButton& b) { key(b, QEvent::KeyPress, Qt::Key_Return); }, false, 1},
        {"Enter", [&](TBGRAButton& b) { key(b, QEvent::KeyPress, Qt::Key_Enter); }, false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFixture fixture(QSize(80, 30));
        TBGRAButton& button = *fixture.Button;
        // QAbstractButton toggles a checkable button on a click. The check at the end of the loop
        // shows that this one leaves its state to the owner.
        button.setCheckable(true);
        fixture.Backdrop.show();
        fixture.Backdrop.activateWindow();
        // A widget gets the real focus only in an active window, and without it clearFocus would
        // have nothing to take away. Activation comes later from the window system, so it has to
        // be waited for.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.Backdrop));
        button.setFocus(Qt::TabFocusReason);
        // Read, not assumed to be Normal: the window is really on screen, and if the pointer
        // happens to rest over it the button may already be in Hover.
        const TState resting = button.state();
        QSignalSpy clicks(&button, &TBGRAButton::clicked);
        c.Act(button);
        EXPECT_EQ(button.state(), c.Held ? TState::Clicked : resting);
        EXPECT_EQ(clicks.count(), c.Clicks);
        EXPECT_FALSE(button.isChecked());
    }
}

// Auto size: picture + margin + caption + 24 wide, the taller of picture and caption + 8 high, the caption
// measured in the normal body's font: "Graphics" is 71 pixels wide in DejaVu Sans Condensed's bold 16 (73 in Wine's
// Tahoma), "Top" 16 in its regular 11 (18).
TEST(BGRAButtonAutoSize, SizeFromPictureAndCaption) {
    struct TCase {
        QString Look;
        QSize Picture; // empty: no picture
        QString Caption;
        QSize Expected;           // in DejaVu Sans Condensed
        QSize ExpectedWineTahoma; // in Wine's Tahoma
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("standard"), QSize(24, 24), QString(), QSize(48, 32), QSize(48, 32)},
        {QStringLiteral("standard"), QSize(32, 32), QString(), QSize(56, 40), QSize(56, 40)},
        {QStringLiteral("standard"), QSize(48, 48), QString(), QSize(72, 56), QSize(72, 56)},
        {QStringLiteral("small"), QSize(16, 16), QString(), QSize(40, 24), QSize(40, 24)},
        {QStringLiteral("standard"), QSize(48, 48), QStringLiteral("Graphics"), QSize(148, 56), QSize(150, 56)},
        {QStringLiteral("standard"), QSize(24, 24), QStringLiteral("Flash & Unity 3D"), QSize(189, 32), QSize(189, 32)},
        {QStringLiteral("top"), QSize(24, 24), QStringLiteral("Top"), QSize(66, 32), QSize(68, 32)},
        {QStringLiteral("standard"), QSize(), QStringLiteral("PHP Scripts"), QSize(119, 27), QSize(119, 24)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Look + QLatin1Char(' ') + c.Caption).toStdString());
        const QSize expected = ForCaptionFace(c.Expected, c.ExpectedWineTahoma);
        TBGRAButton button;
        button.setLook(c.Look);
        button.resize(300, 300);
        if (!c.Picture.isEmpty()) {
            button.setIconSize(c.Picture);
            button.setIcon(QIcon(SolidPicture(c.Picture, Qt::red)));
        }
        button.setText(c.Caption);
        EXPECT_EQ(button.size(), QSize(300, 300)) << "no automatic size unless asked for";
        button.setAutoSize(true);
        EXPECT_EQ(button.size(), expected) << button.width() << " x " << button.height();
        EXPECT_EQ(button.sizeHint(), expected);
        EXPECT_EQ(TBGRAButton::AutoSizeOf(*LookNamed(c.Look), c.Caption, c.Picture), expected);
    }
}

// An automatically sized button follows a new caption, also one set by property as window definitions do.
TEST(BGRAButtonAutoSize, FollowsCaptionChanges) {
    TBGRAButton button;
    // Setting a property the class does not declare only adds a dynamic one. If autoSize were
    // renamed, the width would stay put and the comparison below would fail.
    button.setProperty("autoSize", true);
    button.setProperty("text", QStringLiteral("Code"));
    const int shortWidth = button.width();
    button.setProperty("text", QStringLiteral("Code, Plugins and Mobile"));
    EXPECT_GT(button.width(), shortWidth);
    EXPECT_EQ(button.size(), button.sizeHint());
    // An ampersand is drawn, not taken as a keyboard shortcut.
    button.setText(QStringLiteral("Flash & Unity 3D"));
    EXPECT_TRUE(button.shortcut().isEmpty());
}

// Each state is rendered once and repainted from its picture; only a change of look, size, picture or caption
// renders again, and only for the button that changed.
TEST(BGRAButtonCache, RendersOnlyWhatChanged) {
    TBackdrop top(QSize(800, 122));
    auto* infoBar = new TBGRAButton(&top);
    infoBar->setLook(QStringLiteral("infobar"));
    infoBar->setGeometry(0, 96, 800, 24);
    infoBar->setText(QStringLiteral("...."));
    auto* silverBar = new TBGRAButton(&top);
    silverBar->setLook(QStringLiteral("bar"));
    silverBar->setGeometry(0, 0, 800, 32);
    silverBar->setText(QStringLiteral("Trovella v1.0"));
    auto* code = new TBGRAButton(&top);
    code->setGeometry(272, 36, 109, 56);
    code->setText(QStringLiteral("Code"));

    // Always in the order info bar, silver bar, code; the expected lists below rely on it.
    const auto counts = [&] {
        return std::vector<int>{infoBar->renderCount(), silverBar->renderCount(), code->renderCount()};
    };
    Snapshot(&top);
    ASSERT_EQ(counts(), (std::vector<int>{1, 1, 1}));
    Snapshot(&top);
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1})) << "repainting without a change renders nothing";

    infoBar->setText(QStringLiteral("Graphics: vectors, icons, fonts and more"));
    Snapshot(&top);
    EXPECT_EQ(counts(), (std::vector<int>{2, 1, 1})) << "a new caption renders that button alone";

    // QAbstractButton::setText is not virtual, so a call through the base runs no setText of a
    // derived class. The new caption must still make the stored picture out of date.
    static_cast<QAbstractButton*>(infoBar)->setText(QStringLiteral("Set through the base class"));
    Snapshot(&top);
    EXPECT_EQ(counts(), (std::vector<int>{3, 1, 1}));

    Enter(*code); // hover drawn for the first time
    Snapshot(&top);
    Leave(*code);
    Snapshot(&top);
    Enter(*code);
    Snapshot(&top);
    // The code button has drawn normal and hover, one render each; going back to normal and then
    // to hover again used the stored pictures.
    EXPECT_EQ(counts(), (std::vector<int>{3, 1, 2})) << "each state is rendered once";

    // The button is still in hover here. A new size makes its pictures out of date, but only the
    // state on show is rendered at the next snapshot, so the count goes up by one, not by two.
    code->resize(120, 56);
    Snapshot(&top);
    EXPECT_EQ(code->renderCount(), 3);
    code->setLook(QStringLiteral("small"));
    Snapshot(&top);
    EXPECT_EQ(code->renderCount(), 4);
    // Naming the current look again and setting a picture come before one snapshot and add one
    // render between them, from 4 to 5.
    code->setLook(QStringLiteral("small"));
    code->setIcon(QIcon(SolidPicture(QSize(16, 16), Qt::red)));
    Snapshot(&top);
    EXPECT_EQ(code->renderCount(), 5);
    EXPECT_EQ(counts()[1], 1);
}

// A button rendered right after one alike in look, state and size may take its body from it; each still shows its own
// picture, the same as when it is rendered after a button of another look and size, and the first one's stays its own.
TEST(BGRAButtonCache, EachButtonShowsItsOwnPictureWhateverWasRenderedBefore) {
    struct TCase {
        const char* Name;
        std::function<void(TBGRAButton&)> Differ;
    };
    const TCase cases[] = {
        {"alike", [](TBGRAButton&) {}},
        {"another caption", [](TBGRAButton& b) { b.setText(QStringLiteral("Website Templates")); }},
        {"taller", [](TBGRAButton& b) { b.resize(120, 31); }},
        {"rounder", [](TBGRAButton& b) { b.setLook(QStringLiteral("small")); }},
        {"hovered", [](TBGRAButton& b) { Enter(b); }},
        {"pressed", [](TBGRAButton& b) { Press(b, Qt::LeftButton, QPoint(5, 5)); }},
    };
    // A new caption and back renders the button again.
    const auto renderAgain = [](TBGRAButton& b) {
        const QString caption = b.text();
        b.setText(caption + QStringLiteral("!"));
        b.setText(caption);
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBackdrop backdrop(QSize(130, 100));
        TBGRAButton first(&backdrop);
        TBGRAButton second(&backdrop);
        TBGRAButton other(&backdrop);
        for (TBGRAButton* b : {&first, &second}) {
            b->setGeometry(0, 0, 120, 30);
            b->setText(QStringLiteral("Graphics"));
        }
        other.setLook(QStringLiteral("bar"));
        other.setGeometry(0, 40, 60, 50);
        c.Differ(second);

        const QImage firstShot = Snapshot(&first);
        const QImage secondShot = Snapshot(&second);
        renderAgain(first);
        EXPECT_EQ(Snapshot(&first), firstShot) << "the first button again, right after the second";
        Snapshot(&other);
        renderAgain(second);
        EXPECT_EQ(Snapshot(&second), secondShot) << "the second button again, after one of another look and size";
        EXPECT_EQ(second.renderCount(), 2);
    }
}

TEST(BGRAButtonLooks, UnknownLookNameKeepsTheCurrentLook) {
    TBGRAButton button;
    // Names are matched without regard to case, and look() gives back the lower-case form.
    button.setProperty("look", QStringLiteral("Top"));
    EXPECT_EQ(button.look(), QStringLiteral("top"));
    button.setProperty("look", QStringLiteral("no such look"));
    EXPECT_EQ(button.look(), QStringLiteral("top"));
    // The settings are compared as well as the name, so a refused look must not have replaced part
    // of them.
    EXPECT_EQ(button.settings(), TopLook());
}
