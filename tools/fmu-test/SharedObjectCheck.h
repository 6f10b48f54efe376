// Whether a file is a complete shared library before the dynamic loader maps it.
#ifndef SharedObjectCheckH
#define SharedObjectCheckH

#include <string>

/*! Throws ZUL::Exception unless the file is a complete 64-bit ELF shared object of this machine's byte order: its
	header, program headers, loadable segments and section headers all lie within the file. The dynamic loader maps
	a file that is cut short and the program dies of SIGBUS on the first access beyond its end; this check refuses
	such a file with a message instead. */
void checkSharedObject(const std::string & file);

#endif // SharedObjectCheckH
