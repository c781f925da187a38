// Both windows read out to assistive technology: every control by name, role and state, the current place marked,
// and the actions that press a button or open an entry doing what a click does.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CatalogXML.h"
#include "form_fixture.h"
#include "settings.h"
#include "url_recorder.h"
#include "widgets/focus_mark.h"

namespace {

// Checks the two windows through Qt's accessibility interfaces, the way assistive technology meets
// them. The helpers of the fixture turn a control or a list row into its interface, read its state
// and actions, and run an action by name. The tests then compare what is read with literal
// expectations, with the widgets or with the catalog documents. Actions that open a web address
// are judged by what the URL recorder has collected, so the tests clear it before counting again.
QString Q(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Every button below the interface, push or radio button, with its name, depth first.
void CollectButtons(QAccessibleInterface* node, QList<std::pair<QString, QString>>& buttons) {
    if (!node)
        return;
    if (node->role() == QAccessible::Button || node->role() == QAccessible::RadioButton)
        buttons << std::pair{node->object() ? node->object()->objectName() : QString(), node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i)
        CollectButtons(node->child(i), buttons);
}

// GoogleTest builds a new fixture for each test, so clicks, selection and recorded addresses do
// not carry over from one test to the next.
class AccessibilityTest : public TFormFixture {
protected:
    static QAccessibleInterface* Read(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
    // Asks the list again on each call rather than keeping the interface, so it stays usable after
    // the list has been filled anew.
    QAccessibleInterface* Entry(int row) const { return Read(form->ItemsView)->child(row); }

    // The names of the buttons that read as checked, in the order of the window.
    QStringList Checked() const {
        QStringList checked;
        // findChildren searches the whole tree below the window, so buttons nested in panels are
        // included, and a second checked button anywhere would show up in the result.
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            if (Read(button)->state().checked)
                checked << button->objectName();
        return checked;
    }

    // No interface and an interface without actions both give an empty list, so the caller can
    // compare the result directly.
    static QStringList Actions(QAccessibleInterface* read) {
        QAccessibleActionInterface* actions = read ? read->actionInterface() : nullptr;
        return actions ? actions->actionNames() : QStringList();
    }
    // Returns nothing because ASSERT_NE needs a void function. A failed assertion leaves this
    // helper but not the test that called it.
    static void Do(QAccessibleInterface* read, const QString& action) {
        ASSERT_NE(read->actionInterface(), nullptr);
        read->actionInterface()->doAction(action);
    }

    // Walks from the root to the named list, then to the entry at this zero-based position, and
    // reads its URL property. The expected address thus comes from the catalog data rather than
    // from the window.
    static QString EntryAddress(const TCatalogXML* document, const char* list, int position) {
        const TCatalogXMLElem* entry = document->Root()->Items()->ItemNamed(list)->Items()->Item(position);
        return Q(entry->Properties()->ItemNamed("URL")->Value());
    }

    // Opened holds the addresses in the order they were opened.
    TUrlRecorder urls;
};

TEST_F(AccessibilityTest, NoButtonOfEitherWindowIsNameless) {
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(infoBox)}) {
        window->show();
        QList<std::pair<QString, QString>> buttons;
        CollectButtons(QAccessible::queryAccessibleInterface(window), buttons);
        // The lower bound keeps the loop below from passing on an empty or cut-off tree: 61
        // buttons for the main window, 2 for the about box.
        EXPECT_GE(buttons.size(), window == form.get() ? 61 : 2);
        // Trimmed, so a name made of blanks counts as missing; the object name in the message
        // tells which control it is.
        for (const auto& [control, name] : buttons)
            EXPECT_FALSE(name.trimmed().isEmpty()) << control.toStdString();
        window->hide();
    }
}

TEST_F(AccessibilityTest, EntriesAreReadByTheirCaptions) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ItemsView);
    ASSERT_NE(list, nullptr);
    QStringList read;
    // Children with another role are left out, so that just the entries are compared with the
    // captions.
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* entry = list->child(i); entry && entry->role() == QAccessible::ListItem)
            read << entry->text(QAccessible::Name);
    QStringList captions;
    for (int i = 0; i < form->ItemsView->count(); ++i)
        captions << form->ItemsView->item(i)->text();
    // Comparing whole lists checks number, order and text at once.
    EXPECT_EQ(read, captions);
    // A fixed caption makes sure that two empty lists do not pass as equal; value(0) gives an
    // empty string when there is no first entry.
    EXPECT_EQ(read.value(0), QStringLiteral("Backgrounds"));
}

