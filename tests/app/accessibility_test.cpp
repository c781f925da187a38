// Both windows read out to assistive technology: every button has a name and the entries read as their captions.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "form_fixture.h"

namespace {

// Every button below the interface, with its name, depth first.
void CollectButtons(QAccessibleInterface* node, QList<std::pair<QString, QString>>& buttons) {
    if (!node)
        return;
    if (node->role() == QAccessible::Button)
        buttons << std::pair{node->object() ? node->object()->objectName() : QString(), node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i)
        CollectButtons(node->child(i), buttons);
}

using AccessibilityTest = TFormFixture;

TEST_F(AccessibilityTest, NoButtonOfEitherWindowIsNameless) {
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(infoBox)}) {
        window->show();
        QList<std::pair<QString, QString>> buttons;
        CollectButtons(QAccessible::queryAccessibleInterface(window), buttons);
        EXPECT_GE(buttons.size(), window == form.get() ? 63 : 3);
        for (const auto& [control, name] : buttons)
            EXPECT_FALSE(name.trimmed().isEmpty()) << control.toStdString();
        window->hide();
    }
}

TEST_F(AccessibilityTest, EntriesAreReadByTheirCaptions) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ItemsView);
    ASSERT_NE(list, nullptr);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* entry = list->child(i); entry && entry->role() == QAccessible::ListItem)
            read << entry->text(QAccessible::Name);
    QStringList captions;
    for (int i = 0; i < form->ItemsView->count(); ++i)
        captions << form->ItemsView->item(i)->text();
    EXPECT_EQ(read, captions);
    EXPECT_EQ(read.value(0), QStringLiteral("Backgrounds"));
}

} // namespace
