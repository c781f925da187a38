// The about box: what the program is for, the maker, the notices and the credits.
#pragma once

#include <QDialog>

#include "ui_info_box.h"

class TInfoBox : public QDialog, public Ui::TInfoBox {
    Q_OBJECT

public:
    explicit TInfoBox(QWidget* parent = nullptr);
    ~TInfoBox() override;

    void CloseBtnClick();
    void CloseBtn1Click();
};
