// What assistive technology reads of the windows' own controls: the styled buttons, the entry list and its entries,
// and the windows, which leave out what only decorates them.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "list_view.h"
#include "widgets/bgra_button.h"
#include "widgets/focus_mark.h"

namespace {

// A styled button: a push button, or, when it marks the current place, one of a group of radio buttons, which
// screen readers read as selected or not; when it is static, text. Its name is its caption as it shows, ampersands
// included.
class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(TBGRAButton* button) : QAccessibleWidget(button) {}

    TBGRAButton* Button() const { return static_cast<TBGRAButton*>(widget()); }

    QAccessible::Role role() const override {
        if (!Button()->staticButton())
            return Button()->isCheckable() ? QAccessible::RadioButton : QAccessible::Button;
        // The bar that tells what the control under the pointer does is a status line; other static buttons are a
        // banner.
        return Button()->look() == QLatin1String("infobar") ? QAccessible::StatusBar : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? Button()->text() : widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!Button()->staticButton()) {
            state.pressed = Button()->isDown();
            state.checkable = Button()->isCheckable();
            state.checked = Button()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        if (Button()->staticButton() || !Button()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Pressing is a click, whether the button marks a place or not. It happens on the next turn of the event
        // loop, so that a click that opens a modal box does not hold up the caller.
        if (action == pressAction() && !Button()->staticButton() && Button()->isEnabled())
            Button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A message read out as it shows, with nothing on screen: what the entry list shows after a press filled it anew.
// Without an announcement event in the toolkit, a notification that shows is what screen readers speak at once,
// wherever the focus is.
class TNoticeAccessible : public QAccessibleInterface {
public:
    explicit TNoticeAccessible(QWidget* window) : m_window(window) {}

    void SetMessage(const QString& message) { m_message = message; }

    bool isValid() const override { return m_window != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? m_message : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_message;
};

// A window, without the controls that only decorate it: the background of the about box and the rings that mark
// the focus of controls that draw none of their own. Its last child is the notice, once it has one. While a menu
// has the keyboard, the window is not the active one: the toolkit reports the window again as a menu opens, which
// a screen reader would otherwise take for the focus leaving the menu for the window.
class TWindowAccessible : public QAccessibleWidget {
public:
    TWindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}
    ~TWindowAccessible() override {
        if (m_notice)
            QAccessible::deleteAccessibleInterface(m_notice);
    }

    int childCount() const override { return static_cast<int>(Children().size()) + (m_notice ? 1 : 0); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (QApplication::activePopupWidget())
            state.active = false;
        return state;
    }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index >= 0 && index < children.size())
            return QAccessible::queryAccessibleInterface(children[index]);
        return m_notice && index == children.size() ? QAccessible::accessibleInterface(m_notice) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (m_notice && QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)) == m_notice)
            return static_cast<int>(Children().size());
        if (!child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

    // Shows the notice with the message; it stays, showing, until the next one.
    void Announce(const QString& message) {
        if (!m_notice) {
            m_notice = QAccessible::registerAccessibleInterface(new TNoticeAccessible(widget()));
            QAccessibleEvent created(QAccessible::accessibleInterface(m_notice), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
        QAccessibleInterface* notice = QAccessible::accessibleInterface(m_notice);
        static_cast<TNoticeAccessible*>(notice)->SetMessage(message);
        // The new name first, so that no reader speaks the one it kept from the last message.
        QAccessibleEvent renamed(notice, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    static bool Decorates(const QWidget* widget) {
        if (dynamic_cast<const TFocusRing*>(widget))
            return true;
        const auto* button = qobject_cast<const TBGRAButton*>(widget);
        return button && button->staticButton() && button->text().isEmpty() && button->icon().isNull();
    }

    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !Decorates(child))
                children << child;
        }
        return children;
    }

    QAccessible::Id m_notice = 0;
};

// Shows the message in the notice of the control's window.
void Announce(const QWidget* control, const QString& message) {
    if (auto* window = dynamic_cast<TWindowAccessible*>(QAccessible::queryAccessibleInterface(control->window())))
        window->Announce(message);
}

// The program: its windows, as the toolkit gives them, and after them the open menus, which the toolkit leaves out,
// so that a screen reader finds a menu among the program's windows rather than taking it for a leftover.
class TApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget*> menus = OpenMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - windows]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child || !child->object() || !child->object()->isWidgetType())
            return index;
        const qsizetype menu = OpenMenus().indexOf(static_cast<QWidget*>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
    }

