// The main window: the section buttons, the column of sub-category buttons, the entry list, search and sharing.
#include "main_form.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <tuple>

#include "CatalogXML.h"
#include "accessibility.h"
#include "addresses.h"
#include "catalogs.h"
#include "info_box.h"
#include "marketplaces.h"
#include "open_address.h"
#include "pictures.h"
#include "platform/open_url.h"
#include "platform/resource_table.h"
#include "platform/screen.h"
#include "program.h"
#include "settings.h"
#include "widgets/bgra_image_list.h"
#include "widgets/focus_mark.h"
#include "widgets/fonts.h"
#include "widgets/looks.h"

// Builds the main window and turns button clicks into a filled entry list. The constructor creates
// the controls, pictures and connections, then FormCreate loads both catalogs and shows the first
// category. From then on a section or column button sets CurrentCategory or CurrentTopList and
// FillList rebuilds the list from that element's children. Rows stand in the same order as those
// children, which is how SelectedEntry turns the selected row back into an element, whose URL is
// then opened or copied.
std::unique_ptr<TCatalogXML> ItemsDocument;
std::unique_ptr<TCatalogXML> ExtraDocument;
// Both current pointers refer to elements inside the loaded documents and own nothing. Replacing
// ItemsDocument or ExtraDocument would leave them dangling until they are looked up again.
TCatalogXMLElem* CurrentCategory = nullptr;
TCatalogXMLElem* CurrentTopList = nullptr;

TMainForm* MainForm = nullptr;

namespace {

// The catalogs are in the resource table before any window exists. Their bytes are constant-initialised, so this
// is safe whatever order the modules are initialised in.
const bool CatalogsRegistered = (RegisterCatalogs(), true);

// The width of the desktop on which the main window opens maximised.
constexpr int MaximisingScreenWidth = 800;

// The buttons of a column run its width, short of this much on either side.
constexpr int ColumnSpacing = 2;

// Shown again whenever the pointer leaves a section button or the search box; the text set at
// startup in FormCreate is a different one.
const char* const DefaultInfo =
    "Select the category and sub-category...double click on the item and link will open in default web-browser";

// The stream is read at once, so the name has to be that of a resource of type XML. The caller
// owns the returned document and must keep it for as long as it uses elements from it.
std::unique_ptr<TCatalogXML> LoadCatalog(const char* name) {
    auto document = std::make_unique<TCatalogXML>();
    const auto stream = OpenResource(name, "XML");
    document->Load(*stream);
    return document;
}

// A null document gives a null element, which FillList in turn shows as an empty list.
TCatalogXMLElem* RootChild(const TCatalogXML* document, std::string_view name) {
    return document ? document->Root()->Items()->ItemNamed(name) : nullptr;
}

// The address of an entry, or nothing for an entry without one (no URL attribute, or an empty one).
const std::string* AddressOf(const TCatalogXMLElem* entry) {
    // The result points at the attribute's own string, not at a copy, so it is good only while the
    // document is alive.
    const TCatalogXMLProp* address = entry ? entry->Properties()->ItemNamed("URL") : nullptr;
    return address && !address->Value().empty() ? &address->Value() : nullptr;
}

void FillList(TListView* view, TCatalogXMLElem* element, bool numberedPictures) {
    view->clear();
    if (!element)
        return;
    const int count = element->Items()->Count();
    for (int i = 0; i < count; ++i) {
        const std::string& caption = element->Items()->Item(i)->Value();
        // Each entry is laid out and painted before the next is added, so a long list visibly grows.
        view->AppendAndPaint(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())),
                             numberedPictures ? i : 0);
    }
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    InstallAccessibility();
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The window definition gives the window's size, its place on the screen and the controls' anchors.
    m_designed = QRect(property("place").toPoint(), size());
    move(m_designed.topLeft());
    m_anchors.Capture(this);
    ApplyPictures(this);
    // The program's own icon, the one its menu entry shows, at each side the desktop may ask for; the about box and
    // the message boxes over the window take it from here.
    setWindowIcon(Picture(u"program_icon"));
    CreateImageLists();
    ApplyFonts();
    ItemsView->SetLargeImages(Stars.get());
    SearchBox->installEventFilter(this);
    ConnectHandlers();
    SetUpKeyboard();
    FormCreate();
    FollowCurrentPlace();
    ShowWhatDirectButtonsDo();
}

