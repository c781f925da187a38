// A fresh main window with its about box for each test, shown and exposed, as the program creates them.
#pragma once

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

#include "info_box.h"
#include "main_form.h"

// Failed comparisons show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Makes the main window and its about box as the program makes them, and shows the main window.
inline void MakeWindows(std::unique_ptr<TMainForm>& form, TInfoBox*& infoBox) {
    form = std::make_unique<TMainForm>();
    MainForm = form.get();
    infoBox = new TInfoBox(form.get());
    InfoBox = infoBox;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

class TFormFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeWindows(form, infoBox); }
    // Destroying the main window takes the about box with it; both clear their module variables.
    void TearDown() override { form.reset(); }

    std::unique_ptr<TMainForm> form;
    TInfoBox* infoBox = nullptr;
};
