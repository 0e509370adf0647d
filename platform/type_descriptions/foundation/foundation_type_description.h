/*
 * Describes six foreign C++ types to the QML type registration through wrapper structs that hold
 * no data or behaviour. Plot and PlotMarker may be declared in QML, whereas the device model, the
 * firmware updater and the curve have names but cannot be created there. These entries must agree
 * with the start-up registration, or the tools would judge QML by different rules.
 */
#pragma once

// The QML types of "Ostrel.Foundation" as foundation/device/register_qml_types.cpp and
// foundation/plot/register_qml_types.cpp register them, for the QML tools.

#include "foundation/device/device_model.h"
#include "foundation/device/firmware_updater.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/plot_marker.h"
#include "foundation/plot/plot_range.h"

#include <QtQml/qqml.h>

struct DeviceModelDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::device::DeviceModel)
    QML_NAMED_ELEMENT(DeviceModel)
    QML_UNCREATABLE("")
};

struct FirmwareUpdaterDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::device::FirmwareUpdater)
    QML_NAMED_ELEMENT(FirmwareUpdater)
    QML_UNCREATABLE("")
};

struct PlotDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::plot::Plot)
    QML_NAMED_ELEMENT(Plot)
};

struct PlotMarkerDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::plot::PlotMarker)
    QML_NAMED_ELEMENT(PlotMarker)
};

struct PlotCurveDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::plot::PlotCurve)
    QML_NAMED_ELEMENT(PlotCurve)
    QML_UNCREATABLE("")
};

// Without a name, this type can be used through properties that return it but not written in QML.
struct PlotRangeDescription {
    Q_GADGET
    QML_FOREIGN(osr::foundation::plot::PlotRange)
    QML_ANONYMOUS
};
