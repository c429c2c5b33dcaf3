// Within the layer: the program's pictures as icons that follow the
// window colours.
#pragma once

#include <QIcon>

#include "WinTypes.h"

// Whether the application's window colours are dark ones.
bool IsDarkPalette();
// Picture resource `nID` as an icon that shows the art drawn for dark
// colours while the palette is dark, and the usual art otherwise, whenever
// it is drawn. A null icon when the picture does not exist.
QIcon PictureIcon(UINT nID);
