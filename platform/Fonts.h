#pragma once

#include <QString>

namespace voltara {

/// The embedded faces: a sans serif in four styles, and the seven-segment digits of a display.
enum class Font { Arial, LCD };

/// Makes the five embedded fonts available to text fields and pictures. Later calls do nothing.
void registerFonts();

QString familyOf(Font font);

} // namespace voltara
