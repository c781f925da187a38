// The catalog browser as a user drives it: the real main window, clicked, hovered and typed into.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CatalogXML.h"
#include "form_fixture.h"
#include "memory_stream.h"
#include "platform/open_url.h"
#include "settings.h"
#include "url_recorder.h"
#include "widgets/bgra_button.h"
#include "widgets/bgra_image_list.h"

namespace {

std::string Str(std::string_view text) {
    return std::string(text);
}
// The size is passed because a string_view need not end in a zero. Each byte becomes one
// character, so lengths carry over unchanged, but text beyond Latin-1 must not go through here: a
// three-byte UTF-8 letter would come out as three characters.
QString Q(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The info bar holds this text from the start until a hover or focus text has been shown and left
// again. From then on it falls back to DefaultInfo, so a test has to know which of the two states
// it is in.
const QString StartupInfo = QStringLiteral("Pick a category and select sub-category...");
const QString DefaultInfo = QStringLiteral(
    "Select the category and sub-category...double click on the item and link will open in default web-browser");

// Shared by the tests that record opened addresses and those that let the opening fail. It holds
// no recorder itself, because with one in place the failure messages could not be provoked.
class TDrivenForm : public TFormFixture {
protected:
    // Both the object name and the type must match, so a control of another class also counts as
    // missing. A miss is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the caller then gets null and the test goes on.
    template <typename T = QWidget> T* Control(const char* name) const {
        auto* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Sends a press and a release through the widget's own event handling, unlike click(), which
    // skips the mouse. The click returns after the button's handler has run, so results can be
    // read on the next line, even when that handler opened a modal box.
    void Click(const char* name) { QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton); }

    // Kept in row order, so comparing the whole list checks the count and the order of the entries
    // along with their texts.
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < form->ItemsView->count(); ++i)
            captions << form->ItemsView->item(i)->text();
        return captions;
    }
    // The expected side for Captions(), read straight from the XML element in document order. Only
    // direct children count.
    static QStringList ChildValues(const TCatalogXMLElem* element) {
        QStringList values;
        for (int i = 0; i < element->Items()->Count(); ++i)
            values << Q(element->Items()->Item(i)->Value());
        return values;
    }
    // The position must exist and the entry must have a URL attribute, since the result of the
    // lookup is used unchecked. An entry without the attribute needs its own test data.
    static std::string EntryURL(const TCatalogXMLElem* list, int position) {
        return list->Items()->Item(position)->Properties()->ItemNamed("URL")->Value();
    }
    // The events go to the viewport because an item view takes its mouse input there, and
    // visualItemRect() gives its rectangle in viewport coordinates. Nothing is scrolled, so the
    // entry has to be in view already. A failed ASSERT leaves only this helper, not the calling
    // test.
    void DoubleClickEntry(int position) {
        QListWidgetItem* entry = form->ItemsView->item(position);
        ASSERT_NE(entry, nullptr);
        const QPoint centre = form->ItemsView->visualItemRect(entry).center();
        QTest::mouseClick(form->ItemsView->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(form->ItemsView->viewport(), Qt::LeftButton, {}, centre);
    }
};

class MainFormTest : public TDrivenForm {
protected:
    // Each test gets a new recorder with its fixture. Opened collects addresses in the order they
    // are opened, so a test with several steps clears it before the action it wants to check.
    TUrlRecorder urls;
};

TEST_F(MainFormTest, StartsOnTheGraphicsPageWithTheGraphicsEntries) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trovella"));
    EXPECT_EQ(form->TheTabs->currentIndex(), 4);
    EXPECT_EQ(form->TheTabs->currentWidget(), form->GFXTab);
    EXPECT_EQ(form->InfoBar->text(), StartupInfo);
    // Checked before the comparison below, which would also hold if the lookup and the current
    // category were both null.
    ASSERT_NE(CurrentCategory, nullptr);
    EXPECT_EQ(CurrentCategory, ItemsDocument->Root()->Items()->ItemNamed("Graphics"));
    EXPECT_EQ(CurrentTopList, nullptr);
    EXPECT_EQ(Captions(), (QStringList{"Backgrounds", "Product Mock-Ups", "Illustrations", "Photo Templates",
                                       "Decorative", "3D Renders", "Miscellaneous"}));
    // Entries of a category share picture 0. Only the top lists give each entry a picture of its
    // own.
    for (int i = 0; i < form->ItemsView->count(); ++i)
        EXPECT_EQ(TListView::ImageIndex(form->ItemsView->item(i)), 0);
    EXPECT_EQ(form->ItemsView->LargeImages(), form->Stars.get());
}

