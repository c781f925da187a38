// The about box: what the program is for, the maker, the notices and the credits.
#pragma once

#include <QDialog>

#include "ui_info_box.h"

class TInfoBox : public QDialog, public Ui::TInfoBox {
    Q_OBJECT

public:
    // The box exists from start-up, hidden. Its controls are made the first time it is shown: most runs never show
    // it, and making them at start-up costs about a twentieth of a bare Qt window's first frame (3.4 ms of 65, paired).
    explicit TInfoBox(QWidget* parent = nullptr);
    ~TInfoBox() override;

    // Makes the controls from the window definition, once; until then the control pointers are null. Showing the
    // box calls it.
    void Build();
    void setVisible(bool visible) override;

    void CloseBtnClick();
    void CloseBtn1Click();

private:
    // Centres the box over the main window, whole on its screen.
    void CentreOverOwner();
    void SetUpKeyboard();

    bool m_built = false;
};

// The about box of the running program, made at start-up; null once it is gone.
extern TInfoBox* InfoBox;
