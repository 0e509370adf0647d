#pragma once

namespace frame {

// Every device model the application knows, each described once in its own folders: start-up
// registers them before anything asks about a document's device model, and so do the tests of the
// whole application.

void register_readers();

} // namespace frame