// What a screen reader finds at start-up: role, name, description, whether it can take the focus, whether it is
// checked and what can be done with it.
TEST_F(AccessibilityTest, EveryControlIsReadByRoleNameAndState) {
    infoBox->Build();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    struct TRow {
        const char* What;
        std::function<QAccessibleInterface*()> Find;
        QAccessible::Role Role;
        QString Name;
        int Focusable; // 1 yes, 0 no
        int Checked;   // 1 yes, 0 no, -1 cannot be
        QStringList Actions;
        QString Description = {};
    };
    const TRow rows[] = {
        {"main window", [&] { return Read(form.get()); }, QAccessible::Window, "Trovella", 0, -1, {}},
        {"banner", [&] { return Read(form->SilverBar); }, QAccessible::StaticText, "Trovella v1.0", 0, -1, {}},
        {"hint bar",
         [&] { return Read(form->InfoBar); },
         QAccessible::StatusBar,
         "Pick a category and select sub-category...",
         0,
         -1,
         {}},
        {"section buttons, as a group", [&] { return Read(form->TopBar); }, QAccessible::Client, "Sections", 0, -1, {}},
        {"current section",
         [&] { return Read(form->GraphicsMenu); },
         QAccessible::RadioButton,
         "Graphics",
         1,
         1,
         {press, focus}},
        {"section with an ampersand",
         [&] { return Read(form->FlashBtn); },
         QAccessible::RadioButton,
         "Flash & Unity 3D",
         1,
         0,
         {press, focus}},
        {"Top, described by its hint",
         [&] { return Read(form->MostPopularItems); },
         QAccessible::RadioButton,
         "Top",
         1,
         0,
         {press, focus},
         form->MostPopularItems->toolTip()},
        {"column, named after its page",
         [&] { return Read(form->TheTabs); },
         QAccessible::Grouping,
         "Graphics sub-categories",
         0,
         -1,
         {}},
        {"current sub-category",
         [&] { return Read(form->GFXButton8); },
         QAccessible::RadioButton,
         "Graphics",
         1,
         1,
         {press, focus}},
        {"sub-category that opens a marketplace, not a choice",
         [&] { return Read(form->GFXButton17); },
         QAccessible::Button,
         "Stock Photos",
         1,
         -1,
         {press, focus},
         "Opens PhotoDune in the web browser"},
        {"entry list, named after the shown list",
         [&] { return Read(form->ItemsView); },
         QAccessible::List,
         "Graphics entries",
         1,
         -1,
         {focus}},
        {"current entry", [&] { return Entry(0); }, QAccessible::ListItem, "Backgrounds", 1, -1, {press, focus}},
        {"search label",
         [&] { return Read(form->Label2); },
         QAccessible::StaticText,
         "Search items by tags",
         0,
         -1,
         {}},
        {"search box, named by its label",
         [&] { return Read(form->SearchBox); },
         QAccessible::EditableText,
         "Search items by tags",
         1,
         -1,
         {focus}},
        {"search button",
         [&] { return Read(form->InfoBtn4); },
         QAccessible::Button,
         "Search",
         1,
         -1,
         {press, focus},
         "Look for it..."},
        {"share button",
         [&] { return Read(form->InfoBtn2); },
         QAccessible::Button,
         "Tweet",
         1,
         -1,
         {press, focus},
         "Tweet this..."},
        {"about box", [&] { return Read(infoBox); }, QAccessible::Dialog, "Info...", 0, -1, {}},
        {"notice",
         [&] { return Read(infoBox->Memo1); },
         QAccessible::EditableText,
         "Notices and credits",
         1,
         -1,
         {focus}},
        {"logo button",
         [&] { return Read(infoBox->CloseBtn1); },
         QAccessible::Button,
         "Visit the maker's web site",
         1,
         -1,
         {press, focus}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.What);
        QAccessibleInterface* read = row.Find();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), row.Role);
        EXPECT_EQ(read->text(QAccessible::Name), row.Name);
        if (!row.Description.isEmpty()) {
            EXPECT_EQ(read->text(QAccessible::Description), row.Description);
        }
        EXPECT_EQ(read->state().focusable, row.Focusable == 1);
        EXPECT_EQ(read->state().checkable, row.Checked >= 0);
        EXPECT_EQ(read->state().checked, row.Checked == 1);
        EXPECT_EQ(Actions(read), row.Actions);
    }
    // The list starts with the focus, its first entry current and not yet selected.
    EXPECT_TRUE(Entry(0)->state().focused);
    EXPECT_FALSE(Entry(0)->state().selected);
    EXPECT_EQ(Read(form->ItemsView)->focusChild(), Entry(0));
    EXPECT_EQ(Read(form->ItemsView)->indexOfChild(Entry(3)), 3);
}

