// Opening an address from a window: in the browser, or, where the desktop cannot, a message that says so.
#include "open_address.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/open_url.h"
#include "program.h"

void OpenAddress(QWidget* owner, std::string_view address) {
    if (OpenURL(address))
        return;
    // Without a word the user could not tell a desktop that opens nothing from a click that missed.
    const QString text = QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()));
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ApplicationTitle),
                    QStringLiteral("The web browser could not be opened for this address:"), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QStringLiteral("Copy Address"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(copy);
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(text);
}
