/*
 * Places the layout's single item at a fixed corner and sizes it from the layout's rectangle less
 * fixed amounts, converting at 15 twips per pixel. The constructor turns the corner and the design
 * size into pixels but keeps the reduction in twips. setGeometry works out the height, then the
 * width, and emits widthAboutToChange before it stores a new width. The stored size_ is what both
 * sizeHint and the box's placement use.
 */
#include "kit/resize_rule_layout.h"

#include <QWidget>

#include <cmath>

namespace zelk {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

int Pixels(int twips) {
    // Truncates toward zero: 1000 twips gives 66 pixels, not 67.
    return static_cast<int>(float(twips) / kTwipsPerPixel);
}

} // namespace

ResizeRuleLayout::ResizeRuleLayout(QWidget* parent, QWidget* box, QPoint cornerTwips,
                                   QSize designTwips, QSize lessTwips)
    : QLayout(parent), corner_(Pixels(cornerTwips.x()), Pixels(cornerTwips.y())), less_(lessTwips),
      size_(Pixels(designTwips.width()), Pixels(designTwips.height())) {
    setContentsMargins(0, 0, 0, 0);
    addWidget(box);
}

ResizeRuleLayout::~ResizeRuleLayout() {
    delete box_;
}

// Holds at most one item: an earlier one is deleted and replaced, and the constructor's addWidget
// comes through here.
void ResizeRuleLayout::addItem(QLayoutItem* item) {
    delete box_;
    box_ = item;
}

int ResizeRuleLayout::count() const {
    return box_ ? 1 : 0;
}

QLayoutItem* ResizeRuleLayout::itemAt(int index) const {
    return index == 0 ? box_ : nullptr;
}

QLayoutItem* ResizeRuleLayout::takeAt(int index) {
    QLayoutItem* taken = index == 0 ? box_ : nullptr;
    if (taken)
        box_ = nullptr;
    return taken;
}

QSize ResizeRuleLayout::sizeHint() const {
    return QSize(Pixels(less_.width()), Pixels(less_.height())) + size_;
}

QSize ResizeRuleLayout::minimumSize() const {
    return QSize(0, 0);
}

// Both sizes are worked out in twips in single precision.
void ResizeRuleLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (!box_)
        return;
    const auto place = [&] { box_->setGeometry(QRect(rect.topLeft() + corner_, size_)); };
    // Example: a 400-pixel-high area with 1500 twips less gives 6000 − 1500 = 4500 twips, rounded
    // to 300 pixels. A negative result places the box at its old size and skips the width.
    const float heightTwips = float(rect.height()) * kTwipsPerPixel - float(less_.height());
    if (heightTwips < 0.0f) {
        place();
        return;
    }
    size_.setHeight(static_cast<int>(std::lround(heightTwips / kTwipsPerPixel)));
    const float widthTwips = float(rect.width()) * kTwipsPerPixel - float(less_.width());
    if (widthTwips >= 0.0f) {
        const int width = static_cast<int>(std::lround(widthTwips / kTwipsPerPixel));
        emit widthAboutToChange(width);
        size_.setWidth(width);
    }
    place();
}

} // namespace zelk
