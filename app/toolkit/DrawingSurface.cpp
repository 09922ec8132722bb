/*
 * Draws into an off-screen image in user coordinates and copies that image to the screen when
 * painted. Each drawing call maps user coordinates to pixels, skips shapes out of reach, paints
 * through a Batch's shared painter or a painter of its own, and then asks for a repaint held to at
 * most one per frame. Children are placed in user units but stored as twips from the upper-left
 * corner, and reposition turns those twips into pixels, so setUserScale alone moves no child.
 */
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

// Drawable means both coordinates and the extent are finite and each lies under kDrawableLimit; a
// NaN fails the isfinite test before any comparison is made.
bool drawable(QPointF p, double extent = 0)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(extent) &&
           std::abs(p.x()) < kDrawableLimit && std::abs(p.y()) < kDrawableLimit && extent < kDrawableLimit;
}
} // namespace

// About sixty pictures a second are all the eye can take in.
constexpr int kFrameMilliseconds = 16;

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    // The paint event fills every pixel it repaints, so the widget's background need not be erased
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Single-shot, so a deferred update fires once; scheduleRepaint starts it again only while it
    // is idle.
    repaintTimer_.setSingleShot(true);
    connect(&repaintTimer_, &QTimer::timeout, this, [this] { update(); });
}

DrawingSurface::~DrawingSurface() = default;

// Batches nest: only the outermost one, made while no painter is open, owns the painter, and the
// inner ones reuse it and delete nothing.
DrawingSurface::Batch::Batch(DrawingSurface& surface) : surface_(surface), owner_(surface.openPainter_ == nullptr)
{
    if (owner_)
        surface_.openPainter_ = new QPainter(&surface_.image_);
}

DrawingSurface::Batch::~Batch()
{
    if (owner_) {
        // Deleting the painter ends painting on the image; until then every drawing call goes
        // through it.
        delete surface_.openPainter_;
        surface_.openPainter_ = nullptr;
    }
}

template <typename Paint>
void DrawingSurface::paintOnImage(Paint&& paint)
{
    // Without an open batch each call opens and closes a painter of its own on the image.
    if (openPainter_) {
        paint(*openPainter_);
    } else {
        QPainter painter(&image_);
        paint(painter);
    }
    scheduleRepaint();
}

void DrawingSurface::scheduleRepaint()
{
    if (repaintTimer_.isActive())
        return;
    // Before the first paint there is no measured time, so a full frame counts as passed and
    // update is asked at once. Example: 6 ms after the last paint the timer is set for 10 ms.
    const qint64 since = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : kFrameMilliseconds;
    if (since >= kFrameMilliseconds)
        update();
    else
        repaintTimer_.start(int(kFrameMilliseconds - since));
}

void DrawingSurface::setUserScale(double x1, double y1, double x2, double y2)
{
    // Only stores the corners; nothing already drawn or placed moves, and the next drawing call
    // maps through the new ones.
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
    // With no user scale, or with an empty range, one unit is one twip. A reversed range gives a
    // negative factor and flips the axis: x1 = -100 and x2 = 100 on a 400-pixel width give 2
    // pixels per unit.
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
    // Example: with corners (-100, 100) and (100, -100) on a 400 by 400 surface, (0, 0) maps to
    // (200, 200) and (50, 50) to (300, 100).
    return {(x - ox) * pixelsPerUnitX(), (y - oy) * pixelsPerUnitY()};
}

void DrawingSurface::clear()
{
    // A surface of zero size still gets a one-pixel image.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (image_.size() != size) {
        // A painter may not stay open on an image that is replaced.
        Q_ASSERT(!openPainter_);
        image_ = QImage(size, QImage::Format_RGB32);
    }
    if (openPainter_) {
        // Source mode writes the background colour as it is, replacing pixels rather than blending
        // over them.
        openPainter_->setCompositionMode(QPainter::CompositionMode_Source);
        openPainter_->fillRect(image_.rect(), backColor_);
        openPainter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        image_.fill(backColor_);
    }
    scheduleRepaint();
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& color)
{
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    if (!drawable(a) || !drawable(b))
        return;
    paintOnImage([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, penWidth_));
        painter.drawLine(a, b);
    });
}

void DrawingSurface::circle(double x, double y, double radius, const QColor& outline)
{
    const QPointF centre = toPixels(x, y);
    // Both radii take the horizontal factor, so the circle stays round when the axes differ; abs
    // keeps it positive on a reversed axis.
    const double r = std::abs(radius * pixelsPerUnitX());
    if (!drawable(centre, r))
        return;
    paintOnImage([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(fillColor_);
        painter.drawEllipse(centre, r, r);
    });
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
    paintOnImage([&](QPainter& painter) {
        QPen pen(color, penWidth_);
        pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, penWidth_ > 1);
        // Mapped through a small buffer, so that a long trail costs few draw calls.
        constexpr std::size_t kChunk = 256;
        QPointF mapped[kChunk];
        std::size_t n = 0;
        for (const QPointF& p : userPoints) {
            const QPointF pixel = toPixels(p.x(), p.y());
            // A point out of reach is dropped alone; the rest of the trail is still drawn.
            if (!drawable(pixel))
                continue;
            mapped[n++] = pixel;
            // The buffer is flushed each time it fills, and any remainder after the loop.
            if (n == kChunk) {
                painter.drawPoints(mapped, int(n));
                n = 0;
            }
        }
        if (n)
            painter.drawPoints(mapped, int(n));
    });
}

double DrawingSurface::twipsPerUnitX() const
{
    // Without a user scale one unit is one twip.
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
    // Stored as twips from the surface's corner; the two factors hold for the present user scale
    // only.
    child->setProperty(kSurfaceLeft, (left - ox) * twipsPerUnitX());
    child->setProperty(kSurfaceTop, (top - oy) * twipsPerUnitY());
    reposition(child);
}

void DrawingSurface::setChildLeft(QWidget* child, double left)
{
    // The top is read in the present user units and stored again unchanged.
    placeChild(child, left, childTop(child));
}

void DrawingSurface::setChildTop(QWidget* child, double top)
{
    placeChild(child, childLeft(child), top);
}

double DrawingSurface::childLeft(const QWidget* child) const
{
    const QVariant v = child->property(kSurfaceLeft);
    // A child never placed through placeChild has no stored place, so its present position in
    // twips is read instead.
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
    // abs keeps a width positive on a reversed axis.
    return twipsLength / std::abs(twipsPerUnitX());
}

void DrawingSurface::reposition(QWidget* child)
{
    const double x = child->property(kSurfaceLeft).toDouble() / twips::perPixel(this);
    const double y = child->property(kSurfaceTop).toDouble() / twips::perPixel(this);
    const bool onScreen = drawable(QPointF(x, y));
    // A place out of reach parks the child far off the visible area instead of passing an
    // out-of-range coordinate to move.
    child->move(onScreen ? int(std::lround(x)) : -100000, onScreen ? int(std::lround(y)) : -100000);
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    // Marks the time of this paint, from which scheduleRepaint measures the next frame.
    sinceRepaint_.restart();
    QPainter painter(this);
    // Fills first, so that any part of the event rectangle that the image does not cover shows the
    // background colour.
    painter.fillRect(event->rect(), backColor_);
    painter.drawImage(event->rect(), image_, event->rect());
    // A thin border, so that a black surface on another black one can still be told apart.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A surface sized while hidden hears of it only when first shown, by which time its image
    // already has that size and holds drawing that must stay.
    if (image_.size() != size())
        clear();
}
