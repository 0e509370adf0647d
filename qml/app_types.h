/*
 * Gives the application's C++ classes, enumerations and shared instances their QML names through
 * small wrappers. Each wrapper pairs a foreign type with a QML name, or marks it anonymous, and
 * Qt's type registration reads that pair. Most wrappers forbid creation from QML: their objects
 * must come from C++, while QML can still use the name for typed properties, enumerations and
 * `instanceof`. Two wrappers are singletons whose create() passes the engine's request on to the
 * wrapped class, and two namespaces publish enumerations.
 */
#pragma once

#include "app_controller.h"
#include "data/settings/application_settings.h"
#include "data/well_data/control_well_data_table_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameter_model.h"
#include "data/well_data/known_well_data_table_model.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/plate_layout_model.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formula_variable_table_model.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/protocol_error.h"
#include "data/protocol/protocol_type_container_model.h"
#include "data/protocol/protocol_type_method_model.h"
#include "data/protocol/protocol_type_model.h"
#include "data/protocol/restriction_policy.h"
#include "data/protocol/standards_model.h"
#include "data/protocol/steps_model.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/validation_model.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_component_model.h"
#include "utility/column_range_proxy_model.h"
#include "utility/udev_rules.h"

#include <QtQml/qqml.h>

// The application's C++ types as the QML module "Ostrel.App" names them.

struct ApplicationSettingsForeign {
    // Q_GADGET makes moc process the struct; without it the QML macros below would register
    // nothing. The same holds for every wrapper struct here.
    Q_GADGET
    QML_FOREIGN(data::settings::ApplicationSettings)
    QML_NAMED_ELEMENT(ApplicationSettings)
    QML_UNCREATABLE("")
};

// The string in QML_NAMED_ELEMENT is the name QML code writes, so changing it breaks the pages
// that use it. The wrapper's own name does not appear in QML.
struct FormulaForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::Formula)
    QML_NAMED_ELEMENT(Formula)
    QML_UNCREATABLE("")
};

// QML tells the protocol's editors apart by `instanceof PelquinProtocol`.
struct PelquinProtocolForeign {
    // Unlike the Miravex, Zorvane and Undecided wrappers, this one forbids creation, so QML can
    // test for the type but not declare one.
    Q_GADGET
    QML_FOREIGN(data::protocol::pelquin::PelquinProtocol)
    QML_NAMED_ELEMENT(PelquinProtocol)
    QML_UNCREATABLE("")
};

struct FittingParameterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::fitting::FittingParameterModel)
    QML_NAMED_ELEMENT(FittingParameterModel)
    QML_UNCREATABLE("")
};

// No QML_UNCREATABLE here: QML may declare this proxy itself, which requires the class to stay
// default-constructible.
struct ColumnRangeProxyModelForeign {
    Q_GADGET
    QML_FOREIGN(utility::ColumnRangeProxyModel)
    QML_NAMED_ELEMENT(ColumnRangeProxyModel)
};

// The one instance start-up published with register_qml_instance().
struct UdevRulesForeign {
    Q_GADGET
    QML_FOREIGN(utility::UdevRules)
    QML_NAMED_ELEMENT(UdevRules)
    QML_SINGLETON

public:
    // Q_GADGET leaves the struct's access private, so the `public:` above is needed for Qt to find
    // this function. Qt also looks for exactly this static signature; with another one it would
    // not be taken as the singleton's factory.
    static utility::UdevRules* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return utility::UdevRules::create(qml_engine, js_engine);
    }
};

// The one instance start-up published with register_qml_instance().
struct AppControllerForeign {
    Q_GADGET
    QML_FOREIGN(AppController)
    QML_NAMED_ELEMENT(AppController)
    QML_SINGLETON

public:
    // The engine calls this when QML first uses AppController and keeps the result for its own
    // lifetime, so it is no place for work that must run at start-up.
    static AppController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        // The wrapper keeps no instance of its own; which object QML receives is decided by the
        // class's create().
        return AppController::create(qml_engine, js_engine);
    }
};

struct DocumentSortFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::document_list::DocumentSortFilterModel)
    QML_NAMED_ELEMENT(DocumentSortFilterModel)
    QML_UNCREATABLE("")
};

// Not marked uncreatable, so this wrapper does not stop QML from declaring the type.
struct UndecidedProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::undecided::UndecidedProtocol)
    QML_NAMED_ELEMENT(UndecidedProtocol)
};

// Being uncreatable does not hinder type checks: an object of a class derived from this one still
// passes `instanceof PlateProtocol`.
struct PlateProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::PlateProtocol)
    QML_NAMED_ELEMENT(PlateProtocol)
    QML_UNCREATABLE("")
};

// QML tells the protocol's editors apart by `instanceof MiravexProtocol`.
struct MiravexProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::miravex::MiravexProtocol)
    QML_NAMED_ELEMENT(MiravexProtocol)
};

// The plate set-up's editing models and option objects reach QML only from their protocol.
struct WellDataComponentModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::WellDataComponentModel)
    QML_NAMED_ELEMENT(WellDataComponentModel)
    QML_UNCREATABLE("")
};

// A wrapper covers exactly the class it names. Each configuration class QML must name needs its
// own wrapper, as the four after this one show.
struct WellDataComponentConfigObjectForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::WellDataComponentConfigObject)
    QML_NAMED_ELEMENT(WellDataComponentConfigObject)
    QML_UNCREATABLE("")
};

struct StandardWellDataComponentConfigObjectForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::StandardWellDataComponentConfigObject)
    QML_NAMED_ELEMENT(StandardWellDataComponentConfigObject)
    QML_UNCREATABLE("")
};

struct SampleWellDataComponentConfigObjectForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::SampleWellDataComponentConfigObject)
    QML_NAMED_ELEMENT(SampleWellDataComponentConfigObject)
    QML_UNCREATABLE("")
};

struct SubtractionWellDataComponentConfigObjectForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::SubtractionWellDataComponentConfigObject)
    QML_NAMED_ELEMENT(SubtractionWellDataComponentConfigObject)
    QML_UNCREATABLE("")
};

struct B0WellDataComponentConfigObjectForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::B0WellDataComponentConfigObject)
    QML_NAMED_ELEMENT(B0WellDataComponentConfigObject)
    QML_UNCREATABLE("")
};

// Anonymous registration makes the type's properties and methods known to QML without giving it a
// name, so it can be neither declared nor used in `instanceof`.
struct AbstractWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::AbstractWellDataTableModel)
    QML_ANONYMOUS
};

// This and the next two wrappers give names to concrete table models, which QML code can use where
// the anonymous one above cannot be written.
struct KnownWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::KnownWellDataTableModel)
    QML_NAMED_ELEMENT(KnownWellDataTableModel)
    QML_UNCREATABLE("")
};

struct UnknownWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::UnknownWellDataTableModel)
    QML_NAMED_ELEMENT(UnknownWellDataTableModel)
    QML_UNCREATABLE("")
};

struct ControlWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::ControlWellDataTableModel)
    QML_NAMED_ELEMENT(ControlWellDataTableModel)
    QML_UNCREATABLE("")
};

// The layout model is a class and has its own entry; the neighbour directions used with it come
// from the Data namespace below.
struct PlateLayoutModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::PlateLayoutModel)
    QML_NAMED_ELEMENT(PlateLayoutModel)
    QML_UNCREATABLE("")
};

// The plate layout's neighbour directions, e.g. Data.TopNeighbor.
namespace DataForeign {
// Q_NAMESPACE does for a namespace what Q_GADGET does for a struct: moc skips the QML macros
// without it.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::protocol)
QML_NAMED_ELEMENT(Data)
} // namespace DataForeign

// The protocol enumerations, e.g. Protocol.Kinetic or Protocol.Regression.
namespace ProtocolForeign {
// Data and Protocol wrap the same C++ namespace, so an enumeration registered in data::protocol
// can be reached under both names. Dropping either wrapper breaks the QML that uses its name.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::protocol)
QML_NAMED_ELEMENT(Protocol)
} // namespace ProtocolForeign

// The prototype of every protocol type: QML reads the common properties through it and asks
// `instanceof BaseProtocol`.
struct BaseProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::BaseProtocol)
    QML_NAMED_ELEMENT(BaseProtocol)
    QML_UNCREATABLE("")
};

// A protocol hands out one per restriction key (`restriction_policy(Protocol.ProtocolName)`).
struct RestrictionPolicyForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::RestrictionPolicy)
    QML_NAMED_ELEMENT(RestrictionPolicy)
    QML_UNCREATABLE("")
};

// The protocol controller publishes the protocol's editing models and the protocol type choice.
struct StepsModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::StepsModel)
    QML_NAMED_ELEMENT(StepsModel)
    QML_UNCREATABLE("")
};

// QML may type a property as ValidationModel, but the object it holds has to be handed over from
// C++.
struct ValidationModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::ValidationModel)
    QML_NAMED_ELEMENT(ValidationModel)
    QML_UNCREATABLE("")
};

struct FormulaVariableTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::FormulaVariableTableModel)
    QML_NAMED_ELEMENT(FormulaVariableTableModel)
    QML_UNCREATABLE("")
};

// The text given to QML_UNCREATABLE is what QML reports when a page tries to declare the type,
// here pointing to the property that supplies the model.
struct ProtocolTypeModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::ProtocolTypeModel)
    QML_NAMED_ELEMENT(ProtocolTypeModel)
    QML_UNCREATABLE("Use ProtocolController.protocolMethodModel")
};

// Registered apart from ProtocolTypeModel because QML needs a separate entry for each class it
// refers to by name.
struct ProtocolTypeMethodModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::ProtocolTypeMethodModel)
    QML_NAMED_ELEMENT(ProtocolTypeMethodModel)
    QML_UNCREATABLE("")
};

struct ProtocolTypeContainerModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::ProtocolTypeContainerModel)
    QML_NAMED_ELEMENT(ProtocolTypeContainerModel)
    QML_UNCREATABLE("")
};

// QML tells the protocol's editors apart by `instanceof ZorvaneProtocol`.
struct ZorvaneProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::zorvane::ZorvaneProtocol)
    QML_NAMED_ELEMENT(ZorvaneProtocol)
};

// The protocol controller hands out the standards table of the current Pelquin protocol.
struct StandardsModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::StandardsModel)
    QML_NAMED_ELEMENT(StandardsModel)
    QML_UNCREATABLE("")
};

// The controllers publish the findings of their protocols; QML asks them by ProtocolError.Type.
struct ProtocolErrorForeign {
    // Forbidding creation leaves the enumerations reachable, so ProtocolError.Type works without
    // an instance.
    Q_GADGET
    QML_FOREIGN(data::protocol::ProtocolError)
    QML_NAMED_ELEMENT(ProtocolError)
    QML_UNCREATABLE("")
};
