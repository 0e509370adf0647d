#include "foundation/plot/detail/curve_layer.h"

#include "foundation/plot/axis_range.h"

#include <QQuickItem>

#include <cmath>

namespace osr::foundation::plot::detail {

namespace {

// How far the layer reaches beyond each side of the canvas, as a share of the canvas's width and
// height.
constexpr double reach_share = 0.25;

// The view over the layer: the canvas widened by the layer's reach to whole pixels of the plot,
// with the ranges it shows there, over a canvas that is the whole layer.
Viewport laid_out(Viewport const& view, QRect const& area)
{
    QRectF const shown(area);
    auto const top_left = view.to_data(shown.topLeft());
    auto const bottom_right = view.to_data(shown.bottomRight());
    auto drawn = view;
    drawn.x = {top_left.x(), bottom_right.x()};
    drawn.y = {bottom_right.y(), top_left.y()};
    drawn.canvas = QRectF(QPointF(), shown.size());
    return drawn;
}

QRect layer_area(QRectF const& canvas)
{
    auto const reach_x = canvas.width() * reach_share;
    auto const reach_y = canvas.height() * reach_share;
    return canvas.adjusted(-reach_x, -reach_y, reach_x, reach_y).toAlignedRect();
}

bool same_scale(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::abs(b);
}

} // namespace

CurveLayer::CurveLayer(QQuickItem& plot)
    : clip_(new QQuickItem(&plot))
    , layer_(new QQuickItem(clip_))
{
    clip_->setClip(true);
    layer_->property("layer").value<QObject*>()->setProperty("enabled", true);
}

QQuickItem& CurveLayer::curves_parent() const
{
    return *layer_;
}

Viewport const& CurveLayer::drawn() const
{
    return drawn_;
}

bool CurveLayer::follow(Viewport const& view, bool scales_changed)
{
    // On whole pixels, so that the texture is drawn pixel for pixel.
    auto const canvas = view.canvas.toAlignedRect();
    clip_->setPosition(canvas.topLeft());
    clip_->setSize(canvas.size());
    auto const relaid = scales_changed || !covers(view);
    if (relaid)
        drawn_ = laid_out(view, layer_area(view.canvas));
    layer_->setPosition(*view.to_px(QPointF(drawn_.x.lower, drawn_.y.upper)) - clip_->position());
    layer_->setSize(drawn_.canvas.size());
    return relaid;
}

bool CurveLayer::covers(Viewport const& view) const
{
    if (view.x_log != drawn_.x_log || view.y_log != drawn_.y_log || !same_scale(view.x_scale(), drawn_.x_scale())
        || !same_scale(view.y_scale(), drawn_.y_scale()))
        return false;
    auto const corner = view.to_px(QPointF(drawn_.x.lower, drawn_.y.upper));
    return corner && QRectF(*corner, drawn_.canvas.size()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(view.canvas);
}

} // namespace osr::foundation::plot::detail
