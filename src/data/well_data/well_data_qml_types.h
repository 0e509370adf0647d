/*
 * Registers C++ models and option objects with QML through small stand-alone structs, so the model
 * headers need no QML macros of their own. QML_FOREIGN points each registration at the real class,
 * and Q_GADGET gives the struct the meta-object information the registration needs. The structs
 * hold no data and are not meant to be instantiated. An uncreatable type can still be named in
 * QML, for its enums or as a property type, but QML cannot construct one.
 */
#pragma once

// The editing models of plate components as the QML module "Ostrel.App" names them. Only the QML
// module compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/well_data/control_well_data_table_model.h"
#include "data/well_data/known_well_data_table_model.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_component_config_object.h"
#include "data/well_data/well_data_component_model.h"
#include "data/well_data/well_data_table_model.h"

#include <QtQml/qqml.h>

// The plate set-up's editing models and option objects reach QML only from their protocol.
struct WellDataComponentModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::WellDataComponentModel)
    QML_NAMED_ELEMENT(WellDataComponentModel)
    QML_UNCREATABLE("")
};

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

// Registered without a name: QML learns the properties, signals and slots of this base class,
// which the models derived from it can then offer, but no QML code can refer to the base by name.
struct AbstractWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::AbstractWellDataTableModel)
    QML_ANONYMOUS
};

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

// A new kind of table model needs a struct like this one, with its own element name, before QML
// can name it.
struct ControlWellDataTableModelForeign {
    Q_GADGET
    QML_FOREIGN(data::well_data::ControlWellDataTableModel)
    QML_NAMED_ELEMENT(ControlWellDataTableModel)
    QML_UNCREATABLE("")
};
