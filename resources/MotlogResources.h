// The program's resources: dialog templates, menu bar, button strip,
// accelerators, strings and pictures.
#pragma once

// Registers everything with the window layer's resource table; call once
// before the first window is made (calling again does no harm).
void RegisterMotlogResources();
