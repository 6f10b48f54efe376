/*	Description of one database item embedded in a project file.  */
#ifndef RZ_ProjectDatabaseItemInfoH
#define RZ_ProjectDatabaseItemInfoH

#include <QString>

namespace RZ {

/*! An embedded (project) database item, as listed for the project database import. */
class ProjectDatabaseItemInfo {
public:
	enum ItemType {
		PDI_Material = 0,
		PDI_ConstructionType = 1,
		PDI_WindowType = 2,
		PDI_ShadingType = 3
	};

	ProjectDatabaseItemInfo() = default;
	ProjectDatabaseItemInfo(int type, const QString& name, unsigned int id) :
		m_type(type), m_name(name), m_id(id) {}

	/*! ItemType. */
	int				m_type = PDI_Material;
	/*! Display name. */
	QString			m_name;
	/*! Item id in the database. */
	unsigned int	m_id = 0;
};

} // namespace RZ

#endif // RZ_ProjectDatabaseItemInfoH
