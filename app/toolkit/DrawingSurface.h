#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <span>

class QPainter;

// A surface to draw on in user coordinates. What is drawn is kept on a backing image, so it
// survives being covered and uncovered; only clear() removes it. Until user coordinates are
// set, one unit is one twip with the origin at the upper-left corner.
class DrawingSurface : public QWidget {
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    ~DrawingSurface() override;

    // Keeps one painter open on the backing image while it lives, so that a whole redraw of
    // many shapes pays for opening a painter once.
    class Batch {
    public:
        explicit Batch(DrawingSurface& surface);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        DrawingSurface& surface_;
        bool owner_;
    };

    // User coordinates from the upper-left corner (x1, y1) and the lower-right corner (x2, y2);
    // with y1 > y2, y grows upward.
    void setUserScale(double x1, double y1, double x2, double y2);

    void setBackColor(const QColor& color);
    void setFillColor(const QColor& color) { fillColor_ = color; }
    QColor fillColor() const { return fillColor_; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }

    void clear();
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    // A circle whose radius is in horizontal user units, outlined in `outline` and filled with
    // the fill colour.
    void circle(double x, double y, double radius, const QColor& outline);
    // A point as wide as the pen.
    void point(double x, double y, const QColor& color);
    // Many points in one go: the same as point() for each, at a fraction of the cost.
    void points(std::span<const QPointF> userPoints, const QColor& color);

    // Child controls take the surface's user units for their place.
    void placeChild(QWidget* child, double left, double top);
    void setChildLeft(QWidget* child, double left);
    void setChildTop(QWidget* child, double top);
    double childLeft(const QWidget* child) const;
    double childTop(const QWidget* child) const;
    // A length of `twipsLength` twips across the surface, in horizontal user units.
    double userWidthOf(double twipsLength) const;

    QPointF toPixels(double x, double y) const;
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <typename Paint>
    void paintOnImage(Paint&& paint);
    // The screen shows the backing image at most once a frame, however often it changes.
    void scheduleRepaint();
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    double twipsPerUnitX() const;
    double twipsPerUnitY() const;
    void reposition(QWidget* child);

    QImage image_;
    QPainter* openPainter_ = nullptr;
    QTimer repaintTimer_;
    QElapsedTimer sinceRepaint_;
    QColor backColor_{Qt::black};
    QColor fillColor_{Qt::black};
    int penWidth_ = 1;
    bool hasUserScale_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};
