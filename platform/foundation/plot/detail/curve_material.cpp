/*
 * Feeds the line and symbol shaders of a curve: the material holds the style, and the shader
 * object that `createShader` returns copies it into the uniform block together with the matrix,
 * viewport and opacity. The offsets here must match the block declared in the shaders byte for
 * byte. `type` keeps lines and symbols apart, and `compare` tells the renderer whether two
 * materials of one kind share a style.
 */
#include "foundation/plot/detail/curve_material.h"

#include <QSGMaterialShader>

#include <array>
#include <cstring>

namespace osr::foundation::plot::detail {

namespace {

// The uniform block of the shaders in shaders/ (std140).
constexpr int matrix_offset = 0;
constexpr int color_offset = 64;
constexpr int viewport_offset = 80;
// Two floats fill the 8 bytes after the viewport's pair, so the opacity starts at 96 and the block
// needs 100 bytes.
constexpr int size_offset = 88;
constexpr int extent_offset = 92;
constexpr int opacity_offset = 96;
// Device pixels of the antialiased fringe beyond the covered area.
constexpr float fringe = 1.0f;

template <typename T>
void write(QByteArray& buffer, int offset, T const& value)
{
    Q_ASSERT(offset + static_cast<int>(sizeof(T)) <= buffer.size());
    std::memcpy(buffer.data() + offset, &value, sizeof(T));
}

class CurveShader : public QSGMaterialShader {
public:
    explicit CurveShader(CurveMaterial::Kind kind)
    {
        auto const name = kind == CurveMaterial::Kind::Line ? QStringLiteral("line") : QStringLiteral("symbol");
        setShaderFileName(VertexStage, QStringLiteral(":/osr/foundation/plot/shaders/%1.vert.qsb").arg(name));
        setShaderFileName(FragmentStage, QStringLiteral(":/osr/foundation/plot/shaders/%1.frag.qsb").arg(name));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* new_material, QSGMaterial*) override
    {
        auto& buffer = *state.uniformData();
        // The buffer keeps its contents between calls, so matrix and opacity are written only when
        // dirty; viewport and style are written each time.
        if (state.isMatrixDirty())
            std::memcpy(buffer.data() + matrix_offset, state.combinedMatrix().constData(), 64);
        if (state.isOpacityDirty())
            write(buffer, opacity_offset, state.opacity());
        auto const& material = *static_cast<CurveMaterial*>(new_material);
        auto const color = material.color();
        auto const alpha = static_cast<float>(color.alphaF());
        // Blending expects premultiplied colour: pure red at alpha 0.5 is written as (0.5, 0, 0,
        // 0.5).
        write(buffer, color_offset,
              std::array<float, 4>{static_cast<float>(color.redF()) * alpha, static_cast<float>(color.greenF()) * alpha,
                                   static_cast<float>(color.blueF()) * alpha, alpha});
        auto const viewport = state.viewportRect();
        write(buffer, viewport_offset,
              std::array<float, 2>{static_cast<float>(viewport.width()), static_cast<float>(viewport.height())});
        // Half the size in device pixels: a 3 pixel line at a ratio of 2 gives a half of 3 and an
        // extent of 4.
        auto const half = material.size() * state.devicePixelRatio() / 2.0f;
        write(buffer, size_offset, half);
        write(buffer, extent_offset, half + fringe);
        return true;
    }
};

} // namespace

CurveMaterial::CurveMaterial(Kind kind)
    : kind_(kind)
{
    setFlag(Blending | RequiresFullMatrix);
}

QSGMaterialType* CurveMaterial::type() const
{
    static QSGMaterialType line;
    static QSGMaterialType symbol;
    return kind_ == Kind::Line ? &line : &symbol;
}

QSGMaterialShader* CurveMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new CurveShader(kind_);
}

int CurveMaterial::compare(QSGMaterial const* other) const
{
    // The renderer compares only materials with the same `type`, which makes the cast valid.
    auto const& that = *static_cast<CurveMaterial const*>(other);
    if (color_ != that.color_)
        return color_.rgba() < that.color_.rgba() ? -1 : 1;
    if (size_ != that.size_)
        return size_ < that.size_ ? -1 : 1;
    return 0;
}

bool CurveMaterial::set_style(QColor const& color, float size)
{
    if (color == color_ && size == size_)
        return false;
    color_ = color;
    size_ = size;
    return true;
}

} // namespace osr::foundation::plot::detail
