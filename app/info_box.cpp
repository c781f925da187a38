// The about box: what the program is for, the maker, the notices and the credits.
#include "info_box.h"

#include <optional>
#include <utility>

#include "accessibility.h"
#include "open_address.h"
#include "pictures.h"
#include "platform/screen.h"
#include "settings.h"
#include "widgets/focus_mark.h"
#include "widgets/fonts.h"
#include "widgets/looks.h"

TInfoBox* InfoBox = nullptr;

TInfoBox::TInfoBox(QWidget* parent) : QDialog(parent), Ui::TInfoBox() {
    InstallAccessibility();
    // A tool window of fixed size with only a close button, centred over its owner when shown.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(486, 343);
    setModal(true);
}

void TInfoBox::Build() {
    if (m_built)
        return;
    m_built = true;
    setupUi(this); // it resizes the box to the same fixed size
    ApplyPictures(this);

    // The box's colours and controls are its own, whatever the desktop's theme.
    setPalette(DesignedPalette());
    WearDesignedStyle(this);

    const std::pair<QLabel*, std::optional<QFont>> labels[] = {
        {Label1, TahomaFont(13, true)},
        {Label2, TahomaFont(12, false)},
        {Label3, TahomaFont(13, true)},
        {Label4, std::nullopt},
    };
    for (const auto& [label, font] : labels) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        // Only the description has a fixed size; the others take the size of their text, in whatever size the
        // desktop's font has.
        DressLabel(label, font, Qt::black, label != Label2);
    }
    Memo1->setFocus();

    connect(CloseBtn, &QAbstractButton::clicked, this, &TInfoBox::CloseBtnClick);
    connect(CloseBtn1, &QAbstractButton::clicked, this, &TInfoBox::CloseBtn1Click);
    SetUpKeyboard();
}

void TInfoBox::SetUpKeyboard() {
    // The notice draws no focus mark of its own that stands out from the background; the buttons do.
    new TFocusRing(Memo1);
}

void TInfoBox::setVisible(bool visible) {
    if (visible) {
        Build();
        // Each showing starts afresh: the notice at its top, nothing selected, the focus in it.
        Memo1->moveCursor(QTextCursor::Start);
        Memo1->setFocus();
        CentreOverOwner();
    }
    QDialog::setVisible(visible);
}

void TInfoBox::CentreOverOwner() {
    // The toolkit's own centring allows for a title bar it guesses, and sets the box well above the middle.
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    // Client area over client area: the frames are the window manager's, and unknown before the box first shows.
    const QRect area = owner->geometry();
    QRect box(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2, width(),
              height());
    box.moveTopLeft(PlaceWithin(box, AvailableAreaAt(area.center())));
    setGeometry(box);
}

TInfoBox::~TInfoBox() {
    if (InfoBox == this)
        InfoBox = nullptr;
}

void TInfoBox::CloseBtnClick() {
    reject();
}

void TInfoBox::CloseBtn1Click() {
    OpenAddress(this, Settings::MakerURL);
}
