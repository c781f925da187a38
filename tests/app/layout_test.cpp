// Both windows at their designed size: every control's place, the hints, the image lists and the looks.
#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "form_fixture.h"
#include "widgets/bgra_button.h"
#include "widgets/bgra_image_list.h"

namespace {

// One row of a design table. The name is the control's object name, by which ExpectPlaces looks it
// up, and the four numbers are compared with geometry(), which Qt gives relative to the parent
// widget, not to the window or the screen.
struct Place {
    const char* name;
    int left, top, width, height; // relative to the parent's client area
};

// The main window's controls as designed.
const Place MainPlaces[] = {
    {"TopBar", 0, 0, 800, 122},      {"SilverBar", 0, 0, 800, 32},   {"GraphicsMenu", 8, 36, 132, 56},
    {"MoviesBtn", 144, 36, 122, 56}, {"CodeBtn", 272, 36, 109, 56},  {"TemplatesBtn", 384, 36, 143, 56},
    {"FlashBtn", 528, 36, 182, 56},  {"Label3", 712, 40, 81, 14},    {"MostPopularItems", 720, 60, 66, 32},
    {"InfoBar", 0, 96, 800, 24},     {"TheTabs", 0, 122, 275, 308},  {"InfoZone", 275, 124, 525, 271},
    {"ItemsView", 0, 0, 525, 271},   {"Label1", 8, 432, 40, 15},     {"InfoBtn1", 64, 432, 56, 40},
    {"InfoBtn2", 128, 432, 56, 40},  {"InfoBtn3", 192, 432, 56, 40}, {"InfoBtn5", 256, 432, 56, 40},
    {"Label2", 280, 403, 129, 15},   {"InfoBtn4", 416, 400, 40, 24}, {"SearchBox", 464, 400, 288, 24},
    {"InfoBtn6", 760, 400, 40, 24},  {"InfoBtn", 672, 440, 48, 32},  {"CloseBtn", 728, 440, 48, 32},
};

// The about box's controls as designed.
const Place AboutPlaces[] = {
    {"Skin", 0, 0, 486, 343},     {"CloseBtn", 416, 296, 48, 32}, {"Label1", 16, 16, 133, 17},
    {"Label2", 10, 48, 462, 99},  {"CloseBtn1", 8, 264, 72, 56},  {"Label3", 96, 264, 156, 33},
    {"Label4", 96, 306, 131, 14}, {"Memo1", 10, 112, 470, 144},
};

// The column of each page, top to bottom.
const std::pair<const char*, std::vector<const char*>> Columns[] = {
    {"FMVTab", {"Movies1", "Movies6", "Movies5", "Movies4"}},
    {"CodeTab", {"Coding1", "Coding5", "Coding4", "Coding3", "Coding2", "Coding6", "Coding7", "Coding8"}},
    {"TemplatesTab", {"Layouts1", "Layouts6", "Layouts5", "Layouts4", "Layouts3", "Layouts2", "Layouts7"}},
    {"FlashTab",
     {"FlashStuff1", "FlashStuff2", "FlashStuff3", "FlashStuff7", "FlashStuff6", "FlashStuff5", "FlashStuff4",
      "FlashStuff10", "FlashStuff9", "FlashStuff8"}},
    {"GFXTab",
     {"GFXButton8", "GFXButton9", "GFXButton15", "GFXButton14", "GFXButton13", "GFXButton12", "GFXButton11",
      "GFXButton10", "GFXButton17", "GFXButton16"}},
    {"TopItemsTab", {"TopFlash", "TopAudio", "TopTemplates", "TopFMV", "TopGFX", "Top3D", "TopCode", "TopPhotos"}},
};

// The labels without a fixed size: they keep their designed place and take the size of their text, in their own
// font or in the desktop's.
const char* const AboutTextSizedLabels[] = {"Label1", "Label3", "Label4"};
const char* const MainTextSizedLabels[] = {"Label1", "Label2", "Label3"};

// Each test gets new windows from TFormFixture, so a test may switch pages, move the window or
// build the about box without putting things back for the next one.
class LayoutTest : public TFormFixture {
protected:
    static QRect RectOf(const Place& place) { return {place.left, place.top, place.width, place.height}; }

