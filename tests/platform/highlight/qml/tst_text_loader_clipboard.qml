import QtQuick
import QtTest
import Ostrel.Highlight as H

TestCase {
    id: testCase
    name: "TextLoaderAndClipboard"

    Component {
        id: loaderComponent
        H.TextLoader {}
    }

    SignalSpy {
        id: clipboardSpy
        target: H.Clipboard
        signalName: "text_changed"
    }

    function test_reads_a_file_beside_the_declaring_qml_file() {
        const loader = createTemporaryObject(loaderComponent, testCase, {source: "fixtures/beside.txt"});
        compare(loader.text, "beside the test\n");
    }

    function test_a_relative_name_found_nowhere_else_is_read_from_the_resource_root() {
        const loader = createTemporaryObject(loaderComponent, testCase, {source: "root_text.txt"});
        compare(loader.text, "at the root\n");
    }

    function test_resource_paths_and_urls() {
        const loader = createTemporaryObject(loaderComponent, testCase, {source: ":/root_text.txt"});
        compare(loader.text, "at the root\n");
        loader.source = "qrc:/root_text.txt";
        compare(loader.text, "at the root\n");
        loader.source = "file://" + kivoSourceDir + "/tests/platform/highlight/qml/fixtures/beside.txt";
        compare(loader.text, "beside the test\n");
    }

    function test_a_new_source_is_read_at_once_and_a_missing_file_gives_no_text() {
        const loader = createTemporaryObject(loaderComponent, testCase, {source: "fixtures/beside.txt"});
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'text_changed' }", testCase);
        spy.target = loader;
        loader.source = "fixtures/no_such_file.txt";
        compare(loader.text, "");
        compare(spy.count, 1);
        loader.source = "";
        compare(loader.text, "");
        compare(spy.count, 1);
    }

    function test_clipboard_text_round_trip() {
        clipboardSpy.clear();
        H.Clipboard.text = "1.5\t2.5\n3\t4";
        compare(H.Clipboard.text, "1.5\t2.5\n3\t4");
        verify(clipboardSpy.count >= 1);
        H.Clipboard.text = "";
        compare(H.Clipboard.text, "");
    }
}