struct ListButton {
    const char* section; // the button that shows the page first
    const char* button;
    int page;
    // Decides both the document the element is looked up in and the variable that must point to
    // it. The name alone is not enough: "Flash" and "Graphics" each stand in rows of both kinds.
    bool topList;
    const char* element;
    const char* pictures;
};

// Every button that chooses a list, each after the button that shows its page. The lists and picture lists stand
// here again as the window's definition names them, so that the program's own tables are checked, not repeated.
const ListButton ListButtons[] = {
    {"GraphicsMenu", "GraphicsMenu", 4, false, "Graphics", "Stars"},
    {"MoviesBtn", "MoviesBtn", 0, false, "AfterEffectsProjectFiles", "Stars"},
    {"CodeBtn", "CodeBtn", 1, false, "PHPScripts", "Stars"},
    {"TemplatesBtn", "TemplatesBtn", 2, false, "WordPress", "Stars"},
    {"FlashBtn", "FlashBtn", 3, false, "Flash", "Stars"},
    {"MoviesBtn", "Movies1", 0, false, "AfterEffectsProjectFiles", "Stars"},
    {"MoviesBtn", "Movies6", 0, false, "MotionGraphics", "Stars"},
    {"MoviesBtn", "Movies5", 0, false, "StockFootage", "Stars"},
    {"MoviesBtn", "Movies4", 0, false, "Cinema4DTemplates", "Stars"},
    {"CodeBtn", "Coding1", 1, false, "PHPScripts", "Stars"},
    {"CodeBtn", "Coding5", 1, false, "Plugins", "Stars"},
    {"CodeBtn", "Coding4", 1, false, "JavaScript", "Stars"},
    {"CodeBtn", "Coding3", 1, false, "CSS", "Stars"},
    {"CodeBtn", "Coding2", 1, false, "Mobile", "Stars"},
    {"CodeBtn", "Coding6", 1, false, "HTML5", "Stars"},
    {"CodeBtn", "Coding7", 1, false, ".NET", "Stars"},
    {"CodeBtn", "Coding8", 1, false, "Apps", "Stars"},
    {"TemplatesBtn", "Layouts1", 2, false, "WordPress", "Stars"},
    {"TemplatesBtn", "Layouts6", 2, false, "SiteTemplates", "Stars"},
    {"TemplatesBtn", "Layouts5", 2, false, "Marketing", "Stars"},
    {"TemplatesBtn", "Layouts4", 2, false, "CMS", "Stars"},
    {"TemplatesBtn", "Layouts3", 2, false, "eCommerce", "Stars"},
    {"TemplatesBtn", "Layouts2", 2, false, "PSDTemplates", "Stars"},
    {"TemplatesBtn", "Layouts7", 2, false, "MoreTemplates", "Stars"},
    {"FlashBtn", "FlashStuff1", 3, false, "Flash", "Stars"},
    {"FlashBtn", "FlashStuff2", 3, false, "FlashSiteTemplates", "Stars"},
    {"FlashBtn", "FlashStuff3", 3, false, "VideoPlayers", "Stars"},
    {"FlashBtn", "FlashStuff7", 3, false, "ImageViewers", "Stars"},
    {"FlashBtn", "FlashStuff5", 3, false, "Flex", "Stars"},
    {"FlashBtn", "FlashStuff4", 3, false, "Unity3D", "Stars"},
    {"FlashBtn", "FlashStuff8", 3, false, "Misc", "Stars"},
    {"GraphicsMenu", "GFXButton8", 4, false, "Graphics", "Stars"},
    {"GraphicsMenu", "GFXButton9", 4, false, "PrintTemplates", "Stars"},
    {"GraphicsMenu", "GFXButton15", 4, false, "WebElements", "Stars"},
    {"GraphicsMenu", "GFXButton14", 4, false, "Add-ons", "Stars"},
    {"GraphicsMenu", "GFXButton13", 4, false, "Vectors", "Stars"},
    {"GraphicsMenu", "GFXButton12", 4, false, "Icons", "Stars"},
    {"GraphicsMenu", "GFXButton11", 4, false, "Fonts", "Stars"},
    {"GraphicsMenu", "GFXButton10", 4, false, "Logos", "Stars"},
    {"GraphicsMenu", "GFXButton16", 4, false, "More", "Stars"},
    {"MostPopularItems", "MostPopularItems", 5, true, "Flash", "Activeden"},
    {"MostPopularItems", "TopFlash", 5, true, "Flash", "Activeden"},
    {"MostPopularItems", "TopAudio", 5, true, "Music", "Audiojungle"},
    {"MostPopularItems", "TopTemplates", 5, true, "Templates", "Themeforest"},
    {"MostPopularItems", "TopFMV", 5, true, "Movies", "Videohive"},
    {"MostPopularItems", "TopGFX", 5, true, "Graphics", "Graphicsriver"},
    {"MostPopularItems", "Top3D", 5, true, "3DModels", "ThreeDOcean"},
    {"MostPopularItems", "TopCode", 5, true, "Code", "Codecanyon"},
    {"MostPopularItems", "TopPhotos", 5, true, "Photos", "Photodune"},
};

