/*	Storing the number of a validating line edit into an engine record.  */
#ifndef ValidatedEntryH
#define ValidatedEntryH

namespace Ornex {
	class ValidatingLineEdit;
}

/*! Stores the valid entry of the edit into target (entry / displayFactor, for fields shown in
	another unit, e.g. a fraction shown in %). Nothing is stored when the entry is not valid, or when it
	equals the number that the field shows for target ("%L1" of target x displayFactor, six significant
	digits): leaving a field unchanged never rounds the stored value. Returns true when target changed.
*/
bool storeValidatedEntry(const Ornex::ValidatingLineEdit* edit, double& target, double displayFactor = 1);

#endif // ValidatedEntryH
