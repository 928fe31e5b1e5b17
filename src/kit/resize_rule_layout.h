// A layout for a window that holds one box at a fixed corner and gives it
// the window's size less fixed amounts, measured in twips: the box's height
// first, then its width. A size that would come out negative is refused and
// ends the rule there, so a refused height leaves the width alone too, and
// the box keeps the size it had. Unlike a box layout it sets no minimum
// size on the window.
#pragma once

#include <QLayout>
#include <QPoint>
#include <QSize>

namespace zelk {

class ResizeRuleLayout : public QLayout {
    Q_OBJECT

public:
    // `box` at `cornerTwips` inside the layout's area, `designTwips` big
    // until the first size is set; it is `lessTwips` smaller than the area.
    ResizeRuleLayout(QWidget* parent, QWidget* box, QPoint cornerTwips, QSize designTwips,
                     QSize lessTwips);
    ~ResizeRuleLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

signals:
    // Each time the rule gives the box a width, before the box takes it.
    void widthAboutToChange(int width);

private:
    QLayoutItem* box_ = nullptr;
    QPoint corner_;
    QSize less_;
    QSize size_;
};

} // namespace zelk