    // Every control at its designed place and size; a label sized by its text at its place, as large as its text.
    template <std::size_t N, std::size_t M>
    static void ExpectPlaces(const QWidget* window, const Place (&places)[N], const char* const (&textSized)[M]) {
        // The tables come in as references to arrays, so their lengths are deduced and a row can
        // be added without touching a count. A failed ASSERT in here leaves only this helper; the
        // calling test carries on after it.
        for (const Place& place : places) {
            // The search is recursive, so a nested control is found without naming its parent. The
            // about box is a child of the main window and shares names with it, such as CloseBtn
            // and Label1. A lookup from the main window is unambiguous only while the about box
            // has not been built.
            const auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.name));
            ASSERT_NE(control, nullptr) << place.name;
            // The names are C strings, so they are compared with strcmp; == would compare
            // addresses.
            if (std::find_if(std::begin(textSized), std::end(textSized), [&](const char* name) {
                    return std::strcmp(name, place.name) == 0;
                }) != std::end(textSized)) {
                EXPECT_EQ(control->pos(), QPoint(place.left, place.top)) << place.name;
                // The size of a text depends on the font in use, so the width and height in the
                // table are not compared for these labels. The main window's Label1 is listed as
                // 40 by 15, but only its place 8, 432 is checked.
                EXPECT_EQ(control->size(), control->sizeHint()) << place.name;
            } else {
                EXPECT_EQ(control->geometry(), RectOf(place)) << place.name;
            }
        }
    }
};

TEST_F(LayoutTest, MainWindowControlsSitWhereDesigned) {
    EXPECT_EQ(form->size(), QSize(800, 480));
    // A window whose smallest and largest sizes are equal cannot be resized by the user.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the border is fixed";
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    ExpectPlaces(form.get(), MainPlaces, MainTextSizedLabels);
}

TEST_F(LayoutTest, ColumnButtonsAreStackedOnTheirPages) {
    // Must hold before the loop, which uses the page number as an index into Columns as well. The
    // rows of Columns therefore have to stay in the order of the pages.
    ASSERT_EQ(form->TheTabs->count(), 6);
    for (int page = 0; page < 6; ++page) {
        const auto& [pageName, buttons] = Columns[page];
        // The page is made the current one before it is measured, so the sizes below are those of
        // a page in use and not of one still waiting to be laid out.
        form->TheTabs->setCurrentIndex(page);
        QWidget* column = form->TheTabs->widget(page);
        EXPECT_EQ(column->objectName(), QString::fromLatin1(pageName));
        EXPECT_EQ(column->size(), QSize(267, 300)) << pageName;
        const auto children = column->findChildren<TBGRAButton*>(Qt::FindDirectChildrenOnly);
        // The count rules out a button too many, and the lookup by name below rules out a missing
        // one. Together they say that the page holds exactly the listed buttons.
        EXPECT_EQ(children.size(), static_cast<qsizetype>(buttons.size())) << pageName;
        for (std::size_t row = 0; row < buttons.size(); ++row) {
            const auto* button = column->findChild<TBGRAButton*>(QString::fromLatin1(buttons[row]));
            ASSERT_NE(button, nullptr) << buttons[row];
            // Buttons are 26 high and start 28 apart, which leaves a gap of 2. The tenth button,
            // row 9, starts at 2 + 28 * 9 = 254 and ends at 280, still within the page's height of
            // 300.
            EXPECT_EQ(button->geometry(), QRect(2, 2 + 28 * static_cast<int>(row), 263, 26)) << buttons[row];
            EXPECT_EQ(button->look(), QStringLiteral("standard"));
            EXPECT_TRUE(button->icon().isNull());
        }
    }
}

