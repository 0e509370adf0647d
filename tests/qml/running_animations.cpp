#include "running_animations.h"

#include <QQmlProperty>
#include <QStringList>

#include <algorithm>

namespace kivo::test {

namespace {

bool is_animation(QObject const& object)
{
    return object.inherits("QQuickAbstractAnimation");
}

bool is_animation_or_transition(QObject const& object)
{
    return is_animation(object) || object.inherits("QQuickTransition");
}

bool only_repaints(QObject const& animation);

// A group or transition repaints only when each of its parts does; a pause changes nothing.
bool parts_only_repaint(QObject const& whole)
{
    auto parts = 0;
    for (auto const* part : whole.children()) {
        if (!is_animation(*part) || part->inherits("QQuickPauseAnimation"))
            continue;
        if (!only_repaints(*part))
            return false;
        ++parts;
    }
    return parts > 0;
}

// Whether all the animation changes is colours and opacities, which move nothing a click finds.
// A Behavior's animation changes the Behavior's property.
bool only_repaints(QObject const& animation)
{
    if (auto const* behavior = animation.parent(); behavior && behavior->inherits("QQuickBehavior")) {
        auto const property = behavior->property("targetProperty").value<QQmlProperty>();
        return property.name() == QLatin1String("opacity") || property.propertyMetaType().id() == QMetaType::QColor;
    }
    if (animation.inherits("QQuickColorAnimation") || animation.inherits("QQuickOpacityAnimator"))
        return true;
    if (animation.inherits("QQuickPropertyAnimation") || animation.inherits("QQuickPropertyAction")) {
        auto const names = (animation.property("property").toString() + QLatin1Char(',')
                            + animation.property("properties").toString())
                               .split(QLatin1Char(','), Qt::SkipEmptyParts);
        return !names.isEmpty() && std::ranges::all_of(names, [](QString const& name) {
            return name.trimmed() == QLatin1String("opacity");
        });
    }
    return parts_only_repaint(animation);
}

// A Behavior's animation, a transition, or an animation of the item's own that runs, ends, and
// moves or resizes something. Animation.Infinite is the one loop count below zero.
bool moves_to_an_end(QObject const& object)
{
    if (!is_animation_or_transition(object) || !object.property("running").toBool() || only_repaints(object))
        return false;
    return object.inherits("QQuickTransition")
        || (!object.property("paused").toBool() && object.property("loops").toInt() >= 0);
}

QString name_of(QObject const& animation)
{
    auto const kind = QString::fromLatin1(animation.metaObject()->className()).remove(QStringLiteral("QQuick"));
    if (auto const* behavior = animation.parent(); behavior && behavior->inherits("QQuickBehavior"))
        return kind + QStringLiteral(" of the Behavior on ")
            + behavior->property("targetProperty").value<QQmlProperty>().name();
    return kind + (animation.objectName().isEmpty() ? QString() : QStringLiteral(" ") + animation.objectName());
}

// Looks through the object's own objects: child items are looked at as items of their own, and
// an animation's parts run with it.
QObject const* running_under(QObject const& owner)
{
    for (auto const* child : owner.children()) {
        if (child->inherits("QQuickItem"))
            continue;
        if (moves_to_an_end(*child))
            return child;
        if (is_animation_or_transition(*child))
            continue;
        if (auto const* found = running_under(*child))
            return found;
    }
    return nullptr;
}

// Qt keeps an item's anchors on an object of no parent, where a Behavior of a margin hangs.
// Asking for them makes that object for an item that has none: it anchors nothing and stays.
QObject const* running_in_anchors(QObject const& item)
{
    auto const* anchors = item.property("anchors").value<QObject*>();
    return anchors ? running_under(*anchors) : nullptr;
}

} // namespace

QString RunningAnimations::of(QObject* item) const
{
    if (!item)
        return {};
    auto const* running = running_under(*item);
    if (!running)
        running = running_in_anchors(*item);
    return running ? name_of(*running) + QStringLiteral(" runs") : QString();
}

} // namespace kivo::test
