// The dialog templates of the record editors and the expense report
// (dialogs 139, 147, 148 and 150).
#pragma once

// Registers the templates with the window layer's resource table. Every
// editor calls it when constructed, so callers need not; calling it again
// does nothing.
void RegisterEditorResources();