// Each row is compared with the element found in the loaded document, so changed catalog entries
// need no change here, while a button wired to another list fails. Where section and button are
// the same, the second click must fill and paint the list again although its page is already
// showing.
TEST_F(MainFormTest, EveryListButtonShowsItsPageListAndPictures) {
    for (const ListButton& row : ListButtons) {
        SCOPED_TRACE(row.button);
        Click(row.section);
        // Paints still waiting from the section click are delivered now. Left in the queue, they
        // could be counted with those of the button under test.
        QCoreApplication::processEvents();
        const int painted = form->ItemsView->PaintCount();
        Click(row.button);
        // The list is painted once after each entry that shows, before the click returns to the event loop.
        int shown = 0;
        // Each true result adds one, so entries lying wholly outside the viewport are left out.
        // With seven entries of which five are in view, shown is 5 and the click must have painted
        // five times.
        for (int i = 0; i < form->ItemsView->count(); ++i)
            shown += form->ItemsView->visualItemRect(form->ItemsView->item(i))
                         .intersects(form->ItemsView->viewport()->rect());
        // Without this, an empty list would pass the next check as zero paints for zero entries.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(form->ItemsView->PaintCount() - painted, shown);
        EXPECT_EQ(form->TheTabs->currentIndex(), row.page);
        const TCatalogXML* document = row.topList ? ExtraDocument.get() : ItemsDocument.get();
        const TCatalogXMLElem* element = document->Root()->Items()->ItemNamed(row.element);
        ASSERT_NE(element, nullptr);
        // Compares addresses, not names: the program must point into the loaded document itself,
        // not at an equal element elsewhere.
        EXPECT_EQ(row.topList ? CurrentTopList : CurrentCategory, element);
        EXPECT_EQ(Captions(), ChildValues(element));
        // Two empty lists would be equal, so the caption check alone would not notice a list that
        // failed to load.
        EXPECT_GT(form->ItemsView->count(), 0);
        const TBGRAImageList* pictures = form->ItemsView->LargeImages();
        ASSERT_NE(pictures, nullptr);
        EXPECT_EQ(pictures->Name(), QString::fromLatin1(row.pictures));
        for (int i = 0; i < form->ItemsView->count(); ++i) {
            const int picture = TListView::ImageIndex(form->ItemsView->item(i));
            // In a top list the entry at row 3 takes picture 3, in a category every row takes
            // picture 0. The picture list therefore needs at least as many pictures as the top
            // list has entries, which the next check holds it to.
            EXPECT_EQ(picture, row.topList ? i : 0);
            EXPECT_LT(picture, pictures->Count());
        }
        EXPECT_EQ(form->InfoBar->text(), StartupInfo) << "a click never changes the info text";
    }
}

