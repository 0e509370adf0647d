#pragma once

#include <initializer_list>

class QObject;

namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace frame {

// Starts the lists' first loads, deferred by the registries, once the window's first frame is out. The loads read and decode on
// every core and grow each thread's heap a page at a time, each growth a write lock on the process's
// memory map: started beside the first frame they made a lab's archive open a fifth later than an
// empty store. Without a window (the root is not one) the loads start at once; a window that shows
// no frame for a second (started hidden) gets them then.
void start_first_loads_after_first_frame(QObject* root, std::initializer_list<osr::foundation::data::DataManagerRegistry*> registries);

} // namespace frame
