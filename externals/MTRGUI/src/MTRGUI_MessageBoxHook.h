// MTRGUI::setMessageBoxHook: the function that shows the shared library's message boxes.
#ifndef MTRGUI_MessageBoxHookH
#define MTRGUI_MessageBoxHookH

#include "Ornex_MessageDialog.h"

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! The library shows its message boxes through its own copy of Ornex::MessageDialog; this sets
	that copy's function (Ornex::MessageDialog::setFunction of the host program reaches only the
	host's copy). Tests pass the function of their message box recorder to answer the library's
	boxes; an empty function restores the modal QMessageBox. Returns the function set before.
*/
MTRGUI_EXPORT Ornex::MessageBoxFunction setMessageBoxHook(Ornex::MessageBoxFunction hook);

} // namespace MTRGUI

#endif // MTRGUI_MessageBoxHookH
