import QtQuick
import QtTest
import Ostrel.App

// The protocols a setup test works on: made through the controller, current and settled, and
// removed again after each test so the other tests find the database as they expect it.
QtObject {
    id: protocols

    required property TestCase testCase
    property var made: []

    function settled(): bool {
        return !ProtocolController.protocolUiUpdating && !ProtocolController.loading;
    }

    // A new protocol of the device model `type` (0 single cuvette, 4 fluorescence plate), current.
    function create(type: int): BaseProtocol {
        const before = ProtocolController.current_protocol;
        ProtocolController.create_protocol();
        testCase.tryVerify(() => ProtocolController.current_protocol !== before && protocols.settled());
        if (ProtocolController.current_protocol instanceof UndecidedProtocol) {
            ProtocolController.set_current_protocol_type(type);
            testCase.tryVerify(() => !(ProtocolController.current_protocol instanceof UndecidedProtocol)
                               && protocols.settled());
        }
        made.push(ProtocolController.current_protocol);
        return ProtocolController.current_protocol;
    }

    function removeAll() {
        while (made.length > 0) {
            const protocol = made.pop();
            ProtocolController.current_protocol = protocol;
            testCase.tryVerify(() => ProtocolController.current_protocol === protocol && protocols.settled());
            ProtocolController.delete_current_protocol();
        }
    }
}
