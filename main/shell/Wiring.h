#pragma once
// The wiring of the main program's features: the openers by which they open
// each other's windows, supplied to a window registry.
namespace ostrivo {

class TDATALAR;
class WindowRegistry;

void wireNavigation(TDATALAR &data, WindowRegistry &windows);

} // namespace ostrivo
