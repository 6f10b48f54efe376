/*	Dialog that stores a project's embedded database items in the user database.  */
#ifndef ProjectDatabaseImportDialogH
#define ProjectDatabaseImportDialogH

#include <QDialog>
#include <QList>

#include "RZ_ProjectDatabaseItemInfo.h"

class QComboBox;
class QTreeWidget;

/*! Lists the database items embedded in a project, all ticked, and lets the user choose which
	ones go into the user database and how later projects are handled (DatabaseSettings::ImportPolicy).
	Shown modally with exec(): OK accepts, Cancel rejects.
*/
class ProjectDatabaseImportDialog : public QDialog {
	Q_OBJECT
public:
	/*! items: one row each, in this order; policy: the stored handling, preselected when it is 0, 1 or 2. */
	ProjectDatabaseImportDialog(const QList<RZ::ProjectDatabaseItemInfo>& items, int policy, QWidget* parent);

	/*! The items whose rows are ticked, in list order. */
	QList<RZ::ProjectDatabaseItemInfo> selectedItems() const;
	/*! The chosen handling (0, 1 or 2); 0 when none is chosen. */
	int policy() const;

private slots:
	void selectAll();
	void selectNone();

private:
	void setAllCheckStates(Qt::CheckState state);

	QTreeWidget*						m_tree;
	QComboBox*							m_policyComboBox;
	QList<RZ::ProjectDatabaseItemInfo>	m_items;
};

#endif // ProjectDatabaseImportDialogH
