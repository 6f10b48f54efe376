/*
 * Sets the defaults: English, browse option on and one fixed colour per data type; directories and
 * remote address start empty.
 */
#include "MTRGUI_Settings.h"

namespace MTRGUI {

Settings::Settings() :
	langId("en"),
	browseOption(true),
	typeColors{ QColor("#e00000"), QColor("#5e8deb"), QColor("#ffee00"), QColor("#8c0098"), QColor("#3bd700") }
{
}


Settings::Settings(const Settings & other) = default;
Settings & Settings::operator=(const Settings & other) = default;
Settings::~Settings() = default;

} // namespace MTRGUI
