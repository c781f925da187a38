// The focus marks of both windows as the screen shows them, at the scale factors a desktop offers: each mark even on
// all four sides, standing out at 3:1 from what lies beside it, and clear of the text it marks.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

#include "form_fixture.h"
#include "pixel_helpers.h"
#include "widgets/focus_mark.h"

namespace {

class FocusMarksTest : public TFormFixture {
protected:
    void SetUp() override {
        TFormFixture::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A window painted as the screen shows it, in device pixels. (The test platform's own screen grab does not give
    // device pixels at a fractional scale.)
    static QImage Screen(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The device pixels of a control within its window, with a margin of `reach` logical pixels round it.
    static QRect DeviceArea(QWidget* control, int reach) {
        const qreal ratio = control->devicePixelRatioF();
        const QRectF logical(QRectF(control->mapTo(control->window(), QPoint(0, 0)), QSizeF(control->size()))
                                 .adjusted(-reach, -reach, reach, reach));
        return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    }
};

void ExpectEvenAndContrasting(const std::array<TMarkSide, 4>& sides, qreal ratio) {
    const char* names[] = {"top", "bottom", "left", "right"};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(sides[i].Width, sides[0].Width);
        EXPECT_GE(sides[i].Width, qFloor(FocusMarkWidth * ratio));
        EXPECT_GE(ContrastRatio(QColor(sides[i].Mark), QColor(sides[i].Outside)), 3.0);
        EXPECT_GE(ContrastRatio(QColor(sides[i].Mark), QColor(sides[i].Inside)), 3.0);
    }
}

TEST_F(FocusMarksTest, MarksOfTheMainWindowAreEvenContrastingAndClearOfText) {
    struct TCase {
        const char* Name;
        std::function<QWidget*()> Control; // the control that takes the focus
        int Reach;                         // how far outside the control its mark may lie
    };
    const TCase cases[] = {
        {"section button", [&] { return form->GraphicsMenu; }, 0},
        {"section button of an odd width", [&] { return form->CodeBtn; }, 0},
        {"Top button", [&] { return form->MostPopularItems; }, 0},
        {"column button", [&] { return form->GFXButton9; }, 0},
        {"search button", [&] { return form->InfoBtn4; }, 0},
        {"share button", [&] { return form->InfoBtn3; }, 0},
        {"close button", [&] { return form->CloseBtn; }, 0},
        {"entry list", [&] { return form->ItemsView; }, 0},
        {"search box", [&] { return form->SearchBox; }, TFocusRing::Reach + 2},
    };
    const qreal ratio = form->devicePixelRatioF();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* control = c.Control();
        QWidget* elsewhere = control == form->ItemsView ? static_cast<QWidget*>(form->SearchBox) : form->ItemsView;
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage before = Screen(form.get());
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        const QImage after = Screen(form.get());
        ExpectEvenAndContrasting(MeasureRing(before, after, DeviceArea(control, c.Reach)), ratio);
    }
}

// The first entry's caption, "Backgrounds", has a descender that reaches the bottom of its line.
TEST_F(FocusMarksTest, OutlineOfTheCurrentEntryIsEvenContrastingAndClearOfItsCaption) {
    TListView* list = form->ItemsView;
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    const QImage before = Screen(form.get());
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    const QImage after = Screen(form.get());
    ASSERT_EQ(list->item(0)->text(), "Backgrounds");
    ASSERT_FALSE(list->item(0)->isSelected());

    const qreal ratio = form->devicePixelRatioF();
    const QRect cell = list->visualItemRect(list->item(0));
    QRect caption = list->IconDelegate()->CaptionArea(cell).translated(list->viewport()->pos());
    const QFontMetrics metrics(list->font());
    caption.setHeight(metrics.lineSpacing() *
                      TIconDelegate::CaptionLines(list->item(0)->text(), metrics, caption.width(), false).size());
    const QPoint origin = list->mapTo(form.get(), QPoint(0, 0));
    const QRectF logical = QRectF(caption.translated(origin)).adjusted(-4, -4, 4, 4);
    const QRect area = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    const std::array<TMarkSide, 4> sides = MeasureRing(before, after, area);
    ExpectEvenAndContrasting(sides, ratio);
    // Every pixel the outline covers showed the list's ground before: none of the caption's letters.
    const QRgb ground = list->palette().color(QPalette::Base).rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ASSERT_EQ(before.pixel(x, y), ground) << "the outline crosses the caption at " << x << "," << y;
            }
        }
    }
}

TEST_F(FocusMarksTest, MarksOfTheAboutBoxAreEvenAndContrasting) {
    infoBox->show();
    infoBox->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == infoBox; }));
    const qreal ratio = infoBox->devicePixelRatioF();
    const std::pair<QWidget*, int> cases[] = {
        {infoBox->Memo1, TFocusRing::Reach + 2}, {infoBox->CloseBtn1, 0}, {infoBox->CloseBtn, 0}};
    for (const auto& [control, reach] : cases) {
        SCOPED_TRACE(control->objectName().toStdString());
        QWidget* elsewhere = control == infoBox->CloseBtn ? infoBox->CloseBtn1 : infoBox->CloseBtn;
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage before = Screen(infoBox);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        const QImage after = Screen(infoBox);
        ExpectEvenAndContrasting(MeasureRing(before, after, DeviceArea(control, reach)), ratio);
    }
    infoBox->hide();
}

} // namespace