// The global pointer is cleared only if it still refers to this form, so destroying another
// instance leaves it alone.
TMainForm::~TMainForm() {
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::CreateImageLists() {
    // The category entries' one picture, at the side the window definition gives the entry list's pictures.
    Stars = std::make_unique<TBGRAImageList>(QStringLiteral("Stars"), ItemsView->iconSize());
    Stars->Add(Picture(ItemsView->property("picture").toString()));
    for (std::size_t i = 0; i < MarketplaceLists.size(); ++i) {
        const std::string_view name = Marketplaces[i].ImageList;
        auto list = std::make_unique<TBGRAImageList>(QString::fromLatin1(name.data(), std::ssize(name)),
                                                     QSize(ThumbnailSide, ThumbnailSide));
        for (const QString& path : ThumbnailPaths(list->Name()))
            list->AddFile(path);
        MarketplaceLists[i] = std::move(list);
    }
}

void TMainForm::ApplyFonts() {
    // The window's colours and controls are its own, whatever the desktop's theme.
    QPalette windowPalette = DesignedPalette();
    windowPalette.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    WearDesignedStyle(this);

    // Label, font and ink; each takes the size of its text.
    const std::tuple<QLabel*, QFont, QColor> labels[] = {
        {Label1, TahomaFont(12, true), QColor(0x17, 0x17, 0x17)},
        {Label2, TahomaFont(12, true), QColor(0x17, 0x17, 0x17)},
        {Label3, TahomaFont(11, true), QColor(Qt::black)},
    };
    for (const auto& [label, font, ink] : labels)
        DressLabel(label, font, ink);
    SearchBox->setFont(TahomaFont(12, false));

    ItemsView->setFont(TahomaFont(13, true));
    QPalette listPalette = ItemsView->palette();
    listPalette.setColor(QPalette::Base, QColor(0x64, 0x64, 0x64));
    listPalette.setColor(QPalette::Window, QColor(0x64, 0x64, 0x64));
    listPalette.setColor(QPalette::Text, Qt::white);
    ItemsView->setPalette(listPalette);
}

void TMainForm::SetUpKeyboard() {
    // The window opens with the focus in the entry list, where Return opens the current entry at once.
    ItemsView->setFocus();
    new TFocusRing(SearchBox);
    // What screen readers hear as the focus arrives.
    ReportCurrentEntryOnFocus(ItemsView);
    ReportFocusBeforeSelection(SearchBox);
}

void TMainForm::FollowCurrentPlace() {
    // The buttons that choose what the list shows are checkable in the window definition and say which of them is
    // current: a section button or Top, and a button of the column. They are told after their click has been
    // handled, when it has filled the list anew; the buttons of the column that open a marketplace in the browser
    // are not checkable.
    for (TBGRAButton* button : findChildren<TBGRAButton*>()) {
        if (!button->isCheckable())
            continue;
        connect(button, &QAbstractButton::pressed, this, [this] { m_listFilled = false; });
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (m_listFilled)
                ShowCurrentPlace(button);
        });
    }
    ShowCurrentPlace(GraphicsMenu);
}

void TMainForm::ShowCurrentPlace(TBGRAButton* chosen) {
    // A section button, or Top, shows the list of the first button of its column.
    const bool section = chosen->parentWidget() == TopBar;
    if (section) {
        for (TBGRAButton* button : TopBar->findChildren<TBGRAButton*>())
            button->setChecked(button == chosen);
    }
    TBGRAButton* list =
        section ? TheTabs->currentWidget()->findChild<TBGRAButton*>(QString(), Qt::FindDirectChildrenOnly) : chosen;
    for (TBGRAButton* button : TheTabs->findChildren<TBGRAButton*>())
        button->setChecked(button == list);
    ReportListShown(ItemsView, list ? list->text() : QString());
}

