/*	Descriptive data of a project, shown on the project information page and in the report.  */
#ifndef RZ_ProjectInformationH
#define RZ_ProjectInformationH

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Six texts of the project, in this order. */
class ProjectInformation {
public:
	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const ProjectInformation& other) const;

	/*! 0: project name. */
	QString	m_projectName;
	/*! 1: construction ID (report caption "Variant:"). */
	QString	m_constructionId;
	/*! 2: editor / user. */
	QString	m_user;
	/*! 3: company. */
	QString	m_company;
	/*! 4: description, HTML rich text. */
	QString	m_description;
	/*! 5: location text. */
	QString	m_location;
};

} // namespace RZ

#endif // RZ_ProjectInformationH
