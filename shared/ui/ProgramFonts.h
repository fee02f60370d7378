#pragma once
// Fonts shipped in the program folder's fonts/ folder. The print layouts ask
// for Arial; where the machine has no Arial, Liberation Sans (Arial's metrics)
// stands in, from the system or from fonts/, so documents lay out the same on
// every workstation.
#include <QString>

namespace ostrivo {

// Loads every .ttf and .otf of programFolder() + "fonts/" into the program's
// font database and makes Liberation Sans the stand-in for Arial. Needs a
// QGuiApplication. Returns the number of font files loaded.
int useProgramFonts();

// The same for the font files of one folder.
int useFontsOf(const QString &folder);

} // namespace ostrivo