void TMainForm::ConnectHandlers() {
    using Handler = void (TMainForm::*)();
    // A new button needs a row here to do anything when clicked; its place in the table does not
    // matter.
    const std::pair<QAbstractButton*, Handler> clicks[] = {
        {CloseBtn, &TMainForm::CloseBtnClick},
        {GraphicsMenu, &TMainForm::GraphicsMenuClick},
        {MoviesBtn, &TMainForm::MoviesBtnClick},
        {CodeBtn, &TMainForm::CodeBtnClick},
        {TemplatesBtn, &TMainForm::TemplatesBtnClick},
        {FlashBtn, &TMainForm::FlashBtnClick},
        {MostPopularItems, &TMainForm::MostPopularItemsClick},
        {Movies1, &TMainForm::Movies1Click},
        {Movies6, &TMainForm::Movies6Click},
        {Movies5, &TMainForm::Movies5Click},
        {Movies4, &TMainForm::Movies4Click},
        {Coding1, &TMainForm::Coding1Click},
        {Coding5, &TMainForm::Coding5Click},
        {Coding4, &TMainForm::Coding4Click},
        {Coding3, &TMainForm::Coding3Click},
        {Coding2, &TMainForm::Coding2Click},
        {Coding6, &TMainForm::Coding6Click},
        {Coding7, &TMainForm::Coding7Click},
        {Coding8, &TMainForm::Coding8Click},
        {Layouts1, &TMainForm::Layouts1Click},
        {Layouts6, &TMainForm::Layouts6Click},
        {Layouts5, &TMainForm::Layouts5Click},
        {Layouts4, &TMainForm::Layouts4Click},
        {Layouts3, &TMainForm::Layouts3Click},
        {Layouts2, &TMainForm::Layouts2Click},
        {Layouts7, &TMainForm::Layouts7Click},
        {FlashStuff1, &TMainForm::FlashStuff1Click},
        {FlashStuff2, &TMainForm::FlashStuff2Click},
        {FlashStuff3, &TMainForm::FlashStuff3Click},
        {FlashStuff7, &TMainForm::FlashStuff7Click},
        {FlashStuff6, &TMainForm::FlashStuff6Click},
        {FlashStuff5, &TMainForm::FlashStuff5Click},
        {FlashStuff4, &TMainForm::FlashStuff4Click},
        {FlashStuff10, &TMainForm::FlashStuff10Click},
        {FlashStuff9, &TMainForm::FlashStuff9Click},
        {FlashStuff8, &TMainForm::FlashStuff8Click},
        {GFXButton8, &TMainForm::GFXButton8Click},
        {GFXButton9, &TMainForm::GFXButton9Click},
        {GFXButton15, &TMainForm::GFXButton15Click},
        {GFXButton14, &TMainForm::GFXButton14Click},
        {GFXButton13, &TMainForm::GFXButton13Click},
        {GFXButton12, &TMainForm::GFXButton12Click},
        {GFXButton11, &TMainForm::GFXButton11Click},
        {GFXButton10, &TMainForm::GFXButton10Click},
        {GFXButton17, &TMainForm::GFXButton17Click},
        {GFXButton16, &TMainForm::GFXButton16Click},
        {TopFlash, &TMainForm::TopFlashClick},
        {TopAudio, &TMainForm::TopAudioClick},
        {TopTemplates, &TMainForm::TopTemplatesClick},
        {TopFMV, &TMainForm::TopFMVClick},
        {TopGFX, &TMainForm::TopGFXClick},
        {Top3D, &TMainForm::Top3DClick},
        {TopCode, &TMainForm::TopCodeClick},
        {TopPhotos, &TMainForm::TopPhotosClick},
        {InfoBtn4, &TMainForm::InfoBtn4Click},
        {InfoBtn6, &TMainForm::InfoBtn6Click},
        {InfoBtn1, &TMainForm::InfoBtn1Click},
        {InfoBtn2, &TMainForm::InfoBtn2Click},
        {InfoBtn3, &TMainForm::InfoBtn3Click},
        {InfoBtn5, &TMainForm::InfoBtn5Click},
        {InfoBtn, &TMainForm::InfoBtnClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, handler);

    const std::pair<TBGRAButton*, Handler> enters[] = {
        {GraphicsMenu, &TMainForm::GraphicsMenuMouseEnter}, {MoviesBtn, &TMainForm::MoviesBtnMouseEnter},
        {CodeBtn, &TMainForm::CodeBtnMouseEnter},           {TemplatesBtn, &TMainForm::TemplatesBtnMouseEnter},
        {FlashBtn, &TMainForm::FlashBtnMouseEnter},         {MostPopularItems, &TMainForm::MostPopularItemsMouseEnter},
    };
    // The six buttons differ in the text shown on entering and share one slot for leaving, which
    // restores the default text.
    for (const auto& [button, handler] : enters) {
        connect(button, &TBGRAButton::mouseEntered, this, handler);
        connect(button, &TBGRAButton::mouseLeft, this, &TMainForm::GraphicsMenuMouseLeave);
    }

    // Both signals end in the same handler, which takes no arguments and reads the selected entry
    // instead of the item that was clicked.
    connect(ItemsView, &QListWidget::itemDoubleClicked, this, &TMainForm::ItemsViewDblClick);
    connect(ItemsView, &TListView::openRequested, this, &TMainForm::ItemsViewDblClick);
    ItemsView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ItemsView, &QWidget::customContextMenuRequested, this, &TMainForm::ItemsViewContextPopup);
    // In a list of links the copy key copies the link, not the caption the list would copy by itself.
    auto* copyAddress = new QShortcut(QKeySequence::Copy, ItemsView);
    // Limited to the list itself having the focus, so the copy key in the search box still copies
    // the text selected there.
    copyAddress->setContext(Qt::WidgetShortcut);
    connect(copyAddress, &QShortcut::activated, this, &TMainForm::CopyAddressClick);
    connect(SearchBox, &QLineEdit::returnPressed, this, &TMainForm::InfoBtn4Click);
    // A shortcut belongs to the whole window unless told otherwise, so this one works wherever the
    // focus is within it.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &TMainForm::FindShortcutActivated);
}

