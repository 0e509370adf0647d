#include "scene_census.h"

#include <QMetaObject>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGNode>

namespace kivo::test {

namespace {

// A blocked subtree (an invisible item's) is neither drawn nor batched.
void add(QSGNode const& node, SceneCount& count)
{
    if (node.isSubtreeBlocked())
        return;
    ++count.nodes;
    if (node.type() == QSGNode::GeometryNodeType) {
        ++count.geometry_nodes;
        if (auto const* geometry = static_cast<QSGGeometryNode const&>(node).geometry())
            count.vertices += static_cast<std::size_t>(geometry->vertexCount());
    }
    for (auto const* child = node.firstChild(); child; child = child->nextSibling())
        add(*child, count);
}

} // namespace

SceneCensus::SceneCensus(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void SceneCensus::ask()
{
    update();
}

SceneCount SceneCensus::latest() const
{
    return latest_;
}

QSGNode* SceneCensus::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    // The first time the node is not in the tree yet; a second synchronisation counts.
    auto* node = old_node ? old_node : new QSGNode;
    if (!old_node) {
        update();
        return node;
    }
    auto const* root = node;
    while (root->parent())
        root = root->parent();
    latest_ = {};
    add(*root, latest_);
    QMetaObject::invokeMethod(this, &SceneCensus::counted, Qt::QueuedConnection);
    return node;
}

} // namespace kivo::test
