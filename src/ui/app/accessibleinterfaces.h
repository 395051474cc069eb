#pragma once

// What assistive technology (a screen reader, a switch device) is told about
// the program's own kinds of widget, in place of Qt's defaults:
// - every tool button offers its press (or toggle) action, whatever its popup
//   mode: the mode changes what a press does only when there is a menu;
// - a preview (PortraitView) is an image, named by its form and described by
//   what it shows (for the portrait preview, the portrait and its crop).
namespace lf {

// Installs the interfaces once for the application; later calls do nothing.
void installAccessibleInterfaces();

} // namespace lf
