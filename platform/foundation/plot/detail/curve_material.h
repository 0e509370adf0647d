#pragma once

#include <QColor>
#include <QSGMaterial>

namespace osr::foundation::plot::detail {

// The material of a curve's lines or symbols: one colour and a size in pixels (a line's width or a
// symbol's diameter). Its shaders take the vertices in data space through the node's full matrix,
// so the renderer never merges curves into shared vertex buffers and a pan or zoom sends only a
// new matrix to the GPU.
class CurveMaterial : public QSGMaterial {
public:
    enum class Kind { Line, Symbol };

    explicit CurveMaterial(Kind kind);

    [[nodiscard]] QSGMaterialType* type() const override;
    [[nodiscard]] QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
    [[nodiscard]] int compare(QSGMaterial const* other) const override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] QColor color() const { return color_; }
    [[nodiscard]] float size() const { return size_; }
    // True when something changed.
    bool set_style(QColor const& color, float size);

private:
    Kind kind_;
    QColor color_ = Qt::black;
    float size_ = 1.0f;
};

} // namespace osr::foundation::plot::detail