private:
    static QList<QWidget*> OpenMenus() {
        QList<QWidget*> menus;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::Popup && window->isVisible())
                menus << window;
        return menus;
    }
};

// The line edit whose reports assistive technology does not get while it drops its selection as the focus leaves.
const QObject* QuietEdit = nullptr;

// A one-line edit box, read as the toolkit reads it, except that its text is one run of text attributes: the
// toolkit's own reports an empty run at every offset, from which a screen reader puts the text together one
// character short ("retro log" for "retro logo").
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TLineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // The toolkit drops the reports of an edit box that is not valid.
    bool isValid() const override { return QAccessibleWidget::isValid() && widget() != QuietEdit; }

    void* interface_cast(QAccessible::InterfaceType kind) override {
        if (kind == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (kind == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(kind);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text as a screen reader may read it: none of a password.
    QString Shown() const { return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString(); }

    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Measured from the caret, which the edit box places where its text is scrolled to, in the middle of the
    // rectangle it gives for it.
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int at = caret.x() + caret.width() / 2;
        const int cursor = Edit()->cursorPosition();
        const int x = offset >= cursor ? at + metrics.horizontalAdvance(shown.mid(cursor, offset - cursor))
                                       : at - metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
        const QRect character(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return {Edit()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// The page control: a group named after the page it shows (a column of buttons), rather than a layered pane.
class TPagesAccessible : public QAccessibleWidget {
public:
    explicit TPagesAccessible(QStackedWidget* pages) : QAccessibleWidget(pages, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        const QWidget* page = static_cast<QStackedWidget*>(widget())->currentWidget();
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && page)
            return page->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

// An entry of the list: read by its caption; pressing it opens it as a double click does.
class TEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TEntryAccessible(TListView* view, int row) : m_view(view), m_row(row) {}

    QListWidgetItem* Item() const { return m_view ? m_view->item(m_row) : nullptr; }

    bool isValid() const override { return Item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        const QListWidgetItem* item = Item();
        return item && kind == QAccessible::Name ? item->text() : QString();
    }

    QRect rect() const override {
        const QListWidgetItem* item = Item();
        if (!item)
            return {};
        const QRect cell = m_view->visualItemRect(item).intersected(m_view->viewport()->rect());
        return cell.isEmpty() ? QRect() : QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QListWidgetItem* item = Item();
        if (!item) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = item->isSelected();
        state.focusable = true;
        state.focused = m_view->hasFocus() && m_view->currentItem() == item;
        if (!m_view->isVisible() || !m_view->visualItemRect(item).intersects(m_view->viewport()->rect()))
            state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType kind) override {
        return kind == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction())
            return QStringLiteral("Opens the entry in the web browser");
        if (action == setFocusAction())
            return QStringLiteral("Selects the entry");
        return QAccessibleActionInterface::localizedActionDescription(action);
    }

    void doAction(const QString& action) override {
        QListWidgetItem* item = Item();
        if (!item)
            return;
        if (action == pressAction()) {
            // A double click gives the list the focus before it opens the entry.
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->OpenEntry(item);
        } else if (action == setFocusAction()) {
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->setCurrentItem(item);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList();
    }

private:
    QPointer<TListView> m_view;
    int m_row;
};

// The entry list: its entries are its children, one per row, so that the list's own reports of the current and the
// selected entry name the right child. Entries are made when first asked for and made afresh once the list is
// filled anew.
class TListAccessible : public QAccessibleWidget {
public:
    explicit TListAccessible(TListView* view) : QAccessibleWidget(view, QAccessible::List) {}

    TListView* View() const { return static_cast<TListView*>(widget()); }

    int childCount() const override { return View()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= View()->count())
            return nullptr;
        if (m_filling != View()->Filling()) {
            for (QAccessible::Id id : std::as_const(m_entries))
                QAccessible::deleteAccessibleInterface(id);
            m_entries.clear();
            m_filling = View()->Filling();
        }
        if (const QAccessible::Id id = m_entries.value(index))
            return QAccessible::accessibleInterface(id);
        auto* entry = new TEntryAccessible(View(), index);
        m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::ListItem)
            return -1;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        return m_filling == View()->Filling() ? m_entries.key(id, -1) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* item = View()->itemAt(at);
        return item ? child(View()->row(item)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        return View()->hasFocus() && View()->currentRow() >= 0 ? child(View()->currentRow()) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        return state;
    }

private:
    mutable QHash<int, QAccessible::Id> m_entries;
    mutable quint64 m_filling = 0;
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (object && object == qApp && className == QLatin1String("QApplication"))
        return new TApplicationAccessible;
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TBGRAButton"))
        return new TButtonAccessible(static_cast<TBGRAButton*>(object));
    if (className == QLatin1String("TListView"))
        return new TListAccessible(static_cast<TListView*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new TLineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("TPageControl"))
        return new TPagesAccessible(static_cast<QStackedWidget*>(object));
    if (className == QLatin1String("TMainForm"))
        return new TWindowAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("TInfoBox"))
        return new TWindowAccessible(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

QString EntryCount(int count) {
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

// Selects the line edit's text once the focus has been reported, where the line edit itself would select it as the
// focus arrives. As the focus leaves, the line edit drops its selection unreported: a screen reader has moved on
// with the focus, would only say "Text unselected", and reads the selection afresh when the focus comes back.
class TSelectionAfterFocus : public QObject {
public:
    explicit TSelectionAfterFocus(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit || QuietEdit == m_edit ||
            (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusOut) {
            if (!m_edit->hasSelectedText())
                return false;
            QuietEdit = m_edit;
            QFocusEvent departure(QEvent::FocusOut, reason);
            QCoreApplication::sendEvent(m_edit, &departure);
            QuietEdit = nullptr;
            return true;
        }
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        // The line edit gets the focus as for any other reason, which selects nothing.
        QFocusEvent arrival(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_edit, &arrival);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_edit->hasFocus() && !m_edit->hasSelectedText())
                    m_edit->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QLineEdit* m_edit;
};

// Reports the list's current entry as the focus once the list has the focus, on the next turn of the event loop:
// after the list's own report, which comes last when the focus arrives, and which does not come at all when the
// focus comes back from a menu.
class TEntryAfterFocus : public QObject {
public:
    explicit TEntryAfterFocus(TListView* list) : QObject(list), m_list(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_list && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &TEntryAfterFocus::Report, Qt::QueuedConnection);
        return false;
    }

private:
    void Report() const {
        if (!m_list->hasFocus() || m_list->currentRow() < 0)
            return;
        QAccessibleEvent focus(m_list, QAccessible::Focus);
        focus.setChild(m_list->currentRow());
        QAccessible::updateAccessibility(&focus);
    }

    TListView* m_list;
};

} // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(&Interface), true);
    (void)installed;
}

void ReportListShown(TListView* list, const QString& shown) {
    list->setAccessibleName(shown.isEmpty() ? QString() : QStringLiteral("%1 entries").arg(shown));
    if (!list->isVisible() || shown.isEmpty())
        return;
    Announce(list, QStringLiteral("The list shows %1: %2").arg(shown, EntryCount(list->count())));
}

void ReportCurrentEntryOnFocus(TListView* list) {
    list->installEventFilter(new TEntryAfterFocus(list));
}

void ReportFocusBeforeSelection(QLineEdit* edit) {
    edit->installEventFilter(new TSelectionAfterFocus(edit));
}

void ReportMenuOpening(const QMenu* menu) {
    if (!menu->parentWidget())
        return;
    const QString name = menu->accessibleName();
    Announce(menu->parentWidget(), name.isEmpty() ? QStringLiteral("Menu") : name + QStringLiteral(" menu"));
}
