/*	Exports projects, construction types and materials as files of other simulation programs.  */
#ifndef RZ_PorvanaExportH
#define RZ_PorvanaExportH

#include "ZUL_Path.h"

class QString;
class QXmlStreamWriter;

namespace RZ {

class Database;
class Room;
class ClimateLocationData;

/*! Writes component database items and whole projects as XML files of our layout for the
	simulation programs Porvana (construction and material files) and Kelvira (a project with its
	constructions, materials and climate in the subfolders "constructions", "materials", "climate").
	Files refer to each other through "${Project Directory}/<folder>/<file>", so a project
	directory can be moved as a whole. Every file is written completely or not at all.

	Material file:      <PorvanaMaterial> with the engine's own material record
	Construction file:  <PorvanaConstruction> with id, names, U-value and the layers (thickness,
	                    material id, reference to the material file)
	Kelvira project:    <KelviraProject> with project information, location, climate reference,
	                    the room and its sub-records (the engine's records), and per component
	                    its geometry, construction reference, window and shading types
*/
class PorvanaExport {
public:
	/*! Exporter over the database (borrowed for the exporter's lifetime). */
	explicit PorvanaExport(const RZ::Database & db);

	/*! Writes the Kelvira project directory/fileName with the files it refers to in the folders
		"materials", "constructions" and "climate" of directory (created when missing). The
		climate file of the room is copied when it can be found (standard or user climate
		database, or an absolute path); location may be null. Throws ZUL::Exception.
	*/
	void exportKelviraModel(const RZ::Room & room, const ZUL::Path & directory, const ZUL::Path & fileName,
							const RZ::ClimateLocationData * location);

	/*! File name proposed for construction type id: "construction_<id>_<name>.xml" with the name
		reduced to letters, digits, '-' and '_'. */
	ZUL::Path encodedConstructionFilename(int id) const;
	/*! File name of material id, "material_<id>_<name>.xml" (name "unknown" for an id the
		database lacks). */
	ZUL::Path encodedMaterialFilename(int id) const;

	/*! Writes the construction file of type id into dir; its layers refer to the material files
		as materialRef + "/" + encodedMaterialFilename. The third argument is reserved (callers
		pass an empty path). Returns the written file. Throws ZUL::Exception (unknown type, file
		not writable).
	*/
	ZUL::Path exportConstruction(int id, const ZUL::Path & dir, const ZUL::Path & unused, const ZUL::Path & materialRef);

	/*! Writes the material file of id into dir and returns it. For an id the database lacks (0
		included) the file holds only the id and the attribute unknown="true", so the references
		of a construction still resolve. Throws ZUL::Exception when the file cannot be written.
	*/
	ZUL::Path exportMaterial(int id, const ZUL::Path & dir);

private:
	const RZ::Database &	m_db;
};

} // namespace RZ

#endif // RZ_PorvanaExportH