void TMainForm::ShowWhatDirectButtonsDo() {
    // Four buttons of the column open a marketplace in the browser where their neighbours choose a list. They say so
    // while the pointer is over them or the keyboard has brought the focus to them: in their tool tip (which is also
    // what screen readers read as their description), in the info bar, and by the arrow at their right end.
    for (TBGRAButton* button : TheTabs->findChildren<TBGRAButton*>()) {
        // The buttons of the column that choose a list are the checkable ones.
        if (button->isCheckable())
            continue;
        button->setOpensElsewhere(true);
        connect(button, &TBGRAButton::mouseEntered, this, [this, button] { InfoBar->setText(button->toolTip()); });
        connect(button, &TBGRAButton::mouseLeft, this, &TMainForm::ShowDefaultInfo);
        button->installEventFilter(this);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The search box reports the pointer like the buttons do.
    if (watched == SearchBox) {
        if (event->type() == QEvent::Enter)
            SearchBoxMouseEnter();
        else if (event->type() == QEvent::Leave)
            GraphicsMenuMouseLeave();
    } else if (auto* button = qobject_cast<QWidget*>(watched); button && event->type() == QEvent::FocusIn) {
        InfoBar->setText(button->toolTip());
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), button->toolTip(), button);
    } else if (button && event->type() == QEvent::FocusOut) {
        ShowDefaultInfo();
        QToolTip::hideText();
    }
    return QWidget::eventFilter(watched, event);
}

// The flag is cleared on the native window because QWidget::setWindowFlags would hide the window.
// The handle is null until that native window exists, hence the check, and testing for the flag
// stops the change from being repeated once it is gone.
void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The maximise button is only there so that window managers honour the maximised start; once the window
    // is maximised it goes again.
    if (event->type() == QEvent::WindowStateChange && isMaximized() && windowHandle() &&
        windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint))
        windowHandle()->setFlags(windowHandle()->flags() & ~Qt::WindowMaximizeButtonHint);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutControls();
}

