/*
 * Moves the hook into Ornex::MessageDialog and passes back the function it replaces.
 */
#include "MTRGUI_MessageBoxHook.h"

namespace MTRGUI {

Ornex::MessageBoxFunction setMessageBoxHook(Ornex::MessageBoxFunction hook) {
	return Ornex::MessageDialog::setFunction(std::move(hook));
}

} // namespace MTRGUI
