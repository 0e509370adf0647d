#pragma once

#include <QColor>
#include <QSGTransformNode>

#include <cstdint>
#include <span>

class QSGGeometryNode;

namespace osr::foundation::plot::detail {

class CurveMaterial;

// A vertex position of a curve in single precision, relative to the curve's own origin so that
// large data values keep their resolution. A non-finite coordinate marks a gap in the line.
struct CurvePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The scene-graph subtree of one curve: a transform (data space -> item pixels) over a geometry
// node for the line and one for the symbols. Vertex data is built only by `set_points`; the
// transform and the style change without touching it.
class CurveNode : public QSGTransformNode {
public:
    CurveNode();
    ~CurveNode() override;

    CurveNode(CurveNode const&) = delete;
    CurveNode& operator=(CurveNode const&) = delete;

    // Builds the vertex data of the line through `points` and of a symbol at each of them.
    void set_points(std::span<CurvePoint const> points, bool with_line, bool with_symbols);
    // Sizes in pixels: the line's width and the symbols' diameter.
    void set_style(QColor const& color, float line_width, float symbol_size);

private:
    void update_part(QSGGeometryNode*& node, CurveMaterial*& material, bool wanted, std::span<CurvePoint const> points,
                     bool line);
    void apply_style(QSGGeometryNode* node, CurveMaterial* material, float size);

    QColor color_ = Qt::black;
    QSGGeometryNode* line_ = nullptr;
    CurveMaterial* line_material_ = nullptr;
    QSGGeometryNode* symbols_ = nullptr;
    CurveMaterial* symbol_material_ = nullptr;
    float line_width_ = 0.0f;
    float symbol_size_ = 0.0f;
};

// How many times vertex data of any curve was built and handed to the renderer since start-up;
// benchmarks and tests read it to see that a pan or zoom sends no samples again.
[[nodiscard]] std::uint64_t vertex_upload_count();

} // namespace osr::foundation::plot::detail
