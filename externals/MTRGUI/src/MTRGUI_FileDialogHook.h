// MTRGUI::setFileDialogHook: the function that shows the shared library's file dialogs.
#ifndef MTRGUI_FileDialogHookH
#define MTRGUI_FileDialogHookH

#include "Ornex_FileDialog.h"

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! The library's file choosers open their dialogs through its own copy of Ornex::FileDialog;
	this sets that copy's function (Ornex::FileDialog::setFunction of the host program reaches only
	the host's copy). Tests pass the function of their file dialog recorder; an empty function
	restores QFileDialog. Returns the function set before.
*/
MTRGUI_EXPORT Ornex::FileDialogFunction setFileDialogHook(Ornex::FileDialogFunction hook);

} // namespace MTRGUI

#endif // MTRGUI_FileDialogHookH
