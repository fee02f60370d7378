#pragma once
// The programs speak Turkish whatever the machine's own settings: numbers,
// groups and decimals are shown as a Turkish workstation shows them, so the
// totals the main program hands to the report program read the same there;
// Qt's own dialogs (file choosers, standard buttons) speak Turkish as well.
namespace ostrivo {

// Call once the application object exists.
void useProgramLocale();

} // namespace ostrivo