// The section button, or Top, and the button of the list shown carry the current mark; no other button does, and
// a button that opens a marketplace directly never takes it.
TEST_F(MainFormTest, TheCurrentPlaceIsMarkedOnScreen) {
    // The steps run on one window, each from the state the last one left. The first clicks nothing
    // and checks the start. The third ends on a button that opens a marketplace, so the marks must
    // stay on the two buttons clicked before it.
    const struct {
        std::vector<const char*> clicks;
        QStringList marked;
    } steps[] = {
        {{}, {"GraphicsMenu", "GFXButton8"}},
        {{"CodeBtn", "Coding4"}, {"CodeBtn", "Coding4"}},
        {{"FlashBtn", "FlashStuff3", "FlashStuff10"}, {"FlashBtn", "FlashStuff3"}},
        {{"MostPopularItems", "TopCode"}, {"MostPopularItems", "TopCode"}},
    };
    // The colour of the mark is read from one button and used for all, which rests on the buttons
    // sharing it.
    const TBGRALook& look = form->GraphicsMenu->settings();
    for (const auto& step : steps) {
        for (const char* name : step.clicks)
            Click(name);
        QStringList marked;
        // The buttons of the top bar come first and those of the visible page after them. The
        // expected lists name the section before the list button for the same reason, since the
        // comparison depends on order.
        QList<TBGRAButton*> buttons = form->TopBar->findChildren<TBGRAButton*>();
        buttons << form->TheTabs->currentWidget()->findChildren<TBGRAButton*>();
        for (TBGRAButton* button : buttons) {
            // The mark is looked for in the drawn picture, not in a property, so a button that
            // knows it is current but does not paint it fails.
            const QImage picture = button->grab().toImage();
            // One pixel near the left edge at half height stands for the mark. A look that moves
            // the mark away from there needs another sample point.
            const QColor middle = picture.pixelColor(5, picture.height() / 2);
            // The differences of the three channels are added, which leaves room for rounding in
            // the drawing. One step off in each channel gives 3 and passes; two steps off in two
            // channels gives 4 and does not.
            if (std::abs(middle.red() - look.CurrentMarkColor.red()) +
                    std::abs(middle.green() - look.CurrentMarkColor.green()) +
                    std::abs(middle.blue() - look.CurrentMarkColor.blue()) <=
                3)
                marked << button->objectName();
        }
        EXPECT_EQ(marked, step.marked);
    }
}

