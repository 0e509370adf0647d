#pragma once

// The plate-removal warnings as the window shows them: the application shows and closes the
// notifications the plate-warning service asks for, and tells it when the user dismissed one.

namespace controllers {
class AppController;
}

namespace readout {
class PlateWarningService;
}

namespace frame {

void show_plate_warnings(readout::PlateWarningService& service, controllers::AppController& app);

} // namespace frame
