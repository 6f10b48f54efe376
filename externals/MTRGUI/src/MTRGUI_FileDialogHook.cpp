/*
 * Moves the hook into Ornex::FileDialog and passes back the function it replaces.
 */
#include "MTRGUI_FileDialogHook.h"

namespace MTRGUI {

Ornex::FileDialogFunction setFileDialogHook(Ornex::FileDialogFunction hook) {
	return Ornex::FileDialog::setFunction(std::move(hook));
}

} // namespace MTRGUI
