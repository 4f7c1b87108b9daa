// On Windows the offscreen platform the tests draw on reads its fonts from one
// folder, by default one beside the Qt library where a static Qt has none:
// point it, before the application starts, at the system's Fonts folder, where
// a Chinese Windows keeps SimSun.
#include <QByteArray>

namespace {

const bool systemFontsOffscreen = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
    }
    return true;
}();

}  // namespace
