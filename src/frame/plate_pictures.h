#pragma once

class QQmlEngine;

namespace frame {

// The plate pictures under the plate views' wells, "image://plates/<name>" for ":/plates/<name>.png",
// decoded at the size asked of them (an Image's sourceSize, keeping the picture's proportions).
// Each has a texture of its own instead of a place in the window's shared texture atlas: the
// first plate shown would otherwise make the atlas, megabytes that a software renderer fills in
// the frame that shows the plate, a stall a user's first opened result or plate layout paid.
void add_plate_pictures(QQmlEngine& engine);

} // namespace frame
