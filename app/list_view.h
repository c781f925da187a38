// A list view of large icons whose pictures come from an exchangeable image list, by picture number.
#pragma once

#include <QListWidget>

class TBGRAImageList;

class TListView : public QListWidget {
    Q_OBJECT

public:
    explicit TListView(QWidget* parent = nullptr);

    // The pictures of the entries. Entries keep their picture numbers when the list changes.
    void SetLargeImages(TBGRAImageList* images);
    TBGRAImageList* LargeImages() const { return m_largeImages; }

    // Appends an entry with its caption and picture number.
    QListWidgetItem* AddItem(const QString& caption, int imageIndex);
    static int ImageIndex(const QListWidgetItem* item);

signals:
    // Return or Enter, on the main keys or the keypad, was pressed in the list.
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // While the list has the keyboard focus a ring in the highlight colour runs round its inside edge.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyImage(QListWidgetItem* item) const;

    TBGRAImageList* m_largeImages = nullptr;
};
