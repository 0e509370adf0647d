#pragma once

// What the running Kivo does with a request a later start handed it, once its window is up
// (later_starts.h): the window comes to the front, with the activation token the later start was
// given (activation_token.h), and the database and the file are imported as the run's own command
// line's are, each that fails told in the window; the later start hears what became of each, with
// the reason the window shows.

#include "frame/later_starts.h"

#include <memory>

class QObject;
class QQmlApplicationEngine;

namespace controllers {
class AppController;
}
namespace controllers::protocol {
class ProtocolController;
}
namespace controllers::result {
class ResultController;
}
namespace data::database {
class DataFolder;
}
namespace osr::foundation::data {
class Database;
}

namespace frame {

// The parts of the running application a request reaches; each outlives what it starts.
struct HandedOverTo {
    QQmlApplicationEngine const& engine;
    // The context of a database import.
    QObject& context;
    std::shared_ptr<osr::foundation::data::Database> database;
    data::database::DataFolder const& folder;
    controllers::protocol::ProtocolController& protocols;
    controllers::result::ResultController& results;
    std::shared_ptr<controllers::AppController> app;
};

// Carries `request` out; `reply` hears once what became of the file and the database it names.
void carry_out(StartRequest const& request, HandedOverTo const& to, LaterStarts::Reply const& reply);

} // namespace frame