// The search box's text as a screen reader puts it together: one run of attributes over the whole text, wherever it
// asks, so that no character is left off the end; its selection and caret as the box has them.
TEST_F(AccessibilityTest, TheSearchBoxTextIsReadWhole) {
    form->SearchBox->setText(QStringLiteral("retro logo"));
    form->SearchBox->selectAll();
    QAccessibleTextInterface* text = Read(form->SearchBox)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 10);
    EXPECT_EQ(text->text(0, 10), "retro logo");
    for (int offset : {0, 5, 9}) {
        SCOPED_TRACE(offset);
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), "retro logo");
    }
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    EXPECT_EQ(text->cursorPosition(), 10);
    text->setSelection(0, 6, 10);
    EXPECT_EQ(form->SearchBox->selectedText(), "logo");
    Read(form->SearchBox)->editableTextInterface()->replaceText(0, 5, QStringLiteral("neon"));
    EXPECT_EQ(form->SearchBox->text(), "neon logo");
    // A character's box lies inside the box, the later one to the right.
    const QRect box(form->SearchBox->mapToGlobal(QPoint(0, 0)), form->SearchBox->size());
    EXPECT_TRUE(box.contains(text->characterRect(0)));
    EXPECT_LT(text->characterRect(0).x(), text->characterRect(5).x());
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(5).center()), 5);
}

// Decorations are not there at all: the about box's background and the rings that mark the focus.
TEST_F(AccessibilityTest, DecorationsAreLeftOut) {
    infoBox->Build();
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(infoBox)}) {
        QAccessibleInterface* read = Read(window);
        QList<QObject*> children;
        for (int i = 0; i < read->childCount(); ++i) {
            children << read->child(i)->object();
            // Leaving a child out shifts the positions after it, so child and indexOfChild must
            // skip the same ones to agree.
            EXPECT_EQ(read->indexOfChild(read->child(i)), i);
        }
        // The about box's background is looked for in both windows; the main window must not list
        // it either.
        EXPECT_FALSE(children.contains(infoBox->Skin));
        for (QObject* child : children)
            EXPECT_EQ(dynamic_cast<TFocusRing*>(child), nullptr);
        // A control known to belong to the window must be present, or an empty list of children
        // would pass the checks above.
        EXPECT_TRUE(children.contains(window == infoBox ? static_cast<QObject*>(infoBox->Memo1) : form->SearchBox));
        // Shows that the window really has a focus ring, without which its absence from the
        // children would prove nothing.
        EXPECT_FALSE(window->findChildren<TFocusRing*>().isEmpty()) << "there is a ring to leave out";
    }
    // Asked directly about the background, the about box must deny that it is a child.
    EXPECT_EQ(Read(infoBox)->indexOfChild(Read(infoBox->Skin)), -1);
}

