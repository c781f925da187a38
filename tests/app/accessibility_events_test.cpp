// What the main window reports to assistive technology as it happens, in order, as a screen reader receives the
// events: run on a real display with an accessibility bus, where the toolkit reports at all.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "form_fixture.h"
#include "url_recorder.h"

namespace {

// What the windows report to assistive technology, in order, as a screen reader receives it.
struct TReport {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
    QAccessible::Role Role;
    QString Name;
};
QList<TReport> Reports;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* read = event->accessibleInterface();
    Reports << TReport{event->type(), event->object(), event->child(), read ? read->role() : QAccessible::NoRole,
                       read ? read->text(QAccessible::Name) : QString()};
}

// The events a screen reader acts on, as it needs them: a notice of what the list shows after each press that
// filled it, the current entry after the list's own focus, the search box's focus before its selection and nothing
// of the selection it drops as it leaves, and the context menu among the program's windows, with a notice that it
// opens before its choice, and the entry reported again when it closes.
class AccessibilityEventsTest : public TFormFixture {
protected:
    void SetUp() override {
        TFormFixture::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QAccessible::isActive()) << "no events reach the handler: run on a display with an AT-SPI bus";
        previous = QAccessible::installUpdateHandler(&Record);
        Reports.clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous);
        TFormFixture::TearDown();
    }

    // The names of the notices shown since the last call.
    static QStringList Notices() {
        QStringList shown;
        for (const TReport& report : std::as_const(Reports))
            if (report.Type == QAccessible::ObjectShow && report.Role == QAccessible::Notification)
                shown << report.Name;
        return shown;
    }
    // The last focus reported: the control, and the child of it (-1 for the control itself).
    static std::pair<QObject*, int> LastFocus() {
        for (auto report = Reports.crbegin(); report != Reports.crend(); ++report)
            if (report->Type == QAccessible::Focus)
                return {report->Object, report->Child};
        return {nullptr, -2};
    }

    static QAccessibleInterface* Read(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

    QAccessible::UpdateHandler previous = nullptr;
    TUrlRecorder urls;
};

TEST_F(AccessibilityEventsTest, APressThatFillsTheListShowsANoticeOfWhatItShows) {
    struct TStep {
        const char* What;
        QAbstractButton* Button;
        QStringList Notices;
    };
    const TStep steps[] = {
        {"a section", form->MoviesBtn, {"The list shows After Effects Project Files: 5 entries"}},
        {"a sub-category", form->Movies6, {"The list shows Motion Graphics: 9 entries"}},
        {"Top", form->MostPopularItems, {"The list shows Flash and Unity 3D: 21 entries"}},
        {"a button that opens a marketplace", form->FlashStuff9, {}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        if (step.Button == form->FlashStuff9)
            QTest::mouseClick(form->FlashBtn, Qt::LeftButton);
        Reports.clear();
        QTest::mouseClick(step.Button, Qt::LeftButton);
        EXPECT_EQ(Notices(), step.Notices);
    }
    // The newly current button's checked state comes before the notice, which a screen reader speaks after it.
    Reports.clear();
    QTest::mouseClick(form->Movies5, Qt::LeftButton);
    const auto checked = std::find_if(Reports.cbegin(), Reports.cend(), [this](const TReport& report) {
        return report.Type == QAccessible::StateChanged && report.Object == form->Movies5;
    });
    const auto notice = std::find_if(Reports.cbegin(), Reports.cend(),
                                     [](const TReport& report) { return report.Role == QAccessible::Notification; });
    ASSERT_NE(checked, Reports.cend());
    ASSERT_NE(notice, Reports.cend());
    EXPECT_LT(checked - Reports.cbegin(), notice - Reports.cbegin());
    // The notice is the window's last child, showing the last message.
    QAccessibleInterface* window = Read(form.get());
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->role(), QAccessible::Notification);
    EXPECT_EQ(last->text(QAccessible::Name),
              "The list shows Stock Footage: " + QString::number(form->ItemsView->count()) + " entries");
    EXPECT_EQ(window->indexOfChild(last), window->childCount() - 1);
}

TEST_F(AccessibilityEventsTest, ArrivingInTheListReportsTheCurrentEntryLast) {
    form->ItemsView->setCurrentRow(2);
    form->SearchBox->setFocus(Qt::TabFocusReason);
    Reports.clear();
    form->ItemsView->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(LastFocus(), (std::pair<QObject*, int>(form->ItemsView, 2)));
}