// The about box makes its controls when it is first shown, and then holds exactly the designed ones.
TEST_F(LayoutTest, AboutBoxIsMadeWhenFirstShown) {
    // Until the box is shown or Build() is called its control pointers are null, so a test that
    // reads them has to do one of the two first.
    EXPECT_EQ(infoBox->Memo1, nullptr);
    EXPECT_TRUE(infoBox->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(infoBox->size(), QSize(486, 343));
    infoBox->show();
    ASSERT_NE(infoBox->Memo1, nullptr);
    EXPECT_EQ(infoBox->windowTitle(), QStringLiteral("Info..."));
    // The number is taken after the first showing and compared after a second showing and a direct
    // Build(), since either of them could add the controls again.
    const qsizetype made = infoBox->findChildren<QWidget*>().size();
    infoBox->hide();
    infoBox->show();
    infoBox->Build();
    EXPECT_EQ(infoBox->findChildren<QWidget*>().size(), made) << "made once";
    EXPECT_EQ(infoBox->size(), QSize(486, 343));
    infoBox->hide();
}

TEST_F(LayoutTest, AboutBoxControlsSitWhereDesigned) {
    // Building is enough here: the places have to be right before the box is ever shown.
    infoBox->Build();
    EXPECT_EQ(infoBox->size(), QSize(486, 343));
    EXPECT_EQ(infoBox->windowTitle(), QStringLiteral("Info..."));
    EXPECT_TRUE(infoBox->windowFlags().testFlag(Qt::Tool));
    ExpectPlaces(infoBox, AboutPlaces, AboutTextSizedLabels);
    EXPECT_TRUE(infoBox->Memo1->isReadOnly());
    EXPECT_EQ(infoBox->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QStringList lines = infoBox->Memo1->toPlainText().split(QLatin1Char('\n'));
    // Guards the fixed line numbers used below.
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines[1], "and trade names (collectively the Trade Marks) displayed in the application, or on content ");
    EXPECT_EQ(lines[2], "available through the Sites, ");
    EXPECT_EQ(lines[5], "It has been created for the sole purpose of entertainment and knowledge. ");
    EXPECT_EQ(lines[14], "Icons used:");
    QStringList sets;
    for (qsizetype i = 16; i + 2 < lines.size(); i += 3)
        sets << lines[i];
    EXPECT_EQ(sets, (QStringList{"Crystal Project", "Social Media Bookmark", "Color pencil web 2.0 icons ", "Bright",
                                 "Oxygen", "Ultimate Gnome"}));
    EXPECT_EQ(infoBox->Label2->text().split(QLatin1Char('\n')),
              (QStringList{"Trovella is an app to find a useful resources for a web developer,graphics or",
                           "just a casual user to easier search. All the resources are divided into categories.", "",
                           "If you are an artist you can also sell your own resources on these sites."}));
    for (const QWidget* control : infoBox->findChildren<QWidget*>())
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
}

TEST_F(LayoutTest, HintsStandExactlyWhereDesigned) {
    const std::pair<const char*, QString> hints[] = {
        {"MostPopularItems", "Most popular and top selling items \nin all categories on the market."},
        {"InfoBtn1", "Share on Facebook Timeline..."},
        {"InfoBtn2", "Tweet this..."},
        {"InfoBtn3", "Spread the love on Google+"},
        {"InfoBtn5", "Email to friend about this great app ;)"},
        {"InfoBtn4", "Look for it..."},
        {"InfoBtn6", "Clean the search field..."},
        {"InfoBtn", "Show a little info about this app..."},
        {"CloseBtn", "Close the application..."},
        // The buttons of the column that open a marketplace instead of choosing a list.
        {"FlashStuff6", "Opens ActiveDen in the web browser"},
        {"FlashStuff10", "Opens AudioJungle in the web browser"},
        {"FlashStuff9", "Opens 3DOcean in the web browser"},
        {"GFXButton17", "Opens PhotoDune in the web browser"},
    };
    // The number of controls with a hint has to equal the length of the table, and each listed
    // control has to carry its own text. Together this means that no other control has a hint, so
    // a new hint in the window needs a new row here.
    int withHint = 0;
    for (const QWidget* control : form->findChildren<QWidget*>())
        withHint += control->toolTip().isEmpty() ? 0 : 1;
    EXPECT_EQ(withHint, static_cast<int>(std::size(hints)));
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(form->findChild<QWidget*>(QString::fromLatin1(name))->toolTip(), hint) << name;
}

TEST_F(LayoutTest, ImageListsHoldOnePicturePerTopListEntry) {
    // The names and counts stand here again, as the window's definition gives them, to check the table against.
    const std::tuple<const char*, int, int> lists[] = {
        {"Stars", 1, 32},        {"Activeden", 21, 80},  {"Audiojungle", 15, 80},
        {"Themeforest", 20, 80}, {"Videohive", 22, 80},  {"Graphicsriver", 14, 80},
        {"ThreeDOcean", 18, 80}, {"Codecanyon", 28, 80}, {"Photodune", 10, 80},
    };
    // Stars is held apart from the marketplace lists and goes first, so row 0 of the table is
    // Stars and the rows after it follow the order of MarketplaceLists. The pointers are only
    // borrowed; the form keeps the lists.
    QList<const TBGRAImageList*> made{form->Stars.get()};
    for (const auto& list : form->MarketplaceLists)
        made.append(list.get());
    // Keeps lists[row] within the table in the loop below.
    ASSERT_EQ(made.size(), static_cast<qsizetype>(std::size(lists)));
    for (int row = 0; row < made.size(); ++row) {
        const auto& [name, count, side] = lists[row];
        const TBGRAImageList* list = made[row];
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->Name(), QLatin1String(name));
        EXPECT_EQ(list->Count(), count) << list->Name().toStdString();
        // One number serves for both directions because the pictures are square: 80 stands for 80
        // by 80.
        EXPECT_EQ(QSize(list->Width(), list->Height()), QSize(side, side)) << list->Name().toStdString();
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_FALSE(list->Picture(i).isNull()) << list->Name().toStdString() << " " << i;
    }
}

