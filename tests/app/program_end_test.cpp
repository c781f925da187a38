// The end of the program: the main window closed, as the window manager or a session's end closes it, while each
// menu and box the program shows is open over it. The event loop must end and the windows go without a fault.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

#include "info_box.h"
#include "main_form.h"
#include "program.h"

namespace {

void ContextMenuAt(QWidget* target, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
    QApplication::sendEvent(target, &event);
}

struct Opener {
    const char* what;
    std::function<void(TMainForm*)> open;
};

const Opener Openers[] = {
    {"the entry list's menu",
     [](TMainForm* form) {
         const QPoint entry = form->ItemsView->visualItemRect(form->ItemsView->item(0)).center();
         ContextMenuAt(form->ItemsView->viewport(), entry);
     }},
    {"the search box's menu", [](TMainForm* form) { ContextMenuAt(form->SearchBox, QPoint(10, 10)); }},
    {"the about box", [](TMainForm* form) { form->InfoBtn->click(); }},
    {"the refused search's message",
     [](TMainForm* form) {
         form->MostPopularItems->click();
         form->InfoBtn4->click();
     }},
    // The test platform has no way to open an address.
    {"the message that an address could not be opened", [](TMainForm* form) { form->InfoBtn2->click(); }},
};

struct Closer {
    const char* what;
    std::function<void()> close;
};

const Closer Closers[] = {
    // The window system's close, which the toolkit refuses while a box is modal over the window.
    {"the window manager", [] { MainForm->windowHandle()->close(); }},
    {"the session's end", [] { QApplication::closeAllWindows(); }},
};

TEST(ProgramEnd, ClosingTheWindowUnderAMenuOrABoxEndsTheProgramCleanly) {
    for (const Opener& opener : Openers) {
        for (const Closer& closer : Closers) {
            SCOPED_TRACE(std::string(opener.what) + ", closed by " + closer.what);
            CreateForms();
            QPointer<TMainForm> form = MainForm;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
            form->activateWindow();

            // Once the menu or box shows, the window is closed; a box that refuses that is then closed as the user
            // closes it, and the window after it.
            bool seen = false;
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* over = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                  : QApplication::activeModalWidget();
                if (!seen) {
                    if (over) {
                        seen = true;
                        closer.close();
                    }
                } else if (over) {
                    over->close();
                } else if (form && form->isVisible()) {
                    form->close();
                }
            });
            poll.start();
            QTimer::singleShot(0, form, [&] { opener.open(form); });
            QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });

            EXPECT_EQ(RunForms(), 0) << "the event loop did not end";
            EXPECT_TRUE(seen) << "the menu or box never showed";
            EXPECT_TRUE(form.isNull());
            EXPECT_EQ(MainForm, nullptr);
            EXPECT_EQ(InfoBox, nullptr);
        }
    }
}

} // namespace
