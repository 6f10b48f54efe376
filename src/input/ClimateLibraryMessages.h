/*	Messages of the climate selection library in the program's own log.  */
#ifndef ClimateLibraryMessagesH
#define ClimateLibraryMessagesH

/*! The climate selection library (MTRGUI) keeps its own message router; this hands every message
	raised inside it, with its type, function identifier and verbosity, to the program's current
	message handler (global log or, during a run, the run's screen log). May be called repeatedly.
*/
void forwardClimateLibraryMessages();

#endif // ClimateLibraryMessagesH