TEST_F(MainFormTest, DirectLinksOpenTheirMarketplaceAndChangeNothingElse) {
    struct Row {
        const char* section;
        const char* button;
        std::string address;
    };
    const Row rows[] = {
        {"FlashBtn", "FlashStuff6",
         Str(Settings::ActiveDenURL) + "/category/flash/site-templates/facebook?ref=marlowdene"},
        {"FlashBtn", "FlashStuff10", Str(Settings::AudioJungleURL) + "?ref=marlowdene"},
        {"FlashBtn", "FlashStuff9", Str(Settings::ThreeDOceanURL) + "?ref=marlowdene"},
        {"GraphicsMenu", "GFXButton17", Str(Settings::PhotoDuneURL) + "?ref=marlowdene"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Click(row.section);
        // Taken after the section click and before the link, so that any difference afterwards
        // comes from the link button alone.
        const int page = form->TheTabs->currentIndex();
        const QStringList captions = Captions();
        const TCatalogXMLElem* category = CurrentCategory;
        urls.Opened.clear();
        Click(row.button);
        // Compares the whole list, so a second address opened by the same click fails as well as a
        // wrong one.
        EXPECT_EQ(urls.Opened, QStringList{Q(row.address)});
        EXPECT_EQ(form->TheTabs->currentIndex(), page);
        EXPECT_EQ(Captions(), captions);
        EXPECT_EQ(CurrentCategory, category);
        EXPECT_EQ(form->InfoBar->text(), StartupInfo);
    }
}

TEST_F(MainFormTest, DoubleClickOpensTheEntryOfTheListShown) {
    Click("CodeBtn");
    // The Code section opens with the PHP scripts, so row 2 is the third script.
    DoubleClickEntry(2);
    const TCatalogXMLElem* scripts = ItemsDocument->Root()->Items()->ItemNamed("PHPScripts");
    EXPECT_EQ(urls.Opened, QStringList{Q(EntryURL(scripts, 2))});

    // From a top list back to a section: the position now means the category entry.
    Click("MostPopularItems");
    // Row 4 must now be looked up in the top list, although a category was chosen earlier in the
    // same window.
    Click("TopCode");
    urls.Opened.clear();
    DoubleClickEntry(4);
    const TCatalogXMLElem* code = ExtraDocument->Root()->Items()->ItemNamed("Code");
    EXPECT_EQ(urls.Opened, QStringList{Q(EntryURL(code, 4))});
    // value(0) gives an empty string when nothing was opened, so a failure of the check above does
    // not lead to an index out of range here.
    EXPECT_FALSE(urls.Opened.value(0).contains("?ref=")) << "this one entry carries no referral";

    Click("GraphicsMenu");
    urls.Opened.clear();
    DoubleClickEntry(3);
    const TCatalogXMLElem* graphics = ItemsDocument->Root()->Items()->ItemNamed("Graphics");
    EXPECT_EQ(urls.Opened, QStringList{Q(EntryURL(graphics, 3))});
}

TEST_F(MainFormTest, DoubleClickOpensNothingWithoutAnEntryOrAnAddress) {
    // With no category chosen, ShowCategoryItems() has to empty the list instead of reading
    // through the null pointer.
    CurrentCategory = nullptr;
    form->ShowCategoryItems();
    EXPECT_EQ(form->ItemsView->count(), 0);
    QTest::mouseClick(form->ItemsView->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(form->ItemsView->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The view may report no double click where there is no entry, so the handler is also called
    // directly to reach its own handling of a missing entry.
    form->ItemsViewDblClick();
    EXPECT_TRUE(urls.Opened.isEmpty());

    // An entry without a URL attribute, beside one with an empty address: neither opens anything.
    TCatalogXML document;
    // The first entry has an attribute, only not the one looked for, so taking whichever attribute
    // comes first would open "x".
    TMemoryStream text(
        std::string_view("<List><Item0 Link=\"x\">No address</Item0><Item1 URL=\"\">Empty</Item1></List>"));
    document.Load(text);
    // The current category now points into a document local to this test.
    CurrentCategory = document.Root();
    form->ShowCategoryItems();
    // Entries without a usable address are still listed, which is what makes it possible to
    // double-click them.
    ASSERT_EQ(Captions(), (QStringList{"No address", "Empty"}));
    DoubleClickEntry(0);
    DoubleClickEntry(1);
    EXPECT_TRUE(urls.Opened.isEmpty());
    // The document goes away at the end of the test, and the pointer into it must not outlive it.
    CurrentCategory = nullptr;
}

TEST_F(MainFormTest, HoverTextsFollowThePointerAndLeaveTheDefaultText) {
    struct Row {
        const char* control;
        QString text;
    };
    const Row rows[] = {
        {"GraphicsMenu", "Backgrounds, Textures, Fonts, Icons, Vectors... and much more"},
        {"MoviesBtn", "Popular video editing software templates and stock footage"},
        {"CodeBtn", "PHP Plugins,JavaScript,HTML5 libraries and much more..."},
        {"TemplatesBtn", "WordPress Templates,PSD Layouts,CMS,Blog Themes and etc."},
        {"FlashBtn", "Flash libraries,Unity3D add-ons,Flex components and more..."},
        {"MostPopularItems", "Most popular items in all categories"},
        {"SearchBox",
         "You can find items in selected category tags,like \"wallpaper\",\"bokeh\" (without quotes) and etc."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        QWidget* control = Control(row.control);
        // The event is made by hand and sent straight to the control, so the result does not
        // depend on where the real pointer is. sendEvent() returns after the handler has run, and
        // the text can be read at once.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(form->InfoBar->text(), row.text);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        // Leaving brings the default text, not the startup text that stood there before the first
        // hover.
        EXPECT_EQ(form->InfoBar->text(), DefaultInfo);
    }
    // Buttons of the column that choose a list change nothing in the info bar.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // The last leave above put the default text in the bar, so a text set by this button would
    // show as a difference.
    QApplication::sendEvent(form->GFXButton9, &enter);
    EXPECT_EQ(form->InfoBar->text(), DefaultInfo);
}

// The buttons of the column that open a marketplace in the browser say so in the info bar, with their tool tip's
// text, while the pointer is over them and while they have the focus.
TEST_F(MainFormTest, DirectLinksSayWhatTheyDoOnHoverAndFocus) {
    const std::pair<const char*, const char*> rows[] = {{"FlashBtn", "FlashStuff6"},
                                                        {"FlashBtn", "FlashStuff10"},
                                                        {"FlashBtn", "FlashStuff9"},
                                                        {"GraphicsMenu", "GFXButton17"}};
    for (const auto& [section, name] : rows) {
        SCOPED_TRACE(name);
        // The button's page has to be showing, because a widget on a hidden page cannot take the
        // focus.
        Click(section);
        auto* button = Control<TBGRAButton>(name);
        // Stops here on a missing tool tip. With an empty one, the comparisons below would accept
        // an empty info bar.
        ASSERT_TRUE(button->toolTip().startsWith("Opens ")) << button->toolTip().toStdString();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        EXPECT_EQ(form->InfoBar->text(), button->toolTip());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_EQ(form->InfoBar->text(), DefaultInfo);

        form->activateWindow();
        // Focus events arrive only in the active window. Without the wait, setFocus() might merely
        // note the widget for later and the info bar would not change.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        button->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(form->InfoBar->text(), button->toolTip());
        // Giving the focus to the list takes it from the button, and that loss must restore the
        // default text just as leaving does.
        form->ItemsView->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(form->InfoBar->text(), DefaultInfo);
    }
}

TEST_F(MainFormTest, SearchRunsOnTheSectionsMarketplaceWithTheTextEncoded) {
    struct Row {
        const char* section;
        QString text;
        std::string address;
    };
    const std::string tail = "&type=files&ref=marlowdene";
    // The text is turned into UTF-8 and each byte outside letters, digits and "-._~" becomes a
    // percent code: é is the bytes C3 A9 and gives %C3%A9. A raw & would start a new parameter, a
    // raw # would cut the address off and a raw + could be read as a blank. Blanks at the ends are
    // kept, so "  slow  motion " yields five %20, and an empty text still searches.
    const Row rows[] = {
        {"GraphicsMenu", "", Str(Settings::GraphicRiverURL) + "/searches?term=" + tail},
        {"CodeBtn", "abc", Str(Settings::CodeCanyonURL) + "/searches?term=abc" + tail},
        {"MoviesBtn", "  slow  motion ",
         Str(Settings::VideoHiveURL) + "/searches?term=%20%20slow%20%20motion%20" + tail},
        {"TemplatesBtn", "R&D", Str(Settings::ThemeForestURL) + "/searches?term=R%26D" + tail},
        {"CodeBtn", "c#", Str(Settings::CodeCanyonURL) + "/searches?term=c%23" + tail},
        {"FlashBtn", "a+b=c?/", Str(Settings::ActiveDenURL) + "/searches?term=a%2Bb%3Dc%3F%2F" + tail},
        {"GraphicsMenu", QString::fromUtf8("caf\u00e9 \u6771"),
         Str(Settings::GraphicRiverURL) + "/searches?term=caf%C3%A9%20%E6%9D%B1" + tail},
        {"GraphicsMenu", "-._~", Str(Settings::GraphicRiverURL) + "/searches?term=-._~" + tail},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        // The section decides which marketplace is searched; the search box holds only the text.
        Click(row.section);
        form->SearchBox->setText(row.text);
        urls.Opened.clear();
        Click("InfoBtn4");
        EXPECT_EQ(urls.Opened, QStringList{Q(row.address)});
        EXPECT_EQ(form->SearchBox->text(), row.text) << "the text stays after the search";
    }
}

// The box holds more than an address can carry once encoded: a search whose address the desktop could not take is
// refused with a message before anything leaves; one byte shorter, it opens.
TEST_F(MainFormTest, ASearchTooLongToLeaveIsRefusedBeforeItIsSent) {
    // Built from the same pieces as the address, so the room left for the text follows any change
    // in the marketplace's address or the desktop's limit.
    const std::size_t prefix = Settings::GraphicRiverURL.size() + std::string_view("/searches?term=").size();
    const std::size_t tail = std::string_view("&type=files&ref=marlowdene").size();
    const std::size_t room = LongestURL() - prefix - tail; // bytes of encoded text that fit
    // Each of these letters is three bytes of UTF-8, nine once encoded.
    const QString letter = QString::fromUtf8("\u6771");
    // The fitting text plus one more letter must go into the box. With a room of 2000 bytes it is
    // 222 letters of nine bytes and 2 of one byte, 224 characters in all, so the box must take
    // 225. If it takes fewer, it would cut the text and the refusal could not be reached.
    if (room / 9 + room % 9 >= static_cast<std::size_t>(form->SearchBox->maxLength()))
        GTEST_SKIP() << "this desktop takes longer addresses than the search box can make";
    // The wide letters keep the text short, and the single-byte ones fill the remainder, so the
    // encoded text takes exactly the room there is.
    const QString fitting = letter.repeated(static_cast<qsizetype>(room / 9)) + QString(room % 9, u'a');

    Click("GraphicsMenu");
    form->SearchBox->setText(fitting);
    Click("InfoBtn4");
    ASSERT_EQ(urls.Opened.size(), 1);
    // An address exactly at the limit is still opened; the refusal starts one character later.
    EXPECT_EQ(static_cast<std::size_t>(urls.Opened[0].size()), LongestURL());

    urls.Opened.clear();
    // One more "a" encodes to one byte, so the address is LongestURL() + 1 long, the number the
    // message must name.
    form->SearchBox->setText(fitting + u'a');
    bool refused = false;
    // The message box runs its own event loop inside the click, and the code after the click waits
    // until it closes. The timer is therefore set beforehand and fires within that loop, where it
    // can inspect the box and close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The trailing blank belongs to the title of the message boxes; the main window's title
        // has none.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Trovella "));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), QStringLiteral("This search is too long to hand to the web browser."));
        EXPECT_EQ(box->informativeText(), QStringLiteral("Its address would have %1 characters, and the desktop takes "
                                                         "at most %2. Shorten the search text and search again.")
                                              .arg(LongestURL() + 1)
                                              .arg(LongestURL()));
        refused = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    Click("InfoBtn4");
    // Shows that the box appeared and was checked to the end. Without it, a search dropped
    // silently would pass the next check.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(urls.Opened.isEmpty());
    EXPECT_EQ(form->SearchBox->text(), fitting + u'a') << "the text stays, to be shortened";
}

TEST_F(MainFormTest, SearchAfterADirectLinkStaysOnTheSectionsMarketplace) {
    Click("GraphicsMenu");
    Click("GFXButton17");
    form->SearchBox->setText("bokeh");
    // The direct link has already recorded its own address, which must not be mistaken for that of
    // the search.
    urls.Opened.clear();
    Click("InfoBtn4");
    EXPECT_EQ(urls.Opened,
              QStringList{Q(Str(Settings::GraphicRiverURL) + "/searches?term=bokeh&type=files&ref=marlowdene")});
}

TEST_F(MainFormTest, SearchOnTheTopListsIsRefusedWithAPlainMessage) {
    Click("MostPopularItems");
    // Tried with and without text, as the refusal depends on the page showing and not on what was
    // typed. The second round also shows that the first message left the window usable.
    for (const QString& text : {QString(), QStringLiteral("wallpaper")}) {
        form->SearchBox->setText(text);
        bool checked = false;
        // Set before the click for the same reason as in the other modal tests: the click does not
        // return while the box is open.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Trovella "));
            EXPECT_EQ(box->text(), QStringLiteral("Ooops... can't search in mixed category."));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButton(box->buttons().value(0)), QMessageBox::Ok);
            checked = true;
            box->button(QMessageBox::Ok)->click();
        });
        Click("InfoBtn4");
        EXPECT_TRUE(checked);
        EXPECT_TRUE(urls.Opened.isEmpty());
    }
}

TEST_F(MainFormTest, ClearEmptiesTheSearchBoxOnly) {
    Click("CodeBtn");
    form->SearchBox->setText("jquery");
    const QStringList captions = Captions();
    Click("InfoBtn6");
    EXPECT_EQ(form->SearchBox->text(), QString());
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(form->TheTabs->currentIndex(), 1);
    EXPECT_TRUE(urls.Opened.isEmpty());
    // A search after clearing must send an empty term to the section's marketplace, so the old
    // text is gone from the search as well as from the box, and the section is still the one
    // chosen.
    Click("InfoBtn4");
    EXPECT_EQ(urls.Opened, QStringList{Q(Str(Settings::CodeCanyonURL) + "/searches?term=&type=files&ref=marlowdene")});
}

TEST_F(MainFormTest, ShareButtonsOpenTheSharePageForTheirTarget) {
    // Only the target at the end differs between the four buttons, so the common part is put
    // together once.
    const std::string share = Str(Settings::BlogServiceURL) + "/share-post.g?blogID=" + Str(Settings::BlogID) +
                              "&postID=" + Str(Settings::PostID) + "&target=";
    const std::pair<const char*, const char*> rows[] = {
        {"InfoBtn1", "facebook"}, {"InfoBtn2", "twitter"}, {"InfoBtn3", "googleplus"}, {"InfoBtn5", "email"}};
    for (const auto& [button, target] : rows) {
        urls.Opened.clear();
        Click(button);
        EXPECT_EQ(urls.Opened, QStringList{Q(share + target)}) << button;
    }
}

TEST_F(MainFormTest, AboutBoxShowsModallyClosesAndShowsAgain) {
    // The second round checks that closing only hides the box and that it can be opened again from
    // the same button.
    for (int round = 0; round < 2; ++round) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            // The about box itself must be the modal window, not a message box that opened over
            // it.
            ASSERT_EQ(QApplication::activeModalWidget(), infoBox);
            EXPECT_TRUE(infoBox->isVisible());
            EXPECT_EQ(infoBox->windowTitle(), QStringLiteral("Info..."));
            // The logo opens the maker's site and the box stays.
            QTest::mouseClick(infoBox->CloseBtn1, Qt::LeftButton);
            // The second click shows that the first neither closed the box nor disabled the logo.
            // It is also why two addresses are expected further down.
            QTest::mouseClick(infoBox->CloseBtn1, Qt::LeftButton);
            EXPECT_TRUE(infoBox->isVisible());
            shown = true;
            // Ends the modal loop, which lets the click on InfoBtn return. It comes last because
            // nothing after it would find the box open.
            QTest::mouseClick(infoBox->CloseBtn, Qt::LeftButton);
        });
        urls.Opened.clear();
        Click("InfoBtn");
        EXPECT_TRUE(shown);
        EXPECT_FALSE(infoBox->isVisible());
        // Closing this way counts as rejecting the dialog; nothing is accepted by it.
        EXPECT_EQ(infoBox->result(), QDialog::Rejected);
        EXPECT_EQ(urls.Opened, (QStringList{Q(Settings::MakerURL), Q(Settings::MakerURL)}));
    }
}

