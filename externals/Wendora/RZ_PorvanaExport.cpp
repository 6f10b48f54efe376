/*
 * Writes a room as a project folder: one XML file per material and per construction type in use, a
 * copy of the climate file and the project file that refers to them. exportKelviraModel() drives
 * the export: it creates the subdirectories, collects the ids in use, calls exportMaterial() and
 * exportConstruction() for them, copies the climate file and writes the project file last.
 * References and files agree because both take their names from encodedMaterialFilename() and
 * encodedConstructionFilename(). The XML files go through writeXMLFile(), which throws when a file
 * cannot be completed.
 */
#include "RZ_PorvanaExport.h"

#include <functional>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "Ornex_Directories.h"

#include "RZ_Climate.h"
#include "RZ_ClimateLocationData.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_XMLUtils.h"

namespace RZ {

namespace {

// Shared by the material, construction and project files: a change here marks all three formats.
const char * const FORMAT_VERSION = "1.0";
// Written literally as the start of the references, so they hold no absolute path to the exported
// files.
const char * const PROJECT_DIRECTORY = "${Project Directory}";

QString qpath(const ZUL::Path & p) {
	return QString::fromStdString(p.str());
}

/*! A name reduced to the characters every file system takes. */
QString fileNamePart(const QString & name) {
	QString s;
	for (const QChar c : name.trimmed()) {
		// Works on single UTF-16 units and accepts ASCII letters only: "Wand (süd)" becomes
		// "Wand__s_d_". Different names can therefore give the same text, and callers need the id
		// in the file name to keep them apart.
		const ushort u = c.unicode();
		const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
		s += ok ? c : QLatin1Char('_');
	}
	// Reached with an empty text when the name is empty or consists of blanks.
	return s.isEmpty() ? QStringLiteral("unnamed") : s;
}

/*! Writes an XML file through a temporary file that replaces the target only when complete. */
void writeXMLFile(const QString & fileName, const std::function<void(QXmlStreamWriter &)> & content, const char * funcID) {
	// Until commit() the target keeps its earlier content. If content() throws, the destructor of
	// QSaveFile drops the temporary file.
	QSaveFile f(fileName);
	if (!f.open(QIODevice::WriteOnly))
		throw ZUL::Exception(ZUL::ArgString("Cannot create file '%1'.").arg(fileName.toStdString()), funcID);
	QXmlStreamWriter w(&f);
	w.setAutoFormatting(true);
	// A negative indent makes QXmlStreamWriter indent with tabs, one per level.
	w.setAutoFormattingIndent(-1);
	w.writeStartDocument();
	// The callback runs before this function returns, so the lambdas of the callers may capture
	// their locals by reference.
	content(w);
	w.writeEndDocument();
	// The writer is asked first: after a write error commit() is not called and the target stays
	// as it was.
	if (w.hasError() || !f.commit())
		throw ZUL::Exception(ZUL::ArgString("Error writing file '%1'.").arg(fileName.toStdString()), funcID);
}

void writeNames(QXmlStreamWriter & w, const AbstractDatabaseItem & item) {
	// An empty name gives no element, so an item can end up with two, one or no Name elements.
	for (const char * lang : { "en", "de" }) {
		const QString n = item.name(QLatin1String(lang));
		if (n.isEmpty())
			continue;
		w.writeStartElement(QStringLiteral("Name"));
		w.writeAttribute(QStringLiteral("lang"), QLatin1String(lang));
		XML::writeCharacters(w, n);
		w.writeEndElement();
	}
}

const char * kindText(int kind) {
	// An unlisted value is exported as "Unknown" instead of stopping the export.
	switch (kind) {
		case RoomConstruction::RCT_Outside:				return "Outside";
		case RoomConstruction::RCT_Inside:				return "Inside";
		case RoomConstruction::RCT_FixedTemperature:	return "FixedTemperature";
		default:										return "Unknown";
	}
}

/*! Absolute file of the room's climate reference, empty when it cannot be found. */
QString climateFile(const Room & room) {
	// Both climate directories are parsed anew on each call, so call this once per export and keep
	// the result.
	Climate climate;
	climate.parseClimateDataDir(Ornex::Directories::databasesDir() + QStringLiteral("/DB_climate"),
								Ornex::Directories::userDataDir() + QStringLiteral("/DB_climate"));
	return climate.absoluteFilePath(room.m_climateDataFilePath);
}

} // namespace


PorvanaExport::PorvanaExport(const Database & db) :
	m_db(db)
{
}


ZUL::Path PorvanaExport::encodedConstructionFilename(int id) const {
	// The id is tested before the cast, since a negative one would turn into a large unsigned id.
	// Id 12 named "Brick wall" gives "construction_12_Brick_wall.xml", and an id without a
	// database entry gives "construction_12_unknown.xml".
	const ConstructionType * ct = id > 0 ? m_db.constructionById((unsigned int)id) : nullptr;
	const QString name = ct != nullptr ? fileNamePart(ct->name(QStringLiteral("en"))) : QStringLiteral("unknown");
	return ZUL::Path(QStringLiteral("construction_%1_%2.xml").arg(id).arg(name).toStdString());
}


ZUL::Path PorvanaExport::encodedMaterialFilename(int id) const {
	const Material * m = id > 0 ? m_db.materialById((unsigned int)id) : nullptr;
	const QString name = m != nullptr ? fileNamePart(m->name(QStringLiteral("en"))) : QStringLiteral("unknown");
	return ZUL::Path(QStringLiteral("material_%1_%2.xml").arg(id).arg(name).toStdString());
}


ZUL::Path PorvanaExport::exportMaterial(int id, const ZUL::Path & dir) {
	const char * const FUNC_ID = "[PorvanaExport::exportMaterial]";
	// A material that is not in the database still gets its file, so the reference in a
	// construction layer has a target. exportConstruction() differs here: it throws for an unknown
	// id.
	const ZUL::Path file = dir / encodedMaterialFilename(id);
	const Material * m = id > 0 ? m_db.materialById((unsigned int)id) : nullptr;
	writeXMLFile(qpath(file), [&](QXmlStreamWriter & w) {
		w.writeStartElement(QStringLiteral("PorvanaMaterial"));
		w.writeAttribute(QStringLiteral("version"), QLatin1String(FORMAT_VERSION));
		w.writeAttribute(QStringLiteral("id"), QString::number(id));
		// Attributes have to follow the start element directly, so the unknown flag is written
		// here, before any child element could be.
		if (m == nullptr)
			w.writeAttribute(QStringLiteral("unknown"), QStringLiteral("true"));
		else {
			writeNames(w, *m);
			m->writeXML(w);
		}
		w.writeEndElement();
	}, FUNC_ID);
	return file;
}


ZUL::Path PorvanaExport::exportConstruction(int id, const ZUL::Path & dir, const ZUL::Path &, const ZUL::Path & materialRef) {
	const char * const FUNC_ID = "[PorvanaExport::exportConstruction]";
	const ConstructionType * ct = id > 0 ? m_db.constructionById((unsigned int)id) : nullptr;
	// Thrown before the file is opened, so an unknown id leaves the directory untouched.
	if (ct == nullptr)
		throw ZUL::Exception(ZUL::ArgString("Construction type %1 is not in the database.").arg(id), FUNC_ID);
	const ZUL::Path file = dir / encodedConstructionFilename(id);
	writeXMLFile(qpath(file), [&](QXmlStreamWriter & w) {
		w.writeStartElement(QStringLiteral("PorvanaConstruction"));
		w.writeAttribute(QStringLiteral("version"), QLatin1String(FORMAT_VERSION));
		w.writeAttribute(QStringLiteral("id"), QString::number(id));
		writeNames(w, *ct);
		double U = 0;
		// When no U value can be calculated the element is left out, rather than written as 0.
		if (ct->calculateUValue(U, m_db))
			XML::writeDouble(w, "UValue", U);
		w.writeStartElement(QStringLiteral("Layers"));
		// The shorter list decides: three thicknesses with two material ids give two layers.
		for (size_t i = 0; i < ct->m_d.size() && i < ct->m_materialIds.size(); ++i) {
			// outside layer first, as in the construction type
			w.writeEmptyElement(QStringLiteral("Layer"));
			w.writeAttribute(QStringLiteral("thickness"), XML::doubleToString(ct->m_d[i]));
			w.writeAttribute(QStringLiteral("materialId"), QString::number(ct->m_materialIds[i]));
			// This is a reference text and not a path on disk. The material file itself is not
			// written here; the caller has to export it under the same id.
			w.writeAttribute(QStringLiteral("material"), QString::fromStdString(
								 (materialRef / encodedMaterialFilename(ct->m_materialIds[i])).str()));
		}
		w.writeEndElement();
		w.writeEndElement();
	}, FUNC_ID);
	return file;
}


void PorvanaExport::exportKelviraModel(const Room & room, const ZUL::Path & directory, const ZUL::Path & fileName,
									   const ClimateLocationData * location)
{
	const char * const FUNC_ID = "[PorvanaExport::exportKelviraModel]";
	const QDir dir(qpath(directory));
	// mkpath() also creates missing parents, including the target directory itself, and succeeds
	// for a directory that already exists.
	for (const char * sub : { "materials", "constructions", "climate" })
		if (!dir.mkpath(QLatin1String(sub)))
			throw ZUL::Exception(ZUL::ArgString("Cannot create directory '%1'.")
								 .arg(dir.absoluteFilePath(QLatin1String(sub)).toStdString()), FUNC_ID);
	const ZUL::Path materialRef = ZUL::Path(PROJECT_DIRECTORY) / "materials";
	const ZUL::Path constructionRef = ZUL::Path(PROJECT_DIRECTORY) / "constructions";

	// every construction type once, every material of their layers once
	std::set<int> constructionIds, materialIds;
	// Constructions without a known type are skipped, so exportConstruction() is not called with
	// an id that would make it throw. They still appear as components below, without a
	// construction reference. Two walls of type 12 with the layers 3, 5, 3 lead to one
	// construction file and two material files.
	for (const RoomConstruction & c : room.m_constructions) {
		const ConstructionType * ct = c.m_constructionTypeId != 0 ? m_db.constructionById(c.m_constructionTypeId) : nullptr;
		if (ct == nullptr)
			continue;
		constructionIds.insert((int)c.m_constructionTypeId);
		materialIds.insert(ct->m_materialIds.begin(), ct->m_materialIds.end());
	}
	for (int id : materialIds)
		exportMaterial(id, directory / "materials");
	for (int id : constructionIds)
		exportConstruction(id, directory / "constructions", ZUL::Path(), materialRef);

	// Stays empty when no climate file is found; the project then carries the room's original
	// reference alone.
	QString climateRef;
	const QString climate = climateFile(room);
	if (!climate.isEmpty()) {
		const QString target = dir.absoluteFilePath(QStringLiteral("climate/") + QFileInfo(climate).fileName());
		// a project kept in the target folder may use the copy of an earlier export: removing the
		// target first would delete the only climate file
		const bool sameFile = QFileInfo(climate).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
		// QFile::copy() does not overwrite, so an earlier copy has to go first. For a target that
		// does not exist yet canonicalFilePath() is empty, the paths differ and the copy is made.
		if (!sameFile)
			QFile::remove(target);
		if (!sameFile && !QFile::copy(climate, target))
			throw ZUL::Exception(ZUL::ArgString("Cannot copy climate file '%1' to '%2'.")
								 .arg(climate.toStdString()).arg(target.toStdString()), FUNC_ID);
		// Also set when the source already is the target, since the file is in place then too.
		climateRef = QString::fromLatin1(PROJECT_DIRECTORY) + QStringLiteral("/climate/") + QFileInfo(climate).fileName();
	}
	else if (!room.m_climateDataFilePath.isEmpty())
		ZUL::sendMessage(ZUL::ArgString("Climate file '%1' not found, the project refers to it without a copy.\n")
						 .arg(room.m_climateDataFilePath.toStdString()), ZUL::Warning, FUNC_ID, 1);

	// Written after the files it refers to: if one of the steps above throws, an earlier project
	// file is still unchanged. A relative fileName is taken below directory, an absolute one as it
	// is.
	writeXMLFile(dir.absoluteFilePath(qpath(fileName)), [&](QXmlStreamWriter & w) {
		w.writeStartElement(QStringLiteral("KelviraProject"));
		w.writeAttribute(QStringLiteral("version"), QLatin1String(FORMAT_VERSION));
		w.writeAttribute(QStringLiteral("generator"), QStringLiteral("%1 %2").arg(QLatin1String(PROGRAM_NAME), QLatin1String(LONG_VERSION)));
		room.m_projectInformation.writeXML(w);

		w.writeStartElement(QStringLiteral("Climate"));
		w.writeAttribute(QStringLiteral("reference"), room.m_climateDataFilePath);
		if (!climateRef.isEmpty())
			w.writeAttribute(QStringLiteral("file"), climateRef);
		if (location != nullptr) {
			// The attributes that follow still belong to this empty element, which needs no
			// writeEndElement(); the next one closes Climate.
			w.writeEmptyElement(QStringLiteral("Location"));
			w.writeAttribute(QStringLiteral("city"), XML::xmlSafe(QString::fromStdString(location->m_city)));
			w.writeAttribute(QStringLiteral("country"), XML::xmlSafe(QString::fromStdString(location->m_country)));
			w.writeAttribute(QStringLiteral("source"), XML::xmlSafe(QString::fromStdString(location->m_source)));
			w.writeAttribute(QStringLiteral("latitudeDeg"), XML::doubleToString(location->m_latitudeDeg));
			w.writeAttribute(QStringLiteral("longitudeDeg"), XML::doubleToString(location->m_longitudeDeg));
			w.writeAttribute(QStringLiteral("elevation"), XML::doubleToString(location->m_elevation));
			w.writeAttribute(QStringLiteral("timeZone"), QString::number(location->m_timeZone));
		}
		w.writeEndElement();

		w.writeStartElement(QStringLiteral("Zone"));
		XML::writeDouble(w, "FloorArea", room.m_floorArea);
		XML::writeDouble(w, "RoomHeight", room.m_roomHeight);
		XML::writeDouble(w, "Volume", room.volume());
		XML::writeDouble(w, "AdditionalMass", room.m_additionalMass);
		XML::writeDouble(w, "AdditionalMassHeatCapacity", room.m_additionalMassHeatCapacity);
		XML::writeDouble(w, "InitialTemperature", room.m_initialTemperature);
		XML::writeBool(w, "MoistureBalance", room.m_enableMoistureBalance);

		w.writeStartElement(QStringLiteral("Components"));
		for (const RoomConstruction & c : room.m_constructions) {
			w.writeStartElement(QStringLiteral("Component"));
			w.writeAttribute(QStringLiteral("id"), QString::number(c.m_id));
			w.writeAttribute(QStringLiteral("kind"), QLatin1String(kindText(c.m_kind)));
			// The set holds the types that were exported above, so a reference is written just
			// where its file exists.
			if (constructionIds.count((int)c.m_constructionTypeId) > 0)
				w.writeAttribute(QStringLiteral("construction"), QString::fromStdString(
									 (constructionRef / encodedConstructionFilename((int)c.m_constructionTypeId)).str()));
			XML::writeDouble(w, "Orientation", c.m_orientation);
			XML::writeDouble(w, "Inclination", c.m_inclination);
			XML::writeDouble(w, "OpaqueArea", c.m_opaqueArea);
			XML::writeDouble(w, "AbsorptionCoefficient", c.m_absorptionCoefficient);
			XML::writeDouble(w, "Rse", c.m_rse);
			XML::writeDouble(w, "Rsi", c.m_rsi);
			if (c.m_kind == RoomConstruction::RCT_FixedTemperature)
				XML::writeDouble(w, "OppositeTemperature", c.m_oppositeTemperature);
			const WindowType * wt = c.m_windowTypeId != 0 ? m_db.windowById(c.m_windowTypeId) : nullptr;
			// Needs both a known window type and a positive area. Shading is nested in the window,
			// so a shading type on a construction without an exported window is left out.
			if (wt != nullptr && c.m_windowArea > 0) {
				w.writeStartElement(QStringLiteral("Window"));
				XML::writeDouble(w, "Area", c.m_windowArea);
				wt->writeXML(w);
				const ShadingType * st = c.m_shadingTypeId != 0 ? m_db.shadingTypeById(c.m_shadingTypeId) : nullptr;
				if (st != nullptr)
					st->writeXML(w);
				w.writeEndElement();
			}
			w.writeEndElement();
		}
		w.writeEndElement(); // Components

		// loads, ventilation, heating, cooling and shading control as the engine keeps them
		w.writeStartElement(QStringLiteral("Systems"));
		// Each model writes its own elements, so a change to one of these writeXML() methods also
		// changes the project file.
		room.m_heatingModel.writeXML(w);
		room.m_coolingModel.writeXML(w);
		room.m_innerLoadsModel.writeXML(w);
		room.m_moistureLoadModel.writeXML(w);
		room.m_naturalVentilationModel.writeXML(w);
		room.m_mechanicalVentilationModel.writeXML(w);
		room.m_shadingControlModel.writeXML(w);
		room.m_din4108_2Assessment.writeXML(w);
		w.writeEndElement();
		w.writeEndElement(); // Zone
		w.writeEndElement(); // KelviraProject
	}, FUNC_ID);
}

} // namespace RZ
