#pragma once

#include "foundation/plot/viewport.h"

class QQuickItem;

namespace osr::foundation::plot::detail {

// Where a plot's curves are drawn: a layer, a texture that the scene graph draws again only when a
// curve changes or the curves are laid out anew, inside a clip over the canvas. The layer reaches
// beyond the canvas on every side, and the curves are laid out across it: a pan within that reach
// only moves the texture. So a frame costs the window one textured rectangle for the curves,
// whether it shows a pan or anything else on the page (a heat map's next time point, a hovered
// button), instead of every vertex of the curves, which the renderer would batch and upload again
// whenever the page's nodes change.
class CurveLayer {
public:
    // Makes its items as children of the plot.
    explicit CurveLayer(QQuickItem& plot);

    // The curves' parent item; they cover it.
    [[nodiscard]] QQuickItem& curves_parent() const;
    // What the curves are laid out for: the plot's view when they were last laid out, widened to
    // the layer's edges (on whole pixels of the plot), over a canvas that is the whole layer.
    [[nodiscard]] Viewport const& drawn() const;

    // Shows the plot's view. True when the curves must be laid out anew for `drawn()`, which it
    // then is: a zoom, a change of scale or canvas, or a pan beyond the layer's reach.
    bool follow(Viewport const& view, bool scales_changed);

private:
    [[nodiscard]] bool covers(Viewport const& view) const;

    QQuickItem* clip_;
    QQuickItem* layer_;
    Viewport drawn_;
};

} // namespace osr::foundation::plot::detail
