#pragma once

#include <QQuickItem>

#include <cstddef>

namespace kivo::test {

// Nodes of a scene graph, the geometry nodes among them (each a draw call or part of a batch) and
// their vertices.
struct NodeCount {
    std::size_t nodes = 0;
    std::size_t geometry_nodes = 0;
    std::size_t vertices = 0;
};

// A window's scene graph at one synchronisation: what the window's renderer batches and draws in
// every frame, and all it holds, also below a layer (drawn into a texture only when it changes)
// and below a hidden item.
struct SceneCount {
    NodeCount drawn;
    NodeCount held;
};

// An item without a picture that counts its window's whole scene graph whenever it is asked to:
// `ask` schedules a synchronisation, in which it walks the tree from the root down (the renderer
// waits meanwhile, so the tree holds still); `latest` then holds the count and `counted` is
// emitted. It counts from its second synchronisation on, once its own node is in the tree.
class SceneCensus : public QQuickItem {
    Q_OBJECT

public:
    explicit SceneCensus(QQuickItem* parent = nullptr);

    void ask();
    [[nodiscard]] SceneCount latest() const;

Q_SIGNALS:
    void counted();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;

private:
    SceneCount latest_;
};

} // namespace kivo::test