// Where the desktop cannot open an address (the test platform has no way to), every way out says so in a message
// over its window that names the address; Return copies it, Escape closes the message, and the window is as before.
class OpeningFailsTest : public TDrivenForm {};

TEST_F(OpeningFailsTest, AMessageNamesTheAddressAndOffersToCopyIt) {
    const TCatalogXMLElem* scripts = ItemsDocument->Root()->Items()->ItemNamed("PHPScripts");
    // Row 2 of the list that the Code section shows, the same row the first case below makes
    // current before pressing Return.
    const std::string entry = scripts->Items()->Item(2)->Properties()->ItemNamed("URL")->Value();
    // Each case brings its own way of opening an address, the address the message must name and
    // the key that answers it. The actions run one after another on the same window, so each must
    // leave it as it was.
    const struct {
        const char* what;
        std::function<void()> act;
        std::string address;
        Qt::Key key;
        // Null stands for the main window. Only the about box's case names another owner, since
        // its message has to lie over the box that caused it.
        QWidget* owner = nullptr; // the main window unless given
    } rows[] = {
        {"an entry's Return",
         [&] { form->ItemsView->setCurrentRow(2), QTest::keyClick(form->ItemsView, Qt::Key_Return); }, entry,
         Qt::Key_Return},
        {"a marketplace button", [&] { form->GFXButton17->click(); }, Str(Settings::PhotoDuneURL) + "?ref=marlowdene",
         Qt::Key_Escape},
        {"the search", [&] { form->InfoBtn4->click(); },
         Str(Settings::CodeCanyonURL) + "/searches?term=&type=files&ref=marlowdene", Qt::Key_Return},
        {"a share button", [&] { form->InfoBtn2->click(); },
         Str(Settings::BlogServiceURL) + "/share-post.g?blogID=" + Str(Settings::BlogID) +
             "&postID=" + Str(Settings::PostID) + "&target=twitter",
         Qt::Key_Return},
        {"the about box's logo",
         [&] {
             // The box has not been opened in this test, so it is built first to have its logo
             // button ready to click.
             infoBox->Build();
             infoBox->CloseBtn1->click();
         },
         Str(Settings::MakerURL), Qt::Key_Return, infoBox},
    };
    // The expected values below rest on this section: its list supplies the entry, the search goes
    // to its marketplace and its page must still be showing after each message.
    Click("CodeBtn");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A known text in the clipboard makes both outcomes visible: Return must replace it with
        // the address, Escape must leave it. It is set anew for each case, as the case before may
        // have copied an address.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QStringList captions = Captions();
        bool told = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), row.owner ? row.owner : form.get());
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Trovella "));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), QStringLiteral("The web browser could not be opened for this address:"));
            EXPECT_EQ(box->informativeText(), Q(row.address));
            ASSERT_NE(box->defaultButton(), nullptr);
            // Return presses the default button, so this being the copy button is what makes
            // Return copy.
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Copy Address"));
            told = true;
            QTest::keyClick(box, row.key);
        });
        // Does not return until the key sent from the timer has closed the message, so told and
        // the clipboard are final on the following lines.
        row.act();
        EXPECT_TRUE(told);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.key == Qt::Key_Return ? Q(row.address) : "before");
        EXPECT_EQ(form->TheTabs->currentWidget(), form->CodeTab);
        EXPECT_EQ(Captions(), captions);
    }
}

TEST_F(MainFormTest, CloseButtonClosesTheWindow) {
    Click("CloseBtn");
    // The form is still read after the click, so closing has to hide the window without deleting
    // it.
    EXPECT_FALSE(form->isVisible());
}

} // namespace
