/*
 * Writes the descriptive texts of a project as child elements of one XML element, reads them back
 * and compares them. All three methods cover the same six fields, so a new field has to be added
 * to each.
 */
#include "RZ_ProjectInformation.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

void ProjectInformation::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("ProjectInformation"));
	XML::writeString(writer, "ProjectName", m_projectName);
	XML::writeString(writer, "ConstructionId", m_constructionId);
	XML::writeString(writer, "User", m_user);
	XML::writeString(writer, "Company", m_company);
	XML::writeString(writer, "Description", m_description);
	XML::writeString(writer, "Location", m_location);
	writer.writeEndElement();
}


void ProjectInformation::readXML(QXmlStreamReader& reader) {
	// Filled in place of the object itself, so an element absent from the file leaves its field at
	// the default instead of the old text. If an element occurs twice, the last one counts.
	ProjectInformation p;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("ProjectName"))			p.m_projectName = XML::readString(reader);
		else if (n == QLatin1String("ConstructionId"))	p.m_constructionId = XML::readString(reader);
		else if (n == QLatin1String("User"))			p.m_user = XML::readString(reader);
		else if (n == QLatin1String("Company"))			p.m_company = XML::readString(reader);
		else if (n == QLatin1String("Description"))		p.m_description = XML::readString(reader);
		else if (n == QLatin1String("Location"))		p.m_location = XML::readString(reader);
		else XML::skipUnknownElement(reader);
	}
	// Comes before the assignment, so an exception thrown here leaves the object unchanged.
	XML::checkReader(reader, "[ProjectInformation::readXML]");
	*this = p;
}


bool ProjectInformation::operator==(const ProjectInformation& o) const {
	return m_projectName == o.m_projectName && m_constructionId == o.m_constructionId && m_user == o.m_user
			&& m_company == o.m_company && m_description == o.m_description && m_location == o.m_location;
}

} // namespace RZ
