#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kivo::test {

// Makes the data, settings, cache, state and runtime folders of a private home below `root` and
// gives each XDG variable with the folder it names. Only the owner may enter the runtime folder,
// as Qt asks of it.
std::vector<std::pair<QString, QString>> make_private_folders(QString const& root);

// Makes the private home below `root` and points this process's XDG variables at it, so that
// nothing the process stores reaches the user's own folders.
void use_private_folders(QString const& root);

} // namespace kivo::test
