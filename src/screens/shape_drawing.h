// Line drawings of the area calculator's shapes with their marked
// dimensions, painted in code so they stay crisp at any size.
#pragma once

#include <QWidget>

namespace zelk {

class ShapeDrawing : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Circle,
        Triangle,
        RightTriangle,
        Square,
        Rectangle,
        Parallelogram,
        Trapezoid
    };

    ShapeDrawing(Kind kind, const QString& name, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

} // namespace zelk
