#pragma once
// The header fields of a document screen laid out in rows of a few fields:
// each field a caption and one or two controls side by side. A field whose
// control the screen lacks (null) is passed by.

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace platform {

class CaptionedGrid {
  public:
    explicit CaptionedGrid(int fieldsPerRow = 3) : perRow_(fieldsPerRow) {}

    void add(const QString& caption, QWidget* a, QWidget* b = nullptr) {
        if (!a) return;
        const int row = cell_ / perRow_;
        const int col = (cell_ % perRow_) * 3;
        if (!caption.isEmpty()) grid_->addWidget(new QLabel(caption), row, col);
        grid_->addWidget(a, row, col + 1);
        if (b) grid_->addWidget(b, row, col + 2);
        ++cell_;
    }
    // The next free row below the fields.
    int nextRow() const { return cell_ / perRow_ + 1; }
    QGridLayout* layout() const { return grid_; }

  private:
    QGridLayout* grid_ = new QGridLayout;
    int perRow_;
    int cell_ = 0;
};

}  // namespace platform
