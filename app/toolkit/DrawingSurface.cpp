#include "DrawingSurface.h"

#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariant>

#include <cmath>

namespace {
// A child's place is kept in twips from the surface's upper-left corner, so that a change of
// user coordinates leaves it where it stands; its user-unit place is derived from that.
constexpr const char* kSurfaceLeft = "surfaceTwipsLeft";
constexpr const char* kSurfaceTop = "surfaceTwipsTop";

// Shapes this far outside the surface are not drawn: they could not be seen, and the raster
// engine's fixed-point arithmetic misbehaves far beyond its range.
constexpr double kDrawableLimit = 1 << 22;

bool drawable(QPointF p, double extent = 0)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(extent) &&
           std::abs(p.x()) < kDrawableLimit && std::abs(p.y()) < kDrawableLimit && extent < kDrawableLimit;
}
} // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setUserScale(double x1, double y1, double x2, double y2)
{
    hasUserScale_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void DrawingSurface::setBackColor(const QColor& color)
{
    backColor_ = color;
    clear();
}

double DrawingSurface::pixelsPerUnitX() const
{
    if (!hasUserScale_ || x2_ == x1_)
        return 1.0 / twips::perPixel(this);
    return width() / (x2_ - x1_);
}

double DrawingSurface::pixelsPerUnitY() const
{
    if (!hasUserScale_ || y2_ == y1_)
        return 1.0 / twips::perPixel(this);
    return height() / (y2_ - y1_);
}

QPointF DrawingSurface::toPixels(double x, double y) const
{
    const double ox = hasUserScale_ ? x1_ : 0.0;
    const double oy = hasUserScale_ ? y1_ : 0.0;
    return {(x - ox) * pixelsPerUnitX(), (y - oy) * pixelsPerUnitY()};
}

void DrawingSurface::clear()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(backColor_);
    update();
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& color)
{
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    if (!drawable(a) || !drawable(b))
        return;
    QPainter painter(&image_);
    painter.setPen(QPen(color, penWidth_));
    painter.drawLine(a, b);
    update();
}

void DrawingSurface::circle(double x, double y, double radius, const QColor& outline)
{
    const QPointF centre = toPixels(x, y);
    const double r = std::abs(radius * pixelsPerUnitX());
    if (!drawable(centre, r))
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fillColor_);
    painter.drawEllipse(centre, r, r);
    update();
}

void DrawingSurface::point(double x, double y, const QColor& color)
{
    const QPointF p(x, y);
    points(std::span<const QPointF>(&p, 1), color);
}

void DrawingSurface::points(std::span<const QPointF> userPoints, const QColor& color)
{
    if (userPoints.empty())
        return;
    QPainter painter(&image_);
    QPen pen(color, penWidth_);
    pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    if (penWidth_ > 1)
        painter.setRenderHint(QPainter::Antialiasing);
    // Map in place into a small buffer, so that a long trail costs one draw call per batch.
    constexpr std::size_t kBatch = 256;
    QPointF mapped[kBatch];
    std::size_t n = 0;
    for (const QPointF& p : userPoints) {
        const QPointF pixel = toPixels(p.x(), p.y());
        if (!drawable(pixel))
            continue;
        mapped[n++] = pixel;
        if (n == kBatch) {
            painter.drawPoints(mapped, int(n));
            n = 0;
        }
    }
    if (n)
        painter.drawPoints(mapped, int(n));
    update();
}

double DrawingSurface::twipsPerUnitX() const
{
    if (!hasUserScale_ || x2_ == x1_)
        return 1.0;
    return twips::width(this) / (x2_ - x1_);
}

double DrawingSurface::twipsPerUnitY() const
{
    if (!hasUserScale_ || y2_ == y1_)
        return 1.0;
    return twips::height(this) / (y2_ - y1_);
}

void DrawingSurface::placeChild(QWidget* child, double left, double top)
{
    const double ox = hasUserScale_ ? x1_ : 0.0;
    const double oy = hasUserScale_ ? y1_ : 0.0;
    child->setProperty(kSurfaceLeft, (left - ox) * twipsPerUnitX());
    child->setProperty(kSurfaceTop, (top - oy) * twipsPerUnitY());
    reposition(child);
}

void DrawingSurface::setChildLeft(QWidget* child, double left)
{
    placeChild(child, left, childTop(child));
}

void DrawingSurface::setChildTop(QWidget* child, double top)
{
    placeChild(child, childLeft(child), top);
}

double DrawingSurface::childLeft(const QWidget* child) const
{
    const QVariant v = child->property(kSurfaceLeft);
    const double surfaceTwips = v.isValid() ? v.toDouble() : twips::left(child);
    return surfaceTwips / twipsPerUnitX() + (hasUserScale_ ? x1_ : 0.0);
}

double DrawingSurface::childTop(const QWidget* child) const
{
    const QVariant v = child->property(kSurfaceTop);
    const double surfaceTwips = v.isValid() ? v.toDouble() : twips::top(child);
    return surfaceTwips / twipsPerUnitY() + (hasUserScale_ ? y1_ : 0.0);
}

double DrawingSurface::userWidthOf(double twipsLength) const
{
    return twipsLength / std::abs(twipsPerUnitX());
}

void DrawingSurface::reposition(QWidget* child)
{
    const double x = child->property(kSurfaceLeft).toDouble() / twips::perPixel(this);
    const double y = child->property(kSurfaceTop).toDouble() / twips::perPixel(this);
    const bool onScreen = drawable(QPointF(x, y));
    child->move(onScreen ? int(std::lround(x)) : -100000, onScreen ? int(std::lround(y)) : -100000);
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backColor_);
    painter.drawImage(event->rect(), image_, event->rect());
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new size starts a new backing image; the program clears and redraws after resizing.
    clear();
}