// The current section and list read as checked (selected radio buttons), whether a button is clicked or pressed
// through its action, and the list is named after the list it shows; a button that opens a marketplace changes
// neither.
TEST_F(AccessibilityTest, TheCurrentPlaceReadsAsChecked) {
    struct TStep {
        const char* What;
        std::function<void()> Act;
        QStringList Checked;
        QString ListName;
    };
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const auto press = [this](QAbstractButton* button) {
        Do(Read(button), QAccessibleActionInterface::pressAction());
        // The press is a click on the next turn of the event loop.
        QTest::qWait(150);
    };
    const TStep steps[] = {
        {"start-up", [] {}, {"GraphicsMenu", "GFXButton8"}, "Graphics entries"},
        {"Code clicked", [&] { click(form->CodeBtn); }, {"CodeBtn", "Coding1"}, "PHP Scripts entries"},
        {"CSS pressed", [&] { press(form->Coding3); }, {"CodeBtn", "Coding3"}, "CSS entries"},
        {"Top pressed",
         [&] { press(form->MostPopularItems); },
         {"MostPopularItems", "TopFlash"},
         "Flash and Unity 3D entries"},
        {"Stock Music clicked",
         [&] { click(form->TopAudio); },
         {"MostPopularItems", "TopAudio"},
         "Stock Music and Audio entries"},
        {"Flash & Unity 3D clicked, then Facebook Themes",
         [&] {
             click(form->FlashBtn);
             click(form->FlashStuff6);
         },
         {"FlashBtn", "FlashStuff1"},
         "Flash entries"},
        {"Flex clicked, then Music and Sound Effects pressed",
         [&] {
             click(form->FlashStuff5);
             press(form->FlashStuff10);
         },
         {"FlashBtn", "FlashStuff5"},
         "Flex entries"},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act();
        EXPECT_EQ(Checked(), step.Checked);
        EXPECT_EQ(Read(form->ItemsView)->text(QAccessible::Name), step.ListName);
    }
}

// Pressing an entry opens it as a double click does, selected or not; setting the focus on it selects it. Pressing
// a button is its click.
TEST_F(AccessibilityTest, PressingAnEntryOpensItAsADoubleClickDoes) {
    // Entries opened from the Code section are checked against the first document, those under Top
    // against the second.
    const TCatalogXML* items = ItemsDocument.get();
    const TCatalogXML* extra = ExtraDocument.get();
    QTest::mouseClick(form->CodeBtn, Qt::LeftButton);
    // Takes the focus away from the list, so that the check after the press shows the press
    // bringing it back.
    form->SearchBox->setFocus();
    // The press has to work on an entry that is not selected, so that is made sure of first.
    ASSERT_FALSE(form->ItemsView->item(2)->isSelected());
    Do(Entry(2), QAccessibleActionInterface::pressAction());
    // The comparison with a one-element list also fails if the entry is opened twice. There is no
    // wait here, so the address must have been recorded by the time the action returns.
    EXPECT_EQ(urls.Opened, QStringList{EntryAddress(items, "PHPScripts", 2)});
    EXPECT_TRUE(Entry(2)->state().selected);
    EXPECT_TRUE(Entry(2)->state().focused) << "the list has the focus, as after a double click";

    Do(Entry(4), QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(Entry(4)->state().selected);
    EXPECT_TRUE(Entry(4)->state().focused);
    // Selecting entry 4 must drop entry 2, which the press had selected.
    EXPECT_FALSE(Entry(2)->state().selected);
    // The 1 is the address from the press on entry 2.
    EXPECT_EQ(urls.Opened.size(), 1) << "selecting opens nothing";

    // The entries are read afresh once the list is filled anew.
    QTest::mouseClick(form->MostPopularItems, Qt::LeftButton);
    QTest::mouseClick(form->TopCode, Qt::LeftButton);
    // Cleared after the two clicks, so that just what the next press opens is compared.
    urls.Opened.clear();
    // Position 4 now belongs to another list; an interface left over from the old entries would
    // read the old caption.
    EXPECT_EQ(Entry(4)->text(QAccessible::Name), form->ItemsView->item(4)->text());
    Do(Entry(4), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(urls.Opened, QStringList{EntryAddress(extra, "Code", 4)});

    urls.Opened.clear();
    Do(Read(form->InfoBtn2), QAccessibleActionInterface::pressAction());
    // A button's press arrives as a click on a later turn of the event loop, so the test waits
    // until an address is recorded or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !urls.Opened.isEmpty(); }));
    // value(0) gives an empty string if nothing was opened, so the check fails instead of reading
    // past the end.
    EXPECT_TRUE(urls.Opened.value(0).endsWith("&target=twitter"));
}

} // namespace
