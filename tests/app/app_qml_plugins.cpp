// The QML modules the application links statically, imported once for every test file of an
// executable that loads QML of "Ostrel.App".
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)
