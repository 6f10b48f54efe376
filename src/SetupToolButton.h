/*	Look of every tool button of the program.  */
#ifndef SetupToolButtonH
#define SetupToolButtonH

class QString;
class QToolButton;

/*! Gives a tool button its icon (from the resource path; a missing resource gives an empty icon),
	an icon size of 32 x 32 pixels, auto-raise and its tool tip.
*/
void setupToolButton(QToolButton* button, const QString& iconPath, const QString& toolTip);

#endif // SetupToolButtonH
