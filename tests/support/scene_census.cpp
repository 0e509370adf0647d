#include "scene_census.h"

#include <QMetaObject>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGNode>

namespace kivo::test {

namespace {

void add(QSGNode const& node, NodeCount& count)
{
    ++count.nodes;
    if (node.type() == QSGNode::GeometryNodeType) {
        ++count.geometry_nodes;
        if (auto const* geometry = static_cast<QSGGeometryNode const&>(node).geometry())
            count.vertices += static_cast<std::size_t>(geometry->vertexCount());
    }
}

// A blocked subtree (a hidden or layered item's) is not drawn by the window's renderer.
void add_tree(QSGNode const& node, bool drawn, SceneCount& count)
{
    drawn = drawn && !node.isSubtreeBlocked();
    add(node, count.held);
    if (drawn)
        add(node, count.drawn);
    for (auto const* child = node.firstChild(); child; child = child->nextSibling())
        add_tree(*child, drawn, count);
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
    add_tree(*root, true, latest_);
    QMetaObject::invokeMethod(this, &SceneCensus::counted, Qt::QueuedConnection);
    return node;
}

} // namespace kivo::test
