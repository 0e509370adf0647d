// Writes one document file to the path given, for the check with tools from outside.

#include "file_test_documents.h"
#include "test_watchdog.h"

#include "data/persistence/persistence_manager.h"

#include "foundation/stacks/stack_printer.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

// Exits with 0 once the file is written, 1 when the export fails and 2 when the argument count is
// wrong.
int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    kivo::test::watch_for_hangs(nullptr);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <target>\n", argv[0]);
        return 2;
    }
    QCoreApplication const application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2026.9.3"));

    using namespace kivo::test::files;
    // The registry holds no data managers, which is enough here because an export only writes a
    // document and lists nothing.
    data::persistence::PersistenceManager<FileDocument> manager(
        std::make_shared<osr::foundation::data::DataManagerRegistry>());
    manager.register_type<ProtocolManager>("com.ostrel.test", 1, "kvp");
    v2::ProtocolData data;
    // Umlauts, quotes, a tab and a line break show whether another reader decodes and unescapes
    // the text correctly.
    data.text = "Grüße, \"quoted\"\tand a line\nbreak";
    data.amount = 0.5;
    // The extension is added when the target does not end in ".kvp".
    return manager.export_entity(TestProtocol(std::move(data)), argv[1]) ? 0 : 1;
}
