/*
 * Turns a curve's points into indexed triangles, one quad per line segment and one per symbol, and
 * keeps them in up to two child nodes. `set_points` creates, refills or removes each child through
 * `update_part`; `set_style` stores the style and passes it to the materials that exist, without
 * touching vertices. A child's node and material pointers are set and cleared together, so a null
 * node also means there is no material.
 */
#include "foundation/plot/detail/curve_node.h"

#include "foundation/plot/detail/curve_material.h"

#include <QSGGeometry>
#include <QSGGeometryNode>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace osr::foundation::plot::detail {

namespace {

// Atomic because scene-graph nodes may be updated on the render thread while another thread reads
// the count.
std::atomic<std::uint64_t> uploads{0};

// A line segment is a quad of four corners; each corner knows both ends of its segment and where
// it lies (see shaders/line.vert).
struct LineVertex {
    float x, y;
    float other_x, other_y;
    // `side` is 1 or -1 for the two corners at one end. `end` is 1 at the segment's first point
    // and -1 at its second, which tells the ends apart although `other` points the opposite way
    // there.
    float side, end;
};

struct SymbolVertex {
    float x, y;
    float corner_x, corner_y;
};

QSGGeometry::AttributeSet const& line_attributes()
{
    // Static because a geometry keeps a reference to its attribute set, which must outlive it. The
    // order and sizes have to follow the fields of the vertex struct.
    static std::array const attributes{
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static QSGGeometry::AttributeSet const set{static_cast<int>(attributes.size()), sizeof(LineVertex),
                                               attributes.data()};
    return set;
}

QSGGeometry::AttributeSet const& symbol_attributes()
{
    static std::array const attributes{
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static QSGGeometry::AttributeSet const set{static_cast<int>(attributes.size()), sizeof(SymbolVertex),
                                               attributes.data()};
    return set;
}

bool finite(CurvePoint const& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void write_quad_indices(quint32* indices, quint32 first)
{
    // Two triangles share the diagonal between corners 1 and 2: `first` = 4 gives 4, 5, 6 and 6,
    // 5, 7.
    for (auto const corner : {0u, 1u, 2u, 2u, 1u, 3u})
        *indices++ = first + corner;
}

void fill_line(QSGGeometry& geometry, std::span<CurvePoint const> points)
{
    // Counted first because the buffers are allocated once at their exact size; the loop below
    // must skip the same segments. With four points of which the third is not finite, only the
    // first pair remains: 4 vertices and 6 indices. Fewer than two points give empty buffers.
    auto segments = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        segments += finite(points[i - 1]) && finite(points[i]) ? 1 : 0;
    geometry.allocate(segments * 4, segments * 6);
    auto* vertex = static_cast<LineVertex*>(geometry.vertexData());
    auto* index = geometry.indexDataAsUInt();
    quint32 first = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto const& a = points[i - 1];
        auto const& b = points[i];
        if (!finite(a) || !finite(b))
            continue;
        *vertex++ = {a.x, a.y, b.x, b.y, 1.0f, 1.0f};
        *vertex++ = {a.x, a.y, b.x, b.y, -1.0f, 1.0f};
        *vertex++ = {b.x, b.y, a.x, a.y, 1.0f, -1.0f};
        *vertex++ = {b.x, b.y, a.x, a.y, -1.0f, -1.0f};
        write_quad_indices(index, first);
        index += 6;
        first += 4;
    }
}

void fill_symbols(QSGGeometry& geometry, std::span<CurvePoint const> points)
{
    // A finite point between two gaps gets a symbol even though no line segment reaches it.
    auto const count = static_cast<int>(std::ranges::count_if(points, finite));
    geometry.allocate(count * 4, count * 6);
    auto* vertex = static_cast<SymbolVertex*>(geometry.vertexData());
    auto* index = geometry.indexDataAsUInt();
    quint32 first = 0;
    for (auto const& point : points) {
        if (!finite(point))
            continue;
        for (auto const& [cx, cy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}})
            *vertex++ = {point.x, point.y, cx, cy};
        write_quad_indices(index, first);
        index += 6;
        first += 4;
    }
}

} // namespace

std::uint64_t vertex_upload_count()
{
    return uploads.load();
}

CurveNode::CurveNode() = default;
CurveNode::~CurveNode() = default;

void CurveNode::update_part(QSGGeometryNode*& node, CurveMaterial*& material, bool wanted,
                            std::span<CurvePoint const> points, bool line)
{
    if (!wanted) {
        if (node) {
            removeChildNode(node);
            delete node; // owns its geometry and material
            node = nullptr;
            material = nullptr;
        }
        return;
    }
    if (!node) {
        node = new QSGGeometryNode;
        // 32-bit indices, as the fill functions write `quint32`; with four vertices per quad,
        // 16-bit ones would run out after 16384 quads.
        auto* geometry = new QSGGeometry(line ? line_attributes() : symbol_attributes(), 0, 0, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        geometry->setVertexDataPattern(QSGGeometry::StaticPattern);
        geometry->setIndexDataPattern(QSGGeometry::StaticPattern);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        material = new CurveMaterial(line ? CurveMaterial::Kind::Line : CurveMaterial::Kind::Symbol);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
        appendChildNode(node);
    }
    auto& geometry = *node->geometry();
    if (line)
        fill_line(geometry, points);
    else
        fill_symbols(geometry, points);
    // The renderer does not notice writes into the buffers by itself; without this mark it would
    // go on drawing the old vertices.
    node->markDirty(QSGNode::DirtyGeometry);
    // Counts parts, not calls: a curve with both line and symbols adds two per `set_points`.
    // Relaxed order is enough for a bare counter.
    uploads.fetch_add(1, std::memory_order_relaxed);
    // A material made just now still has its default style, so it takes over the one stored by an
    // earlier `set_style`.
    apply_style(node, material, line ? line_width_ : symbol_size_);
}

void CurveNode::apply_style(QSGGeometryNode* node, CurveMaterial* material, float size)
{
    // The node is tested first because the material is null whenever the node is. An unchanged
    // style marks nothing dirty.
    if (node && material->set_style(color_, size))
        node->markDirty(QSGNode::DirtyMaterial);
}

void CurveNode::set_points(std::span<CurvePoint const> points, bool with_line, bool with_symbols)
{
    update_part(line_, line_material_, with_line, points, true);
    update_part(symbols_, symbol_material_, with_symbols, points, false);
}

void CurveNode::set_style(QColor const& color, float line_width, float symbol_size)
{
    // Stored even when neither part exists, so that parts made later by `set_points` start with
    // this style.
    color_ = color;
    line_width_ = line_width;
    symbol_size_ = symbol_size;
    apply_style(line_, line_material_, line_width);
    apply_style(symbols_, symbol_material_, symbol_size);
}

} // namespace osr::foundation::plot::detail