TEST_F(LayoutTest, ButtonsWearTheirLooks) {
    const std::pair<const char*, const char*> looks[] = {
        {"SilverBar", "bar"},  {"InfoBar", "infobar"},      {"MostPopularItems", "top"}, {"InfoBtn4", "small"},
        {"InfoBtn6", "small"}, {"GraphicsMenu", "section"}, {"InfoBtn", "standard"},     {"CloseBtn", "standard"},
    };
    for (const auto& [name, look] : looks)
        EXPECT_EQ(form->findChild<TBGRAButton*>(QString::fromLatin1(name))->look(), QString::fromLatin1(look)) << name;
    EXPECT_TRUE(form->SilverBar->staticButton());
    EXPECT_TRUE(form->InfoBar->staticButton());
    // Built only after the lookups by name above, because it puts a second CloseBtn below the main
    // window.
    infoBox->Build();
    EXPECT_EQ(infoBox->Skin->look(), QStringLiteral("background"));
    EXPECT_TRUE(infoBox->Skin->staticButton());
}

// Puts a button in a visual state as the pointer would: over it for hover, pressed over it for clicked.
void DriveTo(TBGRAButton& button, TBGRAButton::TState state) {
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QEnterEvent enter(at, at, button.mapToGlobal(at));
    if (state != TBGRAButton::TState::Normal)
        QApplication::sendEvent(&button, &enter);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    if (state == TBGRAButton::TState::Clicked)
        QApplication::sendEvent(&button, &press);
    ASSERT_EQ(button.state(), state);
}

