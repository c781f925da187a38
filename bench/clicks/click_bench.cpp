// Every click that fills the entry list, timed from the press to the end of the paint pass that follows it: Top and
// each top list on its first visit and again, each section button and each sub-category button. Beside each click,
// in the same process, the anchor: a bare QListWidget filled with as many entries and painted once.
//
//   click_bench [--rounds N] [--platform offscreen|xvfb|both] [--display :N]
//       runs N fresh processes per platform (a first visit is the first in its process) and prints the medians;
//   click_bench --round [--only LABEL]
//       is one such process on the platform QT_QPA_PLATFORM names (offscreen when unset); it prints one line per
//       click. With --only, only that click runs through MeasuredClick and only its anchor through
//       MeasuredAnchorFill, so that callgrind can count either alone (the README shows how).
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"
#include "main_form.h"
#include "widgets/bgra_button.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The end of a paint pass: whatever the press and its handler left to paint has been painted and handed to the
// window system, and the window system has taken it.
void FinishPaintPass() {
    QApplication::processEvents();
    QGuiApplication::sync();
}

QPoint CentreInWindow(QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

void ClickAndPaint(TBGRAButton* button) {
    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {}, CentreInWindow(button));
    FinishPaintPass();
}

[[gnu::noinline]] void MeasuredClick(TBGRAButton* button) {
    ClickAndPaint(button);
}

[[gnu::noinline]] void UnmeasuredClick(TBGRAButton* button) {
    ClickAndPaint(button);
}

// A bare large-icon list beside the program's, as large as its entry list, in a window of its own.
class TAnchor {
public:
    explicit TAnchor(QSize size) {
        m_window.setWindowTitle(QStringLiteral("Anchor"));
        m_list = new QListWidget(&m_window);
        m_list->setViewMode(QListView::IconMode);
        m_list->setResizeMode(QListView::Adjust);
        m_list->setGeometry(QRect(QPoint(0, 0), size));
        m_window.resize(size);
        m_window.move(0, 560);
        m_window.show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&m_window); }

    // Fills the list with these captions, each with a plain square of the given side, and paints it once.
    void FillAndPaint(const QStringList& captions, int side) {
        if (m_icons.find(side) == m_icons.end()) {
            QPixmap square(side, side);
            square.fill(QColor(0xE0, 0xB0, 0x30));
            m_icons[side] = QIcon(square);
        }
        m_list->clear();
        m_list->setIconSize(QSize(side, side));
        for (const QString& caption : captions)
            m_list->addItem(new QListWidgetItem(m_icons[side], caption));
        FinishPaintPass();
    }

private:
    QWidget m_window;
    QListWidget* m_list = nullptr;
    std::map<int, QIcon> m_icons;
};

[[gnu::noinline]] void MeasuredAnchorFill(TAnchor& anchor, const QStringList& captions, int side) {
    anchor.FillAndPaint(captions, side);
}

[[gnu::noinline]] void UnmeasuredAnchorFill(TAnchor& anchor, const QStringList& captions, int side) {
    anchor.FillAndPaint(captions, side);
}

struct TClick {
    std::string label;
    TBGRAButton* button;
};

// The clicks in the order a user might make them: Top first, each top list on its first visit and again, then each
// section followed by every button of its column that fills the list (the four that open a marketplace in the
// browser are left out).
std::vector<TClick> Clicks(TMainForm& form) {
    std::vector<TClick> clicks{{"Top (first)", form.MostPopularItems}};
    const QList<TBGRAButton*> topLists = form.TopItemsTab->findChildren<TBGRAButton*>(Qt::FindDirectChildrenOnly);
    for (const char* visit : {" (first)", " (again)"})
        for (TBGRAButton* button : topLists)
            if (button != form.TopFlash || std::string(visit) == " (again)")
                clicks.push_back({button->objectName().toStdString() + visit, button});
    clicks.push_back({"Top (again)", form.MostPopularItems});
    const TBGRAButton* openers[] = {form.FlashStuff6, form.FlashStuff10, form.FlashStuff9, form.GFXButton17};
    const std::pair<TBGRAButton*, QWidget*> sections[] = {{form.GraphicsMenu, form.GFXTab},
                                                          {form.MoviesBtn, form.FMVTab},
                                                          {form.CodeBtn, form.CodeTab},
                                                          {form.TemplatesBtn, form.TemplatesTab},
                                                          {form.FlashBtn, form.FlashTab}};
    for (const auto& [section, page] : sections) {
        clicks.push_back({section->objectName().toStdString(), section});
        for (TBGRAButton* button : page->findChildren<TBGRAButton*>(Qt::FindDirectChildrenOnly))
            if (std::find(std::begin(openers), std::end(openers), button) == std::end(openers))
                clicks.push_back({button->objectName().toStdString(), button});
    }
    return clicks;
}

