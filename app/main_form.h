// The main window: the section buttons, the column of sub-category buttons, the entry list, search and sharing.
#pragma once

#include <QWidget>

#include <array>
#include <iterator>
#include <memory>
#include <string_view>

#include "marketplaces.h"
#include "ui_main_form.h"
#include "widgets/anchors.h"

class TBGRAImageList;
class TCatalogXML;
class TCatalogXMLElem;

class TMainForm : public QWidget, public Ui::TMainForm {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Image lists: the gold star of every category entry, and for each row of the marketplace table one thumbnail
    // per entry of its top list, in a list named as the row's ImageList says (Activeden, Audiojungle, ...).
    std::unique_ptr<TBGRAImageList> Stars;
    std::array<std::unique_ptr<TBGRAImageList>, std::size(Marketplaces)> MarketplaceLists;

    void ShowCategoryItems();
    void ShowTopItems();
    void ShowDefaultInfo();

    void FormCreate();
    void CloseBtnClick();
    void ItemsViewDblClick();
    void ItemsViewContextPopup(const QPoint& position);
    void CopyAddressClick();
    void FindShortcutActivated();

    void GraphicsMenuClick();
    void MoviesBtnClick();
    void CodeBtnClick();
    void TemplatesBtnClick();
    void FlashBtnClick();
    void MostPopularItemsClick();

    void GraphicsMenuMouseEnter();
    void MoviesBtnMouseEnter();
    void CodeBtnMouseEnter();
    void TemplatesBtnMouseEnter();
    void FlashBtnMouseEnter();
    void MostPopularItemsMouseEnter();
    void SearchBoxMouseEnter();
    void GraphicsMenuMouseLeave();

    void Movies1Click();
    void Movies6Click();
    void Movies5Click();
    void Movies4Click();
    void Coding1Click();
    void Coding5Click();
    void Coding4Click();
    void Coding3Click();
    void Coding2Click();
    void Coding6Click();
    void Coding7Click();
    void Coding8Click();
    void Layouts1Click();
    void Layouts6Click();
    void Layouts5Click();
    void Layouts4Click();
    void Layouts3Click();
    void Layouts2Click();
    void Layouts7Click();
    void FlashStuff1Click();
    void FlashStuff2Click();
    void FlashStuff3Click();
    void FlashStuff7Click();
    void FlashStuff6Click();
    void FlashStuff5Click();
    void FlashStuff4Click();
    void FlashStuff10Click();
    void FlashStuff9Click();
    void FlashStuff8Click();
    void GFXButton8Click();
    void GFXButton9Click();
    void GFXButton15Click();
    void GFXButton14Click();
    void GFXButton13Click();
    void GFXButton12Click();
    void GFXButton11Click();
    void GFXButton10Click();
    void GFXButton17Click();
    void GFXButton16Click();
    void TopFlashClick();
    void TopAudioClick();
    void TopTemplatesClick();
    void TopFMVClick();
    void TopGFXClick();
    void Top3DClick();
    void TopCodeClick();
    void TopPhotosClick();

    void InfoBtn4Click();
    void InfoBtn6Click();
    void InfoBtn1Click();
    void InfoBtn2Click();
    void InfoBtn3Click();
    void InfoBtn5Click();
    void InfoBtnClick();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateImageLists();
    void ApplyFonts();
    void ConnectHandlers();
    void SetUpKeyboard();
    void FollowCurrentPlace();
    void ShowWhatDirectButtonsDo();
    void ShowCurrentPlace(TBGRAButton* chosen);
    void LayoutControls();

    // The element of the selected entry, or nothing when no entry is selected.
    const TCatalogXMLElem* SelectedEntry() const;

    void ShowSection(QWidget* page, const char* category);
    void ShowCategory(const char* category);
    void ShowTopList(std::string_view topList);

    // The window's client area at its designed place and size, and the controls that keep their distances to its
    // edges, both as the window definition gives them.
    QRect m_designed;
    TAnchors m_anchors;
    // Whether the list has been filled anew since a button that may choose a list was pressed.
    bool m_listFilled = false;
};

// The state of the catalog browser, alive from the main window's creation to the end of the program.
extern std::unique_ptr<TCatalogXML> ItemsDocument;
extern std::unique_ptr<TCatalogXML> ExtraDocument;
extern TCatalogXMLElem* CurrentCategory;
extern TCatalogXMLElem* CurrentTopList;

extern TMainForm* MainForm;
