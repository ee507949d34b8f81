/*
 * Loads the embedded font files into Qt's font database and names the families by which text then
 * finds them.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QResource>

#include <utility>

namespace voltara {

void registerFonts()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    // These are file names in the resources, whereas `familyOf` returns family names. The four
    // Liberation faces share one family, and weight and slant choose between them.
    constexpr auto LCDFont = "DSEG7Classic-Bold";
    constexpr auto ArialRegularFont = "LiberationSans-Regular";
    constexpr auto ArialItalicFont = "LiberationSans-Italic";
    constexpr auto ArialBoldItalicFont = "LiberationSans-BoldItalic";
    constexpr auto ArialBoldFont = "LiberationSans-Bold";
    for (const char* face : {LCDFont, ArialRegularFont, ArialItalicFont, ArialBoldItalicFont, ArialBoldFont})
        QFontDatabase::addApplicationFontFromData(QResource(QString(":/fonts/%1.ttf").arg(face)).uncompressedData());
}

QString familyOf(Font font)
{
    return font == Font::LCD ? "DSEG7 Classic" : "Liberation Sans";
}

} // namespace voltara