// In every state, a section button's picture and caption stay inside its outline and light line with room to
// spare: the outer columns look exactly as those of an empty button of the same look, size and state.
TEST_F(LayoutTest, SectionButtonsHoldTheirContentInEveryState) {
    constexpr int edge = 4; // outline, light line and two pixels of margin
    for (TBGRAButton* button :
         {form->GraphicsMenu, form->MoviesBtn, form->CodeBtn, form->TemplatesBtn, form->FlashBtn}) {
        for (auto state : {TBGRAButton::TState::Normal, TBGRAButton::TState::Hover, TBGRAButton::TState::Clicked}) {
            SCOPED_TRACE(testing::Message()
                         << button->objectName().toStdString() << " state " << static_cast<int>(state));
            // A new button for each state, without caption or picture, so that any difference in
            // the outer columns comes from the content of the real one.
            TBGRAButton empty;
            empty.setLook(button->look());
            empty.resize(button->size());
            DriveTo(empty, state);
            DriveTo(*button, state);
            const QImage full = button->grab().toImage();
            const QImage bare = empty.grab().toImage();
            ASSERT_EQ(full.size(), bare.size());
            // The rows within the corner radius at the top and bottom are left out, so only the
            // straight part of the sides is compared.
            const int round = button->settings().RoundY;
            int differing = 0;
            for (int y = round; y < full.height() - round; ++y) {
                for (int x = 0; x < edge; ++x) {
                    // Each differing pixel adds one. With a button 132 pixels wide in the image,
                    // this line covers columns 0 to 3 and the next one columns 131 down to 128.
                    differing += full.pixel(x, y) != bare.pixel(x, y);
                    differing += full.pixel(full.width() - 1 - x, y) != bare.pixel(full.width() - 1 - x, y);
                }
            }
            EXPECT_EQ(differing, 0);
            // The release lies outside the button, so the press ends without counting as a click
            // and the window does not change section in the middle of the test. The leave event
            // then ends the hover, so that the next round starts from the normal state that
            // DriveTo expects.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), button->mapToGlobal(QPointF(-5, -5)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &release);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
    }
}

// The four buttons of the column that open a marketplace in the browser, and they alone, carry the arrow that says
// so at their right end; in every state it stands clear of the caption and inside the outline and light line.
TEST_F(LayoutTest, MarketplaceButtonsCarryTheirArrowClearOfTheCaption) {
    const QStringList marked{"FlashStuff6", "FlashStuff10", "FlashStuff9", "GFXButton17"};
    for (TBGRAButton* button : form->TheTabs->findChildren<TBGRAButton*>()) {
        // Checked for each button of the column, so an arrow on an unlisted button fails just as a
        // missing one does.
        EXPECT_EQ(button->opensElsewhere(), marked.contains(button->objectName()))
            << button->objectName().toStdString();
        if (!button->opensElsewhere())
            continue;
        for (auto state : {TBGRAButton::TState::Normal, TBGRAButton::TState::Hover, TBGRAButton::TState::Clicked}) {
            SCOPED_TRACE(testing::Message()
                         << button->objectName().toStdString() << " state " << static_cast<int>(state));
            // The same button without the arrow, in the same state.
            DriveTo(*button, state);
            // Both pictures come from the same button in the same state, so the pixels that differ
            // are the arrow's. It is switched on again before the second picture, which also
            // restores the button for the next state.
            button->setOpensElsewhere(false);
            const QImage without = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            button->setOpensElsewhere(true);
            const QImage with = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Grows into the smallest rectangle round all differing pixels; uniting an empty
            // rectangle with the first pixel gives just that pixel.
            QRect arrow;
            int captionRight = 0;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    if (with.pixel(x, y) != without.pixel(x, y))
                        arrow |= QRect(x, y, 1, 1);
                    // Dark pixels count as caption, and the furthest right is kept. The outline
                    // may be dark too, so the columns at both edges are skipped: in an image 263
                    // pixels wide only columns 5 to 258 are looked at.
                    if (qGray(without.pixel(x, y)) < 80 && x > 4 && x < with.width() - 4)
                        captionRight = std::max(captionRight, x);
                }
            }
            ASSERT_FALSE(arrow.isEmpty());
            // If the caption's last dark column is 200, the arrow may start at 204 at the
            // earliest, which leaves three clear columns between them.
            EXPECT_GE(arrow.left(), captionRight + 4) << "the arrow touches the caption";
            EXPECT_LE(arrow.right(), with.width() - 1 - 4) << "the arrow reaches the outline";
            EXPECT_LT(qGray(with.pixel(arrow.center())), 80) << "the arrow is drawn in the caption's ink";
            // Released outside the button, as a click on one of these would open the web browser.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), button->mapToGlobal(QPointF(-5, -5)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &release);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
    }
}

// The about box opens centred over the main window, each time it is shown, wherever the window has gone.
TEST_F(LayoutTest, AboutBoxOpensCentredOverTheMainWindow) {
    // The first place is read before any move, so the box is tried where the window first stood
    // and then at 100, 60.
    for (const QPoint& place : {form->pos(), QPoint(100, 60)}) {
        form->move(place);
        infoBox->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(infoBox));
        const QPoint offset = infoBox->geometry().center() - form->geometry().center();
        // One pixel is allowed because the heights differ by an odd number: 480 - 343 = 137 cannot
        // be halved evenly. With 68 above the box both centres fall on row 239; with 69 the box's
        // centre falls on row 240. The length adds both directions, so they cannot both be off.
        EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
        // Hidden again so that the next round is a new showing, which has to centre the box
        // afresh.
        infoBox->hide();
    }
}

// The keyboard reaches every control that does something, and nothing else: not the banner, the hint bar, the
// labels or the page control.
TEST_F(LayoutTest, TheKeyboardReachesTheControlsThatDoSomething) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const auto* button = qobject_cast<TBGRAButton*>(control);
        // Every button acts except the two bars, and besides the buttons only the entry list and
        // the search box do. A new kind of control that takes the keyboard has to be added here
        // and to the condition below.
        const bool acts = (button && button != form->SilverBar && button != form->InfoBar) ||
                          control == form->ItemsView || control == form->SearchBox;
        // Other widgets, such as the inner parts of the list, are passed over without a check. The
        // about box has not been built here, so its own buttons and labels do not come up in this
        // search.
        if (button || qobject_cast<QLabel*>(control) || control == form->TheTabs || acts) {
            EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, acts) << control->objectName().toStdString();
            if (button && acts) {
                // Rules out Qt::StrongFocus, which contains the click bit, while Qt::TabFocus
                // passes. The list and the search box are not held to this.
                EXPECT_FALSE(control->focusPolicy() & Qt::ClickFocus) << "a click leaves the focus where it was";
            }
        }
    }
}

} // namespace