void TMainForm::LayoutControls() {
    m_anchors.Apply();
    for (int page = 0; page < TheTabs->count(); ++page) {
        QWidget* column = TheTabs->widget(page);
        for (QWidget* button : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            button->resize(std::max(0, TheTabs->contentsRect().width() - 2 * ColumnSpacing), button->height());
    }
}

void TMainForm::FormCreate() {
    if (VirtualScreenWidth() == MaximisingScreenWidth) {
        // A window manager will not maximise a window whose size is fixed, so the size stays free here.
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setFixedSize(m_designed.size());
        // The designed place, unless part of the window would then lie off its screen.
        const QRect designed(m_designed.topLeft(), frameGeometry().size());
        move(PlaceWithin(designed, AvailableAreaAt(designed.topLeft())));
    }
    ItemsDocument = LoadCatalog("Items");
    ExtraDocument = LoadCatalog("Extra");
    TheTabs->setCurrentWidget(GFXTab);
    InfoBar->setText(QStringLiteral("Pick a category and select sub-category..."));
    CurrentCategory = RootChild(ItemsDocument.get(), "Graphics");
    ShowCategoryItems();
}

void TMainForm::CloseBtnClick() {
    close();
}

void TMainForm::ShowCategoryItems() {
    FillList(ItemsView, CurrentCategory, false);
    m_listFilled = true;
}

void TMainForm::ShowTopItems() {
    FillList(ItemsView, CurrentTopList, true);
    m_listFilled = true;
}

// An item can be current without being selected, and that counts as no selection. The page shown
// decides which element the row belongs to: row 3 is the fourth child of CurrentTopList on the top
// page and of CurrentCategory on the others. This holds because each switch of page also refills
// the list.
const TCatalogXMLElem* TMainForm::SelectedEntry() const {
    QListWidgetItem* selected = ItemsView->currentItem();
    if (!selected || !selected->isSelected())
        return nullptr;
    const TCatalogXMLElem* shown = TheTabs->currentWidget() == TopItemsTab ? CurrentTopList : CurrentCategory;
    return shown ? shown->Items()->Item(ItemsView->row(selected)) : nullptr;
}

void TMainForm::ItemsViewDblClick() {
    // An entry without an address opens nothing.
    if (const std::string* address = AddressOf(SelectedEntry()))
        OpenAddress(this, *address);
}

void TMainForm::ItemsViewContextPopup(const QPoint& position) {
    QListWidgetItem* entry = ItemsView->itemAt(position);
    if (!entry)
        return;
    // The menu is about the entry under it, which becomes the selected one, as a click would make it.
    ItemsView->setCurrentItem(entry);
    const bool hasAddress = AddressOf(SelectedEntry()) != nullptr;
    // Screen readers name the menu after its entry.
    QMenu menu(ItemsView);
    menu.setAccessibleName(entry->text());
    QAction* open = menu.addAction(QStringLiteral("Open"), this, &TMainForm::ItemsViewDblClick);
    QAction* copy = menu.addAction(QStringLiteral("Copy Address"), this, &TMainForm::CopyAddressClick);
    open->setEnabled(hasAddress);
    copy->setEnabled(hasAddress);
    menu.setDefaultAction(open);
    ReportMenuOpening(&menu);
    // Opened by the Menu key, the menu starts on its first choice, so that Return opens the entry.
    if (ItemsView->MenuFromKeyboard() && open->isEnabled())
        menu.setActiveAction(open);
    menu.exec(ItemsView->viewport()->mapToGlobal(position));
}

// Without a selected entry, or for one without an address, the clipboard keeps what it had.
void TMainForm::CopyAddressClick() {
    if (const std::string* address = AddressOf(SelectedEntry()))
        QGuiApplication::clipboard()->setText(
            QString::fromLatin1(address->data(), static_cast<qsizetype>(address->size())));
}

// Selecting the old text lets the next typed character replace it.
void TMainForm::FindShortcutActivated() {
    SearchBox->setFocus(Qt::ShortcutFocusReason);
    SearchBox->selectAll();
}

// The star list is put back here because a top list may have left a marketplace's thumbnails in
// the view; without it the entries would all show that marketplace's first thumbnail.
void TMainForm::ShowSection(QWidget* page, const char* category) {
    TheTabs->setCurrentWidget(page);
    CurrentCategory = RootChild(ItemsDocument.get(), category);
    ItemsView->SetLargeImages(Stars.get());
    ShowCategoryItems();
}

// Leaves page and image list alone, so it relies on ShowSection having prepared both for the
// column the button stands in.
void TMainForm::ShowCategory(const char* category) {
    CurrentCategory = RootChild(ItemsDocument.get(), category);
    ShowCategoryItems();
}

void TMainForm::ShowTopList(std::string_view topList) {
    const TMarketplace* market = MarketplaceWith(&TMarketplace::TopList, topList);
    ItemsView->SetLargeImages(MarketplaceLists[static_cast<std::size_t>(market - std::begin(Marketplaces))].get());
    CurrentTopList = RootChild(ExtraDocument.get(), topList);
    ShowTopItems();
}

void TMainForm::GraphicsMenuClick() {
    ShowSection(GFXTab, "Graphics");
}
void TMainForm::MoviesBtnClick() {
    ShowSection(FMVTab, "AfterEffectsProjectFiles");
}
void TMainForm::CodeBtnClick() {
    ShowSection(CodeTab, "PHPScripts");
}
void TMainForm::TemplatesBtnClick() {
    ShowSection(TemplatesTab, "WordPress");
}
void TMainForm::FlashBtnClick() {
    ShowSection(FlashTab, "Flash");
}

// The page is switched as well as the list, since SelectedEntry reads CurrentTopList only while
// TopItemsTab is shown.
void TMainForm::MostPopularItemsClick() {
    TheTabs->setCurrentWidget(TopItemsTab);
    TopFlashClick();
}

void TMainForm::ShowDefaultInfo() {
    InfoBar->setText(QString::fromLatin1(DefaultInfo));
}

void TMainForm::GraphicsMenuMouseEnter() {
    InfoBar->setText(QStringLiteral("Backgrounds, Textures, Fonts, Icons, Vectors... and much more"));
}
void TMainForm::MoviesBtnMouseEnter() {
    InfoBar->setText(QStringLiteral("Popular video editing software templates and stock footage"));
}
void TMainForm::CodeBtnMouseEnter() {
    InfoBar->setText(QStringLiteral("PHP Plugins,JavaScript,HTML5 libraries and much more..."));
}
void TMainForm::TemplatesBtnMouseEnter() {
    InfoBar->setText(QStringLiteral("WordPress Templates,PSD Layouts,CMS,Blog Themes and etc."));
}
void TMainForm::FlashBtnMouseEnter() {
    InfoBar->setText(QStringLiteral("Flash libraries,Unity3D add-ons,Flex components and more..."));
}
void TMainForm::MostPopularItemsMouseEnter() {
    InfoBar->setText(QStringLiteral("Most popular items in all categories"));
}
// Called from eventFilter, as the search box has no signal for the pointer entering it.
void TMainForm::SearchBoxMouseEnter() {
    InfoBar->setText(QStringLiteral(
        "You can find items in selected category tags,like \"wallpaper\",\"bokeh\" (without quotes) and etc."));
}
void TMainForm::GraphicsMenuMouseLeave() {
    ShowDefaultInfo();
}

void TMainForm::Movies1Click() {
    ShowCategory("AfterEffectsProjectFiles");
}
void TMainForm::Movies6Click() {
    ShowCategory("MotionGraphics");
}
void TMainForm::Movies5Click() {
    ShowCategory("StockFootage");
}
void TMainForm::Movies4Click() {
    ShowCategory("Cinema4DTemplates");
}
void TMainForm::Coding1Click() {
    ShowCategory("PHPScripts");
}
void TMainForm::Coding5Click() {
    ShowCategory("Plugins");
}
void TMainForm::Coding4Click() {
    ShowCategory("JavaScript");
}
void TMainForm::Coding3Click() {
    ShowCategory("CSS");
}
void TMainForm::Coding2Click() {
    ShowCategory("Mobile");
}
void TMainForm::Coding6Click() {
    ShowCategory("HTML5");
}
void TMainForm::Coding7Click() {
    ShowCategory(".NET");
}
void TMainForm::Coding8Click() {
    ShowCategory("Apps");
}
void TMainForm::Layouts1Click() {
    ShowCategory("WordPress");
}
void TMainForm::Layouts6Click() {
    ShowCategory("SiteTemplates");
}
void TMainForm::Layouts5Click() {
    ShowCategory("Marketing");
}
void TMainForm::Layouts4Click() {
    ShowCategory("CMS");
}
void TMainForm::Layouts3Click() {
    ShowCategory("eCommerce");
}
void TMainForm::Layouts2Click() {
    ShowCategory("PSDTemplates");
}
void TMainForm::Layouts7Click() {
    ShowCategory("MoreTemplates");
}
void TMainForm::FlashStuff1Click() {
    ShowCategory("Flash");
}
void TMainForm::FlashStuff2Click() {
    ShowCategory("FlashSiteTemplates");
}
void TMainForm::FlashStuff3Click() {
    ShowCategory("VideoPlayers");
}
void TMainForm::FlashStuff7Click() {
    ShowCategory("ImageViewers");
}
void TMainForm::FlashStuff6Click() {
    OpenAddress(this, MarketplaceAddress(Settings::ActiveDenURL, "/category/flash/site-templates/facebook"));
}
void TMainForm::FlashStuff5Click() {
    ShowCategory("Flex");
}
void TMainForm::FlashStuff4Click() {
    ShowCategory("Unity3D");
}
void TMainForm::FlashStuff10Click() {
    OpenAddress(this, MarketplaceAddress(Settings::AudioJungleURL));
}
void TMainForm::FlashStuff9Click() {
    OpenAddress(this, MarketplaceAddress(Settings::ThreeDOceanURL));
}
void TMainForm::FlashStuff8Click() {
    ShowCategory("Misc");
}
void TMainForm::GFXButton8Click() {
    ShowCategory("Graphics");
}
void TMainForm::GFXButton9Click() {
    ShowCategory("PrintTemplates");
}
void TMainForm::GFXButton15Click() {
    ShowCategory("WebElements");
}
void TMainForm::GFXButton14Click() {
    ShowCategory("Add-ons");
}
void TMainForm::GFXButton13Click() {
    ShowCategory("Vectors");
}
void TMainForm::GFXButton12Click() {
    ShowCategory("Icons");
}
void TMainForm::GFXButton11Click() {
    ShowCategory("Fonts");
}
void TMainForm::GFXButton10Click() {
    ShowCategory("Logos");
}
void TMainForm::GFXButton17Click() {
    OpenAddress(this, MarketplaceAddress(Settings::PhotoDuneURL));
}
void TMainForm::GFXButton16Click() {
    ShowCategory("More");
}
// Each top-list button names its list, as each sub-category button names its category.
void TMainForm::TopFlashClick() {
    ShowTopList("Flash");
}
void TMainForm::TopAudioClick() {
    ShowTopList("Music");
}
void TMainForm::TopTemplatesClick() {
    ShowTopList("Templates");
}
void TMainForm::TopFMVClick() {
    ShowTopList("Movies");
}
void TMainForm::TopGFXClick() {
    ShowTopList("Graphics");
}
void TMainForm::Top3DClick() {
    ShowTopList("3DModels");
}
void TMainForm::TopCodeClick() {
    ShowTopList("Code");
}
void TMainForm::TopPhotosClick() {
    ShowTopList("Photos");
}

void TMainForm::InfoBtn4Click() {
    if (TheTabs->currentWidget() == TopItemsTab) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle),
                        QStringLiteral("Ooops... can't search in mixed category."), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // The marketplace whose section page is shown.
    const QByteArray page = TheTabs->currentWidget()->objectName().toLatin1();
    const TMarketplace* market =
        MarketplaceWith(&TMarketplace::Page, std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
    if (!market)
        return;
    const std::string address = SearchAddress(market->Address, SearchBox->text().toStdString());
    // The box holds far more than an address can carry once the text is encoded, up to nine bytes a letter: a
    // search the desktop cannot take is refused before anything leaves.
    if (address.size() > LongestURL()) {
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ApplicationTitle),
                        QStringLiteral("This search is too long to hand to the web browser."), QMessageBox::Ok, this);
        box.setInformativeText(QStringLiteral("Its address would have %1 characters, and the desktop takes at most "
                                              "%2. Shorten the search text and search again.")
                                   .arg(address.size())
                                   .arg(LongestURL()));
        box.exec();
        return;
    }
    OpenAddress(this, address);
}

void TMainForm::InfoBtn6Click() {
    SearchBox->setText(QString());
}

void TMainForm::InfoBtn1Click() {
    OpenAddress(this, ShareAddress("facebook"));
}
void TMainForm::InfoBtn2Click() {
    OpenAddress(this, ShareAddress("twitter"));
}
void TMainForm::InfoBtn3Click() {
    OpenAddress(this, ShareAddress("googleplus"));
}
void TMainForm::InfoBtn5Click() {
    OpenAddress(this, ShareAddress("email"));
}

// The click does nothing as long as there is no InfoBox.
void TMainForm::InfoBtnClick() {
    if (InfoBox)
        InfoBox->exec();
}
