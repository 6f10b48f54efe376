/*	What the construction and window selection widgets share: button box and table rows.  */
#ifndef SelectionWidgetSupportH
#define SelectionWidgetSupportH

class QAbstractButton;
class QDialogButtonBox;
class QPushButton;
class QString;
class QTableView;

/*! Result values of a selection widget's selectedId besides an item id (0 or more). */
enum SelectionResult {
	SR_NothingChosen = -1,	///< cancelled, or no item selected
	SR_NoItem = -2			///< "No construction" chosen: the component gets none
};

/*! Shared behaviour of the two selection widgets. */
class SelectionWidgetSupport {
public:
	/*! Adds the "No construction" button (text translated by the caller) with the action role and
		the dynamic property "ActionRole" = 1.
	*/
	static QPushButton* addNoItemButton(QDialogButtonBox* buttonBox, const QString& text);
	/*! Decides a click on the button box: OK keeps selectedId, Cancel gives SR_NothingChosen,
		"No construction" SR_NoItem; close tells whether the widget closes (false for any other button).
	*/
	static int clickedResult(const QDialogButtonBox* buttonBox, QAbstractButton* button, int selectedId, bool& close);
	/*! Sets the row height of a table to the line spacing of its header font in bold plus 3 pixels. */
	static void setCompactRowHeight(QTableView* table);
};

#endif // SelectionWidgetSupportH
