/*	First lines of the program's log files.  */
#ifndef LogStartLineH
#define LogStartLineH

class QString;

/*! Empties the file and writes "Wendor " + the engine version + ", started " + the local date and
	time, then a line of 70 dashes and an empty line. A file that cannot be opened is left alone.
*/
void writeLogStartLine(const QString& logFile);

#endif // LogStartLineH
