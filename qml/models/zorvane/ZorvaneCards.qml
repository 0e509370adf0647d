import QtQuick
import Ostrel.App

// The plate cards of an absorbance plate protocol, which offers no analysis of several
// wavelengths.
PlateCards {
    analysisShown: {
        const zorvane = protocol as ZorvaneProtocol;
        return zorvane !== null && zorvane.measurementMethod === Protocol.Endpoint
            && !zorvane.restriction_policy(Protocol.EvaluationMethod).hidden && zorvane.wavelengths.length < 2;
    }
}