TEST_F(AccessibilityEventsTest, TheSearchBoxReportsItsFocusBeforeItsSelectionAndLeavesQuietly) {
    form->SearchBox->setText(QStringLiteral("retro logo"));
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ShortcutFocusReason}) {
        SCOPED_TRACE(reason);
        form->ItemsView->setFocus();
        Reports.clear();
        form->SearchBox->setFocus(reason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->SearchBox->hasSelectedText()) << "the text is selected as the focus arrives";
        std::optional<qsizetype> focus, selection;
        for (qsizetype i = 0; i < Reports.size(); ++i) {
            if (Reports[i].Object != form->SearchBox)
                continue;
            if (Reports[i].Type == QAccessible::Focus && !focus)
                focus = i;
            if ((Reports[i].Type == QAccessible::TextSelectionChanged ||
                 Reports[i].Type == QAccessible::TextCaretMoved) &&
                !selection)
                selection = i;
        }
        ASSERT_TRUE(focus && selection);
        EXPECT_LT(*focus, *selection);

        // Leaving, the box drops its selection as ever, but tells no one.
        Reports.clear();
        form->ItemsView->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(form->SearchBox->hasSelectedText());
        for (const TReport& report : std::as_const(Reports))
            EXPECT_FALSE(report.Object == form->SearchBox && report.Type == QAccessible::TextSelectionChanged);
    }
    // Its edits are reported as ever.
    form->SearchBox->setFocus(Qt::MouseFocusReason);
    Reports.clear();
    QTest::keyClick(form->SearchBox, Qt::Key_S);
    EXPECT_TRUE(std::any_of(Reports.cbegin(), Reports.cend(), [this](const TReport& report) {
        return report.Object == form->SearchBox && report.Type == QAccessible::TextInserted;
    }));
}

TEST_F(AccessibilityEventsTest, TheMenuIsHeardOpeningAmongTheWindowsAndTheEntryIsReportedAgainWhenItCloses) {
    struct TWay {
        const char* What;
        QContextMenuEvent::Reason Reason;
        QList<int> Focus; // the choices reported as the focus as the menu opens
    };
    const TWay ways[] = {
        {"the Menu key, which starts on Open", QContextMenuEvent::Keyboard, {0}},
        {"a right click", QContextMenuEvent::Mouse, {}},
    };
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.What);
        form->ItemsView->setCurrentRow(3);
        form->ItemsView->setFocus();
        QCoreApplication::processEvents();
        Reports.clear();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            seen = true;
            // A notice that the menu opens, and only after it the choice the menu starts on.
            EXPECT_EQ(Notices(), QStringList{form->ItemsView->item(3)->text() + " menu"});
            const auto notice = std::find_if(Reports.cbegin(), Reports.cend(), [](const TReport& report) {
                return report.Type == QAccessible::ObjectShow && report.Role == QAccessible::Notification;
            });
            QList<int> focus;
            for (auto report = Reports.cbegin(); report != Reports.cend(); ++report)
                if (report->Type == QAccessible::Focus && report->Object == menu) {
                    focus << report->Child;
                    EXPECT_LT(notice - Reports.cbegin(), report - Reports.cbegin());
                }
            EXPECT_EQ(focus, way.Focus);
            QAccessibleInterface* read = Read(menu);
            EXPECT_EQ(read->role(), QAccessible::PopupMenu);
            EXPECT_EQ(read->text(QAccessible::Name), form->ItemsView->item(3)->text());
            ASSERT_NE(read->parent(), nullptr);
            EXPECT_EQ(read->parent()->object(), qApp);
            const int index = read->parent()->indexOfChild(read);
            ASSERT_GE(index, 0);
            EXPECT_EQ(read->parent()->child(index), read);
            EXPECT_FALSE(Read(form.get())->state().active) << "the menu has the keyboard, not the window";
            Reports.clear();
            menu->close();
        });
        QWidget* viewport = form->ItemsView->viewport();
        const QPoint at = form->ItemsView->visualItemRect(form->ItemsView->item(3)).center();
        QContextMenuEvent request(way.Reason, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(way.Reason == QContextMenuEvent::Keyboard ? form->ItemsView : viewport, &request);
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen);
        EXPECT_EQ(LastFocus(), (std::pair<QObject*, int>(form->ItemsView, 3)));
        // Closed, the menu is no longer among the program's windows.
        QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < program->childCount(); ++i)
            EXPECT_EQ(qobject_cast<QMenu*>(program->child(i)->object()), nullptr);
        EXPECT_TRUE(Read(form.get())->state().active);
    }
}

} // namespace
