// The main window driven by keys and by the entry list's context menu: what each key or menu choice opens, copies
// or changes, through the real windows.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

#include "CatalogXML.h"
#include "form_fixture.h"
#include "memory_stream.h"
#include "settings.h"
#include "url_recorder.h"
#include "widgets/focus_mark.h"

namespace {

// Takes the length from the view, so the text needs no closing zero. Bytes are read as Latin-1,
// one character per byte, which suits plain ASCII addresses.
QString Q(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The term goes in exactly as given, without percent-encoding, so the rows search for plain words
// or nothing: "abc" gives "term=abc&type=files", an empty text "term=&type=files".
QString SearchAddress(std::string_view marketplace, const char* term) {
    return Q(marketplace) + "/searches?term=" + term + "&type=files&ref=marlowdene";
}

// The address of the entry at a position of a list of one of the documents.
QString EntryAddress(const TCatalogXML* document, const char* list, int position) {
    // Expected addresses are read from the loaded document instead of being written out, so the
    // rows hold when the catalog's entries change. Positions count from zero. The steps of the
    // chain are not checked, so the named list must exist and reach that far.
    const TCatalogXMLElem* entry = document->Root()->Items()->ItemNamed(list)->Items()->Item(position);
    return Q(entry->Properties()->ItemNamed("URL")->Value());
}

// Sends keys, clicks and context menu events to the real widgets, then looks at what came of them:
// addresses in the recorder, the clipboard, the focus, or pixels of a grabbed picture. A box or
// menu may hold up the action that opens it, so its check is armed beforehand with WhenShown and
// runs from inside the window's own event loop.
class KeyboardTest : public TFormFixture {
protected:
    // The base class has to run first because it makes the form. The window must then be active
    // before a row starts, since QApplication::focusWidget() reports a widget of the active
    // window.
    void SetUp() override {
        TFormFixture::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // ShowEntriesWithoutAddresses leaves the global CurrentCategory pointing into a document owned
    // by this fixture. It is cleared while that document still exists, so that neither the closing
    // form nor a later test meets a dangling pointer.
    void TearDown() override {
        CurrentCategory = nullptr;
        TFormFixture::TearDown();
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A negative row gives the list the focus and leaves its current entry alone. Otherwise the
    // entry becomes current and selected, unlike setCurrentRow with NoUpdate, which moves the
    // outline without selecting.
    void FocusList(int selected) {
        form->ItemsView->setFocus();
        if (selected >= 0)
            form->ItemsView->setCurrentRow(selected);
    }
    // Sends press and release together to the given widget, whether or not it has the focus. Where
    // the focus matters, a row sets or checks it separately.
    static void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
    }

    // Arms a check of the modal box or popup menu that the next action shows, if any; the check must close it.
    template <typename T> void WhenShown(std::function<void(T*)> check) {
        // Reset here as well as in the row loop, because one row may arm several checks in turn
        // and each needs its own answer.
        shown = false;
        // A zero timer fires when an event loop next runs. If the action blocks in a box or menu,
        // that is the window's own loop, so the check runs while the window is up. Hence the
        // arming must come before the action, and an action expected to show nothing must be
        // followed by a short wait.
        QTimer::singleShot(0, [this, check] {
            // A popup is looked for first, so an open menu is found even when a modal box is up
            // too.
            QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget();
            // Nothing came up: shown stays false, which is what the rows expecting no menu assert.
            if (!window)
                return;
            auto* box = qobject_cast<T*>(window);
            // The unexpected window is closed after the failure is noted; left open, it would keep
            // the blocked action from returning and the test would hang.
            if (!box) {
                ADD_FAILURE() << "another kind of window is shown";
                window->close();
                return;
            }
            shown = true;
            check(box);
        });
    }

    // The context menu as a right click on an entry brings it up; the check must close it.
    void RightClickEntry(int position, std::function<void(QMenu*)> check) {
        // The rectangle is in viewport coordinates, which is what RightClickAt expects.
        const QPoint centre = form->ItemsView->visualItemRect(form->ItemsView->item(position)).center();
        RightClickAt(centre, std::move(check));
    }
    // Simulated press and release do not bring up a context menu by themselves, so the click is
    // followed by a context menu event sent by hand. The check is armed between the two, because
    // sending the event may not return until the menu is closed.
    void RightClickAt(QPoint point, std::function<void(QMenu*)> check) {
        QWidget* viewport = form->ItemsView->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, point);
        WhenShown<QMenu>(std::move(check));
        // The local point tells which entry lies under the pointer; the global one is the same
        // spot on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
    }
    // Compares the whole text, so an action whose text held an ampersand for a mnemonic would not
    // match its plain name. A missing action is recorded as a failure and gives null.
    static QAction* MenuAction(QMenu* menu, const char* text) {
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String(text))
                return action;
        ADD_FAILURE() << "no menu action " << text;
        return nullptr;
    }
    // Highlights the action and presses Return instead of triggering it directly, so the menu's
    // own key handling is exercised; choosing also closes the menu, as WhenShown demands.
    static void Choose(QMenu* menu, const char* text) {
        menu->setActiveAction(MenuAction(menu, text));
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // A list of two entries, one without a URL attribute and one with an empty one.
    void ShowEntriesWithoutAddresses() {
        // The section is clicked first because that click sets CurrentCategory itself and would
        // otherwise replace the small document put in place below.
        Click(form->GraphicsMenu);
        TMemoryStream text(
            std::string_view("<List><Item0 Link=\"x\">No address</Item0><Item1 URL=\"\">Empty</Item1></List>"));
        // Loaded into a member, not a local, since CurrentCategory keeps pointing into the
        // document after this method returns.
        entriesWithoutAddresses.Load(text);
        CurrentCategory = entriesWithoutAddresses.Root();
        form->ShowCategoryItems();
    }

    // The position of the first entry of the second row of icons.
    int EntriesPerRow() const {
        // Counts the entries whose top edge equals that of entry 0. With five in the first row,
        // the loop stops at 5, which is also the index of the first entry of the second row. If a
        // single row holds everything, the result is the number of entries. The list must not be
        // empty.
        const int top = form->ItemsView->visualItemRect(form->ItemsView->item(0)).top();
        int count = 0;
        while (count < form->ItemsView->count() &&
               form->ItemsView->visualItemRect(form->ItemsView->item(count)).top() == top)
            ++count;
        return count;
    }

    // The colour of the list's focus marks, against its ground.
    QColor ListInk() const { return FocusInk({form->ItemsView->palette().color(QPalette::Base)}); }

    // Whether the entry list shows the ring that tells it has the keyboard focus, between its left edge and the
    // entries.
    bool RingShown() const {
        // Looks along one line at half height, across the strip left of the viewport, where
        // entries are not drawn. One pixel of exactly the ink colour is enough.
        const QImage picture = form->ItemsView->grab().toImage();
        for (int x = 0; x < form->ItemsView->viewport()->x(); ++x)
            if (picture.pixelColor(x, picture.height() / 2) == ListInk())
                return true;
        return false;
    }

    // Whether the caption of the entry at a position is outlined as the one the arrow keys start from: the ring
    // runs just outside its lines.
    bool OutlineShown(int position) const {
        // Only the viewport is grabbed, so the picture shares its origin with visualItemRect. The
        // pixel tested lies one step up and left of the caption: for a caption starting at 10,60
        // it is 9,59.
        const QImage picture = form->ItemsView->viewport()->grab().toImage();
        const QRect cell = form->ItemsView->visualItemRect(form->ItemsView->item(position));
        const QPoint corner = form->ItemsView->IconDelegate()->CaptionArea(cell).topLeft() - QPoint(1, 1);
        return picture.pixelColor(corner) == ListInk();
    }

    // The controls that take the focus one after the other as a key is pressed again and again, starting from the
    // focused one, until the focus comes back to it.
    static QList<QWidget*> FocusRound(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The start comes first and is not repeated at the end: focus going A, B, C and back to A
        // gives A, B, C.
        QWidget* start = QApplication::focusWidget();
        QList<QWidget*> round{start};
        // The limit ends the loop if the focus never returns to the start; the list is then far
        // too long and the comparison in the row fails instead of the test hanging.
        for (int i = 0; i < 100; ++i) {
            Key(QApplication::focusWidget(), key, modifiers);
            if (QApplication::focusWidget() == start)
                break;
            round << QApplication::focusWidget();
        }
        return round;
    }
    // A lost focus shows up as "(none)" in the failure message instead of being dereferenced.
    static QStringList Names(const QList<QWidget*>& widgets) {
        QStringList names;
        for (const QWidget* widget : widgets)
            names << (widget ? widget->objectName() : QStringLiteral("(none)"));
        return names;
    }
    // Makes the about box the active window, as a desktop does when it shows; the test platform leaves that to the
    // program for a tool window.
    static void Activate(TInfoBox* box) {
        // A failed assertion here or in Focus leaves just the helper; the calling row carries on
        // with the failure recorded.
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
    }
    // Gives a control the focus as the Tab key would.
    static void Focus(QWidget* control) {
        // The reason is passed on so that widgets that treat focus from Tab differently from focus
        // by mouse behave as they do for a keyboard user.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
    // The context menu as the Menu key brings it up on the focused list.
    void MenuKey(std::function<void(QMenu*)> check) {
        // The event goes to the list itself and carries the list's centre, whichever entry is
        // current. The menu therefore has to find its entry from the list's current one, not from
        // the point.
        WhenShown<QMenu>(std::move(check));
        const QPoint centre = form->ItemsView->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, form->ItemsView->mapToGlobal(centre));
        QApplication::sendEvent(form->ItemsView, &event);
    }

    TUrlRecorder urls;
    bool shown = false; // whether the armed check found its window
    TCatalogXML entriesWithoutAddresses;
};

// One step of the table-driven test, its parts run in the order state, act, addresses, effect.
struct Row {
    const char* what;                       // the key or action, and the state it meets
    std::function<void()> state;            // brings the window into that state
    std::function<void()> act;              // the key or action
    // Called after the act, so the expectation may depend on the window as it then stands, such as
    // the number of entries in the list.
    std::function<QStringList()> addresses; // what reaches the desktop
    // Left empty, it converts to false and the loop skips it.
    std::function<void()> effect = {};      // any other effect, checked after the act
};

// The rows share one window and run in order, so what one leaves behind is there for the next. A
// new row must set up the section, text and focus it relies on, and belongs between the first row,
// which needs the untouched window, and the last, which closes it.
TEST_F(KeyboardTest, KeysAndTheContextMenuDoWhatTheirMouseCounterpartsDo) {
    const TCatalogXML* items = ItemsDocument.get();
    const TCatalogXML* extra = ExtraDocument.get();
    const auto nothing = [] { return QStringList(); };
    const auto searchBox = form->SearchBox;
    const auto list = form->ItemsView;

    const Row rows[] = {
        {"Return at start-up, on the outlined first entry that nothing selected yet", [] {},
         [&] {
             // The state is empty on purpose: focus on the list and a current but unselected entry
             // are what the window itself brings at start-up. Return must go by the current entry,
             // not by the selection.
             EXPECT_EQ(QApplication::focusWidget(), list);
             EXPECT_FALSE(list->currentItem()->isSelected());
             Key(list, Qt::Key_Return);
         },
         [&] { return QStringList{EntryAddress(items, "Graphics", 0)}; }},
        {"Return in the search box, Code section, text abc",
         [&] {
             // The section decides which marketplace is searched, so it is chosen before the text
             // is typed.
             Click(form->CodeBtn);
             searchBox->setText("abc");
             searchBox->setFocus();
         },
         [&] { Key(searchBox, Qt::Key_Return); },
         [] { return QStringList{SearchAddress(Settings::CodeCanyonURL, "abc")}; },
         [&] { EXPECT_EQ(searchBox->text(), "abc"); }},
        {"keypad Enter in the search box, Graphics section, empty text",
         [&] {
             // An empty text is not refused: the search opens with an empty term.
             Click(form->GraphicsMenu);
             searchBox->clear();
             searchBox->setFocus();
         },
         [&] { Key(searchBox, Qt::Key_Enter, Qt::KeypadModifier); },
         [] { return QStringList{SearchAddress(Settings::GraphicRiverURL, "")}; }},
        {"Return in the search box on the top lists",
         [&] {
             Click(form->MostPopularItems);
             searchBox->setText("wallpaper");
             searchBox->setFocus();
         },
         [&] {
             // Return does not come back until the message box is closed, so the check that
             // presses OK has to be armed first.
             WhenShown<QMessageBox>([](QMessageBox* box) {
                 EXPECT_EQ(box->windowTitle(), "Trovella ");
                 EXPECT_EQ(box->text(), "Ooops... can't search in mixed category.");
                 box->button(QMessageBox::Ok)->click();
             });
             Key(searchBox, Qt::Key_Return);
         },
         nothing, [&] { EXPECT_TRUE(shown) << "the refusal was shown"; }},
        {"Return on the third entry of PHP Scripts",
         [&] {
             // Rows count from zero, so 2 is the third entry.
             Click(form->CodeBtn);
             FocusList(2);
         },
         [&] { Key(list, Qt::Key_Return); }, [&] { return QStringList{EntryAddress(items, "PHPScripts", 2)}; }},
        {"keypad Enter on the fifth entry of the Code top list",
         [&] {
             // The page of top lists has to be opened before one of its buttons can be clicked.
             // Its entries come from the extra document, not from the one behind the sections.
             Click(form->MostPopularItems);
             Click(form->TopCode);
             FocusList(4);
         },
         [&] { Key(list, Qt::Key_Enter, Qt::KeypadModifier); },
         [&] { return QStringList{EntryAddress(extra, "Code", 4)}; }},
        {"Return in an empty entry list",
         [&] {
             // Focus is given without choosing an entry; showing a null category then empties the
             // list, leaving Return nothing to open.
             FocusList(-1);
             CurrentCategory = nullptr;
             form->ShowCategoryItems();
         },
         [&] { Key(list, Qt::Key_Return); }, nothing},
        {"End, then Return",
         [&] {
             // Starting in the middle makes sure that End really has to move.
             Click(form->CodeBtn);
             FocusList(2);
         },
         [&] {
             Key(list, Qt::Key_End);
             Key(list, Qt::Key_Return);
         },
         [&] { return QStringList{EntryAddress(items, "PHPScripts", list->count() - 1)}; }},
        {"Home, Right, Right, Left, then Return",
         [&] {
             Click(form->CodeBtn);
             FocusList(3);
         },
         [&] {
             // From entry 3, Home goes to 0, the two Rights to 1 and 2, and Left back to 1, whose
             // address is expected.
             for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
                 Key(list, key);
         },
         [&] { return QStringList{EntryAddress(items, "PHPScripts", 1)}; }},
        {"Down from the first entry, then Return",
         [&] {
             Click(form->CodeBtn);
             FocusList(0);
         },
         [&] {
             // Down moves by a whole row: with five entries in a row, from 0 to 5. The effect
             // below rules out a row of one, where Down would be no different from stepping to the
             // next entry.
             Key(list, Qt::Key_Down);
             Key(list, Qt::Key_Return);
         },
         [&] { return QStringList{EntryAddress(items, "PHPScripts", EntriesPerRow())}; },
         [&] { EXPECT_GT(EntriesPerRow(), 1) << "the entries lie in rows"; }},
        {"Ctrl+F in the entry list",
         [&] {
             // There must be text in the box, or its being selected by Ctrl+F could not be seen.
             searchBox->setText("bokeh");
             FocusList(1);
         },
         [&] { Key(list, Qt::Key_F, Qt::ControlModifier); }, nothing,
         [&] {
             EXPECT_EQ(QApplication::focusWidget(), searchBox);
             EXPECT_EQ(searchBox->selectedText(), "bokeh");
         }},
        {"Tab in the entry list", [&] { FocusList(0); }, [&] { Key(list, Qt::Key_Tab); }, nothing,
         [&] {
             // Tab leaves the list instead of stepping through its entries, and the ring goes with
             // the focus.
             EXPECT_EQ(QApplication::focusWidget(), searchBox);
             EXPECT_FALSE(RingShown());
         }},
        {"Shift+Tab in the search box, the list freshly filled, then Return",
         [&] {
             // The click refills the list and nothing is chosen afterwards, so entry 0 has to be
             // outlined and opened without having been picked.
             Click(form->GraphicsMenu);
             searchBox->setFocus();
         },
         [&] {
             Key(searchBox, Qt::Key_Backtab, Qt::ShiftModifier);
             EXPECT_EQ(QApplication::focusWidget(), list);
             EXPECT_TRUE(RingShown());
             EXPECT_TRUE(OutlineShown(0)) << "the entry the arrows start from";
             EXPECT_FALSE(OutlineShown(1));
             Key(list, Qt::Key_Return);
         },
         [&] { return QStringList{EntryAddress(items, "Graphics", 0)}; }},
        {"Shift+Tab in the entry list",
         [&] {
             Click(form->GraphicsMenu);
             FocusList(0);
         },
         [&] { Key(list, Qt::Key_Backtab, Qt::ShiftModifier); }, nothing,
         [&] { EXPECT_EQ(QApplication::focusWidget(), form->GFXButton16) << "the last button of the column"; }},
        {"Tab round the main window on the graphics page, and Shift+Tab back",
         [&] {
             Click(form->GraphicsMenu);
             Focus(form->GraphicsMenu);
         },
         [&] {
             // The order follows the layout, not the numbers in the names: GFXButton9 is followed
             // by GFXButton15 and then counts down to 10. A control added to the window has to be
             // added here at its place.
             const QStringList reading{"GraphicsMenu",     "MoviesBtn",   "CodeBtn",     "TemplatesBtn", "FlashBtn",
                                       "MostPopularItems", "GFXButton8",  "GFXButton9",  "GFXButton15",  "GFXButton14",
                                       "GFXButton13",      "GFXButton12", "GFXButton11", "GFXButton10",  "GFXButton17",
                                       "GFXButton16",      "ItemsView",   "SearchBox",   "InfoBtn4",     "InfoBtn6",
                                       "InfoBtn1",         "InfoBtn2",    "InfoBtn3",    "InfoBtn5",     "InfoBtn",
                                       "CloseBtn"};
             EXPECT_EQ(Names(FocusRound(Qt::Key_Tab)), reading);
             // Both rounds begin at GraphicsMenu, so it is left out of the reversal and put back
             // in front: A, B, C becomes C, B and then A, C, B.
             QStringList backwards(reading.rbegin(), reading.rend() - 1);
             backwards.prepend("GraphicsMenu");
             EXPECT_EQ(Names(FocusRound(Qt::Key_Backtab, Qt::ShiftModifier)), backwards);
         },
         nothing},
        {"Tab through the column of the top lists",
         [&] {
             Click(form->MostPopularItems);
             Focus(form->MostPopularItems);
         },
         [&] {
             QStringList column;
             // Nine presses pass the eight buttons of the column and arrive at the list, which
             // shows that the hidden section columns are skipped.
             for (int i = 0; i < 9; ++i) {
                 Key(QApplication::focusWidget(), Qt::Key_Tab);
                 column << QApplication::focusWidget()->objectName();
             }
             EXPECT_EQ(column, (QStringList{"TopFlash", "TopAudio", "TopTemplates", "TopFMV", "TopGFX", "Top3D",
                                            "TopCode", "TopPhotos", "ItemsView"}));
         },
         nothing},
        {"Right, Right, Left from the Graphics button, Down and Up in the column",
         [&] {
             Click(form->GraphicsMenu);
             Focus(form->GraphicsMenu);
         },
         [&] {
             // Collects both walks in one list: Graphics to Movies, Code and back to Movies, then
             // GFXButton8 to 9, 15 and back to 9. The arrows thus keep to the same order as Tab.
             QStringList visited;
             for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
                 Key(QApplication::focusWidget(), key);
                 visited << QApplication::focusWidget()->objectName();
             }
             Focus(form->GFXButton8);
             for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                 Key(QApplication::focusWidget(), key);
                 visited << QApplication::focusWidget()->objectName();
             }
             EXPECT_EQ(visited,
                       (QStringList{"MoviesBtn", "CodeBtn", "MoviesBtn", "GFXButton9", "GFXButton15", "GFXButton9"}));
         },
         nothing},
        {"Space on the Code button",
         [&] {
             Click(form->GraphicsMenu);
             Focus(form->CodeBtn);
         },
         [&] {
             // Press and release are sent apart, so the page can be checked in between; a button
             // acts on Space when it is let go.
             QTest::keyPress(form->CodeBtn, Qt::Key_Space);
             EXPECT_EQ(form->TheTabs->currentWidget(), form->GFXTab) << "nothing happens until Space is let go";
             QTest::keyRelease(form->CodeBtn, Qt::Key_Space);
         },
         nothing,
         [&] {
             // Changing the section also picks its first list, and the focus stays on the button,
             // so a keyboard user does not lose their place.
             EXPECT_EQ(form->TheTabs->currentWidget(), form->CodeTab);
             EXPECT_EQ(CurrentCategory, items->Root()->Items()->ItemNamed("PHPScripts"));
             EXPECT_EQ(QApplication::focusWidget(), form->CodeBtn);
         }},
        {"Return on the Top button, keypad Enter on the third top list",
         [&] {
             Click(form->GraphicsMenu);
             Focus(form->MostPopularItems);
         },
         [&] {
             // Return comes first because it brings up the page that holds TopTemplates; a widget
             // on a hidden page cannot take the focus.
             Key(form->MostPopularItems, Qt::Key_Return);
             Focus(form->TopTemplates);
             Key(form->TopTemplates, Qt::Key_Enter, Qt::KeypadModifier);
         },
         nothing,
         [&] {
             EXPECT_EQ(form->TheTabs->currentWidget(), form->TopItemsTab);
             EXPECT_EQ(CurrentTopList, extra->Root()->Items()->ItemNamed("Templates"));
         }},
        {"Return on Icons, then on Stock Photos",
         [&] {
             Click(form->GraphicsMenu);
             Focus(form->GFXButton12);
         },
         [&] {
             // Icons is shown first so that there is a list to keep: Stock Photos opens an address
             // in place of a list and must leave CurrentCategory as it was.
             Key(form->GFXButton12, Qt::Key_Return);
             EXPECT_EQ(CurrentCategory, items->Root()->Items()->ItemNamed("Icons"));
             Focus(form->GFXButton17);
             Key(form->GFXButton17, Qt::Key_Return);
         },
         [] { return QStringList{Q(Settings::PhotoDuneURL) + "?ref=marlowdene"}; },
         [&] { EXPECT_EQ(CurrentCategory, items->Root()->Items()->ItemNamed("Icons")) << "the list stays"; }},
        {"Space on Search, Code section, text abc, then on Clear",
         [&] {
             Click(form->CodeBtn);
             searchBox->setText("abc");
             Focus(form->InfoBtn4);
         },
         [&] {
             // Expecting exactly one address also shows that Clear empties the box without
             // starting a search of its own.
             Key(form->InfoBtn4, Qt::Key_Space);
             Focus(form->InfoBtn6);
             Key(form->InfoBtn6, Qt::Key_Space);
         },
         [] { return QStringList{SearchAddress(Settings::CodeCanyonURL, "abc")}; },
         [&] { EXPECT_EQ(searchBox->text(), ""); }},
        {"Return on each share button", [] {},
         [&] {
             // The buttons stand in the same order as the targets below, so a button opening
             // another's target fails the comparison.
             for (QWidget* button : {form->InfoBtn1, form->InfoBtn2, form->InfoBtn3, form->InfoBtn5}) {
                 Focus(button);
                 Key(button, Qt::Key_Return);
             }
         },
         [] {
             QStringList opened;
             for (const char* target : {"facebook", "twitter", "googleplus", "email"})
                 opened << Q(Settings::BlogServiceURL) + "/share-post.g?blogID=" + Q(Settings::BlogID) +
                               "&postID=" + Q(Settings::PostID) + "&target=" + target;
             return opened;
         }},
        {"Return on About; in the box Tab round, Return on the logo, Space on Close", [&] { Focus(form->InfoBtn); },
         [&] {
             // The whole visit to the box takes place inside this check, while the Return that
             // opened it is still waiting for it to close.
             WhenShown<TInfoBox>([](TInfoBox* box) {
                 Activate(box);
                 // Both rounds start at Memo1, which has the focus when the box opens, and come
                 // back to it, so the second needs no set-up.
                 EXPECT_EQ(Names(FocusRound(Qt::Key_Tab)), (QStringList{"Memo1", "CloseBtn1", "CloseBtn"}));
                 EXPECT_EQ(Names(FocusRound(Qt::Key_Backtab, Qt::ShiftModifier)),
                           (QStringList{"Memo1", "CloseBtn", "CloseBtn1"}));
                 Focus(box->CloseBtn1);
                 Key(box->CloseBtn1, Qt::Key_Return);
                 // The logo opens its address but must not close the box, as the rest of the check
                 // still needs it.
                 EXPECT_TRUE(box->isVisible());
                 Focus(box->CloseBtn);
                 Key(box->CloseBtn, Qt::Key_Space);
             });
             Key(form->InfoBtn, Qt::Key_Return);
         },
         [] { return QStringList{Q(Settings::MakerURL)}; },
         [&] {
             EXPECT_TRUE(shown);
             EXPECT_FALSE(infoBox->isVisible());
         }},
        {"Menu key on the outlined entry, then Return",
         [&] {
             Click(form->CodeBtn);
             Focus(list);
             // NoUpdate makes the third entry current without selecting it, so the menu has to go
             // by the outline.
             list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
         },
         [&] {
             MenuKey([](QMenu* menu) {
                 // Opened by key, the menu already has its default action highlighted, so Return
                 // alone opens the entry.
                 EXPECT_EQ(menu->activeAction(), menu->defaultAction());
                 QTest::keyClick(menu, Qt::Key_Return);
             });
         },
         [&] { return QStringList{EntryAddress(items, "PHPScripts", 2)}; }, [&] { EXPECT_TRUE(shown); }},
        {"Menu key in an empty list",
         [&] {
             Focus(list);
             CurrentCategory = nullptr;
             form->ShowCategoryItems();
         },
         [&] {
             MenuKey([](QMenu* menu) { menu->close(); });
             // Lets the armed timer run while no menu is up. Left pending, it could fire in the
             // next row and take the about box for a window of the wrong kind.
             QTest::qWait(20);
         },
         nothing, [&] { EXPECT_FALSE(shown) << "no menu without an entry"; }},
        {"Shift+End, Ctrl+C in the about box's notice", [] { QGuiApplication::clipboard()->setText("before"); },
         [&] {
             WhenShown<TInfoBox>([](TInfoBox* box) {
                 Activate(box);
                 EXPECT_EQ(QApplication::focusWidget(), box->Memo1);
                 // The cursor starts at the beginning of the notice, so Shift+End selects its
                 // first line, which is compared below with the text up to the first line break.
                 Key(box->Memo1, Qt::Key_End, Qt::ShiftModifier);
                 Key(box->Memo1, Qt::Key_C, Qt::ControlModifier);
                 box->CloseBtn->click();
             });
             Click(form->InfoBtn);
         },
         nothing,
         [&] {
             EXPECT_TRUE(shown);
             EXPECT_EQ(QGuiApplication::clipboard()->text(), infoBox->Memo1->toPlainText().section('\n', 0, 0));
             EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("All trade marks"));
         }},
        {"Escape in the about box, shown again after its notice was left scrolled down and selected",
         [&] {
             // Fills the notice before the box has been shown, so that there is text to select and
             // scroll.
             infoBox->Build();
             infoBox->Memo1->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
             // Confirms that the notice really is scrolled; otherwise finding it at the top later
             // would prove nothing.
             EXPECT_GT(infoBox->Memo1->verticalScrollBar()->value(), 0);
         },
         [&] {
             WhenShown<TInfoBox>([](TInfoBox* box) {
                 EXPECT_FALSE(box->Memo1->textCursor().hasSelection()) << "each showing starts afresh";
                 EXPECT_EQ(box->Memo1->verticalScrollBar()->value(), 0);
                 // Sent to the focused widget, not to the box, so the notice must let Escape
                 // through to the dialog, which then ends as rejected.
                 Key(box->focusWidget(), Qt::Key_Escape);
             });
             Click(form->InfoBtn);
         },
         nothing,
         [&] {
             EXPECT_TRUE(shown);
             EXPECT_FALSE(infoBox->isVisible());
             EXPECT_EQ(infoBox->result(), QDialog::Rejected);
         }},
        {"context menu Open on the fourth entry of PHP Scripts", [&] { Click(form->CodeBtn); },
         [&] {
             RightClickEntry(3, [](QMenu* menu) {
                 QStringList names;
                 // Asks the accessibility interface, as a screen reader would. Without one, the
                 // list of names stays empty and the comparison fails.
                 QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
                 for (int i = 0; read && i < read->childCount(); ++i)
                     names << read->child(i)->text(QAccessible::Name);
                 EXPECT_EQ(names, (QStringList{"Open", "Copy Address"})) << "read out by name";
                 Choose(menu, "Open");
             });
         },
         [&] { return QStringList{EntryAddress(items, "PHPScripts", 3)}; }},
        {"context menu Copy Address on the second entry of the Photos top list",
         [&] {
             Click(form->MostPopularItems);
             Click(form->TopPhotos);
             // A known text goes in first, so an address left on the clipboard by an earlier row
             // cannot pass for a fresh copy.
             QGuiApplication::clipboard()->setText("before");
         },
         [&] { RightClickEntry(1, [](QMenu* menu) { Choose(menu, "Copy Address"); }); }, nothing,
         [&] {
             EXPECT_TRUE(shown);
             EXPECT_EQ(QGuiApplication::clipboard()->text(), EntryAddress(extra, "Photos", 1));
         }},
        {"Ctrl+C on the selected third entry of the Music top list",
         [&] {
             Click(form->MostPopularItems);
             Click(form->TopAudio);
             FocusList(2);
             QGuiApplication::clipboard()->setText("before");
         },
         [&] { Key(list, Qt::Key_C, Qt::ControlModifier); }, nothing,
         [&] { EXPECT_EQ(QGuiApplication::clipboard()->text(), EntryAddress(extra, "Music", 2)); }},
        {"context menu on entries without an address", [&] { ShowEntriesWithoutAddresses(); },
         [&] {
             // Entry 0 has no URL attribute and entry 1 an empty one. Both must still bring up the
             // menu, with its two actions disabled.
             for (int position : {0, 1}) {
                 RightClickEntry(position, [](QMenu* menu) {
                     EXPECT_FALSE(MenuAction(menu, "Open")->isEnabled());
                     EXPECT_FALSE(MenuAction(menu, "Copy Address")->isEnabled());
                     menu->close();
                 });
                 EXPECT_TRUE(shown);
             }
         },
         nothing},
        {"right click beside the entries", [&] { Click(form->GraphicsMenu); },
         [&] {
             // The point lies 40 pixels right of and below the last entry, past the end of the
             // icons, where there is nothing to open.
             const QRect last = list->visualItemRect(list->item(list->count() - 1));
             RightClickAt(QPoint(last.right() + 40, last.bottom() + 40), [](QMenu* menu) { menu->close(); });
             QTest::qWait(20);
         },
         nothing, [&] { EXPECT_FALSE(shown) << "no menu beside the entries"; }},
        // Last: the window is gone afterwards.
        {"Return on Close", [&] { Focus(form->CloseBtn); }, [&] { Key(form->CloseBtn, Qt::Key_Return); }, nothing,
         [&] { EXPECT_FALSE(form->isVisible()); }},
    };

    // A failed expectation does not stop the loop, so the later rows still run; the trace names
    // the row in the failure message.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A box closed in the row before may have left no window active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        row.state();
        // Cleared after the state and before the act, so addresses opened while setting up do not
        // count.
        urls.Opened.clear();
        shown = false;
        row.act();
        // The whole list is compared, so an extra, missing or reordered address fails the row, as
        // does an address where nothing is expected.
        EXPECT_EQ(urls.Opened, row.addresses());
        if (row.effect)
            row.effect();
    }
}

} // namespace