// One process: the program's window, the anchor beside it, every click once. Prints "click <label> <entries> <ms>"
// and "anchor <label> <ms>" lines, tab-separated.
int Round(int argc, char* argv[], const std::string& only) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TMainForm form;
    form.show();
    TAnchor anchor(form.ItemsView->size());
    if (!QTest::qWaitForWindowExposed(&form) || !anchor.Exposed())
        return 1;
    FinishPaintPass();
    for (const TClick& click : Clicks(form)) {
        // The pointer comes to the button first, as a hand brings it there; its hover look is painted before the
        // press.
        QTest::mouseMove(form.windowHandle(), CentreInWindow(click.button));
        FinishPaintPass();
        const bool measured = only.empty() || only == click.label;
        const Clock::time_point start = Clock::now();
        (measured ? MeasuredClick : UnmeasuredClick)(click.button);
        const double clickMs = MsSince(start);

        QStringList captions;
        for (int i = 0; i < form.ItemsView->count(); ++i)
            captions << form.ItemsView->item(i)->text();
        const int side = form.ItemsView->iconSize().width();
        const Clock::time_point anchorStart = Clock::now();
        (measured ? MeasuredAnchorFill : UnmeasuredAnchorFill)(anchor, captions, side);
        const double anchorMs = MsSince(anchorStart);
        std::printf("click\t%s\t%lld\t%.3f\nanchor\t%s\t%.3f\n", click.label.c_str(),
                    static_cast<long long>(captions.size()), clickMs, click.label.c_str(), anchorMs);
    }
    std::fflush(stdout);
    return 0;
}

struct TFigures {
    int entries = 0;
    std::vector<double> click;
    std::vector<double> anchor;
};

void Report(const std::string& platform, const std::vector<std::string>& order,
            std::map<std::string, TFigures>& figures, int rounds) {
    std::printf("\n%s, %d processes, medians\n\n", platform.c_str(), rounds);
    std::printf("| click | entries | click median | click max | anchor median |\n|---|---:|---:|---:|---:|\n");
    int over = 0;
    double worst = 0;
    std::string worstLabel;
    for (const std::string& label : order) {
        TFigures& f = figures[label];
        const double median = bench::Median(f.click);
        std::printf("| %s | %d | %.1f ms | %.1f ms | %.1f ms |\n", label.c_str(), f.entries, median,
                    bench::Percentile(f.click, 1.0), bench::Median(f.anchor));
        if (median > kFrameMs)
            ++over;
        if (median > worst) {
            worst = median;
            worstLabel = label;
        }
    }
    std::printf("\nclicks over %.1f ms (median): %d of %zu; the slowest: %s, %.1f ms\n", kFrameMs, over, order.size(),
                worstLabel.c_str(), worst);
    std::fflush(stdout);
}

void Measure(const std::string& platform, std::vector<std::string> env, const std::string& self, int rounds) {
    std::vector<std::string> order;
    std::map<std::string, TFigures> figures;
    for (int round = 0; round < rounds; ++round) {
        std::istringstream lines(bench::RunChild({self, "--round"}, env).output);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string kind, label, value;
            std::getline(fields, kind, '\t');
            std::getline(fields, label, '\t');
            TFigures& f = figures[label];
            if (kind == "click") {
                std::getline(fields, value, '\t');
                f.entries = std::stoi(value);
                std::getline(fields, value, '\t');
                f.click.push_back(std::stod(value));
                if (round == 0)
                    order.push_back(label);
            } else if (kind == "anchor") {
                std::getline(fields, value, '\t');
                f.anchor.push_back(std::stod(value));
            }
        }
    }
    Report(platform, order, figures, rounds);
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 11;
    std::string platform = "both";
    std::string display;
    std::string only;
    bool round = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--round") {
            round = true;
            continue;
        }
        if (i + 1 >= argc)
            bench::Fail("usage: click_bench [--rounds N] [--platform offscreen|xvfb|both] [--display :N] | --round "
                        "[--only LABEL]");
        if (arg == "--rounds")
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--platform")
            platform = argv[++i];
        else if (arg == "--display")
            display = argv[++i];
        else if (arg == "--only")
            only = argv[++i];
        else
            bench::Fail("unknown option " + arg);
    }
    if (round)
        return Round(argc, argv, only);
    if (platform != "offscreen" && platform != "xvfb" && platform != "both")
        bench::Fail("--platform takes offscreen, xvfb or both");

    const std::string self = "/proc/self/exe";
    char path[4096] = {};
    if (readlink(self.c_str(), path, sizeof path - 1) <= 0)
        bench::Fail("cannot find this program's own file");
    const bench::TScratch scratch;
    if (platform != "xvfb")
        Measure("offscreen (1280 x 1024)", scratch.Offscreen(), path, rounds);
    if (platform != "offscreen") {
        const bench::TXvfb xvfb("1280x1024x24", display);
        Measure("Xvfb " + xvfb.display + " (1280 x 1024 x 24, no window manager)", scratch.X11(xvfb.display), path,
                rounds);
    }
    return 0;
}
