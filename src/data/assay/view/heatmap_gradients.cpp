#include "data/assay/view/heatmap_gradients.h"

#include <algorithm>
#include <map>
#include <vector>

namespace data::assay::view {

namespace {

struct Stop {
    double position;
    QColor color;
};

using Gradient = std::vector<Stop>;

// Eleven stops at 0, 0.1, ..., 1 of a hue that runs with the position.
template<class Hue>
Gradient hsl_gradient(Hue hue, double saturation)
{
    Gradient gradient;
    for (int i = 0; i <= 10; ++i) {
        auto const p = i / 10.0;
        gradient.push_back({p, QColor::fromHslF(static_cast<float>(hue(p)), static_cast<float>(saturation), 0.5F)});
    }
    return gradient;
}

Gradient ironbow()
{
    return {{0.0, QColor(0, 0, 0)},       {0.15, QColor(30, 0, 90)},   {0.3, QColor(107, 0, 123)},
            {0.45, QColor(178, 17, 22)},  {0.6, QColor(222, 78, 0)},   {0.75, QColor(243, 158, 0)},
            {0.9, QColor(248, 229, 56)},  {1.0, QColor(255, 255, 255)}};
}

std::map<QString, Gradient> const& gradients()
{
    static std::map<QString, Gradient> const table{
        {QStringLiteral("BlueRed"), hsl_gradient([](double p) { return 0.66 * (1.0 - p); }, 0.65)},
        {QStringLiteral("Firefly"), {{0.0, QColor(255, 255, 215, 0)}, {1.0, QColor(255, 255, 215)}}},
        {QStringLiteral("GreenYellowRed"), hsl_gradient([](double p) { return (1.0 - p) / 3.0; }, 0.7)},
        {QStringLiteral("Ironbow"), ironbow()},
        {QStringLiteral("Radon"), {{0.0, QColor(79, 172, 0, 18)}, {1.0, QColor(79, 172, 0)}}},
    };
    return table;
}

QColor interpolate(QColor const& a, QColor const& b, double f)
{
    auto const mix = [f](float x, float y) { return static_cast<float>(x + f * (y - x)); };
    auto const ra = a.toRgb();
    auto const rb = b.toRgb();
    return QColor::fromRgbF(mix(ra.redF(), rb.redF()), mix(ra.greenF(), rb.greenF()), mix(ra.blueF(), rb.blueF()),
                            mix(ra.alphaF(), rb.alphaF()));
}

QColor sample(Gradient const& gradient, double t)
{
    if (gradient.empty())
        return Qt::black;
    t = std::clamp(t, 0.0, 1.0);
    if (t <= gradient.front().position)
        return gradient.front().color.toRgb();
    if (gradient.size() == 1 || t >= gradient.back().position)
        return gradient.back().color.toRgb();
    for (std::size_t i = 0; i + 1 < gradient.size(); ++i) {
        auto const& a = gradient[i];
        auto const& b = gradient[i + 1];
        if (a.position <= t && t <= b.position)
            return interpolate(a.color, b.color, (t - a.position) / (b.position - a.position));
    }
    return gradient.back().color.toRgb();
}

} // namespace

QStringList const& heatmap_gradient_names()
{
    static QStringList const names = [] {
        QStringList list;
        for (auto const& entry : gradients())
            list.append(entry.first);
        return list;
    }();
    return names;
}

bool is_heatmap_gradient(QString const& name)
{
    return gradients().contains(name);
}

QColor sample_heatmap_gradient(QString const& name, double t)
{
    auto const& table = gradients();
    auto const found = table.find(name);
    return sample(found != table.end() ? found->second : table.at(QStringLiteral("BlueRed")), t);
}

} // namespace data::assay::view
