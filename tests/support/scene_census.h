#pragma once

#include <QQuickItem>

#include <cstddef>

namespace kivo::test {

// What the window's scene graph holds at one synchronisation: its nodes, the geometry nodes among
// them (each a draw call or part of a batch) and their vertices.
struct SceneCount {
    std::size_t nodes = 0;
    std::size_t geometry_nodes = 0;
    std::size_t vertices = 0;
};

// An item without a picture that counts its window's whole scene graph whenever it is asked to:
// `ask` schedules a synchronisation, in which it walks the tree from the root down (the renderer
// waits meanwhile, so the tree holds still). Read `latest` once `counted` was emitted.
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
