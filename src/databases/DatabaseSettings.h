/*	User settings of the component database pages, shared with the pages that set them.  */
#ifndef DatabaseSettingsH
#define DatabaseSettingsH

/*! The database options in the program's QSettings (organisation RZ::INSTITUTION, application
	RZ::PROGRAM_VERSION_NAME), each with the one default every reader uses.
*/
class DatabaseSettings {
public:
	/*! Handling of database items embedded in a project (key "ProjectDatabaseImportPolicy"). */
	enum ImportPolicy {
		IP_DoNothing = 0,
		IP_AskUser = 1,
		IP_SaveAutomatically = 2
	};

	/*! "ConstructionRoomSideAtTop": the construction editor lists layers from the room side;
		default false.
	*/
	static bool constructionRoomSideAtTop();
	static void setConstructionRoomSideAtTop(bool roomSideAtTop);
	/*! "ProjectDatabaseImportPolicy" as stored (default IP_AskUser); may be a value outside the enum. */
	static int projectDatabaseImportPolicy();
	static void setProjectDatabaseImportPolicy(int policy);
};

#endif // DatabaseSettingsH
